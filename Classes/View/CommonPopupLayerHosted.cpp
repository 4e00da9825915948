// The popup host's widget windows: the placement step, the front operations
// and the workers that fill each window and give it the host's callbacks.
// The closures given to windows capture the layer by pointer: the windows are
// children of the layer and go with it, so none outlives it.
#include "View/CommonPopupLayer.h"

#include <utility>

#include "2d/ColorLayer.h"
#include "Constants/GameLookupUtils.h"
#include "Data/Alliance/AllianceWarData.h"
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
#include "View/Lord/BountyWindowWidget.h"
#include "View/Lord/HeroBoostsWindowWidget.h"
#include "View/Lord/HeroPopupWindowWidget.h"
#include "View/Menu/RateWindowWidget.h"
#include "View/Notices.h"
#include "View/Recharge/GoldStreakWindowWidget.h"
#include "View/Recharge/RechargeBagWindowWidget.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "View/Recharge/RechargeRichBagWidget.h"
#include "View/World/Window/WorldReinforceWindow.h"
#include "View/Main/VillageLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/TouchChainShowing.h"
#include "View/UIManager.h"
#include "Controller/RechargeController.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "View/NewAlliance/Recommend/NewJoinAllianceWindowHelper.h"

namespace {

// The shop store's pack of the id.
bool storedGiftBag(int giftBagId) {
    // No store and an unknown id give the same false, so a caller can treat both as "no such pack"
    // without asking which it was.
    RechargeDataManager* store = RechargeDataManager::getInstance();
    return store != nullptr && store->getGiftBagData(giftBagId) != nullptr;
}

void buyFromStore(int giftBagId) {
    // The controller may be absent; the tap then buys nothing and reports nothing.
    if (RechargeController* recharge = RechargeController::getInstance()) recharge->buyProduct(giftBagId);
}

// Runs the worker on the shown layer; nothing without a scene.
template <typename Work>
void onLayer(Work&& work) {
    // The work runs here, before onLayer returns, and at most once. The front operations rely on
    // both points: their lambdas capture parameters by reference and move out of them. Storing the
    // work for later would leave those references dangling.
    if (CommonPopupLayer* layer = CommonPopupLayer::getPopupLayer()) work(layer);
}

// The alliance screen opens without its join window.
void postOpenAllianceLayer() {
    // The map is a local whose address is posted, so a receiver may use the pointer only until
    // postNotification returns.
    engine::ValueMap object{{"show_join_alliance_window", engine::Value(false)}};
    engine::NotificationCenter::getInstance().postNotification(notice::kUiOpenAllianceLayer, &object);
}

}  // namespace

// ---- Placement.

template <typename T>
void CommonPopupLayer::showWindow(T** slot) {
    // The slot is a member of the layer that caches one window per type. The first show creates
    // the window and adds it as a child; later shows reuse it, so whatever an earlier show wrote
    // is still there until the worker writes it again. If create fails the slot stays null, which
    // is why workers test it before they fill the window.
    if (slot == nullptr) return;
    if (*slot == nullptr) {
        T* window = T::create();
        if (window == nullptr) return;
        *slot = window;
        addChild(window);
    }
    // Size and position are worked out on every show, not just after creation, so a reused window
    // is centred again even if a worker moved it.
    T* window = *slot;
    const engine::Size size = window->getContentSize();
    window->setAnchorPoint(engine::Vec2(0, 0));
    // With the anchor at (0, 0) the position names the lower left corner. A window 600 wide on a
    // screen 640 wide gets x = (640 - 600) / 2 = 20. A window larger than the screen gets a
    // negative offset and overhangs equally on both sides.
    window->setPosition(engine::Vec2((visibleSize.width - size.width) / 2, (visibleSize.height - size.height) / 2));
    window->setLocalZOrder(kWindowZOrder);
    showWithMask(window);
}

// ---- Front operations.

void CommonPopupLayer::showHeroBoosts() {
    onLayer([](CommonPopupLayer* layer) { layer->showHeroBoostsWindow(); });
}

// The strings and the callback are taken by value so they can be moved through to the worker. With
// no layer the lambda does not run and they are simply destroyed, the callback uncalled.
void CommonPopupLayer::showHeroConfirm(std::string title, std::string text, std::function<void()> callback,
                                       std::string buttonText) {
    onLayer([&](CommonPopupLayer* layer) {
        layer->showHeroConfirmWindow(std::move(title), std::move(text), std::move(callback), std::move(buttonText));
    });
}

