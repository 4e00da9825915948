#include "Logic/Alliance/Handler/AllianceSettingHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<AllianceSettingHandler> g_instance;
}  // namespace

std::shared_ptr<AllianceSettingHandler> AllianceSettingHandler::getInstance() {
    if (g_instance == nullptr) g_instance = std::shared_ptr<AllianceSettingHandler>(new AllianceSettingHandler());
    return g_instance;
}

AllianceSettingHandler::~AllianceSettingHandler() = default;

void AllianceSettingHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void AllianceSettingHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "flag")) post("ui_change_alliance_setting_ok", params);
}

void AllianceSettingHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_change_alliance_setting_error", params);
}
