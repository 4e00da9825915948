/*
 * Shows which accounts are bound and turns taps into requests, with bindingState_ linking the two.
 * updateUI derives that state and redraws the panel; onClick reads the same state to decide what
 * the two shared buttons do. Unbinding, unlocking and logging out go through RequestingSprite,
 * which is given a server notice and a relay name of this screen. init observes the relays, and
 * their handlers redraw, show an alert or, after a logout, leave for the loading scene. Delayed
 * callbacks that use the screen are wrapped by whileAlive.
 */
#include "View/Account/JUXAccountLayer.h"

#include <new>
#include <utility>

#include "2d/Call.h"
#include "Constants/AccountConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/AccountController.h"
#include "Controller/LoadingController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Account/LoginRequest.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/SFSClient.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "View/Account/ModifyEmailLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

using N = JUXAccountLayer::Names;

constexpr const char* kTitleKey = "202411";
constexpr int32_t kFrameCounterLimit = 10000;

// Without a window controller nothing is shown and the action is dropped, so work that has to
// happen must not depend on it. An empty action becomes a null call, which leaves the button with
// nothing to run.
void alert(const std::string& title, const std::string& text, std::function<void()> action = nullptr) {
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    windows->showAlertWindow(title, text, action ? engine::Call::create(std::move(action)) : nullptr, "B100033");
}

// Only the confirm button acts; cancel and close just close.
void confirm(const std::string& title, const std::string& text, std::function<void()> action) {
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    windows->showConfirmWindow(title, text, engine::Call::create(std::move(action)), nullptr, "B100033", "B100034",
                               nullptr);
}

// Queues fn for the GL thread through the scheduler. Whatever fn captures has to be still valid
// when the queue reaches it, so callers copy values or wrap the screen with whileAlive.
void later(std::function<void()> fn) { engine::Director::getInstance().getScheduler().runOnGlThread(std::move(fn)); }

void pushTitle(const std::string& key) { UIMenuTopLayer::addUIMenu(key, true, false); }

void setTitle(const std::string& key) { UIMenuTopLayer::setUIMenu(key); }

// False when there was nothing to open.
bool showModifyEmail() {
    MainScene* scene = mainScene();
    if (scene == nullptr || scene->getModifyEmailLayer() == nullptr) return false;
    scene->showModifyEmailLayer();
    return true;
}

bool showPinCodeLayer() {
    MainScene* scene = mainScene();
    // The screen is looked up here as well as in openFromScene, because that method returns
    // nothing and doPinCode needs to know whether a screen was there.
    if (scene == nullptr || scene->getJUXAccountPinCodeLayer() == nullptr) return false;
    JUXAccountPinCodeLayer::openFromScene();
    return true;
}

}  // namespace

bool JUXAccountLayer::openFromScene() {
    MainScene* scene = mainScene();
    JUXAccountLayer* layer = scene != nullptr ? scene->getJUXAccountLayer() : nullptr;
    if (layer == nullptr) return false;
    // Refreshed before it is shown, since the scene keeps the screen between visits and the
    // bindings may have changed in the meantime.
    layer->updateUI();
    scene->showJUXAccountLayer();
    return true;
}

JUXAccountLayer* JUXAccountLayer::create() { return engine::initAutoreleased(new (std::nothrow) JUXAccountLayer()); }

JUXAccountLayer::~JUXAccountLayer() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

// fn receives the screen as an argument, so callers need not capture this themselves. The raw
// pointer is held inside the guarded function, and the guard of life_ is what keeps it from being
// used after the destructor.
std::function<void()> JUXAccountLayer::whileAlive(std::function<void(JUXAccountLayer*)> fn) {
    return life_.guard([this, fn = std::move(fn)] { fn(this); });
}

