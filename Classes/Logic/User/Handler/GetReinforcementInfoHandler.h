#pragma once
// The answer to "gri": "ui_get_reinforcement_info" with the answer as its
// object.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(GetReinforcementInfoHandler);
