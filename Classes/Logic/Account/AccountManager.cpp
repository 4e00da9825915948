#include "Logic/Account/AccountManager.h"

#include <new>

#include "Constants/AccountConstants.h"
#include "Constants/ResponseConstants.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/Handler/BindingAccountHandler.h"
#include "Logic/Account/Handler/CheckAccountHandler.h"
#include "Logic/Account/Handler/CheckBindingAccountHandler.h"
#include "Logic/Account/Handler/DeviceLockTurnOffHandler.h"
#include "Logic/Account/Handler/DeviceLockTurnOnHandler.h"
#include "Logic/Account/Handler/DeviceLogoutHandler.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "Logic/Account/Handler/ModifyPlatformEmailHandler.h"
#include "Logic/Account/Handler/PushRegisterConfirmEmailHandler.h"
#include "Logic/Account/Handler/RegisterHandler.h"
#include "Logic/Account/Handler/SetPinCodeExpireHandler.h"
#include "Logic/Account/Handler/SetPinCodeHandler.h"
#include "Logic/Account/Handler/UnBindAccountHandler.h"
#include "Logic/Account/LoginRequestHandler.h"
#include "Logic/Account/RegisterRequest.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "Plugin/Security/MD5Util.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"

namespace {

constexpr const char* kDeviceId = "device_id";
constexpr const char* kEmail = "email";
constexpr const char* kPassword = "password";
constexpr const char* kBindingType = "binding_type";
constexpr const char* kBindingAccount = "binding_account";
constexpr const char* kBindingPassword = "binding_password";
constexpr const char* kPlatformId = "platform_id";
constexpr const char* kOldPinCode = "old_pin_code";
constexpr const char* kPinCode = "pin_code";
constexpr const char* kExpireTimeType = "expire_time_type";

// The answer codes in the order they are registered.
const char* const kAnswerCodes[] = {
    ANSWER_BINDING_ACCOUNT,      ANSWER_CHECK_BINDING_ACCOUNT,
    ANSWER_JOIN_ZONE,            ANSWER_RELOAD,
    ANSWER_REGISTER,             ANSWER_UNBIND_ACCOUNT,
    ANSWER_CHECK_ACCOUNT,        ANSWER_DEVICE_LOGOUT,
    ANSWER_MODIFY_PLATFORM_EMAIL, ANSWER_PUSH_REGISTER_CONFIRM_EMAIL,
    ANSWER_SET_PIN_CODE,         ANSWER_SET_PIN_CODE_EXPIRE,
    ANSWER_DEVICE_LOCK_ON,       ANSWER_DEVICE_LOCK_OFF,
};

// The type with which the next doConnect builds its request.
LoginRequest::LoginType pendingLoginType = LoginRequest::LOGIN_TYPE_GUEST;

void send(const char* command, const engine::ValueMap& params) {
    SFSClient::getInstance()->send(SFSExtensionRequest(command, params, false));
}

}  // namespace

AccountManager* AccountManager::getInstance() {
    // A fresh engine has loaded no account and sent no login or registration.
    return engine::process_instance::once<AccountManager>([] { return new (std::nothrow) AccountManager(); },
                                                          [](AccountManager& held) {
                                                              held.accountLoaded_ = false;
                                                              held.loginRequestHandler_.reset();
                                                              held.registerPending_ = false;
                                                              held.registerEmail_.clear();
                                                              held.registerDigest_.clear();
                                                          });
}

AccountManager::AccountManager() = default;

AccountManager::~AccountManager() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    for (const char* code : kAnswerCodes) registry->removeHandler(code);
    engine::NotificationCenter::getInstance().removeObserver(this, USER_DATA_ERROR);
    loginRequestHandler_.reset();
}

bool AccountManager::init() {
    accountLoaded_ = false;
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    registry->addHandler(ANSWER_BINDING_ACCOUNT, BindingAccountHandler::getInstance());
    registry->addHandler(ANSWER_CHECK_BINDING_ACCOUNT, CheckBindingAccountHandler::getInstance());
    registry->addHandler(ANSWER_JOIN_ZONE, JoinZoneHandler::getInstance());
    registry->addHandler(ANSWER_RELOAD, JoinZoneHandler::getInstance());
    registry->addHandler(ANSWER_REGISTER, RegisterHandler::getInstance());
    registry->addHandler(ANSWER_UNBIND_ACCOUNT, UnBindAccountHandler::getInstance());
    registry->addHandler(ANSWER_CHECK_ACCOUNT, CheckAccountHandler::getInstance());
    registry->addHandler(ANSWER_DEVICE_LOGOUT, DeviceLogoutHandler::getInstance());
    registry->addHandler(ANSWER_MODIFY_PLATFORM_EMAIL, ModifyPlatformEmailHandler::getInstance());
    registry->addHandler(ANSWER_PUSH_REGISTER_CONFIRM_EMAIL, PushRegisterConfirmEmailHandler::getInstance());
    registry->addHandler(ANSWER_SET_PIN_CODE, SetPinCodeHandler::getInstance());
    registry->addHandler(ANSWER_SET_PIN_CODE_EXPIRE, SetPinCodeExpireHandler::getInstance());
    registry->addHandler(ANSWER_DEVICE_LOCK_ON, DeviceLockTurnOnHandler::getInstance());
    registry->addHandler(ANSWER_DEVICE_LOCK_OFF, DeviceLockTurnOffHandler::getInstance());
    return true;
}

