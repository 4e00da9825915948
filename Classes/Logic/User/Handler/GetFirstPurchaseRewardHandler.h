#pragma once
// The answer to "fpr": the first-purchase offer reads the answer, then
// "ui_first_purchase_reward_claimed" is posted with it and queued as an info
// event.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(GetFirstPurchaseRewardHandler);
