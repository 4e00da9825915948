/*
 * Opens the gift screen in two stages, first the gift list from the server and then the sprite
 * sheets. updateGift shows the mask and starts listWait; its answer starts the sheet loader, whose
 * callback builds the list and fills the level panel. Clear-all runs beside this under cleanUpWait
 * and ends in the same refresh steps. The gifts themselves stay in AllianceDataManager, where the
 * refreshes read them, so no copy is kept here.
 */
#include "View/NewAlliance/Gift/NewAllianceGiftLayer.h"

#include <cmath>
#include <new>
#include <string>

#include "Constants/CommonUtils.h"
#include "Data/GameUser.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/AsyncImagesLoader.h"
#include "View/NewAlliance/Gift/NewAllianceGiftTableViewLayer.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "View/ScreenParts.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

NewAllianceGiftLayer* NewAllianceGiftLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceGiftLayer());
}

// The observers and the loader's callback all capture this, so the layer lets go of both on its
// way out.
NewAllianceGiftLayer::~NewAllianceGiftLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    sheetLoader.reset();
}

bool NewAllianceGiftLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onGiftListUpdated(object); }, notice::kUiGetAllianceGiftListOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onCleanUpGift(object); }, notice::kUiCleanupAllianceGiftOk);
    // Only the error notice is given here. The good answer goes to onGiftListUpdated, which ends
    // the wait itself.
    listWait.endOn({}, {notice::kUiGetAllianceGiftListError});
    // Hiding the mask when the wait ends, rather than in onGiftListUpdated, lifts it after an
    // error or a time-out as well.
    listWait.setOnEnd([this](RequestWait::End) {
        if (dimMask != nullptr) dimMask->setVisible(false);
    });
    cleanUpWait.endOn({}, {notice::kUiCleanupAllianceGiftError});
    addUIMenu("135128");
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    const float menu = getUIResourceMenuHeight();
    addScreenBackground(this, frameLayout, kBackgroundLayout, visibleSize);
    addPoolWidget(this, &pool, levelPanel, kLevelLayout, engine::Vec2(0, h - menu - 135));
    if (levelPanel != nullptr) {
        // Stays hidden until updateGiftInfo has real numbers for it.
        levelPanel->setVisible(false);
        if (ui_get_child_text(levelPanel, "Label_5") == nullptr) ENGINE_ASSERT_LOG();
        else game::ui::setText(levelPanel, "Label_5", "135126");
    }
    // The bar starts 65 below the top of the level panel. The same 135 and 65 make up the list
    // height in initTableViewLayer and the 200 in updateGiftInfo, so they have to change together.
    addPoolWidget(this, &pool, cleanUpBar, kCleanUpLayout, engine::Vec2(0, h - menu - 135 - 65));
    if (cleanUpBar != nullptr) {
        cleanUpBar->setVisible(false);
        cleanUpButton = ui_get_child_button(cleanUpBar, "Button_3");
        if (cleanUpButton == nullptr) ENGINE_ASSERT_LOG();
        else cleanUpButton->setBright(false);
        if (ui_get_child_text(cleanUpBar, "Label_4") == nullptr) ENGINE_ASSERT_LOG();
        else game::ui::setText(cleanUpBar, "Label_4", "B100091");
    }
    dimMask = screen_parts::addMask(this, engine::Size(w, h));
    return true;
}

// Opening again while a request is under way keeps that request and sends no second one.
void NewAllianceGiftLayer::updateGift() {
    if (listWait.isWaiting()) return;
    // The mask goes up before the wait starts, because the end of the wait is what hides it; shown
    // afterwards, it could outlast a wait that ended at once.
    if (dimMask != nullptr) dimMask->setVisible(true);
    listWait.start(this, [] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetGiftList(0);
    });
}

