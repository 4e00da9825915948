#pragma once
// One login attempt: chooses the game-server endpoint (balance server, last
// successful login, global settings), connects, sends the signed login with the
// device UID, records the endpoint of a successful login and turns the
// server's refusal codes into notifications, a balance redirect or the pin
// prompt. The join-zone answer that follows a success does not pass here.
//
// GL thread only, no lock: the client's connection and login events arrive
// through the cross-thread queue on the GL thread, the reconnect runs from the
// engine's scheduler there.
//
// The signing salt is the setting KC_LOGIN_SALT (environment, 34 printable
// ASCII characters) when it holds a valid value, else the build's own. It is
// never logged.
//
// Use (the account manager): flow->handle(request)

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Logic/Account/LoginRequest.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Notice.h"

class LoginRequestHandler : public engine::RefCounted {
public:
    // Observes "sfs_connection", "sfs_login_success" and "sfs_login_error", and
    // "sfs_connection_lost", which ends an outstanding login.
    LoginRequestHandler();
    // Removes the observers and cancels a pending reconnect.
    ~LoginRequestHandler() override;

    // Keeps the request; logs in at once on an existing connection (with the
    // endpoint left empty), else chooses an endpoint and connects.
    virtual void handle(std::shared_ptr<LoginRequest> request);

    virtual std::string getIP() const;
    virtual void setIP(const std::string& ip);
    virtual int getPort() const;
    virtual void setPort(int port);
    virtual std::string getZone() const;
    virtual void setZone(const std::string& zone);
    // Kept for callers; the flow does not use it.
    virtual std::string getUserName() const;
    virtual void setUserName(const std::string& userName);

    // Observer of "sfs_connection": logs in when a request is held and no
    // login is outstanding.
    void login(const engine::Notice& object);
    // Chooses the endpoint, keeps it and connects to it.
    void doConnect();
    // Builds, signs and sends the login; nothing while one is outstanding. A
    // login the client drops for want of a connection is not left outstanding.
    void doLogin();
    // Observer of "sfs_login_success": records the endpoint.
    void onLoginSuccess(const engine::Notice& object);
    // Observer of "sfs_login_error"; the object is the error value map.
    void onLoginError(const engine::Notice& object);
    // One-shot scheduler callback after a balance redirect.
    void reconnect(float dt);

    bool isLoggingIn() const { return loggingIn_; }
    std::shared_ptr<LoginRequest> getLoginRequest() const { return request_; }
    bool isReconnectScheduled() const;

    // Resets the loading controller's login retry count, so that a balance
    // redirect tries the record's first address and port first. Empty (the
    // default) until the loading controller installs it.
    static void setRetryTimesResetter(std::function<void()> resetter);

    // The signing salt in force: the setting when valid, else the build's.
    static std::string loginSalt();
    // MD5 (lower-case hex) of uid, channel in decimal, client version, the
    // twelve salt characters from offset 3, and the login time text.
    static std::string loginSignature(const std::string& uid, int appChannel, const std::string& clientVersion,
                                      const std::string& loginTime);
    // "GMT%+02d:00" of whole hours east of UTC.
    static std::string formatTimeZone(long secondsEastOfUtc);
    // The device's standard-time zone, re-read from the zone settings.
    static std::string currentTimeZone();
    // Maximal runs of characters other than the backquote, in order.
    static std::vector<std::string> splitErrorFields(const std::string& text);
    // The JSON text of the login parameters, or of any message, with every
    // secret masked at any depth (password, pin, signature, device UID,
    // device lock, and the device identifiers of "device_info").
    static std::string loggableParams(const engine::ValueMap& params);

private:
    void onRefused(const std::vector<std::string>& fields);
    void redirectToBalanceServer(const std::vector<std::string>& fields);

    std::shared_ptr<LoginRequest> request_;
    bool loggingIn_ = false;
    std::string ip_;
    int port_ = 0;
    std::string zone_;
    std::string userName_;
};
