/*
 * Fills the parts that city and camp popups share and turns taps on their action panels into
 * delayed world calls. The fill functions read a TileData and write into child widgets found by
 * name under the root they are given. An Action ties a panel's look to a test and a call:
 * fillAction draws it when the popup is shown, and tapActions later walks the list, asks the test
 * again and queues the call. Nothing is kept here between calls; the caller supplies the actions
 * and the tile id.
 */
#include "View/World/Window/WorldCityCard.h"

#include <string>
#include <utility>

#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/LogController.h"
#include "Controller/ResourceController.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/World/TileData.h"
#include "View/World/Window/WorldWindow.h"
#include "ui/Widget.h"

namespace world_city_card {

namespace {

// Both controllers are looked up at each use and not stored, because queued actions run on a later
// frame; a null result then means the action does nothing.
WorldController* world() { return WorldController::getInstance(); }
WorldCrossServerController* cross() { return WorldCrossServerController::getInstance(); }

// Changes the height alone and keeps the root's width. The window takes over the root's size so
// that the two stay equal; without a root neither changes.
void setHeight(WorldWindow* window, engine::Widget* root, float height) {
    if (root == nullptr) return;
    root->setContentSize(engine::Size(root->getContentSize().width, height));
    if (window != nullptr) window->setContentSize(root->getContentSize());
}

}  // namespace

std::string ownerLine(TileData& tile) {
    const std::string alliance = tile.getOccupiedAllianceName();
    const std::string name = tile.getOccupiedName();
    return withShortName(alliance, name);
}

void fillHeader(engine::Widget* root, TileData& tile, bool ownerTop) {
    // With ownerTop false, "Label_top" is left alone, so a caller can put its own title there.
    if (ownerTop) game::ui::setRawText(root, "Label_top", tile.getOccupiedName());
    game::ui::setImage(root, "Image_face", WorldController::getPlayerIcon(tile));
    game::ui::setText(root, "Label_31", "300300");
    game::ui::setRawText(root, "Label_41", ownerLine(tile));
    game::ui::setText(root, "Label_32", "300301",
                      std::vector<std::string>{toThousandSeparatorString(static_cast<long long>(tile.getPower()))});
    game::ui::setText(root, "Label_33", "300302",
                      std::vector<std::string>{toThousandSeparatorString(static_cast<long long>(tile.getKills()))});
    game::ui::setText(root, "Label_34", "300303",
                      std::vector<std::string>{WorldController::getOccupiedAllianceFullName(tile)});
    const std::string server = std::to_string(tile.getServerId());
    game::ui::setText(root, "Label_35", "300304", std::vector<std::string>{server});
    // The parameters go in the order server, x, y: a tile at 340, 77 on server 12 passes "12",
    // "340", "77".
    game::ui::setText(root, "Label_36", "300305",
                      std::vector<std::string>{server, std::to_string(tile.getX()), std::to_string(tile.getY())});
}

void arrangeBadges(engine::Widget* row, int rank, int vipActive, int vipLevel) {
    engine::Widget* rankBadge = ui_get_child_widget(row, "Image_30");
    engine::Widget* vipBadge = ui_get_child_widget(row, "Image_31");
    engine::Widget* label = ui_get_child_widget(row, "Label_41");
    if (rankBadge != nullptr) {
        // A rank of 0 or below hides the badge, and no icon is looked up for it.
        rankBadge->setVisible(rank > 0);
        if (rank > 0) game::ui::setImage(row, "Image_30", ResourceController::getAlliancePrivilegeIcon(rank));
    }
    if (vipBadge != nullptr) {
        // Whether the VIP badge shows depends on vipActive alone; vipLevel just picks the icon.
        vipBadge->setVisible(vipActive != 0);
        if (vipActive != 0) game::ui::setImage(row, "Image_31", ResourceController::getVipRankIcon(vipLevel));
    }
    // Has to come after the visibility is set, since the label moves up to the badges that are
    // shown. With rank 0 and an active VIP, the row reads VIP badge, then label.
    game::ui::arrangeWidgetsHorizontally(std::vector<engine::Widget*>{rankBadge, vipBadge, label}, 0);
}

void fillCaptives(WorldWindow* window, engine::Widget* root, TileData& tile, const CaptiveLayout& layout) {
    engine::Widget* bounty = ui_get_child_widget(root, "Panel_new1");
    engine::Widget* captives = ui_get_child_widget(root, "Panel_new2");
    const double amount = tile.getBounty();
    const bool held = tile.getHasCapture();
    // Captives split into two cases by the bounty: above 0 and exactly 0. A negative bounty fits
    // neither, so both panels hide and the popup gets noneHeight, as if nobody were held.
    const bool withBounty = held && amount > 0;
    const bool withoutBounty = held && amount == 0;
    if (bounty != nullptr) bounty->setVisible(withBounty);
    if (captives != nullptr) captives->setVisible(withBounty || withoutBounty);
    if (withBounty) {
        game::ui::setText(bounty, layout.bountyCaption, "300309");
        game::ui::setRawText(bounty, layout.bountyAmount,
                             toThousandSeparatorString(static_cast<long long>(amount)));
    }
    if (withBounty || withoutBounty) {
        // The captives panel shows in both cases, with a different text when there is a bounty.
        game::ui::setText(captives, layout.captiveText, withBounty ? "300310" : "300306",
                          std::vector<std::string>{ownerLine(tile)});
        game::ui::setButtonText(captives, layout.captiveButton, "B100050");
    }
    // With kPlayerCaptives, captives with a bounty of 1500 give a height of 610, captives with a
    // bounty of 0 give 560, and a tile without captives gives 450.
    setHeight(window, root,
              withBounty ? layout.bothHeight : (withoutBounty ? layout.captiveHeight : layout.noneHeight));
}

// Null fields are skipped and leave the layout's own caption, icon or button look in place. The
// panel is shown even when brightNow is false: an action that is not allowed is dimmed, not
// hidden.
void fillAction(const Action& action, bool brightNow) {
    if (action.panel == nullptr) return;
    action.panel->setVisible(true);
    if (action.caption != nullptr) game::ui::setText(action.panel, "Label_46", action.caption);
    if (action.icon != nullptr) game::ui::setImage(action.panel, "Image_45", action.icon);
    if (action.button != nullptr) game::ui::setBright(action.panel, action.button, brightNow);
}

// The list order decides when areas overlap, as the first hit ends the search. False means that no
// action was hit, and the caller may try something else.
bool tapActions(const std::vector<Action>& actions, engine::Touch* touch, int64_t tileId) {
    for (const Action& action : actions) {
        if (action.panel == nullptr) continue;
        // A buttonTap action needs a button name, because the hit is tested on that child and not
        // on the panel.
        const bool hit = action.buttonTap ? ui_child_button_is_clicked(action.panel, action.button, touch)
                                          : ui_is_clicked(action.panel, touch);
        if (!hit) continue;
        // A dimmed action still takes the tap: the popup closes and nothing starts.
        if (action.allowed && !action.allowed(tileId)) return true;
        if (action.run) {
            // The call and the tile id are copied into the queued lambda, so it needs neither the
            // actions list nor the popup when it runs.
            std::function<void(int64_t)> run = action.run;
            WorldWindow::runLater([run, tileId] { run(tileId); });
        }
        return true;
    }
    return false;
}

// This test and the four below it ask the controller when they are called, not when they are made.
// Without a controller the answer is false, and tapActions then takes the tap but starts nothing.
std::function<bool(int64_t)> canScout() {
    return [](int64_t id) { return cross() != nullptr && cross()->canScout(id); };
}
std::function<bool(int64_t)> canTeamRally() {
    return [](int64_t id) { return cross() != nullptr && cross()->canTeamRally(id); };
}
std::function<bool(int64_t)> canAttack() {
    return [](int64_t id) { return cross() != nullptr && cross()->canAttack(id); };
}
std::function<bool(int64_t)> canReinforce() {
    return [](int64_t id) { return cross() != nullptr && cross()->canReinforce(id); };
}
std::function<bool(int64_t)> canResourceHelp() {
    return [](int64_t id) { return cross() != nullptr && cross()->canResourceHelp(id); };
}

void showProfile(int64_t id) {
    if (world() != nullptr) world()->showProfile(id);
}
void showScout(int64_t id) {
    if (world() != nullptr) world()->showScout(id);
}
void startTeamRally(int64_t id) {
    if (world() != nullptr) world()->startTeamRally(id);
}
void attack(int64_t id) {
    // An attack goes through the occupy call that checks the shield, not straight to showOccupy.
    if (world() != nullptr) world()->showOccupyAndCheckShield(id);
}
void showReinforce(int64_t id) {
    if (world() != nullptr) world()->showReinforce(id);
}
void showResourceHelp(int64_t id) {
    if (world() != nullptr) world()->showResourceHelp(id);
}
void showCaptives(int64_t id) {
    if (world() != nullptr) world()->showCaptureListWindow(id);
}

// The order profile, scout, rally, attack is fixed: fillEnemyActions pairs its tests with these
// entries by index. Profile has no test and no button, so it is allowed at any time and has no
// bright look to set.
std::vector<Action> enemyActions(engine::Widget* profile, engine::Widget* scout, engine::Widget* rally,
                                 engine::Widget* attackPanel) {
    return {
        Action{profile, "B100039", "profile_icon", nullptr, nullptr, &showProfile},
        Action{scout, "B100037", "scout_icon", "Button_21", canScout(), &showScout},
        Action{rally, "B100042", "war_icon", "Button_22", canTeamRally(), &startTeamRally},
        Action{attackPanel, "B100038", "attack_icon", "Button_23", canAttack(), &attack},
    };
}

void fillEnemyActions(const std::vector<Action>& actions, TileData& tile) {
    const WorldPoint position = tile.getVec3();
    WorldCrossServerController* rules = cross();
    // One entry for each action of enemyActions, in the same order. These tests take the tile's
    // position, while those asked at the tap take its id.
    const bool tests[] = {true, rules != nullptr && rules->canScout(position),
                          rules != nullptr && rules->canTeamRally(position),
                          rules != nullptr && rules->canAttack(position)};
    // The bound of 4 is the size of tests, so further actions in the list, such as a captive
    // action, are left unfilled.
    for (size_t i = 0; i < actions.size() && i < 4; ++i) fillAction(actions[i], tests[i]);
}

// Has no caption, icon or test, so a tap on its button is enough to queue the captive list.
Action captiveAction(engine::Widget* capturePanel, const char* button) {
    Action action{capturePanel, nullptr, nullptr, button, nullptr, &showCaptives};
    action.buttonTap = true;
    return action;
}

// The caller's array must have room for four panels. A panel missing from the layout is stored as
// null, which fillAction and tapActions skip.
void initWideLayout(engine::Widget* root, engine::Widget* panels[4], engine::Widget*& bounty, engine::Widget*& captives) {
    const char* names[] = {"Panel_bt_icon1", "Panel_bt_icon2", "Panel_bt_icon3", "Panel_bt_icon4"};
    for (int i = 0; i < 4; ++i) panels[i] = ui_get_child_widget(root, names[i]);
    bounty = ui_get_child_widget(root, "Panel_new1");
    captives = ui_get_child_widget(root, "Panel_new2");
    // Both captive panels stay hidden until fillCaptives has a tile to decide by.
    if (bounty != nullptr) bounty->setVisible(false);
    if (captives != nullptr) captives->setVisible(false);
    if (LogController* log = LogController::getInstance()) log->logOperation("player_city", "", "");
}

}  // namespace world_city_card
