/*
 * Shows the war state of one kingdom's city and turns touches on its buttons into calls on the
 * world controller or the main scene. The kingdom id given to updateInfo is the state the rest
 * relies on: the frame refresh, the city screen button and the war data lookup all read it back.
 * War data is fetched anew for each refresh and each action and is not kept between them. Whether
 * the player's side is friendly decides what Button_22 to Button_24 mean, so updateInfo and
 * onClickAndClose must keep the same pairing.
 */
#include "View/World/Window/WorldKingdomCityWindow.h"

#include <memory>
#include <new>
#include <string>

#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Controller/WorldControllerSteps.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/KingdomCity/KingdomCityScreens.h"
#include "base/RefCounted.h"

namespace {

// The shared pointer keeps the record alive while a caller reads it; it is null when there is no
// data store, and callers must test it.
std::shared_ptr<KingdomWarData> warDataOf(int32_t serverId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    return store != nullptr ? store->getKingdomWarData(serverId) : nullptr;
}

// Opens once this window has closed.
void joinAllianceLater() { world_steps::later([] { CommonPopupLayer::showJoinAllianceBenefit(); }); }

// Without the cross-server rules nothing is allowed.
struct CrossServerRules {
    // Fetched whenever a CrossServerRules is made, and the users below make one per call, so no
    // controller pointer outlives a refresh or a touch.
    WorldCrossServerController* rules = WorldCrossServerController::getInstance();
    // A template because callers ask with either form of place: updateInfo passes the tile's
    // point, while the reinforce and scout taps pass the tile id.
    template <typename Where>
    bool canReinforce(const Where& at) const { return rules != nullptr && rules->canReinforce(at); }
    template <typename Where>
    bool canScout(const Where& at) const { return rules != nullptr && rules->canScout(at); }
    template <typename Where>
    bool canTeamRally(const Where& at) const { return rules != nullptr && rules->canTeamRally(at); }
    template <typename Where>
    bool canAttack(const Where& at) const { return rules != nullptr && rules->canAttack(at); }
};

}  // namespace

WorldKingdomCityWindow* WorldKingdomCityWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldKingdomCityWindow());
}

bool WorldKingdomCityWindow::init() {
    if (!initWithLayout(kLayout)) return false;
    // Started only once the layout has loaded, so a window whose init failed never gets a frame
    // refresh.
    scheduleUpdate();
    return true;
}

void WorldKingdomCityWindow::update(float /*dt*/) {
    // The counter is compared before it is raised: values 0, 10 and 20 refresh, which are frames
    // 1, 11 and 21. Passing kingdom_ back in means a kingdom set by a direct updateInfo call is
    // the one refreshed from then on.
    if (frameCounter_++ % kRefreshEveryFrames == 0) updateInfo(kingdom_);
}

void WorldKingdomCityWindow::updateInfo(int32_t serverId) {
    engine::Widget* root = getRootWidget();
    if (root == nullptr) return;
    kingdom_ = serverId;
    const std::shared_ptr<KingdomWarData> data = warDataOf(serverId);
    if (!data) return;
    game::ui::setText(root, "Label_table", "302100");
    game::ui::setText(root, "Label_15", "302101");

    // An empty king id means the city has no king; his image, name and city coordinates are then
    // hidden together, while the alliance line stays and takes its text from kingAllianceText.
    const bool hasKing = !data->getKingUserId().empty();
    game::ui::setVisible(root, "Image_13", hasKing);
    game::ui::setVisible(root, "Label_16", hasKing);
    // A player's name is shown as it is, never looked up.
    if (hasKing) game::ui::setRawText(root, "Label_16", data->getKingUserNickname());

    game::ui::setText(root, "Label_11", "302102", {kingdom_city_screens::kingAllianceText(*data)});
    game::ui::setText(root, "Label_12", "302103", {std::to_string(data->getServerId())});
    game::ui::setText(root, "Label_13", "302104",
            {std::to_string(data->getKingServerId()), std::to_string(data->getKingX()), std::to_string(data->getKingY())});
    game::ui::setVisible(root, "Label_13", hasKing);
    // The same end time serves both states: the text key tells peace from any other state, and the
    // repeated refresh keeps the countdown moving.
    game::ui::setText(root, "Label_14", data->isPeace() ? "301801" : "301802",
            {getTimestampDeviationString(data->getEndTime(), true)});

    game::ui::setButtonText(root, "Button_21", "B100260");
    game::ui::setButtonText(root, "Button_25", "B100047");
    game::ui::setImage(root, "Image_21", "king_icon");

    const bool war = data->isWar();
    const WorldPoint& tile = getVec3();
    const CrossServerRules rules;
    // Both branches write the same widgets, since the side may differ from one refresh to the
    // next. Whatever one branch changes the other must set too: Image_23 is hidden for a friend,
    // so the other branch has to show it again.
    if (data->isFriend()) {
        game::ui::setImage(root, "Image_22", "reinforce_icon");
        game::ui::setButtonText(root, "Button_22", "B100045");
        game::ui::setBright(root, "Button_22", war && rules.canReinforce(tile));
        game::ui::hide(root, "Image_23");
        game::ui::setButtonText(root, "Button_23", "B100040");
        // Seeing one's own troops needs the war only, with no cross-server rule; the tap follows
        // the same condition.
        game::ui::setBright(root, "Button_23", war);
        game::ui::setImage(root, "Image_24", "recall_icon");
        game::ui::setButtonText(root, "Button_24", "B100041");
        game::ui::setBright(root, "Button_24", war && WorldController::hasTroopInKingdomCity(tile));
    } else {
        game::ui::setImage(root, "Image_22", "scout_icon");
        game::ui::setButtonText(root, "Button_22", "B100037");
        game::ui::setBright(root, "Button_22", war && rules.canScout(tile));
        game::ui::show(root, "Image_23");
        game::ui::setImage(root, "Image_23", "war_icon");
        game::ui::setButtonText(root, "Button_23", "B100042");
        game::ui::setBright(root, "Button_23", war && rules.canTeamRally(tile));
        game::ui::setImage(root, "Image_24", "attack_icon");
        game::ui::setButtonText(root, "Button_24", "B100038");
        game::ui::setBright(root, "Button_24", war && rules.canAttack(tile));
    }
}

