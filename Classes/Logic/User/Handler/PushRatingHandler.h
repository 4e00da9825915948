#pragma once
// The push "pra": with a number "diamond" and a text "url" the rating
// button is shown with that reward and link. Nothing is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(PushRatingHandler);
