#pragma once
// The answer to "gopr": with the map "prize" the next prize is stored; with
// the map "prize_reward" too, "ui_get_online_prize_reward_ok" is posted with
// the reward and queued as an info event. A refusal posts
// "ui_online_prize_reward_error".
// GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER_WITH_ERROR(GetOnlinePrizeRewardHandler);