bool JUXAccountLayer::init() {
    if (!ScrollLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onBindingAccountChanged(o); }, UI_BINDING_ACCOUNT_OK);
    center.addObserver(
        this, [this](const engine::Notice& o) { onBindingAccountChanged(o); }, UI_PUSH_REGISTER_CONFIRM_EMAIL);
    // This observer and the two after it listen to the screen's own relay names, the same names
    // handed to RequestingSprite below. Observing the server notices instead would also react to
    // requests started elsewhere.
    center.addObserver(
        this, [this](const engine::Notice& o) { onDeviceLockTurnOffOK(o); }, kLockOffOkNotice);
    center.addObserver(
        this, [this](const engine::Notice& o) { onUnbindAccountOK(o); }, kUnbindOkNotice);
    center.addObserver(
        this, [this](const engine::Notice& o) { onDeviceLogoutOK(o); }, kLogoutOkNotice);

    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight();
    bottomBorder = kBottomBorder;
    // The visible strip between the top bar and the bottom border. With a viewHeight of 1280 and a
    // top border of 100 it is 1280 - 100 - 150 = 1030, and the panel further down is placed at y =
    // 1030 - 870 = 160, which brings its upper edge to the top of the strip.
    const float view = viewHeight - topBorder - bottomBorder;
    const engine::Size viewSize(viewWidth, view);
    setContentSize(viewSize);
    if (scrollView != nullptr) {
        scrollView->setContentSize(viewSize);
        scrollView->setInnerContainerSize(viewSize);
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(engine::Vec2(0, kBottomBorder));
        scrollView->setVisible(true);
    }
    if (container != nullptr) {
        container->setContentSize(viewSize);
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(engine::Vec2(0, 0));
        container->setVisible(true);
    }
    pushTitle(kTitleKey);

    addWidget(this, background_, kBackgroundLayout, engine::Vec2(0, 0));
    if (background_ != nullptr) {
        background_->setContentSize(engine::Size(viewWidth, viewHeight));
        background_->setLocalZOrder(1);
        background_->setVisible(true);
        // The background is mere decoration: disabled and untouchable, it does not compete with
        // the panel for taps.
        background_->setEnabled(false);
        background_->setTouchEnabled(false);
    }

    // Replaces the viewHeight stored above with the height the content needs: with a top border of
    // 100 that is 100 + 150 + 870 = 1120. A change of kPanelHeight therefore moves both this sum
    // and the panel's position.
    actualHeight = topBorder + bottomBorder + kPanelHeight;
    addPoolWidget(container, &pool_, panel_, kPanelLayout, engine::Vec2(0, view - kPanelHeight));
    game::ui::setImage(panel_, N::kLogo, "register_003");
    game::ui::setButtonText(panel_, N::kLogoutButton, "B100239");
    // Looked up once, because the logout button is the same in every binding state. unbindButton_
    // changes with the state and is set by the updateFor methods instead.
    logoutButton_ = ui_get_child_widget(panel_, N::kLogoutButton);

    resize();
    scheduleUpdate();
    return true;
}

void JUXAccountLayer::update(float /*dt*/) {
    // The title is restored on the second frame, when the top bar has settled.
    if (frameCounter_ == 1) setTitle(kTitleKey);
    // The counter starts at 0, so the first update makes it 1 and the second sets the title. The
    // wrap from 9999 to 0 keeps it bounded and also sets the title again once per 10000 updates.
    frameCounter_ = (frameCounter_ + 1) % kFrameCounterLimit;
}

void JUXAccountLayer::onExit() {
    MenuBottomLayer::unhighlightBottomTabs();
    ScrollLayer::onExit();
}

// ---- The panel.

