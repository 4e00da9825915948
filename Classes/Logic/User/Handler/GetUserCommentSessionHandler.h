#pragma once
// The answer to "gucs": as the wall page, into the comment session of
// "target_uid"; posts "ui_get_user_comment_session_ok" with the answer.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(GetUserCommentSessionHandler);
