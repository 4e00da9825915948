#pragma once
// The answer to "cn": "ui_username_checked" with the answer as its object;
// its boolean "flag" tells whether the name may be taken.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(CheckUserNameHandler);
