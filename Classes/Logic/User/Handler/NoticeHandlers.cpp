/*
 * Serves two unrelated pushes: one is passed on as a notice, the other sets a switch in the log
 * controller, if there is one, and posts nothing.
 */
#include "Logic/User/Handler/NoticeHandlers.h"

#include "Constants/ValueMapUtils.h"
#include "Controller/LogController.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void PushSystemNoticeHandler::onSuccess(const engine::ValueMap& params) {
    building_answer::post(notice::kUiSystemNoticeUpdated, params);
}

void PushLogOpenHandler::onSuccess(const engine::ValueMap& params) {
    if (LogController* log = LogController::getInstance()) {
        log->setOperationLogEnabled(try_get_bool_value(params, "log_open", false));
    }
}