void CommonPopupLayer::showHeroConfirmBounty(double gold, std::function<void()> callback) {
    onLayer([&](CommonPopupLayer* layer) { layer->showHeroConfirmBountyWindow(gold, std::move(callback)); });
}

void CommonPopupLayer::showBounty() {
    onLayer([](CommonPopupLayer* layer) { layer->showBountyWindow(); });
}

// Only hides what is already there: with a layer but no bounty window yet, the worker returns
// without creating one.
void CommonPopupLayer::hideBounty() {
    onLayer([](CommonPopupLayer* layer) { layer->hideBountyWindow(); });
}

void CommonPopupLayer::showJoinAllianceBenefit() {
    onLayer([](CommonPopupLayer* layer) { layer->showJoinAllianceBenefitWindow(); });
}

void CommonPopupLayer::showGoldStreak(bool weekly) {
    onLayer([weekly](CommonPopupLayer* layer) { layer->showGoldStreakWindow(weekly); });
}

// The callback is handed on to the window; without a layer it is dropped and never called from
// here.
void CommonPopupLayer::showRechargeBag(int giftBagId, std::function<void()> callback) {
    onLayer([&](CommonPopupLayer* layer) { layer->showRechargeBagWindow(giftBagId, std::move(callback)); });
}

void CommonPopupLayer::showRechargeRichBag(int giftBagId) {
    onLayer([giftBagId](CommonPopupLayer* layer) { layer->showRechargeRichBagWindow(giftBagId); });
}

void CommonPopupLayer::showAccountChoose(AccountChooseWindow::Mode mode) {
    onLayer([mode](CommonPopupLayer* layer) { layer->showAccountChooseWindow(mode); });
}

void CommonPopupLayer::showLawsInfoConfirm() {
    onLayer([](CommonPopupLayer* layer) { layer->showLawsInfoConfirmWindow(); });
}

void CommonPopupLayer::showCreateJUXAccount() {
    onLayer([](CommonPopupLayer* layer) { layer->showCreateJUXAccountWindow(); });
}

void CommonPopupLayer::showVerifyEmail(std::string email) {
    onLayer([&](CommonPopupLayer* layer) { layer->showVerifyEmailWindow(std::move(email)); });
}

void CommonPopupLayer::showBindEmailSuccess() {
    onLayer([](CommonPopupLayer* layer) { layer->showBindEmailSuccessWindow(); });
}

void CommonPopupLayer::showBindFacebookSuccess() {
    onLayer([](CommonPopupLayer* layer) { layer->showBindFacebookSuccessWindow(); });
}

void CommonPopupLayer::showMiniLogin() {
    onLayer([](CommonPopupLayer* layer) { layer->showMiniLoginWindow(); });
}

void CommonPopupLayer::showForgetPassword() {
    onLayer([](CommonPopupLayer* layer) { layer->showForgetPasswordWindow(); });
}

void CommonPopupLayer::showOperateInstructions() {
    onLayer([](CommonPopupLayer* layer) { layer->showOperateInstructionsWindow(); });
}

void CommonPopupLayer::showEmailNotValid(std::string email, int mode) {
    onLayer([&](CommonPopupLayer* layer) { layer->showEmailNotValidWindow(std::move(email), mode); });
}

void CommonPopupLayer::showConfirmPassword(std::string email, int mode) {
    onLayer([&](CommonPopupLayer* layer) { layer->showConfirmPasswordWindow(std::move(email), mode); });
}

void CommonPopupLayer::showPinCodeFrequency() {
    onLayer([](CommonPopupLayer* layer) { layer->showPinCodeFrequencyWindow(); });
}

void CommonPopupLayer::showPinCodeSetting() {
    onLayer([](CommonPopupLayer* layer) { layer->showPinCodeSettingWindow(); });
}

void CommonPopupLayer::showForgetPinCode() {
    onLayer([](CommonPopupLayer* layer) { layer->showForgetPinCodeWindow(); });
}

void CommonPopupLayer::showRate() {
    onLayer([](CommonPopupLayer* layer) { layer->showRateWindow(); });
}

void CommonPopupLayer::showAllianceWarReinforce(AllianceWarData& war) {
    // The war data is captured by reference, not copied, which holds because the worker runs
    // inside this call.
    onLayer([&war](CommonPopupLayer* layer) { layer->showAllianceWarReinforceWindow(war); });
}

// ---- Workers.

void CommonPopupLayer::showHeroBoostsWindow() {
    // The kind is set before the window is placed and selects the click rule in onHostedClick. If
    // creation fails the kind still names this window, but the rule finds a null slot and leaves
    // the touch unhandled.
    windowKind = kHeroBoosts;
    showWindow(&heroBoostsWindow);
    if (heroBoostsWindow != nullptr) heroBoostsWindow->updateBoosts();
}

