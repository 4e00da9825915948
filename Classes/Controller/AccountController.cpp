/*
 * Tells the account screens whether the player is a guest, bound, locked or has a pin, and runs
 * the Facebook and forgotten-password flows. A Facebook login hands its user id to a check or bind
 * request; the answer is reposted under one of the four ACCOUNT_CONTROLLER_ names that init()
 * observes, so the handlers here, not the sender, finish the flow. A found account is switched to
 * only after a confirmation. The forgotten-password answers come in through the free HTTP
 * callbacks and the UI queue to the two email handlers. The controller carries the last Facebook
 * user id and the email being validated from one step to the next.
 */
#include "Controller/AccountController.h"

#include <memory>
#include <new>
#include <utility>

#include "Constants/ObserverTable.h"
#include "core/ProcessInstance.h"
#include "Constants/AccountConstants.h"
#include "Constants/SessionConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Controller/LoadingController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/FacebookSDK.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "View/CommonPopupLayer.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainScene.h"
#include "View/PopupLayer.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/Call.h"
#include "2d/Scene.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "net/HttpResponse.h"

namespace {

// Keys shared by the answers read here and the maps posted to the login windows; kUserId is looked
// up in the Facebook login data.
constexpr const char* kStatus = "status";
constexpr const char* kEmail = "email";
constexpr const char* kError = "error";
constexpr const char* kUserId = "user_id";

constexpr int kHttpOk = 200;
// Both ends belong to the range, so 0 is a pin that has been set.
constexpr int kPinMin = 0;
constexpr int kPinMax = 9999;
// Feedback statuses of the forgotten-password window and its login error.
constexpr int kFeedbackSent = 105;
constexpr int kFeedbackNotSent = 104;
constexpr int kLoginErrorForgetEmail = 106;
// Answer statuses that have a window of their own.
constexpr int kCheckAccountNotFound = 1;
constexpr int kBindAccountTaken = 55;

// A missing response and a code other than 200 take the error name without a map. A 200 answer
// takes the ok name even if its body is unreadable; the receiver then gets an empty map and has to
// look for its keys itself.
void relayAnswer(engine::HttpResponse* response, const char* okName, const char* errorName) {
    if (response == nullptr || response->getResponseCode() != kHttpOk) {
        MTNotificationQueue::postUICopy(errorName, nullptr);
        return;
    }
    const engine::Value parsed = RapidJSONUtil::getValueFromJsonString(response->getResponseDataString());
    // Anything but a JSON object counts as an empty answer.
    const engine::ValueMap map =
        parsed.getType() == engine::Value::Type::MAP ? parsed.asValueMap() : engine::ValueMap();
    MTNotificationQueue::postUICopy(okName, &map);
}

// Null when the notice carries no map; the handlers check for it before they read a key.
const engine::ValueMap* mapOf(const engine::Notice& object) { return object.map(); }

// The map is this function's own parameter and is gone when the call returns, so an observer must
// copy what it wants to keep.
void post(const char* name, engine::ValueMap values) {
    engine::NotificationCenter::getInstance().postNotification(name, &values);
}

}  // namespace

void onEmailValidateComplete(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    relayAnswer(response, UI_FORGET_EMAIL_CALLBACK_OK, UI_FORGET_EMAIL_CALLBACK_ERROR);
}

// Unlike the email pair, these two names are not in the table that init() registers.
void onResetPinCodeConfirmed(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    relayAnswer(response, UI_FORGET_PIN_CODE_CALLBACK_OK, UI_FORGET_PIN_CODE_CALLBACK_ERROR);
}

AccountController* AccountController::getInstance() {
    return engine::process_instance::once<AccountController>([] { return new (std::nothrow) AccountController(); });
}

AccountController::AccountController() = default;

