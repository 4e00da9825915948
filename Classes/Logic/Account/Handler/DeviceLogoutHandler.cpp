/*
 * Posts the outcome of a device logout, taking a missing status as accepted, so each answer that
 * reaches onSuccess leads to one of the two notices; only the refusal passes the answer on to
 * observers.
 */
#include "Logic/Account/Handler/DeviceLogoutHandler.h"

#include "Constants/AccountConstants.h"
#include "Logic/Account/Handler/AccountAnswerStatus.h"
#include "core/NotificationCenter.h"

void DeviceLogoutHandler::onSuccess(const engine::ValueMap& params) {
    const auto verdict = AccountAnswerStatus::readAcceptedWhenAbsent(params);
    if (verdict == AccountAnswerStatus::Verdict::ACCEPTED) {
        engine::NotificationCenter::getInstance().postNotification(UI_DEVICE_LOGOUT);
    } else if (verdict == AccountAnswerStatus::Verdict::REFUSED) {
        AccountAnswerStatus::postAnswer(UI_DEVICE_LOGOUT_ERROR, params);
    }
}

void DeviceLogoutHandler::onError(int, const engine::ValueMap&) {}
