#pragma once
// The help list's page ("egahl"): with "list" the whole answer is read as
// one page of the help list with the contribution counters, then
// "ui_get_alliance_help_list_ok" is posted bare; without it nothing happens.
// A refusal posts "ui_get_alliance_help_list_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceHelpListHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetAllianceHelpListHandler> getInstance();

    GetAllianceHelpListHandler(const GetAllianceHelpListHandler&) = delete;
    GetAllianceHelpListHandler& operator=(const GetAllianceHelpListHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceHelpListHandler();

private:
    GetAllianceHelpListHandler() = default;
};
