#include "Logic/User/Handler/GetHeroInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

std::shared_ptr<GetHeroInfoHandler> GetHeroInfoHandler::getInstance() {
    static const std::shared_ptr<GetHeroInfoHandler> instance(new GetHeroInfoHandler());
    return instance;
}

GetHeroInfoHandler::~GetHeroInfoHandler() = default;

void GetHeroInfoHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetHeroInfoHandler::onSuccess(const engine::ValueMap& params) {
    if (!user_answer::hasText(params, "target_id")) return;
    GameUser::getInstance()->addGeneral(params);
    user_answer::post("ui_hero_info_updated");
}

void GetHeroInfoHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
