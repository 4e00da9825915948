/*
 * Presents one monster resource spot and offers the actions that suit whoever gathers there.
 * showWindow stores the tile's identity, and updateWindow reads the record back from the world
 * data store, works out the occupancy and fills every part that depends on it. That occupancy then
 * steers the touches until the next filling, while the timed refresh rewrites only amounts.
 * Because the popup is reused, each filling must undo what an earlier occupancy left in the shared
 * widgets. Actions are queued rather than run inside the touch.
 */
#include "View/World/Window/WorldMonsterResourceWindow.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "Config/Equipment/MaterialDesc.h"
#include "Config/World/TileDesc.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/World/Window/WorldPopupFill.h"
#include "base/RefCounted.h"
#include "ui/ImageView.h"
#include "ui/Widget.h"

namespace {

// An occupied spot needs 70 more units of height, the same step by which getDeltaHeight goes from
// 100 to 170.
constexpr float kEmptyBackgroundHeight = 700;
constexpr float kOccupiedBackgroundHeight = 770;
// Slot n uses Image_(11 + n) and Label_(13 + n): the third slot, n = 2, is Image_13 with Label_15.
constexpr int kFirstMaterialImage = 11;
constexpr int kFirstMaterialLabel = 13;
// The material slots the layout holds.
constexpr int kLayoutMaterialSlots = 3;

// Null without a data store. Callers hold the returned pointer for the length of one filling or
// refresh and ask again next time.
std::shared_ptr<TileData> storedTile(int64_t tileId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    return store != nullptr ? store->getTileData(tileId) : nullptr;
}

void setBackgroundHeight(engine::Widget* root, float height) {
    engine::Widget* background = WORLD_POPUP_CHILD(root, "Image_bg");
    if (background == nullptr) return;
    background->setVisible(true);
    // Only the height changes; the width stays as the layout gave it.
    background->setContentSize(engine::Size(background->getContentSize().width, height));
}

void showBadge(engine::Widget* root, engine::ImageView* badge, int level, const std::string& image) {
    if (badge == nullptr) return;
    // A level of zero or less means no badge. The picture is then left alone, and the next
    // positive level sets it before it can be seen with an old one.
    badge->setVisible(level > 0);
    if (level > 0) game::ui::setImage(root, badge->getName(), image);
}

}  // namespace

WorldMonsterResourceWindow* WorldMonsterResourceWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMonsterResourceWindow());
}