void JUXAccountLayer::updateUI() {
    // A missing account controller counts as nothing bound. The state is stored before the
    // drawing, as onClick relies on it matching the labels on the buttons.
    AccountController* account = AccountController::getInstance();
    const bool email = account != nullptr && account->isBindJuxAccount();
    const bool facebook = account != nullptr && account->isBindFacebook();
    if (email && facebook) {
        bindingState_ = kBoth;
    } else if (email) {
        bindingState_ = kEmailOnly;
    } else if (facebook) {
        bindingState_ = kFacebookOnly;
    } else {
        // Unbinding the only binding leaves none: the panel says so.
        bindingState_ = kNoBinding;
    }
    switch (bindingState_) {
        case kEmailOnly: updateForBindingEmail(); break;
        case kFacebookOnly: updateForBindingFacebook(); break;
        case kBoth: updateForBindingAll(); break;
        default: updateForNoBinding(); break;
    }
}

// Draws what the four states share. A null emailText means the real address is shown; a non-null
// one is a text key, such as "202655" when no e-mail account is bound. facebookText has no such
// fallback, so callers always pass a key.
void JUXAccountLayer::drawCommon(const char* emailText, const char* facebookText) {
    const GameUser* user = GameUser::getInstance();
    AccountController* account = AccountController::getInstance();
    game::ui::setText(panel_, N::kNameTitle, "202652");
    // The name and the address are the player's own: shown as written, never looked up as keys.
    game::ui::setRawText(panel_, N::kName, user != nullptr ? user->getUserName() : std::string());
    game::ui::setText(panel_, N::kEmailTitle, "202653");
    if (emailText != nullptr) {
        game::ui::setText(panel_, N::kEmail, emailText);
    } else {
        game::ui::setRawText(panel_, N::kEmail, account != nullptr ? account->getBindingEmail() : std::string());
    }
    game::ui::setText(panel_, N::kFacebookTitle, "202654");
    game::ui::setText(panel_, N::kFacebook, facebookText);
    game::ui::setButtonText(panel_, N::kPinButton, "B100235");
    // The label names the opposite of the current state: doDeviceLock reads the same flag, so the
    // button offers to unlock while the lock is on and to lock while it is off.
    const bool lockOn = account != nullptr && account->isDeviceLockOpen();
    game::ui::setButtonText(panel_, N::kLockButton, lockOn ? "B100237" : "B100236");
    game::ui::setButtonText(panel_, N::kHelpButton, "B100238");
}

// Button 2 changes the address here and nothing on the panel unbinds. unbindButton_ is left as it
// was, which does no harm because onClick does not reach doUnbindFacebook in this state.
void JUXAccountLayer::updateForBindingEmail() {
    drawCommon(nullptr, "202655");
    game::ui::setButtonText(panel_, N::kButton1, "B100230");
    game::ui::setBright(panel_, N::kButton1, false);
    game::ui::setButtonText(panel_, N::kButton2, "B100232");
    game::ui::setImage(panel_, N::kIcon1, "facebook_icon");
    game::ui::hide(panel_, N::kIcon2);
}

void JUXAccountLayer::updateForBindingFacebook() {
    drawCommon("202655", "202656");
    game::ui::setButtonText(panel_, N::kButton1, "B100229");
    game::ui::setBright(panel_, N::kButton1, true);
    game::ui::setButtonText(panel_, N::kButton2, "B100234");
    game::ui::setImage(panel_, N::kIcon1, "account_icon");
    game::ui::setImage(panel_, N::kIcon2, "facebook_icon");
    // The e-mail and the combined states hide this icon, so it has to be shown again when the
    // panel comes from one of them.
    game::ui::show(panel_, N::kIcon2);
    // Here unbinding sits on button 2, so the request spinner must go there.
    unbindButton_ = ui_get_child_widget(panel_, N::kButton2);
}

// With both accounts bound, button 2 is taken by the change of address and unbinding moves to
// button 1. unbindButton_ has to follow, or the spinner would appear on the wrong button.
void JUXAccountLayer::updateForBindingAll() {
    drawCommon(nullptr, "202656");
    game::ui::setButtonText(panel_, N::kButton1, "B100234");
    game::ui::setBright(panel_, N::kButton1, true);
    game::ui::setButtonText(panel_, N::kButton2, "B100232");
    game::ui::setImage(panel_, N::kIcon1, "facebook_icon");
    game::ui::hide(panel_, N::kIcon2);
    unbindButton_ = ui_get_child_widget(panel_, N::kButton1);
}