// Shared by the plain confirmation and the bounty confirmation, which use one widget and one kind
// and differ only in how they fill it. The fill runs after the null check, so it may use
// heroPopupWindow without testing it again, and it runs before this method returns.
void CommonPopupLayer::showHeroPopupWindow(const std::function<void()>& fill) {
    windowKind = kHeroPopup;
    showWindow(&heroPopupWindow);
    if (heroPopupWindow != nullptr && fill) fill();
}

void CommonPopupLayer::showHeroConfirmWindow(std::string title, std::string text, std::function<void()> callback,
                                             std::string buttonText) {
    // The caller's callback runs before the close is asked.
    std::function<void()> done = [this, callback = std::move(callback)] {
        // An empty callback is allowed: the popup then just closes.
        if (callback) callback();
        closeLayer();
    };
    // The texts and the finished callback move into the fill closure, which lives until
    // showHeroPopupWindow returns. The closure is not mutable, so updateConfirm sees them as const
    // values and cannot move them out.
    showHeroPopupWindow(
        [this, title = std::move(title), text = std::move(text), done = std::move(done),
         buttonText = std::move(buttonText)] { heroPopupWindow->updateConfirm(title, text, done, buttonText); });
}

void CommonPopupLayer::showHeroConfirmBountyWindow(double gold, std::function<void()> callback) {
    // Same order as in showHeroConfirmWindow: the callback first, then the close. A callback that
    // opens another popup on this layer would therefore have closeLayer called after it.
    std::function<void()> done = [this, callback = std::move(callback)] {
        if (callback) callback();
        closeLayer();
    };
    showHeroPopupWindow([this, gold, done = std::move(done)] { heroPopupWindow->updateConfirmBounty(gold, done); });
}

void CommonPopupLayer::showBountyWindow() {
    windowKind = kBounty;
    showWindow(&bountyWindow);
}

void CommonPopupLayer::hideBountyWindow() {
    // The bounty may be hidden before it was ever shown, so a null slot is normal here.
    if (bountyWindow == nullptr) return;
    // This does not go through closeLayer and leaves windowKind at kBounty. Touches are still not
    // taken by the bounty rule, since that rule first requires a visible window.
    bountyWindow->setVisible(false);
    if (mask != nullptr) mask->setVisible(false);
}

void CommonPopupLayer::showJoinAllianceBenefitWindow() {
    // Decided before windowKind is touched, so the new flow leaves the current kind as it was and
    // creates no joinAllianceWindow.
    if (isNewJoinAlliance()) {
        // The new join flow opens its own window once the recommendations arrive.
        NewJoinAllianceWindowHelper::start(this, true, false);
        return;
    }
    windowKind = kJoinAlliance;
    showWindow(&joinAllianceWindow);
    if (joinAllianceWindow == nullptr) return;
    // The click rule for this window only passes the touch on and never closes the layer, so
    // closing depends on this callback. It is given again on every show.
    joinAllianceWindow->updateWindow([this] {
        closeLayer();
        // On a later turn of the GL thread, after the close was queued.
        engine::Director::getInstance().getScheduler().runOnGlThread(postOpenAllianceLayer);
    });
}

void CommonPopupLayer::showGoldStreakWindow(bool weekly) {
    windowKind = kGoldStreak;
    showWindow(&goldStreakWindow);
    if (goldStreakWindow != nullptr) goldStreakWindow->updateGoldStreak(weekly);
}

// If the window cannot be created, the callback is neither stored nor called.
void CommonPopupLayer::showRechargeBagWindow(int giftBagId, std::function<void()> callback) {
    windowKind = kRechargeBag;
    showWindow(&rechargeBagWindow);
    if (rechargeBagWindow != nullptr) rechargeBagWindow->updateBag(giftBagId, std::move(callback));
}

