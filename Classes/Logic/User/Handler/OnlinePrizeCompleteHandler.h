#pragma once
// The answer to "opc": the completed prize (the whole answer, with its
// "id") is stored, then "ui_online_prize_completed" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(OnlinePrizeCompleteHandler);
