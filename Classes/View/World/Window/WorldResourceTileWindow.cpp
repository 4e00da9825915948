/*
 * Shows a resource tile and offers the actions that suit whoever is gathering there. showWindow
 * sorts the tile into one gatherer_ value, which then decides the labels, the panels in
 * showActions and the action in onClick, so a change to one of these switches needs the same
 * change in the other. update reads the tile again by id on a timer and refreshes the amounts, but
 * leaves gatherer_ as showWindow set it. Taps queue their work for a later frame with a tile id or
 * position copied out of the window.
 */
#include "View/World/Window/WorldResourceTileWindow.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LogController.h"
#include "Controller/ResourceController.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/VipData.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/World/Window/WorldPopupFill.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {

// The player's own rank in the alliance; 0 outside one.
int ownAlliancePrivilege() {
    const AllianceDataManager* alliances = AllianceDataManager::getInstance();
    return AllianceDataManager::isMember() ? alliances->getMyAlliancePrivilege() : 0;
}

// One action panel: shown with its caption, icon and the look of its button.
void showAction(engine::Widget* panel, const char* caption, const char* icon, bool bright) {
    // Panels that the layout lacks are stored as null by init, so they are skipped here.
    if (panel == nullptr) return;
    panel->setVisible(true);
    game::ui::setText(panel, "Label_46", caption);
    // A null icon keeps the image the panel already has.
    if (icon != nullptr) game::ui::setImage(panel, "Image_45", icon);
    // Brightness is just the look of the button; whether a tap acts is decided again in onClick.
    game::ui::setBright(panel, "Button_23", bright);
}

void hidePanel(engine::Widget* panel) {
    if (panel != nullptr) panel->setVisible(false);
}

WorldPoint placeOf(const TileData& tile) { return tile.getVec3(); }

}  // namespace

WorldResourceTileWindow* WorldResourceTileWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldResourceTileWindow());
}

bool WorldResourceTileWindow::init() {
    if (!WorldTileWindow::init()) return false;
    // Must come before the lookups below, which search under rootWidget_.
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    game::ui::setText(rootWidget_, "Label_1", "300200");
    profilePanel_ = WORLD_POPUP_CHILD(rootWidget_, "Panel_bt_icon5");
    scoutPanel_ = WORLD_POPUP_CHILD(rootWidget_, "Panel_bt_icon6");
    infoPanel_ = WORLD_POPUP_CHILD(rootWidget_, "Panel_bt_icon3");
    mainPanel_ = WORLD_POPUP_CHILD(rootWidget_, "Panel_bt_icon4");
    if (LogController* log = LogController::getInstance()) {
        log->logOperation(LogController::kOperationWorldResource, "", "");
    }
    // Starts the per-frame update; closeStale stops it again.
    scheduleUpdate();
    return true;
}

void WorldResourceTileWindow::showWindow(TileData& tile) {
    if (!tile.isResource()) return;
    setTile(tile.getId(), tile.getX(), tile.getY(), tile.getServerId());
    // The order decides the case: the player's own tile first, then a friend's. What remains is
    // split by the occupier string, where empty means that nobody is gathering.
    if (tile.isSelf()) {
        gatherer_ = kSelf;
    } else if (tile.isFriend()) {
        gatherer_ = kAllianceMember;
    } else {
        gatherer_ = tile.getOccupied().empty() ? kNobody : kOtherPlayer;
    }
    engine::Widget* root = rootWidget_;
    const bool diamond = tile.getType() == kDiamondTile;

    LanguageDownloaderNode::setText(root, "Label_top", tile.getTypeName(), "", false);
    // Tile types without a caption return null, and Label_2 then keeps its present text.
    if (const std::string* caption = worldpopup::resourceKindCaption(tile.getType())) {
        game::ui::setText(root, "Label_2", *caption);
    }
    const std::string smallIcon = WorldController::getSmallIcon(tile);
    game::ui::setImage(root, "Image_2", smallIcon);
    engine::Widget* ownProgress = WORLD_POPUP_CHILD(root, "Panel_jindu1");
    engine::Widget* diamondProgress = WORLD_POPUP_CHILD(root, "Panel_jindu2");
    // Each progress panel has its own Image_41, so the icon is set once per panel instead of once
    // from the root.
    game::ui::setImage(ownProgress, "Image_41", smallIcon);
    game::ui::setImage(diamondProgress, "Image_41", smallIcon);
    game::ui::setRawText(root, "Label_3", toThousandSeparatorString(tile.getRemainValue()));
    game::ui::setText(root, "Label_4", "300207");
    game::ui::setText(root, "Label_7", "300208");

    game::ui::show(root, "Panel_Image_4");
    game::ui::setVisible(root, "Label_5", gatherer_ == kNobody);
    // The two images are the rank and VIP badges. showGathererRow, which sets their visibility
    // otherwise, is not called for a free tile, so they have to be hidden here.
    if (gatherer_ == kNobody) {
        game::ui::setText(root, "Label_5", "300210");
        game::ui::hide(root, "Image_3");
        game::ui::hide(root, "Image_21");
    }
    game::ui::setVisible(root, "Label_6", gatherer_ != kNobody);
    game::ui::setVisible(root, "Label_7", !(gatherer_ == kSelf && diamond));
    // The player's own diamond tile shows both progress panels: the first for the whole amount,
    // the second for the fraction of the next unit. Other own tiles show just the first.
    if (ownProgress != nullptr) ownProgress->setVisible(gatherer_ == kSelf);
    if (diamondProgress != nullptr) diamondProgress->setVisible(gatherer_ == kSelf && diamond);

    // Runs after gatherer_ is set, because the panels, the row and the progress all depend on it.
    showActions(tile);
    if (gatherer_ != kNobody) showGathererRow(tile);
    if (gatherer_ == kSelf) showOwnGathering(tile);
}

