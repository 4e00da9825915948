// The host's world windows (the troop and captive lists, the monster windows)
// and its side of the widget windows: their click rules and the two shown
// without the mask.
#include <string>
#include <vector>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "View/Account/AccountChooseWindow.h"
#include "View/Account/BindEmailSuccessWindow.h"
#include "View/Account/BindFacebookSuccessWindow.h"
#include "View/Account/ConfirmPasswordWindow.h"
#include "View/Account/CreateJUXAccountWindow.h"
#include "View/Account/EmailNotValidWindow.h"
#include "View/Account/ForgetPasswordWindow.h"
#include "View/Account/ForgetPinCodeWindow.h"
#include "View/Account/LawsInfoConfirmWindow.h"
#include "View/Account/MiniLoginWindow.h"
#include "View/Account/OperateInstructionsWindow.h"
#include "View/Account/PinCodeFrequencyWindow.h"
#include "View/Account/PinCodeSettingWindow.h"
#include "View/Account/VerifyEmailWindow.h"
#include "View/Building/JoinAllianceWindowWidget.h"
#include "View/CommonPopupLayer.h"
#include "View/Window/HeldCall.h"
#include "View/Lord/BountyWindowWidget.h"
#include "View/Lord/HeroBoostsWindowWidget.h"
#include "View/Lord/HeroPopupWindowWidget.h"
#include "View/Menu/RateWindowWidget.h"
#include "View/Recharge/GoldStreakWindowWidget.h"
#include "View/Recharge/RechargeBagWindowWidget.h"
#include "View/Recharge/RechargeRichBagWidget.h"
#include "View/World/Window/WorldCaptruedHeroWindowScrollLayer.h"
#include "View/World/Window/WorldMonsterDetailWindow.h"
#include "View/World/Window/WorldMonsterResourceWindow.h"
#include "View/World/Window/WorldMonsterWindow.h"
#include "View/World/Window/WorldReinforceWindow.h"
#include "View/World/Window/WorldTroopWindowScrollLayer.h"
#include "base/Log.h"
#include "ui/Widget.h"

using held_call::hold;

namespace {

// What info workers add to the info window, replaced by the next one.
constexpr const char* kTroopListName = "troop_list";
// Belongs to the captive window, not the info window, so clearInfoContent does not look for it;
// showCaptureListWindow removes it itself.
constexpr const char* kCaptureListName = "capture_list";
constexpr float kTroopWindowHeight = 700;
constexpr float kTroopListX = 25;
// With the left offset of 25 the list ends at 615, which leaves 25 on the right of a screen 640
// wide.
constexpr float kTroopListWidth = 590;
constexpr float kCaptureListWidth = 560;
constexpr float kCaptureListHeight = 500;

template <typename Window>
bool shown(Window* window) {
    // Null counts as not shown, so the click rules can pass a slot whose window was never created.
    return window != nullptr && window->isVisible();
}

void removeNamedChild(engine::Node* parent, const char* name) {
    // Does nothing when no child has the name, so it can be called before the first content was
    // ever added.
    if (engine::Node* old = parent->getChildByName(name)) old->removeFromParentAndCleanup(true);
}

}  // namespace

// ---- Front operations of the world windows.

void CommonPopupLayer::showWorldTroop(MarchQueue& march, engine::Call* closeAction) {
    // Without a layer nothing is shown and closeAction is not held.
    if (CommonPopupLayer* layer = getPopupLayer()) layer->showWorldTroopWindow(march, closeAction);
}

void CommonPopupLayer::showWorldTroop(TileData& tile, engine::Call* closeAction) {
    if (CommonPopupLayer* layer = getPopupLayer()) layer->showWorldTroopWindow(tile, closeAction);
}

void CommonPopupLayer::showCaptureList(TileData& tile, engine::Call* closeAction) {
    if (CommonPopupLayer* layer = getPopupLayer()) layer->showCaptureListWindow(tile, closeAction);
}

void CommonPopupLayer::showMonster(TileData& tile) {
    if (CommonPopupLayer* layer = getPopupLayer()) layer->showMonsterWindow(tile);
}

void CommonPopupLayer::showMonsterDetail(TileData& tile, engine::Call* closeAction) {
    if (CommonPopupLayer* layer = getPopupLayer()) layer->showMonsterDetailWindow(tile, closeAction);
}

void CommonPopupLayer::showMonsterResource(TileData& tile) {
    if (CommonPopupLayer* layer = getPopupLayer()) layer->showMonsterResourceWindow(tile);
}

