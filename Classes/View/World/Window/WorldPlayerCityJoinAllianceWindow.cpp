/*
 * Shows another player's city together with a panel for inviting its owner or joining their
 * alliance. showWindow picks the panel's caption from the tile's alliance and fills the usual
 * enemy actions through the shared card helpers. onClick tests the join panel first and then
 * passes the remaining panels to card::tapActions. init has to run first, since it looks up the
 * panels both of them use.
 */
#include "View/World/Window/WorldPlayerCityJoinAllianceWindow.h"

#include <new>
#include <vector>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Data/World/TileData.h"
#include "View/World/Window/WorldCityCard.h"
#include "View/World/Window/WorldWindow.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace card = world_city_card;

WorldPlayerCityJoinAllianceWindow* WorldPlayerCityJoinAllianceWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldPlayerCityJoinAllianceWindow());
}

bool WorldPlayerCityJoinAllianceWindow::init() {
    if (!initWithLayout(kLayout)) return false;
    joinPanel = ui_get_child_widget(rootWidget_, "Panel_icon1");
    // Receives the members that showWindow and onClick later build their actions from.
    card::initWideLayout(rootWidget_, actionPanels, bountyPanel, capturePanel);
    // The layout's resource help panel serves the king's popup only.
    game::ui::hide(rootWidget_, "Panel_icon3");
    return true;
}

void WorldPlayerCityJoinAllianceWindow::showWindow(TileData& tile) {
    // The player's own tile and anything but a city are refused before any state changes.
    if (tile.isSelf() || !tile.isCity()) return;
    setTile(tile.getId(), tile.getX(), tile.getY(), tile.getServerId());
    card::fillHeader(rootWidget_, tile, true);
    const char* caption = "B100253";
    // Three cases: an owner without an alliance can be invited, an open alliance gets B100060, and
    // one that is not open keeps the default caption B100253. The last two differ in caption only,
    // not in the mode.
    if (tile.getOccupiedAlliance().empty()) {
        caption = "B100043";
        inviteMode = true;
    } else if (tile.isAllianceOpen()) {
        caption = "B100060";
    }
    game::ui::setText(joinPanel, "Label_46", caption);
    card::fillEnemyActions(card::enemyActions(actionPanels[0], actionPanels[1], actionPanels[2], actionPanels[3]), tile);
    card::arrangeBadges(rootWidget_, tile.getPrivilege(), tile.getVipStatus(), tile.getVipLevel());
    card::fillCaptives(this, rootWidget_, tile, card::kWideCaptives);
}

bool WorldPlayerCityJoinAllianceWindow::onBookmarkClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_48", touch);
}

bool WorldPlayerCityJoinAllianceWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldPlayerCityJoinAllianceWindow::onClick(engine::Touch* touch) {
    const int64_t tileId = getTileId();
    if (ui_is_clicked(joinPanel, touch)) {
        // Taken by value, so a refill of the window before the queued call runs cannot turn an
        // invitation into a request to join.
        const bool invite = inviteMode;
        WorldWindow::runLater([tileId, invite] {
            WorldController* world = WorldController::getInstance();
            if (world == nullptr) return;
            if (invite) {
                world->inviteJoinAlliance(tileId);
            } else {
                world->joinAlliance(tileId);
            }
        });
        return true;
    }
    // The same panels in the same order as in showWindow, so what was drawn is what reacts.
    std::vector<card::Action> actions =
        card::enemyActions(actionPanels[0], actionPanels[1], actionPanels[2], actionPanels[3]);
    // Added only for taps; for display the captives go through card::fillCaptives instead.
    actions.push_back(card::captiveAction(capturePanel, "Button_58"));
    return card::tapActions(actions, touch, tileId);
}
