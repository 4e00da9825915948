#include "Logic/Alliance/Handler/QuitAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<QuitAllianceHandler> g_instance;
}  // namespace

std::shared_ptr<QuitAllianceHandler> QuitAllianceHandler::getInstance() {
    if (g_instance == nullptr) g_instance = std::shared_ptr<QuitAllianceHandler>(new QuitAllianceHandler());
    return g_instance;
}

QuitAllianceHandler::~QuitAllianceHandler() = default;

void QuitAllianceHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void QuitAllianceHandler::onSuccess(const engine::ValueMap& params) {
    if (requireKey(params, "flag", "QuitAllianceHandler")) post("ui_quit_alliance_ok", params);
}

void QuitAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_quit_alliance_error", params);
}
