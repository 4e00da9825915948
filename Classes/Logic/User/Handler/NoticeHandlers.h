#pragma once
// Two small pushes:
// - PushSystemNoticeHandler ("pn"): posted on whole as
//   "ui_system_notice_updated"; nothing is stored.
// - PushLogOpenHandler ("plo"): "log_open" turns operation logging on or off;
//   a push without it turns it off.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(PushSystemNoticeHandler);
KC_USER_ANSWER_HANDLER(PushLogOpenHandler);