// The observers were registered under this object's address, so they have to go before the object
// does; a later notification would otherwise call into freed memory.
AccountController::~AccountController() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool AccountController::init() {
    using Handler = void (AccountController::*)(const engine::Notice&);
    // The four ACCOUNT_CONTROLLER_ names are the repost names that onFacebookLogin() gives to
    // addRequestingSprite(). Changing a name in one place only would leave that answer without its
    // handler.
    const std::pair<const char*, Handler> observers[] = {
        {UI_FORGET_EMAIL_CALLBACK_OK, &AccountController::onEmailValidateCompleteOK},
        {UI_FORGET_EMAIL_CALLBACK_ERROR, &AccountController::onEmailValidateCompleteError},
        {ACCOUNT_CONTROLLER_BIND_ACCOUNT_OK, &AccountController::onBindAccountOK},
        {ACCOUNT_CONTROLLER_BIND_ACCOUNT_ERROR, &AccountController::onBindAccountError},
        {ACCOUNT_CONTROLLER_CHECK_ACCOUNT_OK, &AccountController::onCheckAccountOK},
        {ACCOUNT_CONTROLLER_CHECK_ACCOUNT_ERROR, &AccountController::onCheckAccountError},
    };
    observe_table(this, observers);
    return true;
}

std::string AccountController::getEmail() const { return email_; }

void AccountController::setEmail(std::string email) { email_ = std::move(email); }

// Queries.

bool AccountController::isBindJuxAccount() const { return !getBindingEmail().empty(); }

// An empty stored id means not bound, and so does a missing data manager.
bool AccountController::isBindFacebook() const {
    const LocalDataManager* local = LocalDataManager::getInstance();
    return local != nullptr && !local->getUserBindedFacebook().empty();
}

// One binding of either kind is enough to stop being a guest. When neither can be read, the player
// counts as a guest and gets the confirmation in doLoginByFacebook().
bool AccountController::isGuestAccount() const { return !isBindJuxAccount() && !isBindFacebook(); }

std::string AccountController::getBindingEmail() const {
    const LocalDataManager* local = LocalDataManager::getInstance();
    return local != nullptr ? local->getUserBindedEmail() : std::string();
}

// A lock counts only together with a bound email: a player with a device lock but no email gets
// false here.
bool AccountController::isDeviceLockOpen() const {
    const GameUser* user = GameUser::getInstance();
    return user != nullptr && !user->getDeviceLock().empty() && !getBindingEmail().empty();
}

// A pin counts as set by its range alone: 0 and 9999 give true, -1 and 10000 give false.
bool AccountController::hasSettedPincode() const {
    const GameUser* user = GameUser::getInstance();
    if (user == nullptr) return false;
    const int pin = user->getPinCode();
    return pin >= kPinMin && pin <= kPinMax;
}

// Facebook flows.

void AccountController::doLoginByFacebook() {
    if (!isGuestAccount()) {
        startFacebookLogin(FacebookFlow::Check);
        return;
    }
    // A guest would leave the device's account behind: ask first.
    showConfirm("A200138", "A200139", [this] { startFacebookLogin(FacebookFlow::Check); });
}

// Binding adds Facebook to the current account, so it starts without the question a guest gets
// before a login.
void AccountController::doBindFacebook() { startFacebookLogin(FacebookFlow::Bind); }

// Both flows share this login; the flow value travels inside the callback and decides in
// onFacebookLogin() which request follows.
void AccountController::startFacebookLogin(FacebookFlow flow) {
    FacebookSDK* const facebook = FacebookSDK::getInstance();
    if (facebook) facebook->logout();
    // The result may come on any thread; it is handled on the GL thread.
    FacebookLoginCallback callback = [this, flow](const FacebookLoginResult& result, const engine::ValueMap& data) {
        // The callback's arguments are references that may end with the call, while the GL thread
        // runs the handler later, so both are copied. The shared pointer lets the scheduled
        // function be copied without copying the map again.
        const FacebookLoginResult resultCopy = result;
        auto dataCopy = std::make_shared<engine::ValueMap>(data);
        engine::Director::getInstance().getScheduler().runOnGlThread(
            [this, flow, resultCopy, dataCopy] { onFacebookLogin(flow, resultCopy, *dataCopy); });
    };
    if (facebook) facebook->login(callback);
}