void AccountManager::start() {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // The loading screen starts the manager at every initialisation: one observer.
    center.removeObserver(this, USER_DATA_ERROR);
    center.addObserver(
        this, [this](const engine::Notice& object) { onUserDataError(object); }, USER_DATA_ERROR);
}

void AccountManager::onUserDataError(const engine::Notice&) { doReload(); }

bool AccountManager::isAccountLoaded() const { return accountLoaded_; }

void AccountManager::setAccountLoaded(bool loaded) { accountLoaded_ = loaded; }

void AccountManager::doLogin(int retryTimes) {
    pendingLoginType = static_cast<LoginRequest::LoginType>(LocalDataManager::getInstance()->getUserLastLoginType());
    doConnect(retryTimes);
}

void AccountManager::doLoginByEmailPassword(int retryTimes) {
    pendingLoginType = LoginRequest::LOGIN_TYPE_EMAIL;
    doConnect(retryTimes);
}

void AccountManager::doLoginByFacebook(int retryTimes) {
    pendingLoginType = LoginRequest::LOGIN_TYPE_FACEBOOK;
    doConnect(retryTimes);
}

void AccountManager::doConnect(int retryTimes) {
    auto request = std::make_shared<LoginRequest>();
    request->setLoginType(pendingLoginType);
    request->setRetryTimes(retryTimes);
    LocalDataManager::getInstance()->setUserLastLoginType(pendingLoginType);
    // The previous flow stops observing the connection before the new one starts.
    loginRequestHandler_.reset();
    loginRequestHandler_ = std::shared_ptr<LoginRequestHandler>(new LoginRequestHandler(),
                                                                [](LoginRequestHandler* flow) { flow->release(); });
    loginRequestHandler_->handle(request);
}

std::shared_ptr<LoginRequestHandler> AccountManager::getLoginRequestHandler() const { return loginRequestHandler_; }

void AccountManager::doLogout() { send(CMD_DEVICE_LOGOUT, {{kDeviceId, engine::Value(DeviceUtil::processDeviceUID())}}); }

void AccountManager::doRegister(const RegisterRequest& request) {
    const std::string digest = md5_hex(request.getPassword());
    registerPending_ = true;
    registerEmail_ = request.getEmail();
    registerDigest_ = digest;
    send(CMD_REGISTER, {{kEmail, engine::Value(request.getEmail())}, {kPassword, engine::Value(digest)}});
}

void AccountManager::onRegisterAnswered(bool accepted) {
    if (!registerPending_) return;
    if (accepted) {
        LocalDataManager* local = LocalDataManager::getInstance();
        local->setUserBindedEmail(registerEmail_);
        local->setUserBindedEmailPassword(registerDigest_);
    }
    registerPending_ = false;
    registerEmail_.clear();
    registerDigest_.clear();
}

void AccountManager::doReload() { send(CMD_RELOAD, engine::ValueMap()); }

void AccountManager::doBind(LoginRequest::LoginType type, const std::string& account, const std::string& password) {
    engine::ValueMap params{{kBindingType, engine::Value(static_cast<int>(type))},
                            {kBindingAccount, engine::Value(account)}};
    if (!password.empty()) params[kBindingPassword] = engine::Value(password);
    send(CMD_BINDING_ACCOUNT, params);
}

void AccountManager::doUnbind(LoginRequest::LoginType type) {
    send(CMD_UNBIND_ACCOUNT, {{kBindingType, engine::Value(static_cast<int>(type))}});
}

void AccountManager::doCheckBindingAccount(LoginRequest::LoginType type, const std::string& account) {
    send(CMD_CHECK_BINDING_ACCOUNT,
         {{kBindingType, engine::Value(static_cast<int>(type))}, {kBindingAccount, engine::Value(account)}});
}

void AccountManager::doCheckAccount(LoginRequest::LoginType type, const std::string& account) {
    send(CMD_CHECK_ACCOUNT,
         {{kBindingType, engine::Value(static_cast<int>(type))}, {kBindingAccount, engine::Value(account)}});
}

void AccountManager::doModifyPlatformEmail(const std::string& platformId, const std::string& password) {
    send(CMD_MODIFY_PLATFORM_EMAIL, {{kPassword, engine::Value(password)}, {kPlatformId, engine::Value(platformId)}});
}

void AccountManager::doSetPinCode(int oldPin, int newPin) {
    send(CMD_SET_PIN_CODE, {{kOldPinCode, engine::Value(oldPin)}, {kPinCode, engine::Value(newPin)}});
}

void AccountManager::doSetPinCodeExpireTime(int expireTimeType) {
    send(CMD_SET_PIN_CODE_EXPIRE, {{kExpireTimeType, engine::Value(expireTimeType)}});
}

void AccountManager::doDeviceLockOn(const std::string& email, const std::string& password) {
    send(CMD_DEVICE_LOCK_ON, {{kPassword, engine::Value(password)},
                              {kEmail, engine::Value(email)},
                              {kDeviceId, engine::Value(DeviceUtil::processDeviceUID())}});
}

void AccountManager::doDeviceLockOff() { send(CMD_DEVICE_LOCK_OFF, {{kDeviceId, engine::Value(DeviceUtil::processDeviceUID())}}); }
