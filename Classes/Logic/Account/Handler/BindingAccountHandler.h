#pragma once
// The answer to a binding request ("eba"): reports the verdict and, for a
// Facebook binding, keeps the bound Facebook id on the device.
// One instance, registered by the account manager; runs on the GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BindingAccountHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<BindingAccountHandler> getInstance();

    BindingAccountHandler() = default;
    BindingAccountHandler(const BindingAccountHandler&) = delete;
    BindingAccountHandler& operator=(const BindingAccountHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~BindingAccountHandler();
};