void AccountController::onFacebookLogin(FacebookFlow flow, FacebookLoginResult result,
                                        const engine::ValueMap& data) {
    // A cancelled or failed login, or one without a user id, ends the flow silently and leaves the
    // stored id as it was.
    if (result != FacebookLoginResult::Success || !valuemap_contains_key(data, kUserId)) return;
    facebookUserId_ = data.at(kUserId).asString();
    constexpr auto kFacebook = LoginRequest::LOGIN_TYPE_FACEBOOK;
    // The request takes its own copy, so a later login that overwrites the member cannot change
    // the id being sent.
    const std::string userId = facebookUserId_;
    if (flow == FacebookFlow::Check) {
        // On success the player is asked by onCheckAccountOK(); on an error onCheckAccountError()
        // picks the alert. Nothing on the device has changed up to this point.
        addRequestingSprite(UI_CHECK_ACCOUNT_OK, ACCOUNT_CONTROLLER_CHECK_ACCOUNT_OK, UI_CHECK_ACCOUNT_ERROR,
                            ACCOUNT_CONTROLLER_CHECK_ACCOUNT_ERROR, [userId] {
                                if (AccountManager* manager = AccountManager::getInstance())
                                    manager->doCheckAccount(kFacebook, userId);
                            });
        return;
    }
    addRequestingSprite(UI_BINDING_ACCOUNT_OK, ACCOUNT_CONTROLLER_BIND_ACCOUNT_OK, UI_BINDING_ACCOUNT_ERROR,
                        ACCOUNT_CONTROLLER_BIND_ACCOUNT_ERROR, [userId] {
                            if (AccountManager* manager = AccountManager::getInstance())
                                manager->doBind(kFacebook, userId, std::string());
                        });
}

// Check and bind answers.

void AccountController::onCheckAccountOK(const engine::Notice& /*object*/) {
    // The id of this answer, whatever a later login stores meanwhile.
    const std::string facebookUserId = facebookUserId_;
    showConfirm("A200140", "A200141", [this, facebookUserId] { switchToFacebookAccount(facebookUserId); });
}

// Runs only from the confirm button of onCheckAccountOK(). The order matters: local data is
// replaced first, then the connection is closed, the account changed and the loading scene shown
// last.
void AccountController::switchToFacebookAccount(const std::string& facebookUserId) {
    if (GameUser* user = GameUser::getInstance()) user->resetAllData();
    if (LocalDataManager* local = LocalDataManager::getInstance()) {
        // Clearing comes before writing; the other way round the new id would be wiped with the
        // old bindings.
        local->clearUserAllBindInfo();
        local->setUserBindedFacebook(facebookUserId);
    }
    // Stays empty when no loading scene could be made; the account change then goes on without a
    // scene change.
    std::function<void()> replaceScene;
    if (engine::Scene* scene = LoadingLayer::sceneAndLayer().first) {
        // Made before the logout, shown after the account change.
        scene->retain();
        // The release pairs with the retain above and must follow replaceScene(), when the
        // director has its own hold on the scene. The function has to run exactly once: skipped,
        // the scene leaks; repeated, it is released too often.
        replaceScene = [scene] {
            engine::Director::getInstance().replaceScene(scene);
            scene->release();
        };
    }
    if (SFSClient* client = SFSClient::getInstance()) client->logoutAndDisconnect();
    if (LoadingController* loading = LoadingController::getInstance()) {
        loading->changeAccount(LoginRequest::LOGIN_TYPE_FACEBOOK);
    }
    if (replaceScene) replaceScene();
}

void AccountController::onCheckAccountError(const engine::Notice& object) {
    const engine::ValueMap* map = mapOf(object);
    // Without a status there is no alert at all.
    if (map == nullptr || !valuemap_contains_key(*map, kStatus)) return;
    // Status 1 gives the not-found alert; another status, or one that cannot be read and falls
    // back to 0, gives the general one.
    if (try_get_int_value(*map, kStatus, 0) == kCheckAccountNotFound) {
        showAlert("W300044", "W300045");
    } else {
        showAlert("W300050", "W300051");
    }
}

