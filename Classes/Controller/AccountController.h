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

    // The process instance (core/ProcessInstance.h): allocate, construct, init.
    static AccountController* getInstance();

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

private:
    // Made by getInstance() alone: one per engine life.
    AccountController();

    enum class FacebookFlow { Check, Bind };

    void startFacebookLogin(FacebookFlow flow);
    void onFacebookLogin(FacebookFlow flow, FacebookLoginResult result, const engine::ValueMap& data);
    void switchToFacebookAccount(const std::string& facebookUserId);
    void showAlert(const std::string& titleKey, const std::string& textKey);
    void showConfirm(const std::string& titleKey, const std::string& textKey, Action onConfirm);
    void addRequestingSprite(const std::string& successName, const std::string& successRepostName,
                             const std::string& errorName, const std::string& errorRepostName,
                             const std::function<void()>& send);

    // Made once; never destroyed before process exit.

    std::string email_;
    std::string facebookUserId_;
};