// ---- Troop lists.

WorldTroopWindowScrollLayer* CommonPopupLayer::placeTroopList(engine::Call* close) {
    initInfoWindow();
    engine::Widget* window = infoWindow;
    if (window == nullptr) return nullptr;
    windowKind = kInfo;
    // Anchor, size and position are set in full because the text info uses the same window with a
    // top left anchor and other sizes.
    window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    window->setContentSize(engine::Size(visibleSize.width, kTroopWindowHeight));
    window->setPosition(engine::Vec2(visibleSize.width / 2, visibleSize.height / 2));
    game::ui::setText(window, "Label_1", "301300");
    // Must run before the new list is added: the new one takes the same name, and clearing
    // afterwards would remove it.
    clearInfoContent();
    WorldTroopWindowScrollLayer* list = WorldTroopWindowScrollLayer::create();
    if (list != nullptr) {
        list->setName(kTroopListName);
        list->setAnchorPoint(engine::Vec2(0, 0));
        list->setPosition(engine::Vec2(kTroopListX, 0));
        list->setContentSize(engine::Size(kTroopListWidth, kTroopWindowHeight));
        window->addChild(list);
    }
    showWithMask(window);
    // A null close leaves closeAction as it is instead of replacing it.
    if (close != nullptr) hold(closeAction, close);
    return list;
}

void CommonPopupLayer::showWorldTroopWindow(MarchQueue& march, engine::Call* close) {
    // The list is filled after its window is placed and shown. The march and tile versions differ
    // only in which showTroop they call.
    if (WorldTroopWindowScrollLayer* list = placeTroopList(close)) list->showTroop(march);
}

void CommonPopupLayer::showWorldTroopWindow(TileData& tile, engine::Call* close) {
    if (WorldTroopWindowScrollLayer* list = placeTroopList(close)) list->showTroop(tile);
}

void CommonPopupLayer::clearInfoContent() {
    // Removes both kinds of content, whichever is there, since text info and troop lists take
    // turns in one window. A new kind of info content needs its name added here, or it would stay
    // visible under the next one.
    if (infoWindow == nullptr) return;
    removeNamedChild(infoWindow, kInfoTextName);
    removeNamedChild(infoWindow, kTroopListName);
}

// ---- Captive list.

void CommonPopupLayer::showCaptureListWindow(TileData& tile, engine::Call* close) {
    initCaptureListWindow();
    engine::Widget* window = captureListWindow;
    if (window == nullptr) return;
    windowKind = kCaptureList;
    // The occupant's name is the player's own text: never a language key.
    const std::string name = tile.getOccupiedName();
    const std::string alliance = tile.getOccupiedAllianceName();
    game::ui::setRawText(window, "Label_top", name);
    // The label text is a language key with one argument, the name combined with the alliance
    // name; the top label shows the plain name.
    const std::string shownName = withShortName(alliance, name);
    game::ui::setText(window, "Label_ms", "300401", std::vector<std::string>{shownName});
    game::ui::setText(window, "Label_1", "300402");
    game::ui::setText(window, "Label_2", "300403");
    // The window is reused between shows, so the list of the last tile has to go before a new one
    // is added under the same name.
    removeNamedChild(window, kCaptureListName);
    if (WorldCaptruedHeroWindowScrollLayer* list = WorldCaptruedHeroWindowScrollLayer::create()) {
        list->setName(kCaptureListName);
        list->setAnchorPoint(engine::Vec2(0, 0));
        list->setPosition(engine::Vec2(0, 0));
        list->setContentSize(engine::Size(kCaptureListWidth, kCaptureListHeight));
        window->addChild(list);
        // The list is asked for by the server id and occupant id read from the tile. If the list
        // could not be created, the window still appears with its labels alone.
        list->showHeroList(tile.getUserServerId(), tile.getOccupied());
    }
    showWithMask(window);
    // As with the troop list, a null close leaves the held action alone.
    if (close != nullptr) hold(closeAction, close);
}

// ---- Monster windows.

template <typename Window>
Window* CommonPopupLayer::monsterSlot(Window*& slot) {
    // Creates the window on first use and returns the same one afterwards. Unlike showWindow it
    // neither places nor shows it; doShowMonsterWindow does that. A failed create leaves the slot
    // null, so the next call tries again.
    if (slot == nullptr) {
        slot = Window::create();
        if (slot != nullptr) addChild(slot);
    }
    return slot;
}

