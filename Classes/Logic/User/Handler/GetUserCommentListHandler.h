#pragma once
// The answer to "gucl": with "target_uid" the page's "list" joins the wall
// of that player (made on its first page), then "ui_get_user_comment_list_ok"
// is posted with the answer.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(GetUserCommentListHandler);
