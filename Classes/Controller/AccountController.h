#pragma once
// The account questions and flows that several account screens share: guest
// or bound account, device lock and pin code; the Facebook login and bind
// flows with their confirmations and the switch to an account found through
// Facebook; the answers of the account web server to a forgotten password or
// pin code.
//
// GL thread: notifications arrive there, the Facebook result is handed there
// through the scheduler, the HTTP answers through the UI notification queue.
// No lock.
//
// Use: AccountController::getInstance()->isGuestAccount()

#include <functional>
#include <string>

#include "Logic/Account/LoginRequest.h"
#include "Plugin/FacebookPlatformSDK.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Notice.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// Response callbacks of the forgotten-password and forgotten-pin requests:
// a 200 answer's JSON object goes on as the "..._ok" notification, anything
// else as "..._error" without object, both through the UI queue.
void onEmailValidateComplete(engine::HttpClient* client, engine::HttpResponse* response);
void onResetPinCodeConfirmed(engine::HttpClient* client, engine::HttpResponse* response);

class AccountController : public engine::RefCounted {
public:
    using Action = std::function<void()>;

    // What the controller asks of the screen framework, the platform and the
    // account logic. An empty member means the process default: the Facebook
    // bridge, the account manager, the game-server client and the loading
    // controller, the window controller's windows and the request spinner on
    // the main scene's popup layer; the loading scene has no screen behind it
    // yet and does nothing by default.
    struct Hooks {
        // The window host's alert: title key, text key, action on closing (may
        // be empty), button key.
        std::function<void(const std::string& titleKey, const std::string& textKey, const Action& done,
                           const std::string& buttonKey)>
            showAlert;
        // The window host's confirmation: title key, text key, confirm action,
        // cancel action, first and second button keys, close action (actions
        // may be empty).
        std::function<void(const std::string& titleKey, const std::string& textKey, const Action& confirm,
                           const Action& cancel, const std::string& button1, const std::string& button2,
                           const Action& close)>
            showConfirm;
        // By default the Facebook binding notice of the common popup host.
        std::function<void()> showBindFacebookSuccess;
        std::function<void(const std::string& email, int mode)> showEmailNotValid;
        // Puts the request spinner on the main scene's popup layer, when there is one.
        std::function<void(const std::string& successName, const std::string& successRepostName,
                           const std::string& errorName, const std::string& errorRepostName)>
            addRequestingSprite;
        std::function<void()> facebookLogout;
        std::function<void(FacebookLoginCallback)> facebookLogin;
        std::function<void(LoginRequest::LoginType type, const std::string& account)> checkAccount;
        std::function<void(LoginRequest::LoginType type, const std::string& account, const std::string& password)>
            bind;
        // A new loading scene; the function it returns replaces the running scene with it
        // (by default a new loading scene of LoadingLayer::sceneAndLayer).
        std::function<std::function<void()>()> makeLoadingScene;
        std::function<void()> logoutAndDisconnect;
        std::function<void(int loginType)> changeAccount;
    };

    // The process instance (ControllerInstance.h): allocate, construct, init.
    static AccountController* getInstance();

    // The process uses getInstance(); a test builds its own and calls init.
    AccountController();
    ~AccountController() override;
    AccountController(const AccountController&) = delete;
    AccountController& operator=(const AccountController&) = delete;

    // Registers the six observers.
    bool init();

    virtual std::string getEmail() const;
    virtual void setEmail(std::string email);

    bool isBindJuxAccount() const;
    bool isBindFacebook() const;
    bool isGuestAccount() const;
    std::string getBindingEmail() const;
    bool isDeviceLockOpen() const;
    bool hasSettedPincode() const;

    void doLoginByFacebook();
    void doBindFacebook();

    void onEmailValidateCompleteOK(const engine::Notice& object);
    void onEmailValidateCompleteError(const engine::Notice& object);
    void onBindAccountOK(const engine::Notice& object);
    void onBindAccountError(const engine::Notice& object);
    void onCheckAccountOK(const engine::Notice& object);
    void onCheckAccountError(const engine::Notice& object);

    const std::string& getFacebookUserId() const { return facebookUserId_; }
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

private:
    enum class FacebookFlow { Check, Bind };

    void startFacebookLogin(FacebookFlow flow);
    void onFacebookLogin(FacebookFlow flow, FacebookLoginResult result, const engine::ValueMap& data);
    void switchToFacebookAccount(const std::string& facebookUserId);
    void showAlert(const std::string& titleKey, const std::string& textKey);
    void showConfirm(const std::string& titleKey, const std::string& textKey, Action onConfirm);
    void addRequestingSprite(const std::string& successName, const std::string& successRepostName,
                             const std::string& errorName, const std::string& errorRepostName);

    // Made once; never destroyed before process exit.

    std::string email_;
    std::string facebookUserId_;
    Hooks hooks_;
};
