#pragma once
// The answer to "gbi": with "bank_queue" the gold store deposit record reads
// it, then "ui_gold_store_data_updated" is posted with the whole answer.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(GetBankInfoHandler);