void CommonPopupLayer::showRechargeRichBagWindow(int giftBagId) {
    // Checked before any state changes: an id the store does not hold leaves the current kind and
    // window untouched.
    if (!storedGiftBag(giftBagId)) return;
    windowKind = kRechargeRichBag;
    showWindow(&rechargeRichBagWindow);
    if (rechargeRichBagWindow == nullptr) return;
    rechargeRichBagWindow->updateBagWindowImmediately(giftBagId);
    // The id comes from the window at the time of the tap, not from giftBagId, so the purchase
    // follows whatever pack the window reports.
    rechargeRichBagWindow->onBuyClicked = [](int id) { buyFromStore(id); };
    // Must come after showWindow, which centres the window and would overwrite this position.
    rechargeRichBagWindow->setPosition(engine::Vec2(0, 0));
    // The pack covers the screen: the menus and the city view go behind it
    // until the close lays the scene out again.
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    TouchChainNode* village = scene->getVillageLayer();
    TouchChainNode* menu = scene->getMenuLayer();
    TouchChainNode* bottom = scene->getMenuBottomLayer();
    // All three nodes are needed before any is hidden, so the scene is never left with only some
    // of them behind the pack. The pack itself is already on screen at this point, and an early
    // return keeps it there.
    if (village == nullptr || menu == nullptr || bottom == nullptr) return;
    hideChainNode(menu);
    hideChainNode(bottom);
    hideChainNode(village);
}

void CommonPopupLayer::showAccountChooseWindow(AccountChooseWindow::Mode mode) {
    windowKind = kAccountChoose;
    showWindow(&accountChooseWindow);
    // The mode is applied on every show because the window is reused and would otherwise keep the
    // mode of the last caller.
    if (accountChooseWindow != nullptr) accountChooseWindow->setMode(mode);
}

void CommonPopupLayer::showLawsInfoConfirmWindow() {
    windowKind = kLawsInfoConfirm;
    showWindow(&lawsInfoConfirmWindow);
}

void CommonPopupLayer::showCreateJUXAccountWindow() {
    windowKind = kCreateJUXAccount;
    showWindow(&createJUXAccountWindow);
}

void CommonPopupLayer::showVerifyEmailWindow(std::string email) {
    windowKind = kVerifyEmail;
    showWindow(&verifyEmailWindow);
    // Written after placement, since the first show creates the window only there. A reused window
    // gets the new address in place of the old one.
    if (verifyEmailWindow != nullptr) verifyEmailWindow->updateEmail(email);
}

void CommonPopupLayer::showBindEmailSuccessWindow() {
    windowKind = kBindEmailSuccess;
    showWindow(&bindEmailSuccessWindow);
}

void CommonPopupLayer::showBindFacebookSuccessWindow() {
    windowKind = kBindFacebookSuccess;
    showWindow(&bindFacebookSuccessWindow);
}

void CommonPopupLayer::showMiniLoginWindow() {
    windowKind = kMiniLogin;
    showWindow(&miniLoginWindow);
}

void CommonPopupLayer::showForgetPasswordWindow() {
    windowKind = kForgetPassword;
    showWindow(&forgetPasswordWindow);
}

void CommonPopupLayer::showOperateInstructionsWindow() {
    windowKind = kOperateInstructions;
    showWindow(&operateInstructionsWindow);
}

// The mode is passed through unread; its meaning belongs to the window.
void CommonPopupLayer::showEmailNotValidWindow(std::string email, int mode) {
    windowKind = kEmailNotValid;
    showWindow(&emailNotValidWindow);
    if (emailNotValidWindow != nullptr) emailNotValidWindow->updateEmail(email, mode);
}

void CommonPopupLayer::showConfirmPasswordWindow(std::string email, int mode) {
    windowKind = kConfirmPassword;
    showWindow(&confirmPasswordWindow);
    if (confirmPasswordWindow != nullptr) confirmPasswordWindow->updateEmail(email, mode);
}

void CommonPopupLayer::showPinCodeFrequencyWindow() {
    windowKind = kPinCodeFrequency;
    showWindow(&pinCodeFrequencyWindow);
}

void CommonPopupLayer::showPinCodeSettingWindow() {
    windowKind = kPinCodeSetting;
    showWindow(&pinCodeSettingWindow);
}

void CommonPopupLayer::showForgetPinCodeWindow() {
    windowKind = kForgetPinCode;
    showWindow(&forgetPinCodeWindow);
}

void CommonPopupLayer::showRateWindow() {
    windowKind = kRate;
    showWindow(&rateWindow);
    // The click rule for kRate does not close when onClick takes the touch, so the OK tap needs
    // this callback to close the layer.
    if (rateWindow != nullptr) rateWindow->onOkClicked = [this] { closeLayer(); };
}

void CommonPopupLayer::showAllianceWarReinforceWindow(AllianceWarData& war) {
    windowKind = kReinforce;
    showWindow(&reinforceWindow);
    // Filled after showWindow has centred it, so the centring used the content size the window had
    // before this war's data was written.
    if (reinforceWindow != nullptr) reinforceWindow->showWindow(war);
}
