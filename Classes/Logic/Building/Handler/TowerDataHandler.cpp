/*
 * Lets the alarm page data read the whole answer, then posts without a payload, so listeners read
 * that data.
 */
#include "Logic/Building/Handler/TowerDataHandler.h"

#include "Data/Building/BattleDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void TowerDataHandler::onError(int, const engine::ValueMap&) {}

void TowerDataHandler::onSuccess(const engine::ValueMap& params) {
    if (BattleDataManager* battle = BattleDataManager::getInstance()) {
        // With no manager or no page, nothing is stored but the notification still follows.
        if (std::shared_ptr<SentryAlarmPageData> alarms = battle->getSentryAlarmPageData()) alarms->fromValueMap(params);
    }
    building_answer::post(notice::kUiTowerDataUpdated);
}
