#include "Logic/Alliance/Handler/GetAllianceBlackListByAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<GetAllianceBlackListByAllianceHandler> g_instance;
}  // namespace

std::shared_ptr<GetAllianceBlackListByAllianceHandler> GetAllianceBlackListByAllianceHandler::getInstance() {
    if (g_instance == nullptr)
        g_instance =
            std::shared_ptr<GetAllianceBlackListByAllianceHandler>(new GetAllianceBlackListByAllianceHandler());
    return g_instance;
}

GetAllianceBlackListByAllianceHandler::~GetAllianceBlackListByAllianceHandler() = default;

void GetAllianceBlackListByAllianceHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetAllianceBlackListByAllianceHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->getAllianceBlackListPageData().fromValueMap(params);
    post("UI_GET_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK");
}

void GetAllianceBlackListByAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("UI_GET_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR", params);
}
