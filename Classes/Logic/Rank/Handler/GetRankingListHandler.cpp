/*
 * Files a ranking answer under its board's "type", then posts that same answer to the screens.
 */
#include "Logic/Rank/Handler/GetRankingListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Rank/RankDataManager.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

void GetRankingListHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "type")) return;
    if (RankDataManager* store = RankDataManager::getInstance())
        store->addRankData(try_get_int_value(params, "type", 0), params);
    // The cast only satisfies the notice's non-const parameter: observers get the answer's own
    // map, not a copy, and must not change it.
    engine::NotificationCenter::getInstance().postNotification(notice::kUiRankListUpdated,
                                                               const_cast<engine::ValueMap*>(&params));
}

void GetRankingListHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    engine::NotificationCenter::getInstance().postNotification(notice::kUiRankListError, nullptr);
}
