/*
 * Runs the loading screen from the first frame until another scene takes over. While the layer
 * initialises it starts the session's managers, has the base class draw its parts, hooks up
 * touches and notifications, and then starts the load, whose percentage each frame copies to the
 * bar. Notifications drive the rest: a handler shows a notice or an account window, or swaps in
 * the main scene when login finishes. Notices and windows sit in member slots where null means
 * "not built", so they are made on first use and can be dropped and rebuilt. Taps go through one
 * listener that offers them to the visible windows in a fixed order, and a notice button ends in a
 * single action switch.
 */
#include "View/Loading/LoadingLayer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <utility>

#include "Config/LanguageConfig.h"
#include "Constants/AppConstants.h"
#include "Constants/LoadingConstants.h"
#include "Constants/ObserverTable.h"
#include "Constants/SessionConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ControllerLoader.h"
#include "Controller/GameController.h"
#include "Controller/LoadingController.h"
#include "Data/GameUser.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Config/ConfigLogicManager.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/Event/EventManager.h"
#include "Logic/Mail/MailManager.h"
#include "Logic/Rank/RankManager.h"
#include "Logic/User/UserManager.h"
#include "Logic/User/VipManager.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/AsyncTaskManager.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/HelpshiftSDK.h"
#include "Plugin/InputHelper.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "View/Account/EmailNotValidWindow.h"
#include "View/Account/ForgetPasswordWindow.h"
#include "View/Account/ForgetPinCodeWindow.h"
#include "View/Account/LoginErrorWindow.h"
#include "View/Account/LoginJUXAccountWindow.h"
#include "View/Account/LoginMainWindow.h"
#include "View/Account/LoginPinCodeWindow.h"
#include "View/MainScene.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "View/Notices.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/EventListenerTouchAllAtOnce.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

// Feedback statuses of a password recovery and the e-mail notice's kinds.
constexpr int kFeedbackSent = 105;
constexpr int kFeedbackRefused = 108;

// The result may be null, so handlers test it before they look up a key.
const engine::ValueMap* mapOf(const engine::Notice& object) { return object.map(); }

std::string text(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }

// A null scene leaves the current one on screen. The first scene of the process has nothing to
// replace, so it has to go through runWithScene.
void replaceRunningScene(engine::Scene* scene) {
    if (scene == nullptr) return;
    engine::Director& director = engine::Director::getInstance();
    if (director.getRunningScene() == nullptr) {
        director.runWithScene(scene);
    } else {
        director.replaceScene(scene);
    }
}

}  // namespace

// Runs in each layer's init, so it runs again for the scene that retry() builds; the start() calls
// here must bear being repeated. The getInstance() calls whose result is dropped are made for
// their effect alone.
void LoadingLayer::startSession() {
    GameUser::getInstance();
    AccountManager::getInstance()->start();
    AllianceManager::getInstance();
    BattleManager::getInstance();
    BuildingManager::getInstance();
    ConfigLogicManager::getInstance();
    EventManager::getInstance();
    EquipmentManager::getInstance();
    MailManager::getInstance();
    RankManager::getInstance();
    UserManager::getInstance();
    VipManager::getInstance();
    if (WorldManager* world = WorldManager::getInstance()) world->start();
    SFSClient::getInstance();
    AsyncTaskManager::getInstance();
    MTNotificationQueue::getInstance();
    ThreadNotificationCenter::getInstance();
    ControllerLoader::getInstance()->start();
    installSceneStarters();
}

// The layer comes back autoreleased, so the caller must add it to a parent or retain it before the
// pool drains. When init fails the destructor still runs, which is why it copes with a touch
// listener that was not made.
LoadingLayer* LoadingLayer::create() {
    auto* layer = new (std::nothrow) LoadingLayer();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// If the layer cannot be made the caller still gets a scene, just without a child; null means that
// the scene itself failed.
engine::Scene* LoadingLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    scene->setAnchorPoint(engine::Vec2(0, 0));
    scene->setPosition(engine::Vec2(0, 0));
    if (LoadingLayer* layer = create()) {
        layer->setLocalZOrder(kSceneZOrder);
        scene->addChild(layer);
    }
    return scene;
}

// The scene owns the layer, so the second pointer is good only while the scene lives. It is null
// when the layer could not be made, even though the scene is there.
std::pair<engine::Scene*, LoadingLayer*> LoadingLayer::sceneAndLayer() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return {nullptr, nullptr};
    scene->setAnchorPoint(engine::Vec2(0, 0));
    scene->setPosition(engine::Vec2(0, 0));
    LoadingLayer* layer = create();
    if (layer != nullptr) scene->addChild(layer);
    return {scene, layer};
}

