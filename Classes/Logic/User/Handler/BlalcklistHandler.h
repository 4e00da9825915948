#pragma once
// The answer to "gb": the held blacklist becomes the answer's, then
// "ui_backlist_updated" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(BlalcklistHandler);
