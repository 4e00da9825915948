/*
 * Shows the titles a king can grant and keeps who is to receive one. init() builds the header and
 * the table and starts listening for UI_WORLD_KINGDOM_WAR_UPDATED. updateTitles() stores the
 * target, then asks for its kingdom under a spinner; the notice that follows leads to
 * rebuildTitles(), which hands the target to the table. The request and the notice check both go
 * by the target's own serverId.
 */
#include <new>

#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"

#include "Constants/ValueMapUtils.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Logic/World/WorldManager.h"
#include "View/Widget/RequestingSprite.h"
#include "View/World/KingdomCity/KingdomCityScreens.h"
#include "View/World/KingdomCity/WorldKingdomTitleTableViewLayer.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

WorldKingdomTitleLayer* WorldKingdomTitleLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldKingdomTitleLayer());
}

WorldKingdomTitleLayer::~WorldKingdomTitleLayer() {
    // The observer's lambda holds this layer's pointer, so it has to be removed before the layer
    // is gone. Once the centre itself is gone there is nothing left to remove it from.
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter::getInstance().removeObserver(this, UI_WORLD_KINGDOM_WAR_UPDATED);
}

bool WorldKingdomTitleLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("302400");
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    kingdom_city_screens::addScreenRoot(this, rootWidget, kRootLayout);
    // The table takes the same two heights as its topBorder, so a change of the header's place has
    // to be made in both.
    addWidget(this, headerWidget, kHeaderLayout,
              engine::Vec2(0, visible.height - getUIResourceMenuHeight() - getRankNew03Height()));
    if (headerWidget != nullptr) game::ui::setText(headerWidget, "Label_3", "302401");

    titleTable = WorldKingdomTitleTableViewLayer::create();
    kingdom_city_screens::addTitleTable(this, titleTable);
    engine::NotificationCenter::getInstance().addObserver(
        this,
        [this](const engine::Notice& object) {
            // Another kingdom's information leaves the list as it is; without
            // a kingdom named it is the player's own, as the store takes it.
            GameUser* user = GameUser::getInstance();
            const int32_t own = user != nullptr ? user->getWorldServerId() : 0;
            // With 7 as the player's kingdom and 12 as the target's, a notice without "server_id"
            // counts as 7 and is passed over; one that names 12 rebuilds the list.
            const int32_t kingdom = object.map() != nullptr ? try_get_int_value(*object.map(), "server_id", own) : own;
            if (kingdom == titleInfo.serverId) rebuildTitles();
        },
        UI_WORLD_KINGDOM_WAR_UPDATED);
    return true;
}

bool WorldKingdomTitleLayer::onClick(engine::Touch* /*touch*/) { return RequestingSprite::hasRequestingSprite(this); }

void WorldKingdomTitleLayer::updateTitles(int32_t kingdom, const KingdomCityTitleInfo& target) {
    serverId = kingdom;
    // Stored before the request goes out, because the observer compares the notice with
    // titleInfo.serverId.
    titleInfo = target;
    // "gki" has no answer of its own: the kingdom's push ends the wait, and
    // the spinner's own time-out ends it when none comes.
    const int32_t server = titleInfo.serverId;
    // The request captures the id by value, so it reads nothing from the layer when it runs.
    RequestingSprite::addRequestingSprite(this, UI_WORLD_KINGDOM_WAR_UPDATED, "", "", "", "", nullptr, [server] {
        if (WorldManager* world = WorldManager::getInstance()) world->doGetKingdomInfo(server);
    });
}

void WorldKingdomTitleLayer::rebuildTitles() {
    if (titleTable != nullptr) titleTable->updateTitles(titleInfo);
}

const std::vector<KingdomCityTitleInfo>& WorldKingdomTitleLayer::getTitles() const {
    // The getter returns a reference, so the empty list must outlive the call.
    static const std::vector<KingdomCityTitleInfo> none;
    return titleTable != nullptr ? titleTable->getTitleRows() : none;
}

void WorldKingdomTitleLayer::chooseTitle(size_t index) {
    const std::vector<KingdomCityTitleInfo>& rows = getTitles();
    // The place is turned into a title id here because the table looks its rows up by id.
    if (index >= rows.size() || titleTable == nullptr) return;
    titleTable->chooseTitle(rows[index].titleId);
}
