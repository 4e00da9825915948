#pragma once
// The push "pucs" of a followed wall. "ADD": the record "comment_item"
// joins that player's wall and session where they are held, then
// "ui_sync_add_user_comment_ok" with the push. "DELETE": the comment
// "comment_id" leaves them, then "ui_sync_delete_user_comment_ok". Any other
// sync type, or a push without "sync_type", "comment_id" or "comment_uid",
// does nothing.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushUserCommentSyncHandler : public ResponseHandler {
public:
    static std::shared_ptr<PushUserCommentSyncHandler> getInstance();

    PushUserCommentSyncHandler(const PushUserCommentSyncHandler&) = delete;
    PushUserCommentSyncHandler& operator=(const PushUserCommentSyncHandler&) = delete;
    virtual ~PushUserCommentSyncHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    PushUserCommentSyncHandler() = default;
};
