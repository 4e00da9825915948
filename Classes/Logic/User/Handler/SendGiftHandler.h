#pragma once
// The answer to "sg": "ui_send_gift_updated".
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(SendGiftHandler);
