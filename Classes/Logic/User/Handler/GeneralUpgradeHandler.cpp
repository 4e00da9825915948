#include "Logic/User/Handler/GeneralUpgradeHandler.h"

#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

std::shared_ptr<GeneralUpgradeHandler> GeneralUpgradeHandler::getInstance() {
    static const std::shared_ptr<GeneralUpgradeHandler> instance(new GeneralUpgradeHandler());
    return instance;
}

GeneralUpgradeHandler::~GeneralUpgradeHandler() = default;

void GeneralUpgradeHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GeneralUpgradeHandler::onSuccess(const engine::ValueMap& params) {
    const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral();
    if (!hero) return;
    hero->fromValueMap(params);
    engine::ValueMap push = params;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.postNotification(notice::kUiHeroInfoUpdated);
    center.postNotification(notice::kUiGeneralLevelUpdated, &push);
}

void GeneralUpgradeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