bool WorldMonsterResourceWindow::init() {
    if (!WorldTileWindow::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    game::ui::setText(rootWidget_, "Label_11", "300200");
    game::ui::setText(rootWidget_, "Label_12", "300702");
    // These four are looked up once and kept for the popup's life, so the layout's root must not
    // be replaced after init. Any of them may be null, which is why their users test them before
    // calling into them.
    upperActions_ = WORLD_POPUP_CHILD(rootWidget_, "Panel_42");
    lowerActions_ = WORLD_POPUP_CHILD(rootWidget_, "Panel_41");
    rankBadge_ = ui_get_child_imageview(rootWidget_, "Image_lv1");
    vipBadge_ = ui_get_child_imageview(rootWidget_, "Image_lv2");
    scheduleUpdate();
    return true;
}

void WorldMonsterResourceWindow::showWindow(TileData& tile) {
    if (!tile.isMonsterResource()) return;
    // Must come before updateWindow, which takes the id from the window and reads the stored
    // record, not the tile passed in here.
    setTile(tile.getId(), tile.getX(), tile.getY(), tile.getServerId());
    updateWindow();
}

void WorldMonsterResourceWindow::updateWindow() {
    const std::shared_ptr<TileData> tile = storedTile(getTileId());
    if (!tile) return;
    // The player's own march is tested first, so it counts as kOwn whatever the occupied field
    // holds. Only then does a filled field mean another player, and an empty one nobody.
    occupancy_ = tile->isSelf() ? kOwn : (!tile->getOccupied().empty() ? kOther : kEmpty);
    const std::shared_ptr<TileDesc> desc = TileDesc::getTileDesc(tile->getResourceId());
    if (!desc) return;
    engine::Widget* root = rootWidget_;

    LanguageDownloaderNode::setText(root, "Label_top", tile->getTypeName(), "", false);
    game::ui::setImage(root, "Image_20", desc->getIcon());
    // Counts the materials that have a description, not the ids, so an unknown id leaves no gap:
    // with the second of three ids unknown, the third goes to slot 1, which is Image_12 and
    // Label_14.
    int found = 0;
    for (const int id : desc->getMaterialIds()) {
        const std::shared_ptr<MaterialDesc> material = MaterialDesc::getMaterialDesc(id);
        if (!material) continue;
        const std::string image = "Image_" + std::to_string(kFirstMaterialImage + found);
        const std::string label = "Label_" + std::to_string(kFirstMaterialLabel + found);
        ++found;
        // A material whose numbered widget is not in the layout is skipped here, yet it still
        // counts in found.
        if (WORLD_POPUP_CHILD(root, image) != nullptr) {
            ImageDownloaderNode::setImage(root, image, material->getIcon(), "", false);
        }
        if (WORLD_POPUP_CHILD(root, label) != nullptr) {
            LanguageDownloaderNode::setText(root, label, material->getName(), material->getName(), false);
        }
    }
    // The layout's slots no material fills stay out: no placeholder icon over an empty name.
    for (int slot = 0; slot < kLayoutMaterialSlots; ++slot) {
        // With two materials found, slots 0 and 1 are shown and slot 2 is hidden. Setting both
        // states also brings back slots that a spot with fewer materials had hidden.
        game::ui::setVisible(root, "Image_" + std::to_string(kFirstMaterialImage + slot), slot < found);
        game::ui::setVisible(root, "Label_" + std::to_string(kFirstMaterialLabel + slot), slot < found);
    }
    if (const std::string* caption = worldpopup::resourceKindCaption(tile->getType())) {
        game::ui::setText(root, "Label_17", *caption);
    }
    const std::string smallIcon = WorldController::getSmallIcon(*tile);
    game::ui::setImage(root, "Image_15", smallIcon);
    game::ui::setRawText(root, "Label_18", toThousandSeparatorString(tile->getRemainValue()));
    game::ui::setText(root, "Label_20", "300207");

    const WorldPoint place = tile->getVec3();
    WorldCrossServerController* rules = WorldCrossServerController::getInstance();
    setBackgroundHeight(root, occupancy_ == kEmpty ? kEmptyBackgroundHeight : kOccupiedBackgroundHeight);
    game::ui::setVisible(root, "Label_21", occupancy_ == kEmpty);
    game::ui::setVisible(root, "Panel_lv", occupancy_ != kEmpty);
    // Only the player's own gathering has progress to show; an earlier own
    // spot's must not linger on another.
    game::ui::setVisible(root, "Panel_40", occupancy_ == kOwn);
    // An empty spot shows the upper panel alone, the player's own spot the lower one alone, and
    // another player's spot both. The click handlers look for their buttons in the same panels.
    if (upperActions_ != nullptr) upperActions_->setVisible(occupancy_ != kOwn);
    if (lowerActions_ != nullptr) lowerActions_->setVisible(occupancy_ != kEmpty);

    // The captions are written on every filling because one button serves several actions:
    // Button_22 means occupy on an empty spot and scout on another player's. A change here needs
    // the matching change in onEmptyClick, onSelfClick or onOtherClick.
    switch (occupancy_) {
        case kEmpty:
            game::ui::setText(root, "Label_21", "300210");
            game::ui::setButtonText(upperActions_, "Button_21", "B100047");
            // Hidden for the information button; the branch for another player shows it again with
            // the profile icon.
            game::ui::hide(upperActions_, "Image_22");
            game::ui::setButtonText(upperActions_, "Button_22", "B100036");
            // Without the cross-server rules the button is dimmed, as for a refusal. The tap asks
            // the rules again through worldpopup::allowed.
            game::ui::setBright(upperActions_, "Button_22", rules != nullptr && rules->canOccupyResource(place));
            game::ui::setImage(upperActions_, "Image_23", "occupy_icon");
            break;
        case kOwn:
            if (engine::Widget* progress = WORLD_POPUP_CHILD(root, "Panel_40")) {
                game::ui::setImage(progress, "Image_42", smallIcon);
            }
            showOccupant(*tile);
            showOwnProgress(*tile);
            game::ui::setButtonText(lowerActions_, "Button_23", "B100047");
            game::ui::setButtonText(lowerActions_, "Button_24", "B100041");
            // The recall is always open to the player; an earlier seize may
            // have dimmed this button.
            game::ui::setBright(lowerActions_, "Button_23", true);
            game::ui::setBright(lowerActions_, "Button_24", true);
            break;
        // Stands for kOther, the one value left, since occupancy_ is set to one of three values
        // above.
        default:
            showOccupant(*tile);
            game::ui::setButtonText(upperActions_, "Button_21", "B100039");
            game::ui::setImage(upperActions_, "Image_22", "profile_icon");
            game::ui::show(upperActions_, "Image_22");
            game::ui::setButtonText(upperActions_, "Button_22", "B100037");
            game::ui::setBright(upperActions_, "Button_22", rules != nullptr && rules->canScout(place));
            game::ui::setImage(upperActions_, "Image_23", "scout_icon");
            game::ui::setButtonText(lowerActions_, "Button_23", "B100047");
            // Information is open for any occupant, so no rule is asked; only the seize button
            // beside it can be dimmed.
            game::ui::setBright(lowerActions_, "Button_23", true);
            game::ui::setButtonText(lowerActions_, "Button_24", "B100038");
            game::ui::setBright(lowerActions_, "Button_24", rules != nullptr && rules->canAttack(place));
            game::ui::setImage(lowerActions_, "Image_24", "occupy_icon");
            break;
    }
}

void WorldMonsterResourceWindow::showOccupant(const TileData& tile) {
    game::ui::setRawText(rootWidget_, "Label_53", worldpopup::occupantLine(tile));
    // The level decides whether the badge shows and also picks its icon; the icon name is worked
    // out even for level 0, where showBadge does not use it.
    showBadge(rootWidget_, rankBadge_, tile.getPrivilege(), ResourceController::getAlliancePrivilegeIcon(tile.getPrivilege()));
    showBadge(rootWidget_, vipBadge_, tile.getVipLevel(), ResourceController::getVipRankIcon(tile.getVipLevel()));
}

void WorldMonsterResourceWindow::showOwnProgress(const TileData& tile) {
    const double gathered = tile.getGatheredValue();
    const double total = tile.getWildGatherValue();
    // The gathered amount is rounded down, so 1234.7 is written as 1234 and the text never runs
    // ahead of what has been gathered. The bar below gets the unrounded value.
    game::ui::setRawText(rootWidget_, "Label_44",
                         toThousandSeparatorString(std::floor(gathered)) + "/" + toThousandSeparatorString(total));
    WORLD_POPUP_BAR(rootWidget_, "ProgressBar_43", worldpopup::percentOf(gathered, total));
}

void WorldMonsterResourceWindow::update(float dt) {
    // The timer starts at a full second, so a first frame of 0.016 s makes 1.016, which passes the
    // limit and refreshes at once. It then restarts from 0, dropping the excess, so the interval
    // is slightly over a second.
    refreshTimer_ += dt;
    if (refreshTimer_ <= kRefreshSeconds) return;
    refreshTimer_ = 0;
    refresh();
}

void WorldMonsterResourceWindow::refresh() {
    const std::shared_ptr<TileData> tile = storedTile(getTileId());
    // The record may have gone or changed kind since the filling, so both are checked again before
    // anything is written.
    if (!tile || !tile->isMonsterResource()) return;
    game::ui::setRawText(rootWidget_, "Label_18", toThousandSeparatorString(tile->getRemainValue()));
    // Asks the record itself, not occupancy_. Panels, buttons and badges are untouched here; a
    // change of gatherer reaches them only through updateWindow.
    if (tile->isSelf()) showOwnProgress(*tile);
}

bool WorldMonsterResourceWindow::onBookmarkClick(engine::Touch*) { return false; }

bool WorldMonsterResourceWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldMonsterResourceWindow::onClick(engine::Touch* touch) {
    // Uses the occupancy of the last filling, so a touch is matched against the buttons that are
    // on screen even if the record has changed since.
    switch (occupancy_) {
        case kEmpty:
            return onEmptyClick(touch);
        case kOwn:
            return onSelfClick(touch);
        case kOther:
            return onOtherClick(touch);
        default:
            return false;
    }
}

bool WorldMonsterResourceWindow::onEmptyClick(engine::Touch* touch) {
    const int64_t tileId = getTileId();
    if (ui_child_button_is_clicked(upperActions_, "Button_21", touch)) {
        worldpopup::queueTileAction(tileId, &WorldController::showInfo);
        return true;
    }
    if (ui_child_button_is_clicked(upperActions_, "Button_22", touch)) {
        // The rule is asked at the tap, since the brightness dates from the last filling. A
        // refusal still returns true: the button took the touch, but nothing is queued.
        if (worldpopup::allowed(&WorldCrossServerController::canOccupyResource, tileId)) {
            worldpopup::queueTileAction(tileId, &WorldController::showOccupy);
        }
        return true;
    }
    return false;
}

bool WorldMonsterResourceWindow::onSelfClick(engine::Touch* touch) {
    if (ui_child_button_is_clicked(lowerActions_, "Button_23", touch)) {
        worldpopup::queueTileAction(getTileId(), &WorldController::showInfo);
        return true;
    }
    if (ui_child_button_is_clicked(lowerActions_, "Button_24", touch)) {
        // Built from the window's stored tile in the order x, y, server id. A float holds whole
        // numbers exactly up to 16,777,216, so values within that range survive the cast.
        const WorldPoint place{static_cast<float>(getX()), static_cast<float>(getY()),
                               static_cast<float>(getServerId())};
        // The place is captured by value and the controller is fetched when the step runs, so the
        // recall depends on neither this window nor the tile record still being there.
        runLater([place] {
            if (WorldController* controller = WorldController::getInstance()) controller->troopGoHomeDirectly(place);
        });
        return true;
    }
    return false;
}

// Both panels are visible in this state, so Button_21 and Button_22 are sought in the upper one
// and Button_23 and Button_24 in the lower one. Scout and seize ask their rule first; profile and
// information do not.
bool WorldMonsterResourceWindow::onOtherClick(engine::Touch* touch) {
    const int64_t tileId = getTileId();
    if (ui_child_button_is_clicked(upperActions_, "Button_21", touch)) {
        worldpopup::queueTileAction(tileId, &WorldController::showProfile);
        return true;
    }
    if (ui_child_button_is_clicked(upperActions_, "Button_22", touch)) {
        if (worldpopup::allowed(&WorldCrossServerController::canScout, tileId)) worldpopup::queueTileAction(tileId, &WorldController::showScout);
        return true;
    }
    if (ui_child_button_is_clicked(lowerActions_, "Button_23", touch)) {
        worldpopup::queueTileAction(tileId, &WorldController::showInfo);
        return true;
    }
    if (ui_child_button_is_clicked(lowerActions_, "Button_24", touch)) {
        if (worldpopup::allowed(&WorldCrossServerController::canAttack, tileId)) {
            // Seizing goes through the shield check, unlike occupying an empty spot, which uses
            // showOccupy.
            worldpopup::queueTileAction(tileId, &WorldController::showOccupyAndCheckShield);
        }
        return true;
    }
    return false;
}
