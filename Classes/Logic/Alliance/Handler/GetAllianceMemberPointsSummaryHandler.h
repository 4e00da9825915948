#pragma once
// The members' contribution points ("egamps"): with "points_summary" the
// contribution list is replaced, then
// "ui_get_alliance_member_points_summary_ok" is posted bare. A refusal posts
// "ui_get_alliance_member_points_summary_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceMemberPointsSummaryHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetAllianceMemberPointsSummaryHandler> getInstance();

    GetAllianceMemberPointsSummaryHandler(const GetAllianceMemberPointsSummaryHandler&) = delete;
    GetAllianceMemberPointsSummaryHandler& operator=(const GetAllianceMemberPointsSummaryHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceMemberPointsSummaryHandler();

private:
    GetAllianceMemberPointsSummaryHandler() = default;
};
