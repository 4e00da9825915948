/*
 * Runs the screen of one war from its opening to its close. updateWarDetail stores the id and
 * starts the atlas load, whose callback builds the title block and the table and then subscribes
 * to the war's changes; matching update notices refresh those two. The frame tick and the deletion
 * notice both end in closeLayers. The unlock window depends on windowKind and slotNumber:
 * unlockSLot picks the buying or the unlocking panel by the items owned, and a wait for each
 * request decides whether a notice that arrives still concerns this window.
 */
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"

#include <cmath>
#include <new>
#include <string>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/World/WorldPoint.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/BuyItemHandler.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/War/AllianceWarDetailTableViewLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/Alliance/AllianceWarTitleWidget.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

constexpr int kTitleZOrder = 500;
constexpr int kTableZOrder = 400;
// One step below the window and far above the title and the table, so the mask covers the screen's
// content but not the open window.
constexpr int kMaskZOrder = 9998;
constexpr int kWindowZOrder = 9999;
constexpr int kFrameZOrder = 1;
constexpr int kEveryFrames = 10;

// The window's alternative contents. initWindow hides all six, then the caller turns on the one it
// fills.
const char* const kPanels[] = {"Panel_t1", "Panel_t2", "Panel_t3", "Panel_t4", "Panel_t5", "Panel_t6"};

// A player without a stack of the item owns 0, so callers can compare and subtract without a null
// test.
int ownedUnlockItems(int itemId) {
    const std::shared_ptr<Item> stack = GameUser::getInstance()->getItem(itemId);
    return stack ? stack->getCount() : 0;
}

// The war is looked up for each use and not kept in the screen, so a handler works on what the
// data manager holds at that moment. Null when there is no data manager.
std::shared_ptr<AllianceWarData> warOf(int warId) {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    return alliance != nullptr ? alliance->getAllianceWarData(warId) : nullptr;
}

// The push's "war_id" names this war.
bool namesWar(const engine::Notice& payload, int warId) {
    // A payload that is no map, or has no "war_id", names no war. The key test matters because the
    // fallback 0 would otherwise match a warId of 0.
    const auto* push = payload.map();
    return push != nullptr && valuemap_contains_key(*push, "war_id") && try_get_int_value(*push, "war_id", 0) == warId;
}

}  // namespace

NewAllianceWarDetailLayer* NewAllianceWarDetailLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceWarDetailLayer());
}

// The observers registered in init capture this, so they are removed before the members go. The
// unsubscription uses the warId that doUpdateWarDetail subscribed with.
NewAllianceWarDetailLayer::~NewAllianceWarDetailLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    if (AllianceManager* manager = AllianceManager::getInstance()) manager->doUnsubscrbeWarDetailUI(warId);
    atlasLoader.reset();
}

bool NewAllianceWarDetailLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& p) { onWarDataUpdated(p); }, AllianceManager::kWarDataUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& p) { onWarDataDeleted(p); }, AllianceManager::kWarDataDeleted);
    centre.addObserver(
        this, [this](const engine::Notice& p) { onItemListUpdated(p); }, PushItemListHandler::kPushed);
    centre.addObserver(
        this, [this](const engine::Notice& p) { onSlotUnlocked(p); }, notice::kUiAllianceTeamAttackUnlockOk);
    // Only the error is given here; onSlotUnlocked reports the success itself by calling
    // answered(). On that path joinAfterUnlock is kept, because the handler reads it after ending
    // the wait.
    unlockWait.endOn({}, {notice::kUiAllianceTeamAttackUnlockError});
    unlockWait.setOnEnd([this](RequestWait::End end) {
        // Unlocked or not, a later unlock for the alliance must not join.
        if (end != RequestWait::End::Answered) joinAfterUnlock = false;
    });
    // The purchase has no success notice of its own here: the pushed item list counts as its
    // answer, see onItemListUpdated.
    purchaseWait.endOn({}, {BuyItemHandler::kError});
    addUIMenu(kTitleKey);
    const engine::Size screen = visibleSize;
    createWidget(frameRoot, kFrameLayout, engine::Vec2(0, 0));
    if (frameRoot != nullptr) {
        frameRoot->setAnchorPoint(engine::Vec2(0, 0));
        frameRoot->setPosition(engine::Vec2(0, 0));
        frameRoot->setContentSize(screen);
        frameRoot->setVisible(true);
        // The frame is only a backdrop at the lowest z-order, so it is disabled and takes no
        // touches.
        frameRoot->setEnabled(false);
        frameRoot->setTouchEnabled(false);
        addChild(frameRoot, kFrameZOrder);
    }
    mask = screen_parts::addMask(this, engine::Size(screen.width, screen.height), kMaskZOrder);
    scheduleUpdate();
    return true;
}