// Fills the four action panels from gatherer_. The cross-server rules affect only the brightness,
// so a forbidden action stays visible but dim; with no rules object the scout, occupy and attack
// buttons are dim too.
void WorldResourceTileWindow::showActions(const TileData& tile) {
    const WorldPoint place = placeOf(tile);
    WorldCrossServerController* rules = WorldCrossServerController::getInstance();
    const bool other = gatherer_ == kOtherPlayer;
    if (other) {
        showAction(profilePanel_, "B100039", "profile_icon", true);
        showAction(scoutPanel_, "B100037", "scout_icon", rules != nullptr && rules->canScout(place));
    } else {
        // Hidden explicitly, so panels shown for an earlier tile do not stay when the window is
        // filled again. For an alliance member the main panel takes over the profile action.
        hidePanel(profilePanel_);
        hidePanel(scoutPanel_);
    }
    if (infoPanel_ != nullptr) {
        infoPanel_->setVisible(true);
        game::ui::setText(infoPanel_, "Label_46", "B100047");
    }
    switch (gatherer_) {
        case kNobody:
            showAction(mainPanel_, "B100036", "occupy_icon", rules != nullptr && rules->canOccupyResource(place));
            break;
        case kSelf:
            showAction(mainPanel_, "B100041", "occupy_icon", true);
            break;
        case kAllianceMember:
            showAction(mainPanel_, "B100039", "profile_icon", true);
            break;
        // Stands for kOtherPlayer, the one value of gatherer_ not listed above.
        default:
            showAction(mainPanel_, "B100038", "occupy_icon", rules != nullptr && rules->canAttack(place));
            break;
    }
}

// Lays out rank badge, VIP badge and name from left to right with a running x. A badge moves what
// follows only if it is shown: with rank 0 and an active VIP, the VIP badge sits at kRowStartX and
// the name at kRowStartX + kVipBadgeWidth. With rank 2 and no VIP, the name sits at kRowStartX +
// kRankBadgeWidth.
void WorldResourceTileWindow::showGathererRow(const TileData& tile) {
    engine::Widget* row = WORLD_POPUP_CHILD(rootWidget_, "Panel_Image_4");
    if (row == nullptr) return;
    float x = kRowStartX;

    // The player's own rank and VIP state come from his own account data, those of others from the
    // tile.
    const int rank = gatherer_ == kSelf ? ownAlliancePrivilege() : tile.getPrivilege();
    if (engine::Widget* badge = WORLD_POPUP_CHILD(row, "Image_3")) {
        badge->setVisible(rank >= 1);
        if (rank >= 1) {
            game::ui::setImage(row, "Image_3", ResourceController::getAlliancePrivilegeIcon(rank));
            x += kRankBadgeWidth;
        }
    }

    bool vipShown = false;
    int vipLevel = 0;
    if (gatherer_ == kSelf) {
        GameUser* user = GameUser::getInstance();
        // A missing user or missing VIP data counts as no VIP, so the badge is hidden and adds no
        // width.
        const std::shared_ptr<VipData> vip = user != nullptr ? user->getVipData() : nullptr;
        vipShown = vip && vip->getActive() != 0;
        vipLevel = vip ? vip->getLevel() : 0;
    } else {
        vipShown = tile.getVipStatus() != 0;
        vipLevel = tile.getVipLevel();
    }
    if (engine::Widget* badge = WORLD_POPUP_CHILD(row, "Image_21")) {
        badge->setVisible(vipShown);
        if (vipShown) {
            badge->setPositionX(x);
            game::ui::setImage(row, "Image_21", ResourceController::getVipRankIcon(vipLevel));
            x += kVipBadgeWidth;
        }
    }

    if (engine::Widget* name = WORLD_POPUP_CHILD(row, "Label_6")) {
        name->setPositionX(x);
        game::ui::setRawText(row, "Label_6", worldpopup::occupantLine(tile));
    }
}

