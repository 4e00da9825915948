#pragma once
// The server's push that the stronghold went up a level ("psl"): posts
// "building_ui_stronghold_levelup" with the push; nothing is stored.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushStrongholdLevelupHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<PushStrongholdLevelupHandler> getInstance();

    PushStrongholdLevelupHandler(const PushStrongholdLevelupHandler&) = delete;
    PushStrongholdLevelupHandler& operator=(const PushStrongholdLevelupHandler&) = delete;
    virtual ~PushStrongholdLevelupHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    PushStrongholdLevelupHandler() = default;
};