void NewAllianceGiftLayer::onGiftListUpdated(const engine::Notice& /*object*/) {
    // A list notice that this screen is not waiting for is ignored.
    if (!listWait.isWaiting()) return;
    listWait.answered();
    if (sheetLoader) return;
    sheetLoader = std::make_shared<AsyncImagesLoader>(
        std::vector<std::string>{"plist/league-0.pvr.ccz", "plist/item-citybuff-0.pvr.ccz"},
        std::vector<std::string>{"plist/league-0.plist", "plist/item-citybuff-0.plist"},
        [this]() { loadingResourceFinished(); });
}

// The list is made first because both later steps use it: one fills its rows, the other sets its
// top border.
void NewAllianceGiftLayer::loadingResourceFinished() {
    initTableViewLayer();
    if (giftList != nullptr) giftList->updateGifts();
    updateGiftInfo();
}

// May be called repeatedly, as onCleanUpGift does. The list is made once, and a failed creation is
// tried again on the next call.
void NewAllianceGiftLayer::initTableViewLayer() {
    if (giftList != nullptr) return;
    giftList = NewAllianceGiftTableViewLayer::create();
    if (giftList == nullptr) return;
    const float menu = getUIResourceMenuHeight();
    // The list gets the height left under the menu, level panel and clean-up bar: with a screen of
    // 960 and a menu of 60 that is 700.
    screen_parts::addList(this, giftList, engine::Size(visibleSize.width, visibleSize.height - menu - 135 - 65));
    screen_parts::showList(giftList, true);
}

// Without a data manager everything stays as it was shown last.
void NewAllianceGiftLayer::updateGiftInfo() {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    if (data == nullptr) return;
    const int32_t level = data->getGiftLevel();
    const int32_t exp = data->getGiftExp();
    const int32_t max = data->getGiftExpMax();
    if (levelPanel != nullptr) {
        ui_set_text_with_arg_1(levelPanel, "Label_7", "135125", std::to_string(level));
        if (engine::Text* text = ui_get_child_text(levelPanel, "Label_8")) {
            text->setVisible(true);
            const std::string shown = toThousandSeparatorString(exp) + "/" + toThousandSeparatorString(max);
            if (text->getString() != shown) text->setString(shown);
        } else {
            ENGINE_ASSERT_LOG();
        }
        if (engine::LoadingBar* bar = ui_get_child_loadingbar(levelPanel, "ProgressBar_6")) {
            bar->setVisible(true);
            // A maximum of 0 shows an empty bar instead of dividing by zero. The cast comes before
            // the multiplication, which keeps fractions and avoids int overflow for large values:
            // 30 of 80 gives 37.5.
            const double percent = max == 0 ? 0.0 : static_cast<double>(exp) * 100 / max;
            bar->setPercent(static_cast<float>(percent));
        } else {
            ENGINE_ASSERT_LOG();
        }
        levelPanel->setVisible(true);
    }
    // A list that was never set counts as empty, just like one without gifts.
    const bool empty = !data->getAllianceGiftDatas() || data->getAllianceGiftDatas()->empty();
    if (cleanUpButton != nullptr) cleanUpButton->setBright(!empty);
    if (cleanUpBar != nullptr) cleanUpBar->setVisible(!empty);
    const float menu = getUIResourceMenuHeight();
    // With the clean-up bar hidden the list moves up into its place, 65 higher.
    if (giftList != nullptr) giftList->setTopBorder(static_cast<int32_t>(empty ? menu + 135 : menu + 200));
}

bool NewAllianceGiftLayer::onClick(engine::Touch* touch) {
    if (cleanUpButton == nullptr || !ui_button_is_clicked(cleanUpButton, touch)) return false;
    cleanUpWait.start(cleanUpButton, [] {
        // Mode 1 with id 0 clears all; the table sends mode 0 with the id of a single gift.
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doCleanUpGift(1, 0);
    });
    return true;
}

// There is no test for a running wait, because the same notice also answers a single clean-up sent
// by the table, and that one relies on this method to rebuild the rows.
void NewAllianceGiftLayer::onCleanUpGift(const engine::Notice& /*object*/) {
    cleanUpWait.answered();
    initTableViewLayer();
    if (giftList != nullptr) giftList->updateGifts();
    updateGiftInfo();
}
