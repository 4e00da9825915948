/*
 * Drives a title bar from a stack of entries, the top one deciding what shows. The static
 * operations find the running scene's bar and push or edit entries, and showOrHide turns the top
 * entry's flags into visibility. The title is set apart from that by setTitle, so code that
 * changes the top entry has to see to both. A tap on the back button does not pop anything here:
 * it asks the scene to close its top layer, and goBack is the separate step that pops.
 */
#include "View/Menu/UIMenuTopLayer.h"

#include <cmath>
#include <memory>
#include <new>

#include "Config/LanguageConfig.h"
#include "Constants/SessionConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LogController.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

constexpr int32_t kFrameWrap = 10000;
constexpr const char* kCaptionKey = "200502";
// The recharge log's source for the shop opened from a bar.
constexpr int32_t kRechargeFromMenu = 2;

// Looked up anew for each operation and not kept, so no pointer to a bar of an earlier scene can
// remain.
UIMenuTopLayer* runningBar() {
    MainScene* scene = mainScene();
    return scene != nullptr ? scene->getUIMenuTopLayer() : nullptr;
}

void finishTutorialGoTo() {
    if (TutorialUIManager* tutorial = TutorialUIManager::getInstance()) tutorial->finishTutorialGoTo();
}

}  // namespace

UIMenuTopLayer* UIMenuTopLayer::create() { return engine::initAutoreleased(new (std::nothrow) UIMenuTopLayer()); }

UIMenuTopLayer::~UIMenuTopLayer() {
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, UI_RESOURCE_UPDATED);
    }
    menuStack.clear();
}

void UIMenuTopLayer::addUIMenu(const std::string& titleKey, bool showBar, bool backButtonOnly) {
    UIMenuTopLayer* bar = runningBar();
    if (bar == nullptr) return;
    bar->setTitle(titleKey);
    bar->menuStack.push_back(MenuInfo{titleKey, showBar, backButtonOnly});
    // Must follow the push, because it reads the flags of the top entry.
    bar->showOrHide();
}

void UIMenuTopLayer::addUIMenuTopCopy() {
    UIMenuTopLayer* bar = runningBar();
    if (bar == nullptr || bar->menuStack.empty()) return;
    MenuInfo copy = bar->menuStack.back();
    // The copy gives the new screen an entry of its own to pop: after goBack the same title and
    // flags are on top again.
    bar->menuStack.push_back(std::move(copy));
}

void UIMenuTopLayer::setUIMenu(const std::string& titleKey) {
    UIMenuTopLayer* bar = runningBar();
    if (bar == nullptr || bar->menuStack.empty()) return;
    // Shows the bar even if the top entry's showBar is false. The flag keeps its value, so the
    // next showOrHide on this entry hides the bar again.
    bar->showBar();
    bar->setTitle(titleKey);
    bar->menuStack.back().titleKey = titleKey;
}

bool UIMenuTopLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    setRemoveableOnHide(false);
    setTouchChainEnabled(true);
    addWidget(this, rootWidget, kLayout, engine::Vec2(0, 0));
    backButton = ui_get_child_button(rootWidget, kBackButton);
    rechargeButton = ui_get_child_button(rootWidget, kRechargeButton);
    captionText = ui_get_child_text(rootWidget, kCaption);
    gemCountText = ui_get_child_text(rootWidget, kGemCount);
    titleText = ui_get_child_text(rootWidget, kTitle);
    if (rootWidget != nullptr) {
        for (const char* name : {kBackButton, kRechargeButton, kCaption, kGemCount, kTitle, kGemImage}) {
            ENGINE_CHECK(ui_get_child_widget(rootWidget, name) != nullptr, name);
        }
        game::ui::setText(rootWidget, kCaption, kCaptionKey);
    }
    const engine::Size layoutSize = rootWidget != nullptr ? rootWidget->getContentSize() : engine::Size(0, 0);
    setAnchorPoint(engine::Vec2(0, 0));
    // With the anchor at the bottom left, this puts the bar's top edge at the top of the visible
    // area: a height of 640 and a bar of 60 give y = 580.
    setPosition(engine::Vec2(0, visibleSize.height - layoutSize.height));
    setContentSize(layoutSize);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice&) { updateResource(); }, UI_RESOURCE_UPDATED);
    scheduleUpdate();
    return true;
}

