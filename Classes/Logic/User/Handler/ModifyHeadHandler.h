#pragma once
// The answer to "muh": with "head" (a number) and the player's own
// profile, the portrait is set, "ui_modify_head_ok" and "ui_lord_info_updated"
// are posted and the use-item events of item 1000043 queued.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(ModifyHeadHandler);
