#pragma once
// The login type of one login attempt. The same numbers are the binding type
// of the binding, unbinding and check requests. Made as a shared object for
// every attempt, so that the attempt can hand on a shared pointer to itself.
// GL thread only, as the login flow that makes it; no lock.

#include <memory>

class LoginRequest : public std::enable_shared_from_this<LoginRequest> {
public:
    enum LoginType : int {
        // The device's own account, identified by the device UID.
        LOGIN_TYPE_GUEST = 1,
        LOGIN_TYPE_EMAIL = 2,
        LOGIN_TYPE_FACEBOOK = 4,
    };

    LoginRequest() = default;
    virtual ~LoginRequest() = default;

    virtual LoginType getLoginType() const;
    virtual void setLoginType(LoginType loginType);
    // The failed attempts before this one; it picks the balance server's
    // address and port.
    int getRetryTimes() const { return retryTimes_; }
    void setRetryTimes(int retryTimes) { retryTimes_ = retryTimes; }

private:
    LoginType loginType_ = LOGIN_TYPE_GUEST;
    int retryTimes_ = 0;
};
