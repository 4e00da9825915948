#pragma once
// The answer to "ps": the account's highest purchase price follows
// "purchase_price_max", "ui_exchange_ok" is posted with the answer, the info
// and sound events "ui_exchange_sound" are queued and the purchase is logged
// for analytics. A refusal posts "ui_exchange_error" with the answer. Either
// ends the receipt the player's store keeps (PendingPurchases) whose send it
// answers (UserManager::settlePurchase); one that ends none (a repeat, an
// answer naming no order) does nothing.
// GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER_WITH_ERROR(PurchaseSuccessHandler);
