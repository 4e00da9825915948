#pragma once
// The answer to "bfc": "ui_bounty_for_capture_ok".
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(BountyForCaptureHandler);
