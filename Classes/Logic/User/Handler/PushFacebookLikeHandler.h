#pragma once
// The push "pfl": the like link keeps "fburl" and "url" (and the player's
// settings the whole push), then "ui_push_facebook_like_ok" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushFacebookLikeHandler : public ResponseHandler {
public:
    static std::shared_ptr<PushFacebookLikeHandler> getInstance();

    PushFacebookLikeHandler(const PushFacebookLikeHandler&) = delete;
    PushFacebookLikeHandler& operator=(const PushFacebookLikeHandler&) = delete;
    virtual ~PushFacebookLikeHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    PushFacebookLikeHandler() = default;
};
