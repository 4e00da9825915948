#include "Logic/Account/Handler/DeviceLockTurnOffHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

std::shared_ptr<DeviceLockTurnOffHandler> DeviceLockTurnOffHandler::getInstance() {
    static std::shared_ptr<DeviceLockTurnOffHandler> instance;
    if (!instance) instance = std::make_shared<DeviceLockTurnOffHandler>();
    return instance;
}

DeviceLockTurnOffHandler::~DeviceLockTurnOffHandler() = default;

void DeviceLockTurnOffHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void DeviceLockTurnOffHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::readStrict(params), params, UI_DEVICE_LOCK_TURN_OFF_OK,
                              UI_DEVICE_LOCK_TURN_OFF_ERROR);
}

void DeviceLockTurnOffHandler::onError(int, const engine::ValueMap&) {}