// The loader doubles as the mark that the screen has been opened. warId is set before the loader
// is made because the load callback reads it.
void NewAllianceWarDetailLayer::updateWarDetail(int id) {
    if (atlasLoader) return;
    warId = id;
    atlasLoader = std::make_shared<AsyncImageLoader>(kAtlasTexture, kAtlasList,
                                                     [this](engine::Texture* texture) { onResourceLoaded(texture); });
}

void NewAllianceWarDetailLayer::onResourceLoaded(engine::Texture* /*texture*/) { doUpdateWarDetail(warId); }

// Builds the title and the table on the first run and reuses them afterwards. The title comes
// first because its height fixes the table's. If either cannot be created, the method returns
// before subscribing, and onWarDataUpdated ignores updates while one of them is null.
void NewAllianceWarDetailLayer::doUpdateWarDetail(int id) {
    warId = id;
    const engine::Size screen = visibleSize;
    const float menuH = getUIResourceMenuHeight();
    if (titleWidget == nullptr) {
        titleWidget = AllianceWarTitleWidget::create();
        if (titleWidget == nullptr) return;
        titleWidget->onGotoButtonClicked = [this](int32_t war) { onGotoButtonClicked(war); };
        titleWidget->onReinforceButtonClicked = [this](int32_t war) { onReinforceButtonClicked(war); };
        addChild(titleWidget, kTitleZOrder);
    }
    titleWidget->updateWarTitle(id);
    const float titleH = titleWidget->getContentSize().height;
    // The title's lower edge goes one title height below the menu bar. With a screen 960 high, a
    // menu of 80 and a title of 200, y is 680.
    titleWidget->setPosition(engine::Vec2(0, screen.height - menuH - titleH));
    if (table == nullptr) {
        table = AllianceWarDetailTableViewLayer::create();
        if (table == nullptr) return;
        table->setAnchorPoint(engine::Vec2(0, 0));
        table->setPosition(engine::Vec2(0, 0));
        // The menu height is taken off twice, then the title's. With a screen of 960, a menu of 80
        // and a title of 200 the table is 600 high, and the offset passed to updateWarDetail below
        // is 280.
        table->setContentSize(engine::Size(screen.width, screen.height - menuH - menuH - titleH));
        table->setTouchChainPriority(kTableZOrder);
        table->setVisible(true);
        table->setTouchChainEnabled(true);
        addChild(table, kTableZOrder);
        addTouchChainNode(table);
    }
    table->updateWarDetail(id, static_cast<int>(menuH + titleH));
    // Subscribed last, when both widgets that show the changes exist.
    if (AllianceManager* manager = AllianceManager::getInstance()) manager->doSubscribeWarDetailUI(id);
}

void NewAllianceWarDetailLayer::onWarDataUpdated(const engine::Notice& payload) {
    if (titleWidget == nullptr || table == nullptr || !namesWar(payload, warId)) return;
    titleWidget->updateWarTitle(warId);
    table->updateWarDetail();
}

void NewAllianceWarDetailLayer::onWarDataDeleted(const engine::Notice& payload) {
    if (namesWar(payload, warId)) closeLayers();
}

// Closes from the innermost screen outwards. The first call closes this very screen, so the rest
// works from the local scene pointer and touches no member; callers must likewise do nothing with
// the screen afterwards.
void NewAllianceWarDetailLayer::closeLayers() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    scene->closeNewAllianceWarDetailLayer();
    scene->closeNewAllianceWarLayer();
    scene->closeNewAllianceLayer();
}