// Builds the scene now and shows it later: the new layer's init, with its observers and the start
// of the load, has already run when the returned function is called. When no scene could be made
// the function is empty, and calling an empty std::function throws, so test it first.
std::function<void()> LoadingLayer::sceneReplacer() {
    engine::Scene* scene = sceneAndLayer().first;
    if (scene == nullptr) return nullptr;
    scene->retain();
    // The scene is autoreleased, hence the retain above. A std::function can be copied, so the
    // copies share this one reference, and the last of them to go releases it.
    std::shared_ptr<engine::Scene> held(scene, [](engine::Scene* made) { made->release(); });
    return [held] { replaceRunningScene(held.get()); };
}

void LoadingLayer::installSceneStarters() {
    if (LoadingController* loading = LoadingController::getInstance()) {
        // Unlike sceneReplacer, this builds the scene at the moment of the call. The lambda
        // captures nothing, so the controller may keep it after this layer is gone.
        loading->setSceneReloader([] { replaceRunningScene(sceneAndLayer().first); });
    }
}

void LoadingLayer::startNewScene() { replaceRunningScene(scene()); }

// The names must match addObservers one for one: a name missing here would leave the centre
// holding a deleted layer. After retry() the observers are already gone and the loop finds nothing
// to remove.
LoadingLayer::~LoadingLayer() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const char* name :
         {LOADING_LOGIN_FINISHED_EVENT, LOADING_LOGIN_VERSION_ERROR, NETWORK_UPDATE_CHECK_FAILED,
          LOADING_SERVER_UNDER_MAINTAINCE, LOADING_NETWORK_NOT_REACHABLE, LOADING_NETWORK_ERROR,
          LOADING_SHOW_LOGIN_WINDOW, UI_SHOW_JUX_LOGIN_WINDOW, notice::kUiShowForgetPasswordWindow,
          UI_SHOW_FORGET_PASSWORD_HANDLE_FEEDBACK, LOADING_SHOW_PINCODE_WINDOW, notice::kUiShowForgetPincodeWindow,
          UI_CLOSE_FORGET_PASSWORD_WINDOW, UI_SHOW_LOGIN_ERROR, UI_NOTIFY_CLOSE_ALL, LOADING_USER_BANNED}) {
        centre.removeObserver(this, name);
    }
    // The callbacks hold a plain this, so the listener has to leave the dispatcher before the
    // layer's memory goes. The release pairs with the retain in init.
    if (touchListener_ != nullptr) {
        engine::Director::getInstance().getEventDispatcher().removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
    }
}

// The order matters. The visible size is needed before anything is placed, the base class wants
// its three calls in the order below, and the load starts after everything that reacts to it is in
// place.
bool LoadingLayer::init() {
    if (!LoadingBaseLayer::init()) return false;
    InputHelper::closeInput();
    LanguageConfig::getInstance()->loadLoadingLanguageConfig();
    startSession();
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->startScreen("loading");

    // Read once and kept: the notices, the account windows and the login background are all placed
    // or scaled from this value.
    visibleSize_ = engine::Director::getInstance().getVisibleSize();
    setContentSize(engine::Size(visibleSize_.width, visibleSize_.height));

    loadResources();
    initBackground();
    initLoadingWidget();

    touchListener_ = engine::EventListenerTouchAllAtOnce::create();
    // The member pointer is used again in the destructor, so the layer holds its own reference and
    // does not rely on the dispatcher's.
    touchListener_->retain();
    touchListener_->onTouchesBegan = [this](const Touches& t, engine::Event* e) { onTouchesBegan(t, e); };
    touchListener_->onTouchesMoved = [this](const Touches& t, engine::Event* e) { onTouchesMoved(t, e); };
    touchListener_->onTouchesEnded = [this](const Touches& t, engine::Event* e) { onTouchesEnded(t, e); };
    touchListener_->onTouchesCancelled = [this](const Touches& t, engine::Event* e) { onTouchesCancelled(t, e); };
    engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
    // Scene-graph order only: the dispatcher keeps fixed priorities for
    // listeners without a node.
    dispatcher.addEventListenerWithSceneGraphPriority(touchListener_, this);

    // Comes before initLoading, so that a notification posted while the load is starting finds its
    // handler.
    addObservers();

    if (LoadingController* loading = LoadingController::getInstance()) {
        loading->initLoading();
    }
    scheduleUpdate();
    return true;
}

