#pragma once
// The answer to "fps": the first-purchase offer reads the answer, then
// "ui_first_purchase_status_updated" is posted with it.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(GetFirstPurchaseStatusHandler);
