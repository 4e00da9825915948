#pragma once
// The answer to "ra": with a number "diamond" the rating reward is set and
// "ui_rate_ok" posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(RatingHandler);
