#pragma once
// The push of a change of one of the player's marches: the record is stored
// in the player state and "ui_march_queues_updated" posted with it. A push
// with an error status posts "ui_march_error" with it. Registered under
// "pmu".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushMarchUpdateHandler : public ResponseHandler {
public:
    static std::shared_ptr<PushMarchUpdateHandler> getInstance();

    PushMarchUpdateHandler(const PushMarchUpdateHandler&) = delete;
    PushMarchUpdateHandler& operator=(const PushMarchUpdateHandler&) = delete;
    virtual ~PushMarchUpdateHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    PushMarchUpdateHandler() = default;
};
