#include "Logic/Alliance/Handler/WriteAllianceCommentHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

namespace {
std::shared_ptr<WriteAllianceCommentHandler> g_instance;
}  // namespace

std::shared_ptr<WriteAllianceCommentHandler> WriteAllianceCommentHandler::getInstance() {
    if (g_instance == nullptr)
        g_instance = std::shared_ptr<WriteAllianceCommentHandler>(new WriteAllianceCommentHandler());
    return g_instance;
}

WriteAllianceCommentHandler::~WriteAllianceCommentHandler() = default;

void WriteAllianceCommentHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void WriteAllianceCommentHandler::onSuccess(const engine::ValueMap& params) {
    if (!readCommentPage(params)) return;
    post("ui_get_alliance_comment_list_ok");
    post("ui_write_alliance_comment_ok");
    queueEvents("ui_write_alliance_comment_ok", engine::Value(params));
}

void WriteAllianceCommentHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_write_alliance_comment_error", params);
}
