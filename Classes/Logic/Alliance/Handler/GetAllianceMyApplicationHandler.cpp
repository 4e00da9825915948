#include "Logic/Alliance/Handler/GetAllianceMyApplicationHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<GetAllianceMyApplicationHandler> g_instance;
}  // namespace

std::shared_ptr<GetAllianceMyApplicationHandler> GetAllianceMyApplicationHandler::getInstance() {
    if (g_instance == nullptr)
        g_instance = std::shared_ptr<GetAllianceMyApplicationHandler>(new GetAllianceMyApplicationHandler());
    return g_instance;
}

GetAllianceMyApplicationHandler::~GetAllianceMyApplicationHandler() = default;

void GetAllianceMyApplicationHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetAllianceMyApplicationHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->getAllianceMyApplicationPageData().fromValueMap(params);
    post("ui_get_alliance_applicannt_by_self");
}

void GetAllianceMyApplicationHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_get_alliance_applicannt_by_self_error", params);
}
