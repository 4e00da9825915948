/*
 * The quest store reads the answer first, so listeners see the state after the claim. A missing
 * store holds back neither the notice nor the info event.
 */
#include "Logic/User/Handler/QuestClaimRewardHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Quest/QuestDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void QuestClaimRewardHandler::onSuccess(const engine::ValueMap& params) {
    if (QuestDataManager* quests = QuestDataManager::getInstance()) quests->fromValueMap(params);
    user_answer::post(notice::kUiQuestInfoUpdated);
    user_answer::queueInfo("ui_quest_claim_reward_ok", engine::Value(params));
}
