#pragma once
// The push "pfl": the like link keeps "fburl" and "url" (and the player's
// settings the whole push), then "ui_push_facebook_like_ok" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(PushFacebookLikeHandler);