// Fills the progress for the player's own troops. With 1234.75 gathered of 5000, the caption gets
// 1234 and 5000 and the bar stands at 24.695 percent. On a diamond tile the second bar shows just
// the fraction, 0.75, as 75 percent, and starts again at each whole unit.
void WorldResourceTileWindow::showOwnGathering(const TileData& tile) {
    const double gathered = tile.getGatheredValue();
    const double total = tile.getWildGatherValue();
    if (engine::Widget* panel = WORLD_POPUP_CHILD(rootWidget_, "Panel_jindu1")) {
        game::ui::setText(panel, "Label_41", "300209",
                          {toThousandSeparatorString(std::floor(gathered)), toThousandSeparatorString(total)});
        WORLD_POPUP_BAR(panel, "ProgressBar_41", worldpopup::percentOf(gathered, total));
    }
    if (tile.getType() != kDiamondTile) return;
    if (engine::Widget* panel = WORLD_POPUP_CHILD(rootWidget_, "Panel_jindu2")) {
        game::ui::setText(panel, "Label_41", "300213");
        WORLD_POPUP_BAR(panel, "ProgressBar_40", (gathered - std::floor(gathered)) * 100.0);
    }
}

void WorldResourceTileWindow::update(float dt) {
    refreshTimer_ += dt;
    if (refreshTimer_ <= kRefreshSeconds) return;
    // Reset to zero instead of reduced by the interval, so time beyond kRefreshSeconds is dropped
    // and a long frame causes one refresh, not several.
    refreshTimer_ = 0;
    WorldDataManager* store = WorldDataManager::getInstance();
    // Fetched afresh each time, because the stored tile may have been replaced or removed since
    // the window was shown. The shared pointer keeps it alive for the rest of this call.
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(getTileId()) : nullptr;
    if (!tile || !tile->isResource()) {
        closeStale();
        return;
    }
    game::ui::setRawText(rootWidget_, "Label_3", toThousandSeparatorString(tile->getRemainValue()));
    if (tile->isSelf()) {
        // The gathered amount has reached the target, so there is no progress left to show and the
        // popup closes.
        if (tile->getWildGatherValue() <= tile->getGatheredValue()) {
            closeStale();
            return;
        }
        showOwnGathering(*tile);
        ownGatheringSeen_ = true;
    } else if (ownGatheringSeen_) {
        // Cleared before closing, so that no member is touched after closeStale in case hiding the
        // windows releases this one. The other two callers return straight after the call for the
        // same effect.
        ownGatheringSeen_ = false;
        closeStale();
    }
}

void WorldResourceTileWindow::closeStale() {
    // Stopped first, so a window that outlives the call does not ask to be closed again on later
    // frames.
    unscheduleUpdate();
    WorldController* controller = WorldController::getInstance();
    WorldWindowLayer* layer = controller != nullptr ? controller->getWorldWindowLayer() : nullptr;
    if (layer != nullptr) layer->hideAllWindows();
}

bool WorldResourceTileWindow::onBookmarkClick(engine::Touch* touch) {
    return rootWidget_ != nullptr && rootWidget_->isVisible() &&
           ui_child_button_is_clicked(rootWidget_, "Button_sc", touch);
}

bool WorldResourceTileWindow::onCloseClick(engine::Touch* touch) {
    return rootWidget_ != nullptr && rootWidget_->isVisible() &&
           ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

// Tests the panels in turn and returns true for a hit even when a rule forbids the action, so the
// tap counts as handled and nothing happens.
bool WorldResourceTileWindow::onClick(engine::Touch* touch) {
    const int64_t tileId = getTileId();
    // The server id travels as the third coordinate, since x and y alone do not name a tile across
    // servers.
    const WorldPoint place{static_cast<float>(getX()), static_cast<float>(getY()), static_cast<float>(getServerId())};
    if (ui_is_clicked(profilePanel_, touch)) {
        worldpopup::queueTileAction(tileId, &WorldController::showProfile);
        return true;
    }
    if (ui_is_clicked(scoutPanel_, touch)) {
        // Asked again at the tap, because the answer may have changed since showActions set the
        // brightness.
        if (worldpopup::allowed(&WorldCrossServerController::canScout, tileId)) worldpopup::queueTileAction(tileId, &WorldController::showScout);
        return true;
    }
    if (ui_is_clicked(infoPanel_, touch)) {
        worldpopup::queueTileAction(tileId, &WorldController::showInfo);
        return true;
    }
    if (!ui_is_clicked(mainPanel_, touch)) return false;
    // Mirrors the switch in showActions: what the main panel does must match the caption it was
    // given there.
    switch (gatherer_) {
        case kNobody:
            if (WorldCrossServerController* rules = WorldCrossServerController::getInstance();
                rules != nullptr && rules->canOccupyResource(place)) {
                worldpopup::queueTileAction(tileId, &WorldController::showOccupy);
            }
            break;
        case kSelf:
            // Recalling takes a position, not a tile id, so queueTileAction does not fit. The
            // point is copied into the lambda, which therefore does not need the window when it
            // runs.
            runLater([place] {
                if (WorldController* controller = WorldController::getInstance()) controller->troopGoHomeDirectly(place);
            });
            break;
        case kAllianceMember:
            worldpopup::queueTileAction(tileId, &WorldController::showProfile);
            break;
        case kOtherPlayer:
            if (worldpopup::allowed(&WorldCrossServerController::canAttack, tileId)) {
                worldpopup::queueTileAction(tileId, &WorldController::showOccupyAndCheckShield);
            }
            break;
        default:
            break;
    }
    return true;
}
