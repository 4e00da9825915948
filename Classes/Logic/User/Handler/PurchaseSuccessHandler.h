#pragma once
// The answer to "ps": the account's highest purchase price follows
// "purchase_price_max" and the purchase is logged for analytics, and
// "ui_exchange_ok" with the answer and its info and sound events
// "ui_exchange_sound" go to the player (PurchaseWindows: at once, or once a
// main scene can show them), when it ends the receipt the player's store
// keeps (PendingPurchases) that it names (UserManager::settlePurchase), or
// the receipt its refusal ended before. A refusal goes to
// UserManager::refusePurchase: the receipts' book (ReceiptBook) shows
// "ui_exchange_error" with the receipt's last refusal once refusals certainly
// its own answer its sends; one that can be of no receipt the game knows
// shows at once. A repeat, a credit naming no receipt, and a refusal that is
// nobody's for certain show nothing.
// GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER_WITH_ERROR(PurchaseSuccessHandler);
