#pragma once
// The answer to "fl": "ui_facebook_like_ok".
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(FacebookLikeHandler);
