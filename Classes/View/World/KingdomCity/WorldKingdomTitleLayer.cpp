#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"

#include <algorithm>
#include <memory>

#include "Config/World/KingdomWarTitleDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/WorldConstants.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "View/ScreenCreate.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

WorldKingdomTitleLayer* WorldKingdomTitleLayer::create() {
    return screen_create::zeroFilled<WorldKingdomTitleLayer>(
        [](void* storage) { return new (storage) WorldKingdomTitleLayer(); });
}

WorldKingdomTitleLayer::~WorldKingdomTitleLayer() {
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter::getInstance().removeObserver(this, UI_WORLD_KINGDOM_WAR_UPDATED);
}

bool WorldKingdomTitleLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this,
        [this](void* object) {
            // Another kingdom's information leaves the list as it is; without
            // a kingdom named it is the player's own, as the store takes it.
            GameUser* user = GameUser::getInstance();
            const int32_t own = user != nullptr ? user->getWorldServerId() : 0;
            const int32_t kingdom =
                object != nullptr ? try_get_int_value(*static_cast<const engine::ValueMap*>(object), "server_id", own)
                                  : own;
            if (kingdom == serverId) rebuildTitles();
        },
        UI_WORLD_KINGDOM_WAR_UPDATED);
    return true;
}

bool WorldKingdomTitleLayer::onClick(engine::Touch* /*touch*/) { return false; }

void WorldKingdomTitleLayer::updateTitles(int32_t kingdom, const KingdomCityTitleInfo& target) {
    serverId = kingdom;
    titleInfo = target;
    if (WorldManager* world = WorldManager::getInstance()) world->doGetKingdomInfo(kingdom);
}

void WorldKingdomTitleLayer::rebuildTitles() {
    titles.clear();
    WorldDataManager* store = WorldDataManager::getInstance();
    WorldConfigManager* table = WorldConfigManager::getInstance();
    const std::shared_ptr<KingdomWarData> kingdom = store != nullptr ? store->getKingdomWarData(serverId) : nullptr;
    if (!kingdom || table == nullptr) return;
    for (const auto& row : table->getKingdomWarTitleDescs()) {
        const KingdomWarTitleDesc& desc = *row.second;
        if (desc.getOrder() < 1) continue;
        KingdomCityTitleInfo entry;
        entry.titleId = desc.getId();
        entry.titleOrder = desc.getOrder();
        entry.titleIcon = desc.getIcon();
        entry.titleName = desc.getName();
        entry.titleDescription = desc.getDescription();
        entry.serverId = serverId;
        const auto held = kingdom->getTitles().find(desc.getId());
        if (held != kingdom->getTitles().end() && held->second) {
            entry.userId = held->second->uid;
            entry.nickname = held->second->nickname;
            entry.allianceId = held->second->allianceId;
            entry.allianceName = held->second->allianceShortname;
        }
        titles.push_back(std::move(entry));
    }
    std::sort(titles.begin(), titles.end(), [](const KingdomCityTitleInfo& a, const KingdomCityTitleInfo& b) {
        return a.titleOrder != b.titleOrder ? a.titleOrder < b.titleOrder : a.titleId < b.titleId;
    });
}

void WorldKingdomTitleLayer::chooseTitle(size_t index) {
    if (index >= titles.size()) return;
    const KingdomCityTitleInfo& entry = titles[index];
    KingdomCityTitleInfo target = titleInfo;
    target.titleId = entry.titleId;
    target.titleOrder = entry.titleOrder;
    target.titleIcon = entry.titleIcon;
    target.titleName = entry.titleName;
    target.titleDescription = entry.titleDescription;
    if (WorldController* world = WorldController::getInstance()) world->showGrantTitleWindow(entry, target);
}