void UIMenuTopLayer::update(float) {
    // Runs from 1 to 10000, so the first refresh comes on the fifteenth call. Over the wrap the
    // refreshes fall on 9990 and then on 15, 25 frames apart.
    frameCounter = frameCounter % kFrameWrap + 1;
    if (frameCounter % kRefreshFrames == 0) updateResource();
}

void UIMenuTopLayer::updateResource() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user != nullptr ? user->getVillage() : nullptr;
    if (!city || gemCountText == nullptr) return;
    // Rounded down, so the bar does not show a gem that is not yet whole: 99.9 shows as 99.
    shownGems = std::floor(city->getDiamond());
    const std::string shown = toThousandSeparatorString(shownGems);
    // The text is touched on a change only, since this runs several times a second.
    if (gemCountText->getString() != shown) gemCountText->setString(shown);
}

// Goes by the parent, not by the running scene as the static operations do, and is null when the
// parent is no MainScene.
MainScene* UIMenuTopLayer::getMainScene() const { return dynamic_cast<MainScene*>(getParent()); }

std::string UIMenuTopLayer::getTitleText() const { return shownTitle; }

void UIMenuTopLayer::setTitle(const std::string& key) {
    // Kept even when the layout has no title text, so getTitleText still answers.
    shownTitle = LanguageConfig::getInstance()->getString(key);
    if (titleText != nullptr && titleText->getString() != shownTitle) titleText->setString(shownTitle);
}

// Visibility, touch and the hide hook change together here, and showBar reverses all three; a step
// added to one needs its match in the other.
void UIMenuTopLayer::hideBar() {
    setVisible(false);
    setTouchChainEnabled(false);
    onHide();
}

void UIMenuTopLayer::showBar() {
    setVisible(true);
    setTouchChainEnabled(true);
    onShow();
}

void UIMenuTopLayer::showOrHide() {
    if (menuStack.empty() || !menuStack.back().showBar) {
        hideBar();
        return;
    }
    showBar();
    const bool full = !menuStack.back().backButtonOnly;
    // Each part is set both ways, so a full entry gets back what a back-only entry above it had
    // hidden. The back button is not in the list and is left alone.
    for (const char* name : {kGemImage, kRechargeButton, kCaption, kGemCount, kTitle}) {
        game::ui::setVisible(rootWidget, name, full);
    }
}

// With entries A and B, the first call drops B and brings back A's look and title; the second
// leaves the stack empty and hides the bar. A further call just hides it again.
void UIMenuTopLayer::goBack() {
    if (menuStack.empty()) {
        hideBar();
        return;
    }
    menuStack.pop_back();
    if (menuStack.empty()) {
        hideBar();
        return;
    }
    showOrHide();
    setTitle(menuStack.back().titleKey);
}

bool UIMenuTopLayer::onClick(engine::Touch* touch) {
    if (touch == nullptr || !isVisible()) return false;
    const engine::Vec2 local = convertToNodeSpaceAR(touch->getLocation());
    const engine::Rect box = ui_get_rect(this);
    // The edges belong to the bar, so a touch is refused only when strictly outside.
    if (local.x < box.origin.x || local.y < box.origin.y || local.x > box.origin.x + box.size.width ||
        local.y > box.origin.y + box.size.height) {
        return false;
    }
    if (!ui_is_clicked(rootWidget, touch)) return false;
    // The tutorial step is finished first, before the scene starts to close the screen. A touch on
    // the bar that meets neither button returns false at the end and is passed on.
    if (ui_is_clicked(backButton, touch)) {
        finishTutorialGoTo();
        if (MainScene* scene = getMainScene()) scene->closeTopUILayer();
        return true;
    }
    if (ui_is_clicked(rechargeButton, touch)) {
        finishTutorialGoTo();
        UIManager::getInstance()->showRechargeLayer();
        if (LogController* log = LogController::getInstance()) {
            log->logRecharge(static_cast<LogController::RechargeSource>(kRechargeFromMenu));
            log->logOperation(LogController::kOperationPurchase, "", "");
        }
        return true;
    }
    return false;
}
