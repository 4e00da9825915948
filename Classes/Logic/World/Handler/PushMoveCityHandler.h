#pragma once
// The push "pmc", another player's city moved: "world_other_move_city_ok"
// is posted with the push for the map's animation layer, then its info event
// follows (no sound event). Registered under "pmc".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushMoveCityHandler : public ResponseHandler {
public:
    static std::shared_ptr<PushMoveCityHandler> getInstance();

    PushMoveCityHandler(const PushMoveCityHandler&) = delete;
    PushMoveCityHandler& operator=(const PushMoveCityHandler&) = delete;
    virtual ~PushMoveCityHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    PushMoveCityHandler() = default;
};
