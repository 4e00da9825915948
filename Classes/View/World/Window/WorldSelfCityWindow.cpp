/*
 * One layout serves both the player's own city and his own camp. init looks the panels up once;
 * showWindow then sets isCampTile, shows Panel_2 for a city or Panel_4 for a camp, and fills only
 * that part. onClick branches on the same value, so it must be set before a tap is handled.
 * Actions are queued with copied ids or positions and look the controller up when they run.
 */
#include "View/World/Window/WorldSelfCityWindow.h"

#include <memory>
#include <new>
#include <string>

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ResourceController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Data/User/VipData.h"
#include "Data/World/TileData.h"
#include "View/World/Window/WorldCityCard.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace card = world_city_card;

namespace {

// The player's own alliance rank from his membership; 0 outside an alliance.
int myAlliancePrivilege() {
    const AllianceDataManager* alliances = AllianceDataManager::getInstance();
    return AllianceDataManager::isMember() ? alliances->getMyAlliancePrivilege() : 0;
}

engine::Widget* child(engine::Widget* parent, const char* name) {
    engine::Widget* found = ui_get_child_widget(parent, name);
    // Logs only when the parent exists, so one missing panel is reported once and not again for
    // each child looked up below it.
    if (parent != nullptr && found == nullptr) ENGINE_ASSERT_LOG();
    return found;
}

}  // namespace

WorldSelfCityWindow* WorldSelfCityWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldSelfCityWindow());
}

bool WorldSelfCityWindow::init() {
    if (!initWithLayout(kLayout)) return false;
    // Without a root there is nothing to look up; the window still counts as created and its panel
    // pointers keep their initial values.
    if (rootWidget_ == nullptr) return true;
    game::ui::setImage(rootWidget_, "Image_35", "enter_icon");
    // The name Panel_icon1 occurs under both Panel_2 and Panel_4, so each lookup starts from its
    // own parent instead of the root.
    enterPanel = child(child(rootWidget_, "Panel_2"), "Panel_icon1");
    engine::Widget* camp = child(rootWidget_, "Panel_4");
    campRecallPanel = child(camp, "Panel_icon1");
    campTroopsPanel = child(camp, "Panel_icon2");
    bountyPanel = child(rootWidget_, "Panel_new1");
    prisonerPanel = child(rootWidget_, "Panel_new2");
    // Both start hidden, so neither appears until something has been filled in for it.
    if (bountyPanel != nullptr) bountyPanel->setVisible(false);
    if (prisonerPanel != nullptr) prisonerPanel->setVisible(false);
    return true;
}

void WorldSelfCityWindow::showWindow(TileData& tile) {
    // Any other tile is refused before setTile, which leaves the stored tile and the widgets
    // unchanged.
    if (!tile.isSelf() || (!tile.isCamp() && !tile.isCity())) return;
    setTile(tile.getId(), tile.getX(), tile.getY(), tile.getServerId());
    // The city test decides, so a tile that reported both kinds would be treated as a city.
    isCampTile = tile.isCity() ? 0 : 1;
    card::fillHeader(rootWidget_, tile, false);

    engine::Widget* row = ui_get_child_widget(rootWidget_, "Panel_31");
    // Running position for the row: each badge that is shown pushes the rest to the right. With
    // rank 3 and an active VIP, the VIP badge sits at kNameRowX + kRankBadgeWidth and the name a
    // further kVipBadgeWidth along; with neither, the name sits at kNameRowX.
    float x = kNameRowX;
    const int rank = myAlliancePrivilege();
    if (engine::Widget* badge = ui_get_child_widget(row, "Image_30")) {
        // Rank 0 means no alliance; the badge is then hidden and takes no width.
        badge->setVisible(rank >= 1);
        if (rank >= 1) {
            game::ui::setImage(row, "Image_30", ResourceController::getAlliancePrivilegeIcon(rank));
            x += kRankBadgeWidth;
        }
    }
    const std::shared_ptr<VipData> vip = GameUser::getInstance()->getVipData();
    if (engine::Widget* badge = ui_get_child_widget(row, "Image_31")) {
        // Missing VIP data counts as inactive, which also guards the getLevel call below.
        const bool active = vip && vip->getActive() != 0;
        badge->setVisible(active);
        if (active) {
            badge->setPositionX(x);
            game::ui::setImage(row, "Image_31", ResourceController::getVipRankIcon(vip->getLevel()));
            x += kVipBadgeWidth;
        }
    }
    if (engine::Widget* name = ui_get_child_widget(row, "Label_41")) name->setPositionX(x);
    game::ui::setImage(rootWidget_, "Image_face", LordInfo::getLordIcon(tile.getHead()));

    game::ui::setVisible(rootWidget_, "Panel_2", isCampTile == 0);
    game::ui::setVisible(rootWidget_, "Panel_4", isCampTile != 0);
    // A city is finished inside this branch and returns, so the camp captions below are not set
    // for it. Label_top gets the player's name as raw text here, but the tile's type name through
    // setText for a camp.
    if (isCampTile == 0) {
        game::ui::setRawText(rootWidget_, "Label_top", tile.getOccupiedName());
        game::ui::setText(enterPanel, "Label_46", "B100044");
        card::fillCaptives(this, rootWidget_, tile, card::kOwnCaptives);
        return;
    }
    game::ui::setText(rootWidget_, "Label_top", tile.getTypeName());
    game::ui::setButtonText(campRecallPanel, "Button_24", "B100113");
    game::ui::setButtonText(campTroopsPanel, "Button_24", "B100040");
}

bool WorldSelfCityWindow::onBookmarkClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_5", touch);
}

bool WorldSelfCityWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldSelfCityWindow::onClick(engine::Touch* touch) {
    const int64_t tileId = getTileId();
    // Only the panels of the kind on show are tested, so a tap cannot trigger an action of the
    // other kind.
    if (isCampTile == 0) {
        if (ui_is_clicked(enterPanel, touch)) {
            runLater([] {
                if (WorldController* world = WorldController::getInstance()) world->enterCity();
            });
            return true;
        }
        if (ui_child_button_is_clicked(prisonerPanel, "Button_48", touch)) {
            // The id is captured by value, so the captives can be opened even if this window has
            // closed by then.
            runLater([tileId] { card::showCaptives(tileId); });
            return true;
        }
        return false;
    }
    if (ui_is_clicked(campRecallPanel, touch)) {
        // Built now from the stored tile, because the recall runs on a later frame and takes a
        // position with the server id as third coordinate. The troop view below needs just the
        // tile id.
        const WorldPoint tile{static_cast<float>(getX()), static_cast<float>(getY()), static_cast<float>(getServerId())};
        runLater([tile] {
            if (WorldController* world = WorldController::getInstance()) world->troopGoHomeDirectly(tile);
        });
        return true;
    }
    if (ui_is_clicked(campTroopsPanel, touch)) {
        runLater([tileId] {
            if (WorldController* world = WorldController::getInstance()) world->showTroop(tileId);
        });
        return true;
    }
    return false;
}
