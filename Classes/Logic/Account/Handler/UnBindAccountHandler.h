#pragma once
// The answer to an unbinding ("euba"): reports the verdict (accepted without a
// "status") and, when a Facebook unbinding was accepted, forgets the bound
// Facebook id.
// One instance, registered by the account manager; runs on the GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class UnBindAccountHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<UnBindAccountHandler> getInstance();

    UnBindAccountHandler() = default;
    UnBindAccountHandler(const UnBindAccountHandler&) = delete;
    UnBindAccountHandler& operator=(const UnBindAccountHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~UnBindAccountHandler();
};