// A name added here must be added to the destructor's list too. retry() needs no such care, since
// it removes the layer's observers all at once.
void LoadingLayer::addObservers() {
    observe_member(this, LOADING_LOGIN_FINISHED_EVENT, &LoadingLayer::onLoadingFinished);
    observe_member(this, LOADING_LOGIN_VERSION_ERROR, &LoadingLayer::onVersionError);
    observe_member(this, NETWORK_UPDATE_CHECK_FAILED, &LoadingLayer::onCheckUpdateError);
    observe_member(this, LOADING_SERVER_UNDER_MAINTAINCE, &LoadingLayer::onCheckServerMaintainceError);
    observe_member(this, LOADING_NETWORK_NOT_REACHABLE, &LoadingLayer::onNetworkNotReachable);
    observe_member(this, LOADING_NETWORK_ERROR, &LoadingLayer::onNetworkError);
    observe_member(this, LOADING_SHOW_LOGIN_WINDOW, &LoadingLayer::onNotifiedShowLoginMainWindow);
    observe_member(this, UI_SHOW_JUX_LOGIN_WINDOW, &LoadingLayer::onNotifiedShowLoginJuxMainWindow);
    observe_member(this, notice::kUiShowForgetPasswordWindow, &LoadingLayer::onNotifiedShowForgetPasswordWindow);
    observe_member(this, UI_SHOW_FORGET_PASSWORD_HANDLE_FEEDBACK, &LoadingLayer::onNotifiedForgetPasswordFeedback);
    observe_member(this, LOADING_SHOW_PINCODE_WINDOW, &LoadingLayer::onNotifiedShowPinCodeWindow);
    observe_member(this, notice::kUiShowForgetPincodeWindow, &LoadingLayer::onNotifiedForgetPinCodeWindow);
    observe_member(this, UI_CLOSE_FORGET_PASSWORD_WINDOW, &LoadingLayer::onNotifiedCloseForgetPasswordWindow);
    observe_member(this, UI_SHOW_LOGIN_ERROR, &LoadingLayer::onNotifiedLoginError);
    observe_member(this, UI_NOTIFY_CLOSE_ALL, &LoadingLayer::onNotifiedCloseAll);
    observe_member(this, LOADING_USER_BANNED, &LoadingLayer::onUserBanned);
}

// The input check runs every frame because an overlay window can hide itself from its own
// onClicked without telling this layer. It stands before the early return, so it goes on working
// once the bar has stopped.
void LoadingLayer::update(float) {
    syncSignInInput();
    // The flag is set when the network cannot be reached and is not cleared again in this layer;
    // the bar stays where it was, and the layer that retry() makes starts afresh.
    if (progressStopped_ || getLoadingBar() == nullptr) return;
    float percent = 0;
    if (LoadingController* loading = LoadingController::getInstance()) {
        percent = loading->getLoadingPercent();
    }
    getLoadingBar()->setPercent(percent);
}

// Handlers call this ahead of building a window, since a notification can arrive while the load is
// still under way.
void LoadingLayer::forceLoad() {
    if (LoadingController* loading = LoadingController::getInstance()) {
        loading->forceLoadUIResources();
    }
}

// Notices.

const LoadingLayer::NoticeKind& LoadingLayer::notice(NoticeIndex index) {
    // Indexed straight by NoticeIndex with no range check, so the rows must stand in the order of
    // that enum. A row reads: title, text, label and action of button 1, label and action of
    // button 2, help desk tag, modal. The "server maintaince" row, for example, opens the help
    // desk with button 1, quits with button 2, and is modal.
    static const NoticeKind kinds[] = {
        {"L20000", "L20001", "L10016", NoticeAction::HelpDesk, "L10015", NoticeAction::Retry, "login error", false},
        {"L20002", "L20003", "L10016", NoticeAction::HelpDesk, "L10019", NoticeAction::Quit, "server maintaince",
         true},
        {"L20006", "L20007", "L10019", NoticeAction::Quit, "L10015", NoticeAction::Retry, nullptr, false},
        {"L30000", "L30004", "L30002", NoticeAction::HelpDesk, "L30003", NoticeAction::Restart, "banned", false},
        {"L20004", "L20005", "L10022", NoticeAction::OpenUpdateUrl, "L10019", NoticeAction::Quit, nullptr, false},
    };
    return kinds[index];
}

