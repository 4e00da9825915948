#include "Logic/Account/LoginRequest.h"

LoginRequest::LoginType LoginRequest::getLoginType() const { return loginType_; }

void LoginRequest::setLoginType(LoginType loginType) { loginType_ = loginType; }
