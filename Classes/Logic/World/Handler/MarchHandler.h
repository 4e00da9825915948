#pragma once
// The answer to "m", the record of the march just started: it is stored in
// the player state, then "ui_march_queues_updated" and "ui_march_ok" are
// posted with the answer and "ui_alliance_war_members_updated" without, and
// the info and sound events "ui_march_ok" are queued with the answer. A
// refusal posts "ui_march_error" with the answer for the march setup, after
// which the base adds its own notices. Registered under "em".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class MarchHandler : public ResponseHandler {
public:
    static std::shared_ptr<MarchHandler> getInstance();

    MarchHandler(const MarchHandler&) = delete;
    MarchHandler& operator=(const MarchHandler&) = delete;
    virtual ~MarchHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    MarchHandler() = default;
};