void NewAllianceWarDetailLayer::onGotoButtonClicked(int id) {
    const std::shared_ptr<AllianceWarData> war = warOf(id);
    if (!war) return;
    WorldPoint point;
    // An attack is shown at the war's start point, any other tag at its end point. The server id
    // travels as the third part of the point, since the coordinates alone do not say which
    // server's map is meant.
    if (war->getWarTag() == WAR_TAG_ATTACK) {
        point = WorldPoint{static_cast<float>(war->getStartX()), static_cast<float>(war->getStartY()),
                           static_cast<float>(war->getStartServerId())};
    } else {
        point = WorldPoint{static_cast<float>(war->getEndX()), static_cast<float>(war->getEndY()),
                           static_cast<float>(war->getEndServerId())};
    }
    WorldController::getInstance()->goToWorldMapFromUI(point);
}

void NewAllianceWarDetailLayer::onReinforceButtonClicked(int id) {
    const std::shared_ptr<AllianceWarData> war = warOf(id);
    if (war) CommonPopupLayer::showAllianceWarReinforce(*war);
}

void NewAllianceWarDetailLayer::update(float /*delta*/) {
    // The counter is read before it is raised, so the work runs on frames 0, 10, 20 and so on.
    // Frames before the title exists still count.
    const int64_t c = frameCount++;
    if (c % kEveryFrames != 0 || titleWidget == nullptr) return;
    titleWidget->updateWarProgress();
    const std::shared_ptr<AllianceWarData> war = warOf(titleWidget->getWarId());
    const int64_t now = GameUser::correctedNow();
    // The end time itself already counts as ended. A war that is not found does not close the
    // screen here; that is left to the deletion notice. Closing stays the last step of the tick.
    if (war && now >= war->getEndTime()) closeLayers();
}

// An open window is modal: every tap returns true, so the title's buttons below cannot be reached.
// A tap outside the window, or on its "Button_4", hides it, but not while a purchase or an unlock
// is waiting, as the answer handlers still work on the window.
bool NewAllianceWarDetailLayer::onClick(engine::Touch* touch) {
    if (window != nullptr && window->isVisible()) {
        if (ui_is_clicked(window, touch) && !ui_child_is_clicked(window, "Button_4", touch)) {
            onWindowClicked(touch);
        } else if (!purchaseWait.isWaiting() && !unlockWait.isWaiting()) {
            hideWindow();
        }
        return true;
    }
    return titleWidget != nullptr && titleWidget->onClick(touch);
}

bool NewAllianceWarDetailLayer::isSelfWindowShowing() { return window != nullptr && window->isVisible(); }

// ---- The unlock window.

int NewAllianceWarDetailLayer::numItemsToUnlockSlot(int n) {
    // The price doubles every three places, and the cast drops the fraction. Places 4 to 6 give
    // exponent 0 and cost 1 item, 7 to 9 cost 2, 10 to 12 cost 4. Places 1 to 3 give exponent -1,
    // and 0.5 is cut to 0 items.
    const int exponent = static_cast<int>(static_cast<float>(n - 1) / 3.0) - 1;
    return static_cast<int>(std::pow(2.0, exponent));
}

bool NewAllianceWarDetailLayer::canUnlockSlotForMyself() const {
    const std::shared_ptr<AllianceWarData> war = warOf(warId);
    if (!war) return false;
    const std::string me = GameUser::getInstance()->getId();
    for (const AllianceWarData::Slot& slot : war->getSlots()) {
        // One slot in state 2 under the player's own id is enough to refuse. State and id must
        // both match; a slot of another player does not count.
        if (slot.state == 2 && slot.uid == me) return false;
    }
    return true;
}

// Entry to the window, also used again after a purchase. windowKind must be set before the show
// call, since each show method returns at once when the kind is not its own. Owning exactly the
// needed count goes to the unlock panel.
void NewAllianceWarDetailLayer::unlockSLot(int n) {
    slotNumber = n;
    const int needed = numItemsToUnlockSlot(n);
    if (ownedUnlockItems(kUnlockItemId) < needed) {
        windowKind = kWindowKindBuy;
        showBuyItemsWindow(needed);
    } else {
        windowKind = kWindowKindUnlock;
        showUnlockSlotWindow(needed);
    }
}

