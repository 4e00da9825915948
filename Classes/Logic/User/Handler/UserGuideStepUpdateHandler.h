#pragma once
// The answer to "ugsu": "guide" becomes the player's tutorial step, then
// "ui_guide_updated" is posted. Without a number "guide" the step stays and
// the fault is logged.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(UserGuideStepUpdateHandler);
