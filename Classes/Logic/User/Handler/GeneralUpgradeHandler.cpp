/*
 * Writes the pushed record into the player's hero before posting, so observers find the new
 * values.
 */
#include "Logic/User/Handler/GeneralUpgradeHandler.h"

#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

void GeneralUpgradeHandler::onSuccess(const engine::ValueMap& params) {
    // This shared pointer keeps the hero alive through the update and both notices, even if the
    // player replaces it meanwhile.
    const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral();
    if (!hero) return;
    hero->fromValueMap(params);
    engine::ValueMap push = params;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.postNotification(notice::kUiHeroInfoUpdated);
    center.postNotification(notice::kUiGeneralLevelUpdated, &push);
}

void GeneralUpgradeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