void CommonPopupLayer::showMonsterWindow(TileData& tile) {
    windowKind = kMonster;
    if (WorldMonsterWindow* window = monsterSlot(monsterWindow)) doShowMonsterWindow(window, tile);
}

void CommonPopupLayer::showMonsterDetailWindow(TileData& tile, engine::Call* close) {
    windowKind = kMonsterDetail;
    WorldMonsterDetailWindow* window = monsterSlot(monsterDetailWindow);
    if (window == nullptr) return;
    // Held only once the window is known to exist; doOnMonsterWindowClick hands it to dismissWith
    // when the close control is hit.
    if (close != nullptr) hold(closeAction, close);
    doShowMonsterWindow(window, tile);
}

void CommonPopupLayer::showMonsterResourceWindow(TileData& tile) {
    windowKind = kMonsterResource;
    WorldMonsterResourceWindow* window = monsterSlot(monsterResourceWindow);
    if (window == nullptr) return;
    // Must come before the position below: it centres the window and would undo the shift.
    doShowMonsterWindow(window, tile);
    // Raises the centre by half of the window's delta height. With a screen 960 high and a delta
    // of 100, y = 480 + 50 = 530; a delta of 0 leaves the window centred.
    const double y = static_cast<double>(visibleSize.height) * 0.5 + window->getDeltaHeight() * 0.5;
    window->setPosition(engine::Vec2(visibleSize.width * 0.5f, static_cast<float>(y)));
}

// The common step of the three monster windows, working through their base type. The window is
// made visible before it receives the tile, and the mask step comes last, after the content is in.
void CommonPopupLayer::doShowMonsterWindow(WorldTileWindow* window, TileData& tile) {
    if (window == nullptr) return;
    window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    window->setPosition(engine::Vec2(visibleSize.width * 0.5f, visibleSize.height * 0.5f));
    window->setLocalZOrder(kWindowZOrder);
    window->setVisible(true);
    window->showWindow(tile);
    showWithMask(window);
}

bool CommonPopupLayer::doOnMonsterWindowClick(WorldWindow* window, engine::Touch* touch) {
    if (!shown(window)) return false;
    // The close control is asked before the window's own click. It ends through dismissWith, which
    // gets the held action, while a touch taken by onClick just closes the layer. A touch neither
    // accepts is reported as unhandled and closes nothing.
    if (window->onCloseClick(touch)) {
        dismissWith(closeAction);
        return true;
    }
    if (window->onClick(touch)) {
        closeLayer();
        return true;
    }
    return false;
}

// ---- Click rules of the widget windows. Each first needs its window shown.

namespace {

// canBeClosed closes.
template <typename Window>
bool closable(CommonPopupLayer& layer, Window* window, engine::Touch* touch) {
    // The order matters: shown also rules out a null window, so canBeClosed is reached only with a
    // real one. Any other touch is left unhandled.
    if (!shown(window) || !window->canBeClosed(touch)) return false;
    layer.closeLayer();
    return true;
}

// canBeClosed closes; otherwise the window's own answer, without a close.
template <typename Window, typename Answer>
bool closeOrPassOn(CommonPopupLayer& layer, Window* window, Answer answer, engine::Touch* touch) {
    if (!shown(window)) return false;
    if (window->canBeClosed(touch)) {
        layer.closeLayer();
        return true;
    }
    return (window->*answer)(touch);
}

// canBeClosed or onClicked closes.
template <typename Window>
bool closeOrPassOnAndClose(CommonPopupLayer& layer, Window* window, engine::Touch* touch) {
    if (!shown(window)) return false;
    // Gives up only when both refuse. onClicked is asked just when canBeClosed said no, so a touch
    // that closes does not also act as a click.
    if (!window->canBeClosed(touch) && !window->onClicked(touch)) return false;
    layer.closeLayer();
    return true;
}

// onClicked closes; canBeClosed is not asked.
template <typename Window>
bool passOnAndClose(CommonPopupLayer& layer, Window* window, engine::Touch* touch) {
    // A touch the window does not take leaves it open, so these windows cannot be closed through
    // canBeClosed.
    if (!shown(window) || !window->onClicked(touch)) return false;
    layer.closeLayer();
    return true;
}

// The window's own answer; the window closes the layer itself when it must.
template <typename Window, typename Answer>
bool passOn(Window* window, Answer answer, engine::Touch* touch) {
    // A true result means the touch was taken, not that the layer closed.
    return shown(window) && (window->*answer)(touch);
}

}  // namespace

