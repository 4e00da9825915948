#include "Logic/Account/Handler/DeviceLogoutHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"
#include "core/NotificationCenter.h"

std::shared_ptr<DeviceLogoutHandler> DeviceLogoutHandler::getInstance() {
    static std::shared_ptr<DeviceLogoutHandler> instance;
    if (!instance) instance = std::make_shared<DeviceLogoutHandler>();
    return instance;
}

DeviceLogoutHandler::~DeviceLogoutHandler() = default;

void DeviceLogoutHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void DeviceLogoutHandler::onSuccess(const engine::ValueMap& params) {
    const auto verdict = AccountAnswerStatus::readAcceptedWhenAbsent(params);
    if (verdict == AccountAnswerStatus::Verdict::ACCEPTED) {
        engine::NotificationCenter::getInstance().postNotification(UI_DEVICE_LOGOUT);
    } else if (verdict == AccountAnswerStatus::Verdict::REFUSED) {
        AccountAnswerStatus::postAnswer(UI_DEVICE_LOGOUT_ERROR, params);
    }
}

void DeviceLogoutHandler::onError(int, const engine::ValueMap&) {}
