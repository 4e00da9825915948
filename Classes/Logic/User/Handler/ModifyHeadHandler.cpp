#include "Logic/User/Handler/ModifyHeadHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void ModifyHeadHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasNumber(params, "head")) return;
    const std::shared_ptr<LordInfo> lord = GameUser::getInstance()->getLordInfo();
    if (!lord) return;
    lord->setHead(try_get_int_value(params, "head", 0));
    user_answer::post("ui_modify_head_ok");
    user_answer::post("ui_lord_info_updated");
    user_answer::queueUseItem(user_answer::kLordHeadItem);
}
