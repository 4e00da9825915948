#pragma once
// A rally its leader disbanded ("eatd"): with "queue" the player's march is
// stored from it, then "ui_march_queues_updated" (with the answer) and
// "ui_dismiss_alliance_troops_ok" (bare) are posted. A refusal posts
// "ui_dismiss_alliance_troops_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class AllianceTroopsDismissHandler : public ResponseHandler {
public:
    static std::shared_ptr<AllianceTroopsDismissHandler> getInstance();

    AllianceTroopsDismissHandler(const AllianceTroopsDismissHandler&) = delete;
    AllianceTroopsDismissHandler& operator=(const AllianceTroopsDismissHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~AllianceTroopsDismissHandler();

private:
    AllianceTroopsDismissHandler() = default;
};
