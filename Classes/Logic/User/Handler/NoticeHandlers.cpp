#include "Logic/User/Handler/NoticeHandlers.h"

#include "Constants/ValueMapUtils.h"
#include "Controller/LogController.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

void PushSystemNoticeHandler::onSuccess(const engine::ValueMap& params) {
    building_answer::post("ui_system_notice_updated", params);
}

void PushLogOpenHandler::onSuccess(const engine::ValueMap& params) {
    if (LogController* log = LogController::getInstance()) {
        log->setOperationLogEnabled(try_get_bool_value(params, "log_open", false));
    }
}
