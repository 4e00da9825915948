/*
 * Stores the first-ranked entries before posting the notice, so that observers reading the store
 * find the new ones.
 */
#include "Logic/Rank/Handler/GetFirstRankingListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Rank/RankDataManager.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

void GetFirstRankingListHandler::onSuccess(const engine::ValueMap& params) {
    // The kind is checked along with the key, since asValueVector below needs a list.
    if (!isValueVector(params, "list")) return;
    if (RankDataManager* store = RankDataManager::getInstance())
        store->addFirstRankDatas(params.at("list").asValueVector());
    engine::NotificationCenter::getInstance().postNotification(notice::kUiFirstRankListUpdated);
}

void GetFirstRankingListHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    engine::NotificationCenter::getInstance().postNotification(notice::kUiFirstRankListError, nullptr);
}
