#pragma once
// The answer to "dc": with "bank_queue" the gold store deposit record reads
// it, then "ui_gold_store_deposit_completed" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(DepositCompleteHandler);