void AccountController::onBindAccountOK(const engine::Notice& /*object*/) {
    CommonPopupLayer::showBindFacebookSuccess();
}

void AccountController::onBindAccountError(const engine::Notice& object) {
    const engine::ValueMap* map = mapOf(object);
    if (map == nullptr || !valuemap_contains_key(*map, kStatus)) return;
    // Status 55 has its own alert; the fallback 0 lands in the general one.
    if (try_get_int_value(*map, kStatus, 0) == kBindAccountTaken) {
        showAlert("W300068", "W300069");
    } else {
        showAlert("W300064", "W300065");
    }
}

// Forgotten password.

void AccountController::onEmailValidateCompleteOK(const engine::Notice& object) {
    const engine::ValueMap* map = mapOf(object);
    if (map == nullptr || !valuemap_contains_key(*map, kStatus)) return;
    // The fallback is -1 because 0 means success here: an unreadable status must not pass as a
    // sent mail. Status 0 leads to 1 and feedback 105, status 3 to 0 and feedback 104.
    const bool sent = try_get_int_value(*map, kStatus, -1) == 0;
    // Read before the member is cleared at the end; both the popup and the feedback need it.
    const std::string email = getEmail();
    CommonPopupLayer::showEmailNotValid(email, sent ? 1 : 0);
    post(UI_SHOW_FORGET_PASSWORD_HANDLE_FEEDBACK,
         engine::ValueMap{{kStatus, engine::Value(sent ? kFeedbackSent : kFeedbackNotSent)},
                          {kEmail, engine::Value(email)}});
    engine::NotificationCenter::getInstance().postNotification(UI_CLOSE_FORGET_PASSWORD_WINDOW);
    setEmail(std::string());
}

// The login window is asked for before the error is posted, so that it can be there to receive
// 106; the forgotten-password window is closed after that.
void AccountController::onEmailValidateCompleteError(const engine::Notice& /*object*/) {
    showAlert("W300066", "W300067");
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.postNotification(UI_SHOW_JUX_LOGIN_WINDOW);
    post(UI_SHOW_LOGIN_ERROR, engine::ValueMap{{kError, engine::Value(kLoginErrorForgetEmail)}});
    center.postNotification(UI_CLOSE_FORGET_PASSWORD_WINDOW);
    setEmail(std::string());
}

// Windows.

void AccountController::showAlert(const std::string& titleKey, const std::string& textKey) {
    // Without a window controller the message is dropped silently.
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow(titleKey, textKey, nullptr, BUTTON_KEY_OK);
    }
}

// Only the confirm button acts; the other button and closing just close.
void AccountController::showConfirm(const std::string& titleKey, const std::string& textKey, Action onConfirm) {
    if (WindowController* windows = WindowController::getInstance()) {
        // An empty action becomes a null call, so the confirm button then just closes the window
        // as well.
        windows->showConfirmWindow(titleKey, textKey, onConfirm ? engine::Call::create(onConfirm) : nullptr, nullptr,
                                   BUTTON_KEY_OK, BUTTON_KEY_CANCEL, nullptr);
    }
}

// The answer is awaited on the main scene's popup layer; no time-out name and
// no control to grey while waiting.
void AccountController::addRequestingSprite(const std::string& successName, const std::string& successRepostName,
                                            const std::string& errorName, const std::string& errorRepostName,
                                            const std::function<void()>& send) {
    MainScene* scene = mainScene();
    // Without a main scene the popup is null, and the request is still handed on with it.
    PopupLayer* popup = scene != nullptr ? scene->getPopupLayer() : nullptr;
    RequestingSprite::addRequestingSprite(popup, successName, successRepostName, errorName, errorRepostName, "",
                                          nullptr, send);
}
