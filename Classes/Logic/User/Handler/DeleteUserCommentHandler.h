#pragma once
// The answer to "duc": with "comment_id" and "comment_uid" the comment
// leaves that player's wall and session, then "ui_delete_user_comment_ok" is
// posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class DeleteUserCommentHandler : public ResponseHandler {
public:
    static std::shared_ptr<DeleteUserCommentHandler> getInstance();

    DeleteUserCommentHandler(const DeleteUserCommentHandler&) = delete;
    DeleteUserCommentHandler& operator=(const DeleteUserCommentHandler&) = delete;
    virtual ~DeleteUserCommentHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    DeleteUserCommentHandler() = default;
};