void JUXAccountLayer::updateForNoBinding() {
    drawCommon("202655", "202655");
    // Nothing to change or unbind here; a guest binds through the account choice.
    game::ui::hide(panel_, N::kButton1);
    game::ui::hide(panel_, N::kButton2);
    // Both shared buttons are hidden, so no button is left that could carry the unbind spinner.
    unbindButton_ = nullptr;
}

// ---- Taps.

bool JUXAccountLayer::onClick(engine::Touch* touch) {
    // Button 1 means something different in each state: bind Facebook with e-mail only, bind
    // e-mail with Facebook only, unbind Facebook with both. These choices must change together
    // with the labels in the updateFor methods. A hit returns true even when no branch matches, so
    // the tap is still consumed.
    if (ui_child_button_is_clicked(panel_, N::kButton1, touch)) {
        if (bindingState_ == kEmailOnly) doBindFacebook();
        if (bindingState_ == kFacebookOnly) doBindJuxAccount();
        if (bindingState_ == kBoth) doUnbindFacebook();
        return true;
    }
    if (ui_child_button_is_clicked(panel_, N::kButton2, touch)) {
        if (bindingState_ == kEmailOnly || bindingState_ == kBoth) doChangeEmail();
        if (bindingState_ == kFacebookOnly) doUnbindFacebook();
        return true;
    }
    if (ui_child_button_is_clicked(panel_, N::kPinButton, touch)) {
        doPinCode();
        return true;
    }
    if (ui_child_button_is_clicked(panel_, N::kLockButton, touch)) {
        doDeviceLock();
        return true;
    }
    if (ui_child_button_is_clicked(panel_, N::kHelpButton, touch)) {
        CommonPopupLayer::showOperateInstructions();
        return true;
    }
    if (ui_child_button_is_clicked(panel_, N::kLogoutButton, touch)) {
        doDeviceLogout();
        return true;
    }
    return false;
}

void JUXAccountLayer::doBindJuxAccount() { CommonPopupLayer::showCreateJUXAccount(); }

void JUXAccountLayer::doBindFacebook() {
    if (AccountController* account = AccountController::getInstance()) account->doBindFacebook();
}

void JUXAccountLayer::doUnbindFacebook() {
    // The spinner sits on the button chosen by the last redraw. UI_UNBIND_ACCOUNT_OK is the answer
    // waited for and kUnbindOkNotice the relay that reaches onUnbindAccountOK. The request lambda
    // captures nothing and looks up the manager when it runs.
    RequestingSprite::addRequestingSprite(unbindButton_, UI_UNBIND_ACCOUNT_OK, kUnbindOkNotice, "", "", "", nullptr,
                                          [] {
                                              if (AccountManager* manager = AccountManager::getInstance())
                                                  manager->doUnbind(LoginRequest::LOGIN_TYPE_FACEBOOK);
                                          });
}

void JUXAccountLayer::doChangeEmail() {
    if (!showModifyEmail()) engine::Log::info("JUXAccountLayer: no e-mail change screen to open");
}

// A pin needs a bound e-mail account; without one the player just gets an alert. With a pin
// already set the settings popup opens, otherwise the screen for entering a first one.
void JUXAccountLayer::doPinCode() {
    AccountController* account = AccountController::getInstance();
    if (account == nullptr || !account->isBindJuxAccount()) {
        alert("W300074", "W300075");
        return;
    }
    if (account->hasSettedPincode()) {
        CommonPopupLayer::showPinCodeSetting();
    } else if (!showPinCodeLayer()) {
        engine::Log::info("JUXAccountLayer: no pin code screen to open");
    }
}