bool CommonPopupLayer::onHostedClick(engine::Touch* touch) {
    CommonPopupLayer& self = *this;
    // The workers set windowKind just before showing their window, so it picks the one window that
    // may answer. A window left visible under another kind is not asked.
    switch (windowKind) {
        case kMonster:
            return doOnMonsterWindowClick(monsterWindow, touch);
        case kMonsterDetail:
            return doOnMonsterWindowClick(monsterDetailWindow, touch);
        case kMonsterResource:
            return doOnMonsterWindowClick(monsterResourceWindow, touch);
        case kReinforce:
            // The world-window rule without an action.
            if (!shown(reinforceWindow)) return false;
            // Either answer leads to the same closeLayer, so unlike the monster windows no held
            // action is passed on.
            if (!reinforceWindow->onCloseClick(touch) && !reinforceWindow->onClick(touch)) return false;
            closeLayer();
            return true;
        case kHeroBoosts:
            return closable(self, heroBoostsWindow, touch);
        case kGoldStreak:
            return closable(self, goldStreakWindow, touch);
        case kBindFacebookSuccess:
            return closable(self, bindFacebookSuccessWindow, touch);
        case kBindEmailSuccess:
            return closable(self, bindEmailSuccessWindow, touch);
        case kOperateInstructions:
            return closable(self, operateInstructionsWindow, touch);
        case kHeroPopup:
            // The confirm tap does not close here; the callback built in showHeroConfirmWindow or
            // showHeroConfirmBountyWindow does that after running the caller's own.
            return closeOrPassOn(self, heroPopupWindow, &HeroPopupWindowWidget::onClicked, touch);
        case kMiniLogin:
            return closeOrPassOn(self, miniLoginWindow, &MiniLoginWindow::onClicked, touch);
        case kPinCodeFrequency:
            return closeOrPassOn(self, pinCodeFrequencyWindow, &PinCodeFrequencyWindow::onClicked, touch);
        case kForgetPinCode:
            return closeOrPassOn(self, forgetPinCodeWindow, &ForgetPinCodeWindow::onClicked, touch);
        case kBounty:
            return closeOrPassOn(self, bountyWindow, &BountyWindowWidget::onClick, touch);
        case kRechargeBag:
            return closeOrPassOn(self, rechargeBagWindow, &RechargeBagWindowWidget::onClick, touch);
        case kRechargeRichBag:
            return closeOrPassOn(self, rechargeRichBagWindow, &RechargeRichBagWidget::onClick, touch);
        case kRate:
            return closeOrPassOn(self, rateWindow, &RateWindowWidget::onClick, touch);
        case kAccountChoose:
            // For the account windows of this group a touch taken by onClicked closes the layer as
            // well, so no close callback is needed for it.
            return closeOrPassOnAndClose(self, accountChooseWindow, touch);
        case kCreateJUXAccount:
            return closeOrPassOnAndClose(self, createJUXAccountWindow, touch);
        case kVerifyEmail:
            return closeOrPassOnAndClose(self, verifyEmailWindow, touch);
        case kConfirmPassword:
            return closeOrPassOnAndClose(self, confirmPasswordWindow, touch);
        case kPinCodeSetting:
            return closeOrPassOnAndClose(self, pinCodeSettingWindow, touch);
        case kForgetPassword:
            return passOnAndClose(self, forgetPasswordWindow, touch);
        case kEmailNotValid:
            return passOnAndClose(self, emailNotValidWindow, touch);
        case kJoinAlliance:
            // Closing is left to the callback given in showJoinAllianceBenefitWindow.
            return passOn(joinAllianceWindow, &JoinAllianceWindowWidget::onClick, touch);
        case kLawsInfoConfirm:
            return passOn(lawsInfoConfirmWindow, &LawsInfoConfirmWindow::onClicked, touch);
        // The built-in layout windows (info, speed-up, quest help, VIP and captive list) have no
        // case here and so report false.
        default:
            return false;
    }
}

// Null until the bounty has been created. hideBountyWindow keeps the pointer, so a non-null node
// does not mean the window is visible.
engine::Node* CommonPopupLayer::bountyNode() { return bountyWindow; }

// Null until a pack has been shown for the first time. The conversion to Node needs the widget's
// full type, which this file includes.
engine::Node* CommonPopupLayer::rechargeRichBagNode() { return rechargeRichBagWindow; }
