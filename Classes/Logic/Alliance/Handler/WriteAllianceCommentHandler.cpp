#include "Logic/Alliance/Handler/WriteAllianceCommentHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

std::shared_ptr<WriteAllianceCommentHandler> WriteAllianceCommentHandler::getInstance() {
    static const std::shared_ptr<WriteAllianceCommentHandler> instance(new WriteAllianceCommentHandler());
    return instance;
}

WriteAllianceCommentHandler::~WriteAllianceCommentHandler() = default;

void WriteAllianceCommentHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void WriteAllianceCommentHandler::onSuccess(const engine::ValueMap& params) {
    if (!readCommentPage(params)) return;
    post(notice::kUiGetAllianceCommentListOk);
    post(notice::kUiWriteAllianceCommentOk);
    queueEvents(notice::kUiWriteAllianceCommentOk, engine::Value(params));
}

void WriteAllianceCommentHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiWriteAllianceCommentError, params);
}
