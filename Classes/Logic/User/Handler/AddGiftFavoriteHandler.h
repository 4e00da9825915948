#pragma once
// The answer to "agf": the answer's "favorites" (and "on_sale_ids") become
// the player's own gift favourites, "ui_add_gift_favorite_updated" is posted and
// queued as an info event with the whole answer.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(AddGiftFavoriteHandler);
