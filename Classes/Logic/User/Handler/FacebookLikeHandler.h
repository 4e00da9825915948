#pragma once
// The answer to "fl": "ui_facebook_like_ok".
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class FacebookLikeHandler : public ResponseHandler {
public:
    static std::shared_ptr<FacebookLikeHandler> getInstance();

    FacebookLikeHandler(const FacebookLikeHandler&) = delete;
    FacebookLikeHandler& operator=(const FacebookLikeHandler&) = delete;
    virtual ~FacebookLikeHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    FacebookLikeHandler() = default;
};