// Does nothing for a slot that is already filled, so a notice keeps its texts and visibility
// between calls. The slot can still be null afterwards if the layout gave no widget, and callers
// have to check.
void LoadingLayer::buildNotice(engine::Widget*& slot, const NoticeKind& kind, bool hidden) {
    if (slot != nullptr) return;
    addWidget(this, slot, Notice::kLayout, engine::Vec2(0, 0));
    if (slot == nullptr) return;
    slot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    slot->setPosition(engine::Vec2(visibleSize_.width / 2, visibleSize_.height / 2));
    slot->setLocalZOrder(kWindowZOrder);
    if (hidden) slot->setVisible(false);
    game::ui::show(slot, Notice::kTwoButtons);
    game::ui::hide(slot, Notice::kOneButton);
    game::ui::setText(slot, Notice::kTitle, kind.title);
    game::ui::setText(slot, Notice::kText, kind.text);
    game::ui::setButtonText(slot, Notice::kButton1, kind.button1);
    game::ui::setButtonText(slot, Notice::kButton2, kind.button2);
}

// The last argument only sets the state right after building. The code that raises a notice calls
// setVisible(true) itself, which also brings back one that was hidden.
void LoadingLayer::initNetworkWindow() { buildNotice(networkWindow_, notice(kNetworkError), false); }
void LoadingLayer::initUpdateWindow() { buildNotice(updateWindow_, notice(kUpdate), false); }
void LoadingLayer::initNetworkNotReachableWindow() {
    buildNotice(networkNotReachableWindow_, notice(kNotReachable), true);
}
void LoadingLayer::initServerMaintainceWindow() { buildNotice(serverMaintainceWindow_, notice(kMaintenance), true); }
void LoadingLayer::initUserBannedWindow() { buildNotice(userBannedWindow_, notice(kBanned), true); }

void LoadingLayer::showServerMaintainceWindow() {
    initServerMaintainceWindow();
    if (serverMaintainceWindow_ != nullptr) serverMaintainceWindow_->setVisible(true);
}

void LoadingLayer::showNetworkNotReachableWindow() {
    initNetworkNotReachableWindow();
    if (networkNotReachableWindow_ != nullptr) networkNotReachableWindow_->setVisible(true);
}

// Handlers.

void LoadingLayer::onLoadingFinished(const engine::Notice&) {
    if (finished_) return;
    // Set before the main scene is made, so a second finish notification, even one posted during
    // MainScene::create, cannot build another scene.
    finished_ = true;
    if (VUVIVO* vuvivo = VUVIVO::getInstance()) vuvivo->logLoadingEvent(LOADING_STEP_LOGIN_FINISH);
    engine::Scene* main = MainScene::create();
    if (main == nullptr) {
        engine::Log::info("LoadingLayer: the main scene could not be made");
        return;
    }
    replaceRunningScene(main);
}

// Shared by the version error and the failed update check. A notification without "url" shows
// nothing, as the update button would have no address to open. While the notice is visible further
// ones are ignored, so the first address stays.
void LoadingLayer::showUpdateNotice(const engine::Notice& object) {
    const engine::ValueMap* map = mapOf(object);
    if (map == nullptr || !valuemap_contains_key(*map, "url")) return;
    if (updateWindow_ != nullptr && updateWindow_->isVisible()) return;
    forceLoad();
    initUpdateWindow();
    if (updateWindow_ != nullptr) updateWindow_->setVisible(true);
    updateUrl_ = try_get_string_value(*map, "url", std::string());
}

void LoadingLayer::onVersionError(const engine::Notice& object) { showUpdateNotice(object); }
void LoadingLayer::onCheckUpdateError(const engine::Notice& object) { showUpdateNotice(object); }

void LoadingLayer::onCheckServerMaintainceError(const engine::Notice&) {
    forceLoad();
    showServerMaintainceWindow();
}

void LoadingLayer::onNetworkNotReachable(const engine::Notice&) {
    if (networkNotReachableWindow_ != nullptr && networkNotReachableWindow_->isVisible()) return;
    // Freezes the bar before the notice appears; update() would otherwise go on moving it behind
    // the notice.
    progressStopped_ = true;
    forceLoad();
    showNetworkNotReachableWindow();
}

