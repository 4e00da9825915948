#pragma once
// The full list of the player's trap records: replaces them all.
// Registered under "egwai". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetTrapHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetTrapHandler> getInstance();

    GetTrapHandler(const GetTrapHandler&) = delete;
    GetTrapHandler& operator=(const GetTrapHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetTrapHandler();

private:
    GetTrapHandler() = default;
};
