#pragma once
// The answer to "ig": the record under "idle_item" joins the idle-guide
// table and its "id" becomes the current idle guide, then
// "ui_idle_guide_update" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(IdleGuideHandler);
