/*
 * Reads a page of alliance comments and announces it only if the reading worked.
 */
#include "Logic/Alliance/Handler/GetAllianceCommentListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetAllianceCommentListHandler::onSuccess(const engine::ValueMap& params) {
    // On false neither the ok nor the error notice is posted, so a listener hears nothing of this
    // answer.
    if (!readCommentPage(params)) return;
    post(notice::kUiGetAllianceCommentListOk);
}

void GetAllianceCommentListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetAllianceCommentListError, params);
}
