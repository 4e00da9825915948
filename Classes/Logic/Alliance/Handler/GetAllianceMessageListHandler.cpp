#include "Logic/Alliance/Handler/GetAllianceMessageListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<GetAllianceMessageListHandler> g_instance;
}  // namespace

std::shared_ptr<GetAllianceMessageListHandler> GetAllianceMessageListHandler::getInstance() {
    if (g_instance == nullptr)
        g_instance = std::shared_ptr<GetAllianceMessageListHandler>(new GetAllianceMessageListHandler());
    return g_instance;
}

GetAllianceMessageListHandler::~GetAllianceMessageListHandler() = default;

void GetAllianceMessageListHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetAllianceMessageListHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "alliance_message_list")) {
        if (AllianceDataManager* data = AllianceDataManager::getInstance())
            data->getMessagePageData().fromValueMap(params);
    }
    post("ui_first_get_alliance_message_list_ok");
    post("ui_get_alliance_message_list_ok");
}

void GetAllianceMessageListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_get_alliance_message_list_error", params);
}
