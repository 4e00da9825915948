#include "Logic/User/Handler/RatingHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<RatingHandler> RatingHandler::getInstance() {
    static const std::shared_ptr<RatingHandler> instance(new RatingHandler());
    return instance;
}

RatingHandler::~RatingHandler() = default;

void RatingHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void RatingHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasNumber(params, "diamond")) return;
    GameUser::getInstance()->setRatingDiamond(try_get_int_value(params, "diamond", 0));
    user_answer::post("ui_rate_ok");
}

void RatingHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
