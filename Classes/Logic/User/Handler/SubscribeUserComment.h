#pragma once
// The answer to "suc", following a wall or not: "ui_subscribe_user_comment_ok".
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(SubscribeUserComment);
