#pragma once
// Entry point of the account logic: registers the handlers of every account
// answer and push, starts login attempts, sends the requests of the account
// screens, and answers each "user_data_error" with one "reload" request.
//
// One instance per process; GL thread only, no lock.
//
// Use: AccountManager::getInstance()->doLogin()

#include <memory>
#include <string>

#include "Logic/Account/LoginRequest.h"
#include "base/RefCounted.h"
#include "core/Notice.h"

class LoginRequestHandler;
class RegisterRequest;

class AccountManager : public engine::RefCounted {
public:
    // Made once on first call (allocate, construct, init); lives for the process.
    static AccountManager* getInstance();

    AccountManager(const AccountManager&) = delete;
    AccountManager& operator=(const AccountManager&) = delete;
    // Removes the registered codes and the observer, releases the login flow.
    ~AccountManager() override;

    // Clears the account-loaded flag and registers the answer codes.
    bool init();
    // (Re)adds the single "user_data_error" observer.
    void start();
    // Observer of "user_data_error": the argument is ignored.
    void onUserDataError(const engine::Notice& object);

    bool isAccountLoaded() const;
    void setAccountLoaded(bool loaded);

    // With the stored last login type (guest when none is stored). The count
    // of failed attempts before this one picks the balance server's address.
    void doLogin(int retryTimes = 0);
    void doLoginByEmailPassword(int retryTimes = 0);
    void doLoginByFacebook(int retryTimes = 0);
    // Starts a new login flow with the pending login type, releasing the
    // previous flow whatever its progress.
    void doConnect(int retryTimes = 0);
    // The flow of the latest attempt; empty before the first one.
    std::shared_ptr<LoginRequestHandler> getLoginRequestHandler() const;

    // Request senders: each sends one request; a request made while the client
    // is not logged in is dropped by the client. Passwords other than the
    // registration's are passed as digests by the callers.
    void doLogout();
    // Sends the e-mail and the digest of the typed password; the device keeps
    // them as the bound e-mail account once the server accepts (onRegisterAnswered).
    void doRegister(const RegisterRequest& request);
    void doReload();
    void doBind(LoginRequest::LoginType type, const std::string& account, const std::string& password);
    void doUnbind(LoginRequest::LoginType type);
    void doCheckBindingAccount(LoginRequest::LoginType type, const std::string& account);
    void doCheckAccount(LoginRequest::LoginType type, const std::string& account);
    void doModifyPlatformEmail(const std::string& platformId, const std::string& password);
    void doSetPinCode(int oldPin, int newPin);
    void doSetPinCodeExpireTime(int expireTimeType);
    void doDeviceLockOn(const std::string& email, const std::string& password);
    void doDeviceLockOff();

    // Called by the registration answer's handler: stores the e-mail and the
    // digest of the registration under way when accepted; either way the
    // registration is no longer pending.
    void onRegisterAnswered(bool accepted);

private:
    AccountManager();

    bool accountLoaded_ = false;
    std::shared_ptr<LoginRequestHandler> loginRequestHandler_;
    // The registration sent last and not answered yet.
    bool registerPending_ = false;
    std::string registerEmail_;
    std::string registerDigest_;
};
