#pragma once
// The answer to a page of the alliance's messages ("egamel"): with "alliance_message_list" the page is read;
// "ui_first_get_alliance_message_list_ok" and then "ui_get_alliance_message_list_ok" are always posted bare. A
// refusal posts "ui_get_alliance_message_list_error" with the answer. GL thread (the base schedules onSuccess
// and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceMessageListHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetAllianceMessageListHandler> getInstance();

    GetAllianceMessageListHandler(const GetAllianceMessageListHandler&) = delete;
    GetAllianceMessageListHandler& operator=(const GetAllianceMessageListHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceMessageListHandler();

private:
    GetAllianceMessageListHandler() = default;
};
