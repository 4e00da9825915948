#include "Logic/Alliance/Handler/AddAllianceBlackListByUserHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

std::shared_ptr<AddAllianceBlackListByUserHandler> AddAllianceBlackListByUserHandler::getInstance() {
    static const std::shared_ptr<AddAllianceBlackListByUserHandler> instance(new AddAllianceBlackListByUserHandler());
    return instance;
}

AddAllianceBlackListByUserHandler::~AddAllianceBlackListByUserHandler() = default;

void AddAllianceBlackListByUserHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void AddAllianceBlackListByUserHandler::onSuccess(const engine::ValueMap& params) {
    post(notice::kUiAddAllianceBlackListByUserOk, params);
}

void AddAllianceBlackListByUserHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiAddAllianceBlackListByUserError, params);
}
