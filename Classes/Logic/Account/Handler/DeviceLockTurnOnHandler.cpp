#include "Logic/Account/Handler/DeviceLockTurnOnHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"

std::shared_ptr<DeviceLockTurnOnHandler> DeviceLockTurnOnHandler::getInstance() {
    static std::shared_ptr<DeviceLockTurnOnHandler> instance;
    if (!instance) instance = std::make_shared<DeviceLockTurnOnHandler>();
    return instance;
}

DeviceLockTurnOnHandler::~DeviceLockTurnOnHandler() = default;

void DeviceLockTurnOnHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void DeviceLockTurnOnHandler::onSuccess(const engine::ValueMap& params) {
    AccountAnswerStatus::post(AccountAnswerStatus::readStrict(params), params, UI_DEVICE_LOCK_TURN_ON_OK,
                              UI_DEVICE_LOCK_TURN_ON_ERROR);
}

void DeviceLockTurnOnHandler::onError(int, const engine::ValueMap&) {}
