#pragma once
// The alliance gifts ("egagiftl"): with "list" the gift level, experience
// and maximum are set (0 for a missing key), every stored gift is replaced
// by the list's (whatever page was asked for) and
// "ui_get_alliance_gift_list_ok" is posted bare. A refusal posts
// "ui_get_alliance_gift_list_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceGiftListHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetAllianceGiftListHandler> getInstance();

    GetAllianceGiftListHandler(const GetAllianceGiftListHandler&) = delete;
    GetAllianceGiftListHandler& operator=(const GetAllianceGiftListHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceGiftListHandler();

private:
    GetAllianceGiftListHandler() = default;
};