// Creates the window on first use and keeps it for later openings. Callers must test window again
// afterwards, as the creation can fail. The panels are hidden on every call, or the buying panel
// would stay visible under the unlock panel after a purchase.
void NewAllianceWarDetailLayer::initWindow() {
    if (window == nullptr) {
        addPoolWidget(this, &widgetPool, window, kWindowLayout, engine::Vec2(0, 0));
        if (window == nullptr) return;
        window->setLocalZOrder(kWindowZOrder);
        window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
        window->setPosition(convertToNodeSpaceAR(centre));
        const float scale = getScale();
        // Cancels this layer's own scale: at 0.5 the window gets 2 and appears at its natural
        // size. The test for 0 avoids a division by zero.
        window->setScale(scale != 0 ? 1 / scale : 1);
        window->setVisible(true);
    }
    for (const char* panel : kPanels) game::ui::hide(window, panel);
}

// Fills "Panel_t5", which offers the unlock for the player and for the alliance side by side; both
// cost the same count, so one string serves both labels. Window and mask become visible only after
// all lookups have succeeded.
void NewAllianceWarDetailLayer::showUnlockSlotWindow(int needed) {
    if (windowKind != kWindowKindUnlock) return;
    initWindow();
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(kUnlockItemId);
    if (window == nullptr || !desc) return;
    engine::Widget* panel = game::ui::getWidget(window, "Panel_t5");
    if (panel == nullptr) return;
    panel->setVisible(true);
    const std::string count = toThousandSeparatorString(needed);
    game::ui::setText(window, "Label_3", "136100");
    game::ui::setText(panel, "Label_1", "136101");
    game::ui::setText(panel, "Label_3", "136102");
    game::ui::setText(panel, "Label_2", "136103");
    game::ui::setImage(panel, "Image_57", desc->getIcon());
    game::ui::setImage(panel, "Image_56", desc->getIcon());
    game::ui::setText(panel, "Label_52", "B100217");
    game::ui::setRawText(panel, "Label_59", count);
    game::ui::setText(panel, "Label_53", "B100216");
    game::ui::setRawText(panel, "Label_58", count);
    // The button for the player's own unlock is lit only if the player holds no place in this war
    // yet.
    game::ui::setBright(panel, "Button_8", canUnlockSlotForMyself());
    window->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
}

void NewAllianceWarDetailLayer::showBuyItemsWindow(int needed) {
    if (windowKind != kWindowKindBuy) return;
    initWindow();
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(kUnlockItemId);
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kUnlockItemId);
    if (window == nullptr || !desc || !config) return;
    engine::Widget* panel = game::ui::getWidget(window, "Panel_t3");
    if (panel == nullptr) return;
    const int owned = ownedUnlockItems(desc->getId());
    panel->setVisible(true);
    game::ui::setText(window, "Label_3", "136200");
    ui_set_text_with_arg_1(panel, "Label_1", "136201", toThousandSeparatorString(needed));
    LanguageDownloaderNode::setText(panel, "Label_3", desc->getName(), "", false);
    ui_set_text_with_arg_1(panel, "Label_2", "136202", toThousandSeparatorString(owned));
    LanguageDownloaderNode::setText(panel, "Label_4", desc->getDescription(), "", true);
    game::ui::setImage(panel, "Image_50", desc->getIcon());
    // Only the missing items are paid for: with 8 needed, 3 owned and a price of 20 the label
    // shows 100. The product is made in double, so it is not bound to the range of int, and is cut
    // to a whole number for display.
    const double price = static_cast<double>(needed - owned) * config->getPrice();
    game::ui::setRawText(panel, "Label_50", num_to_english_text(static_cast<int64_t>(price)));
    game::ui::setText(panel, "Label_49", "B100189");
    game::ui::setButtonText(panel, "Button_8", "B100034");
    window->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
}

void NewAllianceWarDetailLayer::hideWindow() {
    if (window != nullptr) window->setVisible(false);
    if (mask != nullptr) mask->setVisible(false);
}

