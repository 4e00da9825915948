#pragma once
// The player's march called back from a rally ("eatr"): with "queue" the
// march is stored from it, then "ui_march_queues_updated" (with the answer)
// and "ui_recall_alliance_troops_ok" (bare) are posted. A refusal posts
// "ui_recall_alliance_troops_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class AllianceTroopsRecallHandler : public ResponseHandler {
public:
    static std::shared_ptr<AllianceTroopsRecallHandler> getInstance();

    AllianceTroopsRecallHandler(const AllianceTroopsRecallHandler&) = delete;
    AllianceTroopsRecallHandler& operator=(const AllianceTroopsRecallHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~AllianceTroopsRecallHandler();

private:
    AllianceTroopsRecallHandler() = default;
};
