/*
 * Reads the comment page that comes back after writing a comment, then announces both the list and
 * the write.
 */
#include "Logic/Alliance/Handler/WriteAllianceCommentHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void WriteAllianceCommentHandler::onSuccess(const engine::ValueMap& params) {
    // A page that was not read stops everything below, notices and events alike.
    if (!readCommentPage(params)) return;
    post(notice::kUiGetAllianceCommentListOk);
    post(notice::kUiWriteAllianceCommentOk);
    // The posts above are bare; only the queued events receive the answer.
    queueEvents(notice::kUiWriteAllianceCommentOk, engine::Value(params));
}

void WriteAllianceCommentHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiWriteAllianceCommentError, params);
}