void LoadingLayer::onNetworkError(const engine::Notice&) {
    // Errors can come in a row; while the notice is up the later ones end here, before any
    // resources are forced in.
    if (networkWindow_ != nullptr && networkWindow_->isVisible()) return;
    forceLoad();
    initNetworkWindow();
    if (networkWindow_ != nullptr) networkWindow_->setVisible(true);
}

void LoadingLayer::onNotifiedShowLoginMainWindow(const engine::Notice&) {
    forceLoad();
    showLoginMainWindow();
}

void LoadingLayer::onNotifiedShowLoginJuxMainWindow(const engine::Notice&) {
    forceLoad();
    showLoginJUXAccountWindow();
}

void LoadingLayer::onNotifiedShowForgetPasswordWindow(const engine::Notice&) {
    forceLoad();
    showForgetPasswordWindow();
}

void LoadingLayer::onNotifiedForgetPasswordFeedback(const engine::Notice& object) {
    const engine::ValueMap* map = mapOf(object);
    // Both keys are required, so the defaults passed below do not stand in for a missing key.
    if (map == nullptr || !valuemap_contains_key(*map, "status") || !valuemap_contains_key(*map, "email")) return;
    forceLoad();
    showForgetPasswordFeedback(try_get_string_value(*map, "email", std::string()),
                               try_get_int_value(*map, "status", 0));
}

void LoadingLayer::onNotifiedShowPinCodeWindow(const engine::Notice& object) {
    const engine::ValueMap* map = mapOf(object);
    if (map == nullptr || !valuemap_contains_key(*map, "email")) return;
    forceLoad();
    showLoginPinCodeWindow(try_get_string_value(*map, "email", std::string()));
}

void LoadingLayer::onNotifiedForgetPinCodeWindow(const engine::Notice& object) {
    const engine::ValueMap* map = mapOf(object);
    if (map == nullptr || !valuemap_contains_key(*map, "email")) return;
    forceLoad();
    showForgetPinCodeWindow(try_get_string_value(*map, "email", std::string()));
}

void LoadingLayer::onNotifiedCloseForgetPasswordWindow(const engine::Notice&) {
    forceLoad();
    closeForgetPasswordWindow();
}

void LoadingLayer::onNotifiedLoginError(const engine::Notice& object) {
    const engine::ValueMap* map = mapOf(object);
    if (map == nullptr || !valuemap_contains_key(*map, "error")) return;
    forceLoad();
    showLoginErrorWindow(try_get_int_value(*map, "error", 0));
}

void LoadingLayer::onNotifiedCloseAll(const engine::Notice&) { closeAll(); }

// The notice is shown first with the table's text and refined afterwards, so a notification
// without a map still tells the user about the ban.
void LoadingLayer::onUserBanned(const engine::Notice& object) {
    initUserBannedWindow();
    if (userBannedWindow_ == nullptr) return;
    userBannedWindow_->setVisible(true);
    const engine::ValueMap* map = mapOf(object);
    if (map == nullptr) return;
    const int64_t endTime = try_get_longlong_value(*map, "endtime", 0);
    // A missing "endtime" reads as 0 and lands here together with zero and negative values: the
    // text without a remaining time is used.
    if (endTime < 1) {
        game::ui::setMultiLineText(userBannedWindow_, Notice::kText, text("L30004"), false, true);
        return;
    }
    const std::string left = getTimestampDeviationString(endTime, true);
    std::string description = text("L30001");
    // A translation may lack the placeholder; the time is then put at the end so that it is not
    // lost. "Locked for {0}" with "3h" gives "Locked for 3h", and plain "Locked" gives "Locked
    // 3h".
    if (description.find("{0}") != std::string::npos) {
        description = fill_placeholders(description, {left});
    } else {
        description += " " + left;
    }
    game::ui::setMultiLineText(userBannedWindow_, Notice::kText, description, true, true);
}

// Account windows.

template <typename T>
void LoadingLayer::forget(T*& slot) {
    // The slot is a reference to the member, and it must be cleared together with the removal:
    // leaving the parent can free the node, and a stale pointer would pass the null checks made
    // elsewhere.
    if (slot == nullptr) return;
    slot->removeFromParent();
    slot = nullptr;
}

