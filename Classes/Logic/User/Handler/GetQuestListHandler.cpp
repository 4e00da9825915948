/*
 * Lets the quest store read the answer before posting; the notice carries no object and goes out
 * even without a store.
 */
#include "Logic/User/Handler/GetQuestListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Quest/QuestDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void GetQuestListHandler::onSuccess(const engine::ValueMap& params) {
    if (QuestDataManager* quests = QuestDataManager::getInstance()) quests->fromValueMap(params);
    user_answer::post(notice::kUiQuestListUpdated);
}
