#pragma once
// The push "ppsr": "exchange_purchase_score_reward_updated" with the push as
// its object, at once or once a main scene can show its window
// (PurchaseWindows); nothing is stored.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(PushPurchaseScoreRewardHandler);
