#pragma once
// The answer to "mun": "nickname" becomes the player's name,
// "ui_modity_username_ok" is posted and the use-item events of item 1000042
// queued. An answer without a text "nickname" is logged and changes nothing.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(ModifyNicknameHandler);
