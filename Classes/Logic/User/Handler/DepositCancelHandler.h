#pragma once
// The answer to "cd": with "bank_queue" the gold store deposit record reads
// it, then "ui_gold_store_deposit_canceled" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(DepositCancelHandler);