template <typename T>
void LoadingLayer::showWindow(T** slot) {
    static_assert(std::is_base_of_v<engine::Node, T>, "a window is a node");
    if (slot == nullptr) return;
    // A window that was only hidden is reused with whatever state it holds, so callers set its
    // content again after this call. After a failed create the slot stays null and the next call
    // tries again.
    if (*slot == nullptr) {
        *slot = T::create();
        if (*slot == nullptr) {
            engine::Log::info("LoadingLayer: a window could not be made");
            return;
        }
        addChild(*slot);
    }
    T* window = *slot;
    const engine::Size& size = window->getContentSize();
    window->setAnchorPoint(engine::Vec2(0, 0));
    // With the anchor at the lower left corner, half of the spare space centres the window: a
    // visible width of 1536 and a window of 1000 give x = 268.
    window->setPosition(
        engine::Vec2((visibleSize_.width - size.width) / 2, (visibleSize_.height - size.height) / 2));
    // Reset on each show, so a caller that wants the window on top must set its own order after
    // showWindow, not before.
    window->setLocalZOrder(kWindowZOrder);
    window->setVisible(true);
    if (engine::Sprite* picture = getBackgroundPicture()) picture->setVisible(true);
}

// The template's body lives in this .cpp, so a window type shown from another translation unit
// needs its own line here to link.
template void LoadingLayer::showWindow<LoginMainWindow>(LoginMainWindow**);
template void LoadingLayer::showWindow<LoginJUXAccountWindow>(LoginJUXAccountWindow**);
template void LoadingLayer::showWindow<LoginPinCodeWindow>(LoginPinCodeWindow**);
template void LoadingLayer::showWindow<LoginErrorWindow>(LoginErrorWindow**);
template void LoadingLayer::showWindow<ForgetPasswordWindow>(ForgetPasswordWindow**);
template void LoadingLayer::showWindow<ForgetPinCodeWindow>(ForgetPinCodeWindow**);
template void LoadingLayer::showWindow<EmailNotValidWindow>(EmailNotValidWindow**);

// The main, JUX account and pin code windows exclude each other: showing one removes the other two
// instead of hiding them. onTouchesEnded counts on that, as it tests these three for null and not
// for visibility.
void LoadingLayer::showLoginMainWindow() {
    initLoginBackground();
    forget(loginJUXAccountWindow_);
    forget(loginPinCodeWindow_);
    showWindow(&loginMainWindow_);
}

void LoadingLayer::showLoginJUXAccountWindow() {
    initLoginBackground();
    forget(loginMainWindow_);
    forget(loginPinCodeWindow_);
    showWindow(&loginJUXAccountWindow_);
}

void LoadingLayer::showLoginPinCodeWindow(const std::string& email) {
    initLoginBackground();
    forget(loginJUXAccountWindow_);
    forget(loginMainWindow_);
    showWindow(&loginPinCodeWindow_);
    if (loginPinCodeWindow_ == nullptr) return;
    const float height = loginPinCodeWindow_->getContentSize().height;
    // showWindow has already centred the window; this keeps its x and moves it up to 90% of the
    // spare height. With a visible height of 2048 and a window of 1000, y goes from 524 to 943.2.
    loginPinCodeWindow_->setPosition(
        engine::Vec2(loginPinCodeWindow_->getPosition().x, (visibleSize_.height - height) * 0.9f));
    loginPinCodeWindow_->setEmail(email);
}

void LoadingLayer::showLoginErrorWindow(int code) {
    showWindow(&loginErrorWindow_);
    if (loginErrorWindow_ == nullptr) return;
    loginErrorWindow_->setLocalZOrder(kTopWindowZOrder);
    loginErrorWindow_->updateContent(code);
    // Switches the account window's input off at once, without waiting for the next update().
    syncSignInInput();
}

void LoadingLayer::showForgetPasswordWindow() {
    showWindow(&forgetPasswordWindow_);
    if (forgetPasswordWindow_ == nullptr) return;
    // The window is hidden on close and reused, so onShow has to run at each showing and not just
    // after creation.
    forgetPasswordWindow_->onShow();
    forgetPasswordWindow_->setLocalZOrder(kTopWindowZOrder);
    syncSignInInput();
}

void LoadingLayer::closeForgetPasswordWindow() {
    if (forgetPasswordWindow_ != nullptr) forgetPasswordWindow_->setVisible(false);
    syncSignInInput();
}

void LoadingLayer::showForgetPasswordFeedback(const std::string& email, int status) {
    showWindow(&emailNotValidWindow_);
    if (emailNotValidWindow_ == nullptr) return;
    emailNotValidWindow_->setLocalZOrder(kTopWindowZOrder);
    // 105 gives kind 1, 108 gives kind 2, and any other status, such as 106, gives 0.
    const int kind = status == kFeedbackSent ? 1 : status == kFeedbackRefused ? 2 : 0;
    emailNotValidWindow_->updateEmail(email, kind);
}