void JUXAccountLayer::doDeviceLock() {
    AccountController* account = AccountController::getInstance();
    if (account == nullptr || !account->isBindJuxAccount()) {
        alert("W300072", "W300073");
        return;
    }
    // Turning the lock off sends a request after the confirmation; turning it on sends nothing
    // from here but asks for the password in a popup.
    if (account->isDeviceLockOpen()) {
        confirm("A200144", "A200145", whileAlive([](JUXAccountLayer* self) {
                    // On the screen itself: no button is greyed.
                    RequestingSprite::addRequestingSprite(
                        self, UI_DEVICE_LOCK_TURN_OFF_OK, kLockOffOkNotice, "", "", "", nullptr, [] {
                            if (AccountManager* manager = AccountManager::getInstance()) manager->doDeviceLockOff();
                        });
                }));
        return;
    }
    // The address is copied into both lambdas, so this path never touches the screen after the tap
    // and needs no whileAlive.
    const std::string email = account->getBindingEmail();
    confirm("A200142", "A200143",
            [email] { later([email] { CommonPopupLayer::showConfirmPassword(email, 1); }); });
}

void JUXAccountLayer::doDeviceLogout() {
    confirm("A200146", "A200147", whileAlive([](JUXAccountLayer* self) {
                // Logged after the player confirms, not on the first tap, so cancelled logouts are
                // not counted.
                if (VUVIVO* analytics = VUVIVO::getInstance()) analytics->logLoadingEvent("device_logout");
                RequestingSprite::addRequestingSprite(self->logoutButton_, UI_DEVICE_LOGOUT, kLogoutOkNotice, "", "",
                                                      "", nullptr, [] {
                                                          if (AccountManager* manager = AccountManager::getInstance())
                                                              manager->doLogout();
                                                      });
            }));
}

// ---- Answers.

void JUXAccountLayer::onBindingAccountChanged(const engine::Notice& /*object*/) { updateUI(); }

void JUXAccountLayer::onUnbindAccountOK(const engine::Notice& /*object*/) {
    // The redraw waits for the alert's button, so until then the panel still shows the old
    // binding. The guard covers the case that the screen is gone by that time.
    alert("W300058", "W300059", whileAlive([](JUXAccountLayer* self) { self->updateUI(); }));
}

void JUXAccountLayer::onDeviceLockTurnOffOK(const engine::Notice& /*object*/) {
    // Two separate waits, the scheduler's queue and the player's tap on the alert, can each
    // outlast the screen, so each callback gets its own guard.
    later(whileAlive([](JUXAccountLayer* self) {
        alert("W300056", "W300057", self->whileAlive([](JUXAccountLayer* screen) {
            // openFromScene already refreshes the panel; the direct updateUI covers the case that
            // the main scene has no such screen to show.
            if (!openFromScene()) {
                screen->updateUI();
            }
        }));
    }));
    // Cleared before the alert shows.
    if (GameUser* user = GameUser::getInstance()) user->setDeviceLock(std::string());
}

// The order matters: the player's local data is wiped first, then the connection is closed and the
// account switched to guest, and the loading scene starts last, when nothing of the old account is
// left for it to pick up from those steps.
void JUXAccountLayer::onDeviceLogoutOK(const engine::Notice& /*object*/) {
    if (GameUser* user = GameUser::getInstance()) user->resetAllData();
    if (LocalDataManager* local = LocalDataManager::getInstance()) local->clearUserAllBindInfo();
    // Fetched before the disconnect but called at the very end. An empty function means there is
    // no scene to start, which is logged below.
    std::function<void()> replaceScene = LoadingLayer::sceneReplacer();
    if (SFSClient* client = SFSClient::getInstance()) client->logoutAndDisconnect();
    if (LoadingController* loading = LoadingController::getInstance()) {
        loading->changeAccount(LoginRequest::LOGIN_TYPE_GUEST);
    }
    if (replaceScene) {
        // Replacing the scene can end this screen, so no member may be used after this call.
        replaceScene();
    } else {
        engine::Log::info("JUXAccountLayer: no loading scene to start after the device logout");
    }
}
