#include "Logic/Account/Handler/PushRegisterConfirmEmailHandler.h"

#include <string>

#include "Constants/AccountConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/LoginRequest.h"
#include "core/NotificationCenter.h"
#include "platform/UserStore.h"

std::shared_ptr<PushRegisterConfirmEmailHandler> PushRegisterConfirmEmailHandler::getInstance() {
    static std::shared_ptr<PushRegisterConfirmEmailHandler> instance;
    if (!instance) instance = std::make_shared<PushRegisterConfirmEmailHandler>();
    return instance;
}

PushRegisterConfirmEmailHandler::~PushRegisterConfirmEmailHandler() = default;

void PushRegisterConfirmEmailHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void PushRegisterConfirmEmailHandler::onSuccess(const engine::ValueMap& params) {
    if (isValueVector(params, "user_platform")) {
        LocalDataManager* local = LocalDataManager::getInstance();
        for (const engine::Value& element : params.at("user_platform").asValueVector()) {
            if (element.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& platform = element.asValueMap();
            // An element without both fields names no account.
            if (!valuemap_contains_key(platform, "type") || !valuemap_contains_key(platform, "platform_id")) continue;
            const std::string id = try_get_string_value(platform, "platform_id", "");
            switch (try_get_int_value(platform, "type", 0)) {
                case LoginRequest::LOGIN_TYPE_EMAIL:
                    local->setUserBindedEmail(id);
                    break;
                case LoginRequest::LOGIN_TYPE_FACEBOOK:
                    local->setUserBindedFacebook(id);
                    break;
                default:
                    break;
            }
        }
        engine::UserStore::getInstance().flush();
    }
    engine::NotificationCenter::getInstance().postNotification(UI_PUSH_REGISTER_CONFIRM_EMAIL);
}

void PushRegisterConfirmEmailHandler::onError(int, const engine::ValueMap&) {}
