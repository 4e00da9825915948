#pragma once
// The answer to "wuc": with "flag", "ui_write_user_comment_ok" with the
// answer; the comment itself comes by the push "pucs". A refusal posts
// "ui_write_user_comment_fail" with the answer.
// GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER_WITH_ERROR(WriteUserCommentHandler);
