#pragma once
// The answer to "gucs": as the wall page, into the comment session of
// "target_uid"; posts "ui_get_user_comment_session_ok" with the answer.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetUserCommentSessionHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetUserCommentSessionHandler> getInstance();

    GetUserCommentSessionHandler(const GetUserCommentSessionHandler&) = delete;
    GetUserCommentSessionHandler& operator=(const GetUserCommentSessionHandler&) = delete;
    virtual ~GetUserCommentSessionHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetUserCommentSessionHandler() = default;
};
