#pragma once
// The answer to "vp": the whole VIP record. The player's VIP record reads
// it, then "ui_vip_info_updated" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(VipPromotionHandler);
