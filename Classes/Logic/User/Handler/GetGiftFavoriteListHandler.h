#pragma once
// The answer to "ggfl": the gift favourites of "target_uid" are stored,
// then "ui_get_gift_favorite_list_updated" is posted (also without an id).
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(GetGiftFavoriteListHandler);