// Acts by windowKind, because "Button_8" and "Button_9" exist in both panels with different
// meanings: two ways to unlock in "Panel_t5", but dismiss and buy in "Panel_t3".
void NewAllianceWarDetailLayer::onWindowClicked(engine::Touch* touch) {
    if (window == nullptr) return;
    if (windowKind == kWindowKindUnlock) {
        // A slotNumber of kNoWar means no place was chosen; it must not reach
        // numItemsToUnlockSlot, whose power of two would be far beyond int.
        if (!warOf(warId) || !ItemDesc::getItemDesc(kUnlockItemId) || slotNumber == kNoWar) return;
        engine::Widget* panel = game::ui::getWidget(window, "Panel_t5");
        if (ui_child_button_is_clicked(panel, "Button_8", touch)) {
            // Set before the request starts. If the wait ends at once without an answer, its end
            // callback clears the flag; set afterwards, it would survive the failed request.
            joinAfterUnlock = true;
            unlockWith(1, game::ui::getWidget(panel, "Button_8"));
        } else if (ui_child_button_is_clicked(panel, "Button_9", touch)) {
            unlockWith(0, game::ui::getWidget(panel, "Button_9"));
        }
        return;
    }
    engine::Widget* panel = game::ui::getWidget(window, "Panel_t3");
    if (ui_child_button_is_clicked(panel, "Button_8", touch)) {
        if (!purchaseWait.isWaiting()) hideWindow();
    } else if (ui_child_button_is_clicked(panel, "Button_9", touch) && slotNumber != kNoWar &&
               !purchaseWait.isWaiting()) {
        // Counted again at the tap, so items gained since the window opened are not bought twice.
        // With 4 needed and 1 owned, 3 are bought.
        const int count = numItemsToUnlockSlot(slotNumber) - ownedUnlockItems(kUnlockItemId);
        // Refused before sending: nothing to wait for, the wait ends at once.
        purchaseWait.start(game::ui::getWidget(panel, "Button_9"), [count] {
            if (UserManager* users = UserManager::getInstance()) users->doBuyItem(kUnlockItemId, count, false);
        });
    }
}

// A second tap during a running unlock is dropped, so one request is out at a time. The lambda
// refers to this call's locals and therefore has to run before the method returns.
void NewAllianceWarDetailLayer::unlockWith(int slotType, engine::Widget* button) {
    if (unlockWait.isWaiting()) return;
    const std::shared_ptr<AllianceWarData> war = warOf(warId);
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(kUnlockItemId);
    const int itemId = desc ? desc->getId() : kUnlockItemId;
    const int count = numItemsToUnlockSlot(slotNumber);
    unlockWait.start(button, [&] {
        if (AllianceManager* manager = AllianceManager::getInstance()) {
            manager->doUnlockTeamAttack(war, itemId, count, slotType);
        }
    });
}

// Item lists are pushed for other reasons too, so one that arrives without a waiting purchase is
// ignored. Otherwise the list is taken as the answer: with enough items the window moves on to the
// unlock panel for the same place, with too few it closes.
void NewAllianceWarDetailLayer::onItemListUpdated(const engine::Notice& /*payload*/) {
    if (!purchaseWait.isWaiting()) return;
    purchaseWait.answered();
    const int needed = numItemsToUnlockSlot(slotNumber);
    if (ownedUnlockItems(kUnlockItemId) < needed) {
        hideWindow();
    } else {
        unlockSLot(slotNumber);
    }
}

// Ignored unless this screen's own unlock is waiting, so another source of the notice cannot
// trigger a join. A missing "flag" leaves the window open; a flag of 0 closes it without joining.
void NewAllianceWarDetailLayer::onSlotUnlocked(const engine::Notice& payload) {
    if (!unlockWait.isWaiting()) return;
    unlockWait.answered();
    const auto* answer = payload.map();
    if (!warOf(warId) || answer == nullptr || !valuemap_contains_key(*answer, "flag")) return;
    const bool unlocked = try_get_int_value(*answer, "flag", 0) != 0;
    // Decided either way: a later unlock for the alliance must not join.
    const bool join = unlocked && joinAfterUnlock;
    joinAfterUnlock = false;
    if (join) WorldController::getInstance()->joinTeamRally(warId);
    hideWindow();
}
