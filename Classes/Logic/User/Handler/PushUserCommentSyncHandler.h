#pragma once
// The push "pucs" of a followed wall. "ADD": the record "comment_item"
// joins that player's wall and session where they are held, then
// "ui_sync_add_user_comment_ok" with the push. "DELETE": the comment
// "comment_id" leaves them, then "ui_sync_delete_user_comment_ok". Any other
// sync type, or a push without "sync_type", "comment_id" or "comment_uid",
// does nothing.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(PushUserCommentSyncHandler);
