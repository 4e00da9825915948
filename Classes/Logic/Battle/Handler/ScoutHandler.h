#pragma once
// The answer to a scout order, itself one march record: stored when it is the
// player's own, announced in any case.
// Registered under "es". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ScoutHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<ScoutHandler> getInstance();

    ScoutHandler(const ScoutHandler&) = delete;
    ScoutHandler& operator=(const ScoutHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~ScoutHandler();

private:
    ScoutHandler() = default;
};
