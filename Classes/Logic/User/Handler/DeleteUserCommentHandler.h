#pragma once
// The answer to "duc": with "comment_id" and "comment_uid" the comment
// leaves that player's wall and session, then "ui_delete_user_comment_ok" is
// posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(DeleteUserCommentHandler);
