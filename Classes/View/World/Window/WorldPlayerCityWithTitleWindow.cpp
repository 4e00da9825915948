/*
 * Shows another player's city to someone who can grant or revoke a title. The title panel is
 * offered for friends and others alike, and its caption depends on whether the owner holds a title
 * in the tile's own kingdom. Below it, targetKind selects the friend's actions or the enemy
 * actions, both when showWindow fills the panels and when onClick collects what can be tapped.
 */
#include "View/World/Window/WorldPlayerCityWithTitleWindow.h"

#include <new>
#include <vector>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Data/World/TileData.h"
#include "View/World/Window/WorldCityCard.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace card = world_city_card;


namespace {

// Has the plain signature that a card::Action handler needs, taking just the tile id. Granting and
// revoking share one call; this function does not tell them apart.
void grantOrRevoke(int64_t tileId) {
    if (WorldController* world = WorldController::getInstance()) world->showGrantOrRevokeTitle(tileId);
}

}  // namespace

WorldPlayerCityWithTitleWindow* WorldPlayerCityWithTitleWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldPlayerCityWithTitleWindow());
}

bool WorldPlayerCityWithTitleWindow::init() {
    if (!initWithLayout(kLayout)) return false;
    titlePanel = ui_get_child_widget(rootWidget_, "Panel_icon1");
    resourceHelpPanel = ui_get_child_widget(rootWidget_, "Panel_icon3");
    // Comes before the two assignments below, which copy pointers out of actionPanels and would
    // otherwise copy them too early.
    card::initWideLayout(rootWidget_, actionPanels, bountyPanel, capturePanel);
    friendProfilePanel = actionPanels[2];
    friendReinforcePanel = actionPanels[3];
    return true;
}

void WorldPlayerCityWithTitleWindow::showWindow(TileData& tile) {
    // Camps are refused here along with own tiles, so targetKind only has to tell friends from
    // others.
    if (tile.isSelf() || !tile.isCity()) return;
    setTile(tile.getId(), tile.getX(), tile.getY(), tile.getServerId());
    // 0 is a friend's city and 1 is another player's; onClick compares with the same 0.
    targetKind = tile.isFriend() ? 0 : 1;
    card::fillHeader(rootWidget_, tile, true);
    card::arrangeBadges(rootWidget_, tile.getPrivilege(), tile.getVipStatus(), tile.getVipLevel());
    // Only a title of the tile's own kingdom counts.
    ownerKingdomTitle = tile.getKingdomTitle(tile.getServerId());
    // A title id above 0 means the owner holds one and gives B100262; otherwise the caption is
    // B100261.
    game::ui::setText(titlePanel, "Label_46", ownerKingdomTitle > 0 ? "B100262" : "B100261");
    if (targetKind == 0) {
        // A friend's city uses only the third and fourth panels besides the help panel, so the
        // first two are hidden, as an earlier tile may have shown them.
        for (int i : {0, 1})
            if (actionPanels[i] != nullptr) actionPanels[i]->setVisible(false);
        // The test and the handler are null because this action is only drawn; its state is worked
        // out in the next argument, and onClick supplies the handler.
        card::fillAction(card::Action{resourceHelpPanel, "B100046", "trade_icon", "Button_24", nullptr, nullptr},
                         card::canResourceHelp()(tile.getId()));
        card::fillAction(card::Action{friendProfilePanel, "B100039", "profile_icon", nullptr, nullptr, nullptr}, true);
        card::fillAction(card::Action{friendReinforcePanel, "B100045", "reinforce_icon", "Button_23", nullptr, nullptr},
                         card::canReinforce()(tile.getId()));
    } else {
        // Resource help is for friends only, and the panel may still be visible from a friend's
        // city shown before.
        if (resourceHelpPanel != nullptr) resourceHelpPanel->setVisible(false);
        card::fillEnemyActions(card::enemyActions(actionPanels[0], actionPanels[1], actionPanels[2], actionPanels[3]),
                               tile);
    }
    card::fillCaptives(this, rootWidget_, tile, card::kWideCaptives);
}

bool WorldPlayerCityWithTitleWindow::onBookmarkClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_48", touch);
}

bool WorldPlayerCityWithTitleWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldPlayerCityWithTitleWindow::onClick(engine::Touch* touch) {
    // The title action comes first and carries no test. Caption, icon and button stay null in the
    // entries written out here, as these serve only to match a tap to its handler.
    std::vector<card::Action> actions{card::Action{titlePanel, nullptr, nullptr, nullptr, nullptr, &grantOrRevoke}};
    if (targetKind == 0) {
        actions.push_back(card::Action{resourceHelpPanel, nullptr, nullptr, nullptr, card::canResourceHelp(),
                                       &card::showResourceHelp});
        // The profile needs no test, in line with the fixed true it gets in showWindow.
        actions.push_back(card::Action{friendProfilePanel, nullptr, nullptr, nullptr, nullptr, &card::showProfile});
        actions.push_back(
            card::Action{friendReinforcePanel, nullptr, nullptr, nullptr, card::canReinforce(), &card::showReinforce});
    } else {
        for (const card::Action& action :
             card::enemyActions(actionPanels[0], actionPanels[1], actionPanels[2], actionPanels[3]))
            actions.push_back(action);
    }
    // Added for both kinds, just as showWindow fills the captives for both.
    actions.push_back(card::captiveAction(capturePanel, "Button_58"));
    return card::tapActions(actions, touch, getTileId());
}
