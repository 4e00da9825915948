#pragma once
// The answer to a binding check ("ecba"): reports the verdict.
// One instance, registered by the account manager; runs on the GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CheckBindingAccountHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<CheckBindingAccountHandler> getInstance();

    CheckBindingAccountHandler() = default;
    CheckBindingAccountHandler(const CheckBindingAccountHandler&) = delete;
    CheckBindingAccountHandler& operator=(const CheckBindingAccountHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~CheckBindingAccountHandler();
};
