#pragma once
// The answer to "ps": the account's highest purchase price follows
// "purchase_price_max", "ui_exchange_ok" is posted with the answer, the info
// and sound events "ui_exchange_sound" are queued and the purchase is logged
// for analytics, when it ends the receipt the player's store keeps
// (PendingPurchases) that it names (UserManager::settlePurchase), or the
// receipt its refusal ended before. A refusal goes to
// UserManager::refusePurchase, which posts "ui_exchange_error" with the
// receipt's last refusal once the answers prove the receipt refused; one that
// no send of its connection could await shows at once. A repeat, a credit
// naming no receipt, and a refusal that proves nothing show nothing.
// GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER_WITH_ERROR(PurchaseSuccessHandler);
