#include "Logic/User/Handler/ModifyNicknameHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<ModifyNicknameHandler> ModifyNicknameHandler::getInstance() {
    static const std::shared_ptr<ModifyNicknameHandler> instance(new ModifyNicknameHandler());
    return instance;
}

ModifyNicknameHandler::~ModifyNicknameHandler() = default;

void ModifyNicknameHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void ModifyNicknameHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasText(params, "nickname")) {
        user_answer::logMissing("ModifyNicknameHandler", "nickname");
        return;
    }
    GameUser::getInstance()->setUserName(try_get_string_value(params, "nickname", ""));
    user_answer::post("ui_modity_username_ok");
    user_answer::queueUseItem(user_answer::kLordNameItem);
}

void ModifyNicknameHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
