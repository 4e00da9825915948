/*
 * Shows another player's city or camp with buttons that depend on who owns it. showWindow sorts
 * the tile into friend, city or camp, stores that as targetKind and fills the panels; onClick
 * rebuilds the list from targetKind with the same actionsOf, so drawing and tapping agree. The
 * order within that list matters, because showWindow picks its entries by index.
 */
#include "View/World/Window/WorldPlayerCityWindow.h"

#include <new>
#include <vector>

#include "Constants/ui/ui.h"
#include "Controller/LogController.h"
#include "Data/World/TileData.h"
#include "View/World/Window/WorldCityCard.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace card = world_city_card;

namespace {

// Lists the actions for one kind: help, profile and reinforce for a friend, the four enemy actions
// for a city, three of them for a camp. panels is a plain pointer despite the [4], so the caller
// has to pass at least four entries.
std::vector<card::Action> actionsOf(int kind, engine::Widget* help, engine::Widget* const panels[4],
                                    engine::Widget* campAttack, engine::Widget* captives) {
    std::vector<card::Action> actions;
    if (kind == WorldPlayerCityWindow::kFriend) {
        actions = {card::Action{help, "B100046", "trade_icon", "Button_24", card::canResourceHelp(), &card::showResourceHelp},
                   card::Action{panels[2], "B100039", "profile_icon", nullptr, nullptr, &card::showProfile},
                   card::Action{panels[3], "B100045", "reinforce_icon", "Button_23", card::canReinforce(), &card::showReinforce}};
    } else if (kind == WorldPlayerCityWindow::kCity) {
        actions = card::enemyActions(panels[0], panels[1], panels[2], panels[3]);
    } else {
        // A camp has no panel for the third enemy action. It is built with null there and then
        // dropped, so the camp's list holds the first two and the attack at index 2.
        std::vector<card::Action> all = card::enemyActions(panels[0], panels[1], nullptr, campAttack);
        actions = {all[0], all[1], all[3]};
        // The camp's attack sits in its own panel, whose button is named "Button_24".
        actions[2].button = "Button_24";
    }
    // Appended last so the indices of the other actions stay fixed; camps get no captives here,
    // nor in showWindow.
    if (kind != WorldPlayerCityWindow::kCamp) actions.push_back(card::captiveAction(captives, "Button_58"));
    return actions;
}

}  // namespace

WorldPlayerCityWindow* WorldPlayerCityWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldPlayerCityWindow());
}

bool WorldPlayerCityWindow::init() {
    if (!initWithLayout(kLayout)) return false;
    // The layout's "Panel_icon1" is the help panel, used for friends only.
    resourceHelpPanel = ui_get_child_widget(rootWidget_, "Panel_icon1");
    const char* names[] = {"Panel_bt_icon1", "Panel_bt_icon2", "Panel_bt_icon3", "Panel_bt_icon4"};
    for (int i = 0; i < 4; ++i) actionPanels[i] = ui_get_child_widget(rootWidget_, names[i]);
    // Second names for the same widgets, not further panels: the third and fourth action panels
    // serve friends, the first two serve camps. Hiding one through actionPanels hides it under its
    // other name too.
    friendProfilePanel = actionPanels[2];
    friendReinforcePanel = actionPanels[3];
    campProfilePanel = actionPanels[0];
    campScoutPanel = actionPanels[1];
    campAttackPanel = ui_get_child_widget(rootWidget_, "Panel_icon2");
    bountyPanel = ui_get_child_widget(rootWidget_, "Panel_new1");
    capturePanel = ui_get_child_widget(rootWidget_, "Panel_new2");
    // A missing root is left out of this check, since every lookup below it would then fail as
    // well.
    if (rootWidget_ != nullptr && (resourceHelpPanel == nullptr || campAttackPanel == nullptr || bountyPanel == nullptr ||
                                   capturePanel == nullptr || actionPanels[0] == nullptr || actionPanels[3] == nullptr))
        ENGINE_ASSERT_LOG();
    if (bountyPanel != nullptr) bountyPanel->setVisible(false);
    if (capturePanel != nullptr) capturePanel->setVisible(false);
    // Logged once when the window is made, not each time a tile is shown.
    if (LogController* log = LogController::getInstance()) log->logOperation("player_city", "", "");
    return true;
}

void WorldPlayerCityWindow::showWindow(TileData& tile) {
    // Own tiles and tiles that are neither city nor camp leave the former content and targetKind
    // as they are.
    if (tile.isSelf() || (!tile.isCity() && !tile.isCamp())) return;
    setTile(tile.getId(), tile.getX(), tile.getY(), tile.getServerId());
    // Friendship is tested first, so a friend's camp counts as kFriend and gets the friend's
    // actions.
    targetKind = tile.isFriend() ? kFriend : (tile.isCity() ? kCity : kCamp);
    card::fillHeader(rootWidget_, tile, true);
    engine::Widget* row = ui_get_child_widget(rootWidget_, "Panel_31");
    if (row == nullptr) return;
    card::arrangeBadges(row, tile.getPrivilege(), tile.getVipStatus(), tile.getVipLevel());

    // Every panel is hidden first; those of the kind show again.
    for (engine::Widget* panel : {resourceHelpPanel, campAttackPanel, actionPanels[0], actionPanels[1], actionPanels[2],
                                  actionPanels[3]})
        if (panel != nullptr) panel->setVisible(false);
    // Null panels are possible here, but the list keeps its length and order, so the indices below
    // hold for each kind.
    const std::vector<card::Action> actions = actionsOf(targetKind, resourceHelpPanel, actionPanels, campAttackPanel,
                                                        capturePanel);
    if (targetKind == kFriend) {
        // canResourceHelp() returns a test that is called at once with the tile id. Reinforcing
        // works the same way, while the profile passes true without a test.
        card::fillAction(actions[0], card::canResourceHelp()(tile.getId()));
        card::fillAction(actions[1], true);
        card::fillAction(actions[2], card::canReinforce()(tile.getId()));
    } else if (targetKind == kCity) {
        // The first four only; the captives' entry at index 4 is filled by fillCaptives below.
        card::fillEnemyActions({actions[0], actions[1], actions[2], actions[3]}, tile);
    } else {
        // An empty action goes in at index 2, so the camp's attack moves from index 2 to index 3,
        // the place it has in a city's list.
        const std::vector<card::Action> camp = {actions[0], actions[1], card::Action{}, actions[2]};
        card::fillEnemyActions(camp, tile);
    }
    if (targetKind != kCamp) card::fillCaptives(this, rootWidget_, tile, card::kPlayerCaptives);
}

bool WorldPlayerCityWindow::onBookmarkClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_48", touch);
}

bool WorldPlayerCityWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldPlayerCityWindow::onClick(engine::Touch* touch) {
    // Rebuilt on each tap instead of being stored, so it follows the targetKind of the last tile
    // shown.
    return card::tapActions(actionsOf(targetKind, resourceHelpPanel, actionPanels, campAttackPanel, capturePanel), touch,
                            getTileId());
}
