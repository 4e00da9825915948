#pragma once
// The answer to "ps": the account's highest purchase price follows
// "purchase_price_max", "ui_exchange_ok" is posted with the answer, the info
// and sound events "ui_exchange_sound" are queued and the purchase is logged
// for analytics, when it ends the receipt the player's store keeps
// (PendingPurchases) that it names (UserManager::settlePurchase). A refusal
// posts "ui_exchange_error" with the answer when it is the receipt's verdict
// (UserManager::refusePurchase), or when no receipt awaits its answer. One
// that ends none (a repeat, an answer naming no order, a refusal that could
// be another receipt's or of an earlier send) shows nothing.
// GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER_WITH_ERROR(PurchaseSuccessHandler);