void LoadingLayer::showForgetPinCodeWindow(const std::string& email) {
    showWindow(&forgetPinCodeWindow_);
    if (forgetPinCodeWindow_ == nullptr) return;
    forgetPinCodeWindow_->setEmail(email);
}

// While one of the four overlays is visible the JUX account window takes no input, and it gets it
// back once the last of them is hidden. An overlay added later has to join this test.
void LoadingLayer::syncSignInInput() {
    if (loginJUXAccountWindow_ == nullptr) return;
    const auto shown = [](engine::Node* window) { return window != nullptr && window->isVisible(); };
    const bool covered = shown(loginErrorWindow_) || shown(forgetPasswordWindow_) || shown(emailNotValidWindow_) ||
                         shown(forgetPinCodeWindow_);
    // This runs every frame, so nothing is done while the state already fits. That relies on
    // isEnabled() reporting what setInputEnabled last set.
    if (loginJUXAccountWindow_->isEnabled() == !covered) return;
    loginJUXAccountWindow_->setInputEnabled(!covered);
}

void LoadingLayer::initLoginBackground() {
    if (loginBackground_ != nullptr) return;
    // The frame has to be in the cache by now, which is why the handlers force the resources in
    // first. On failure the slot stays null and the next login window tries again.
    loginBackground_ = engine::Sprite::createWithSpriteFrameName(kLoginBackgroundFrame);
    if (loginBackground_ == nullptr) {
        engine::Log::info("LoadingLayer: no sprite frame %s", kLoginBackgroundFrame);
        return;
    }
    const engine::Size& size = loginBackground_->getContentSize();
    loginBackground_->setAnchorPoint(engine::Vec2(0, 0));
    loginBackground_->setPosition(engine::Vec2(0, 0));
    // Width and height are scaled apart, so the picture fills the screen without keeping its
    // proportions: a 768 x 512 frame on 1536 x 2048 gets scales 2 and 4. An empty size skips the
    // division and leaves the scale alone.
    if (size.width > 0 && size.height > 0) {
        loginBackground_->setScaleX(visibleSize_.width / size.width);
        loginBackground_->setScaleY(visibleSize_.height / size.height);
    }
    addChild(loginBackground_, kLoginBackgroundZOrder);
}

// Takes down the login windows, their background and the network notice. The other notices and the
// overlay windows keep their slots and their visibility.
void LoadingLayer::closeAll() {
    forget(loginBackground_);
    forget(loginPinCodeWindow_);
    forget(networkWindow_);
    forget(loginMainWindow_);
    forget(loginJUXAccountWindow_);
}

// Touches.

void LoadingLayer::onTouchesBegan(const Touches&, engine::Event*) {}
// A tap counts when the finger lifts, so the other touch phases have nothing to do.
void LoadingLayer::onTouchesMoved(const Touches&, engine::Event*) {}
void LoadingLayer::onTouchesCancelled(const Touches&, engine::Event*) {}

// True means that the tap was used. The action may already have replaced the scene, so the caller
// must return without touching any window again.
bool LoadingLayer::tapNotice(engine::Widget* window, const NoticeKind& kind, engine::Touch* touch) {
    // Building a std::string from a null pointer is undefined, so a kind without a tag passes an
    // empty text.
    const std::vector<std::string> tags = {"login", kind.tag != nullptr ? kind.tag : ""};
    if (ui_child_is_clicked(window, Notice::kButton1, touch)) {
        doAction(kind.action1, tags);
        return true;
    }
    if (ui_child_is_clicked(window, Notice::kButton2, touch)) {
        doAction(kind.action2, tags);
        return true;
    }
    return false;
}

