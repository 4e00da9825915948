#include "Logic/Alliance/Handler/CheckAllianceShortNameHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

std::shared_ptr<CheckAllianceShortNameHandler> CheckAllianceShortNameHandler::getInstance() {
    static const std::shared_ptr<CheckAllianceShortNameHandler> instance(new CheckAllianceShortNameHandler());
    return instance;
}

CheckAllianceShortNameHandler::~CheckAllianceShortNameHandler() = default;

void CheckAllianceShortNameHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void CheckAllianceShortNameHandler::onSuccess(const engine::ValueMap& params) {
    // A malformed answer is refused: the screen that waits for it stops waiting.
    if (!requireKey(params, "legal", "CheckAllianceShortNameHandler") ||
        !wellFormedMembership(params, "CheckAllianceShortNameHandler")) {
        post("ui_check_alliance_short_name_error", params);
        return;
    }
    post("ui_check_alliance_short_name_ok", params);
}

void CheckAllianceShortNameHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_check_alliance_short_name_error", params);
}
