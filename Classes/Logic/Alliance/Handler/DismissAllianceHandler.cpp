#include "Logic/Alliance/Handler/DismissAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<DismissAllianceHandler> g_instance;
}  // namespace

std::shared_ptr<DismissAllianceHandler> DismissAllianceHandler::getInstance() {
    if (g_instance == nullptr) g_instance = std::shared_ptr<DismissAllianceHandler>(new DismissAllianceHandler());
    return g_instance;
}

DismissAllianceHandler::~DismissAllianceHandler() = default;

void DismissAllianceHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void DismissAllianceHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "flag")) post("ui_dismiss_alliance_ok", params);
}

void DismissAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_dismiss_alliance_error", params);
}
