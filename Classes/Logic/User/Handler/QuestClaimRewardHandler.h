#pragma once
// The answer to "gcr": the quest store reads the state after the claim,
// "ui_quest_info_updated" is posted, then the info event
// "ui_quest_claim_reward_ok" (the whole answer) is queued.
// onError does nothing; the base's error notices follow. GL thread.

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER(QuestClaimRewardHandler);
