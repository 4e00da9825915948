#pragma once
// Two small pushes:
// - PushSystemNoticeHandler ("pn"): posted on whole as
//   "ui_system_notice_updated"; nothing is stored.
// - PushLogOpenHandler ("plo"): "log_open" turns operation logging on or off;
//   a push without it turns it off.
// GL thread for every handler here (the base schedules onSuccess and onError there).

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(PushSystemNoticeHandler);
KC_USER_ANSWER_HANDLER(PushLogOpenHandler);
