#pragma once
// One page of a war's member marches ("egawd"): the whole answer is read
// as the war-detail page, its "warinfo", when present, adds or re-reads the
// war, and "ui_get_alliance_war_detail_ok" is posted bare. A refusal posts
// "ui_get_alliance_war_detail_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceWarDetailHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetAllianceWarDetailHandler> getInstance();

    GetAllianceWarDetailHandler(const GetAllianceWarDetailHandler&) = delete;
    GetAllianceWarDetailHandler& operator=(const GetAllianceWarDetailHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceWarDetailHandler();

private:
    GetAllianceWarDetailHandler() = default;
};
