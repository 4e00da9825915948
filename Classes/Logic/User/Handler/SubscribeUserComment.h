#pragma once
// The answer to "suc", following a wall or not: "ui_subscribe_user_comment_ok".
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SubscribeUserComment : public ResponseHandler {
public:
    static std::shared_ptr<SubscribeUserComment> getInstance();

    SubscribeUserComment(const SubscribeUserComment&) = delete;
    SubscribeUserComment& operator=(const SubscribeUserComment&) = delete;
    virtual ~SubscribeUserComment();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    SubscribeUserComment() = default;
};