bool WorldKingdomCityWindow::onBookmarkClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(getRootWidget(), "Button_bookmark", touch);
}

bool WorldKingdomCityWindow::doOnClickAndStay(engine::Touch* touch) {
    if (ui_child_button_is_clicked(getRootWidget(), "Button_25", touch)) {
        if (WorldController* world = WorldController::getInstance()) world->showKingdomCityInfoWindow();
        return true;
    }
    // Touches that miss the information button go on to the base class, so its own handling still
    // applies.
    return NewWorldWindow::doOnClickAndStay(touch);
}

bool WorldKingdomCityWindow::onClickAndClose(engine::Touch* touch) {
    engine::Widget* root = getRootWidget();
    if (ui_child_button_is_clicked(root, "Button_close", touch)) return true;
    if (ui_child_button_is_clicked(root, "Button_21", touch)) {
        if (MainScene* scene = mainScene()) scene->showWorldKingdomCityLayer(kingdom_);
        return true;
    }
    // Each test runs only if the earlier ones missed, so at most one of the three flags is true.
    // With a hit on Button_23 they read false, true, false, and Button_24 is not tested.
    const bool reinforceOrScout = ui_child_button_is_clicked(root, "Button_22", touch);
    const bool troopsOrRally = !reinforceOrScout && ui_child_button_is_clicked(root, "Button_23", touch);
    const bool recallOrAttack = !reinforceOrScout && !troopsOrRally && ui_child_button_is_clicked(root, "Button_24", touch);
    if (!reinforceOrScout && !troopsOrRally && !recallOrAttack) return false;
    // Membership comes before the war check, so a player without an alliance gets the join popup
    // even in peace time.
    if (!AllianceDataManager::isMember()) {
        joinAllianceLater();
        return true;
    }
    const std::shared_ptr<KingdomWarData> data = warDataOf(kingdom_);
    // The war state is read again at the tap because the brightness of the buttons may be up to
    // ten frames old. Without war data, or outside war, the touch is taken but no action starts.
    if (!data || !data->isWar()) return true;
    WorldController* world = WorldController::getInstance();
    if (world == nullptr) return true;
    const CrossServerRules rules;
    const int64_t tileId = getTileId();
    const WorldPoint& tile = getVec3();
    const bool friendSide = data->isFriend();
    if (reinforceOrScout) {
        if (friendSide) {
            if (rules.canReinforce(tileId)) world->showReinforce(tileId);
        } else if (rules.canScout(tileId)) {
            world->showScout(tileId);
        }
        return true;
    }
    if (troopsOrRally) {
        if (friendSide) {
            world->showTroop(tileId);
            return true;
        }
        // A refused rally, like a refused attack below, returns false, the same answer as a touch
        // that hit no button.
        if (!rules.canTeamRally(tile)) return false;
        world->startTeamRally(tileId);
        return true;
    }
    if (friendSide) {
        // Recall needs troops in the city, the same test that lights the button; without them the
        // touch is taken and nothing is sent.
        if (WorldController::hasTroopInKingdomCity(tile)) world->troopGoHome(tile);
        return true;
    }
    if (!rules.canAttack(tile)) return false;
    world->showOccupyAndCheckShield(tileId);
    return true;
}