void LoadingLayer::onTouchesEnded(const Touches& touches, engine::Event*) {
    // Fingers lifted together in one event are not a tap on any button, so the event is dropped.
    if (touches.size() != 1) return;
    engine::Touch* touch = touches.front();
    struct Step {
        engine::Widget* window;
        NoticeIndex kind;
    };
    // The order of the rows is the order in which notices get the tap. A tap beside the buttons of
    // a modal notice stops there; for the others it goes on to the next notice and then to the
    // windows below.
    const Step notices[] = {{networkWindow_, kNetworkError},
                            {serverMaintainceWindow_, kMaintenance},
                            {updateWindow_, kUpdate},
                            {networkNotReachableWindow_, kNotReachable},
                            {userBannedWindow_, kBanned}};
    for (const Step& step : notices) {
        if (step.window == nullptr || !step.window->isVisible()) continue;
        const NoticeKind& kind = notice(step.kind);
        if (tapNotice(step.window, kind, touch)) return;
        if (kind.modal) return;
    }
    // From here each visible overlay takes the tap whole, whether or not it hit a button, so
    // nothing beneath it reacts.
    if (loginErrorWindow_ != nullptr && loginErrorWindow_->isVisible()) {
        loginErrorWindow_->onClicked(touch);
        return;
    }
    if (forgetPasswordWindow_ != nullptr && forgetPasswordWindow_->isVisible()) {
        forgetPasswordWindow_->onClicked(touch);
        return;
    }
    if (emailNotValidWindow_ != nullptr && emailNotValidWindow_->isVisible()) {
        emailNotValidWindow_->onClicked(touch);
        return;
    }
    if (forgetPinCodeWindow_ != nullptr && forgetPinCodeWindow_->isVisible()) {
        // "Button_no" and "Button_close" are the way out without sending.
        if (forgetPinCodeWindow_->canBeClosed(touch)) {
            forgetPinCodeWindow_->hideSelf();
            // The window has just been hidden, so the account window can have its input back in
            // the same frame.
            syncSignInInput();
            return;
        }
        forgetPinCodeWindow_->onClicked(touch);
        return;
    }
    // A login window that is not shown has been removed, so a filled slot is enough to offer it
    // the tap. The first to return true ends the search.
    if (loginMainWindow_ != nullptr && loginMainWindow_->onClicked(touch)) return;
    if (loginJUXAccountWindow_ != nullptr && loginJUXAccountWindow_->onClicked(touch)) return;
    if (loginPinCodeWindow_ != nullptr) loginPinCodeWindow_->onClicked(touch);
}

// Actions of the notice buttons.

bool LoadingLayer::isOpenableUpdateUrl(const std::string& url) {
    std::string scheme;
    const std::string::size_type colon = url.find("://");
    if (colon == std::string::npos) return false;
    // Without the check above, npos would make this copy the whole text as the scheme.
    scheme = url.substr(0, colon);
    // Schemes ignore case, so the comparison is done in lower case. The parameter is unsigned char
    // because tolower is undefined for negative values.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Something must follow the "://". For "https" the colon is at 5, so the address needs more
    // than 8 characters; the bare prefix has exactly 8 and is turned down.
    return (scheme == "http" || scheme == "https") && url.size() > colon + 3;
}

// The address came in with a notification, so its scheme is checked before it is handed to the
// system. The log line leaves the address out.
void LoadingLayer::openUpdateUrl() {
    if (updateUrl_.empty()) return;
    if (!isOpenableUpdateUrl(updateUrl_)) {
        engine::Log::info("LoadingLayer: refused to open an update address that is not http or https");
        return;
    }
    if (VUVIVO* vuvivo = VUVIVO::getInstance()) vuvivo->openUrl(updateUrl_);
}

void LoadingLayer::retry() {
    // This layer is done: a late notification must not reach it.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    // Posted after the observers are gone, so nothing this notification sets off can come back to
    // the old layer.
    engine::NotificationCenter::getInstance().postNotification(APP_WILL_RECONNECT);
    if (SFSClient* client = SFSClient::getInstance()) client->reset();
    // scene() runs the new layer's whole init, which starts the load again, so the client has to
    // be reset before this line. The old layer is still on screen until the swap.
    replaceRunningScene(scene());
}

// The tags matter to the help desk alone. An action whose service is missing does nothing, and the
// notice stays up for another tap.
void LoadingLayer::doAction(NoticeAction action, const std::vector<std::string>& tags) {
    switch (action) {
        case NoticeAction::HelpDesk:
            if (const auto& help = HelpshiftSDK::getInstance()) help->showConversation(tags);
            break;
        case NoticeAction::Retry:
            retry();
            break;
        case NoticeAction::Quit:
            if (const auto& device = DeviceUtil::getInstance()) device->exitGame();
            break;
        case NoticeAction::Restart:
            if (GameController* game = GameController::getInstance()) game->doRestartGame();
            break;
        case NoticeAction::OpenUpdateUrl:
            openUpdateUrl();
            break;
    }
}
