#pragma once
// The answer to "wuc": with "flag", "ui_write_user_comment_ok" with the
// answer; the comment itself comes by the push "pucs". A refusal posts
// "ui_write_user_comment_fail" with the answer.
// GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class WriteUserCommentHandler : public ResponseHandler {
public:
    static std::shared_ptr<WriteUserCommentHandler> getInstance();

    WriteUserCommentHandler(const WriteUserCommentHandler&) = delete;
    WriteUserCommentHandler& operator=(const WriteUserCommentHandler&) = delete;
    virtual ~WriteUserCommentHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    WriteUserCommentHandler() = default;
};
