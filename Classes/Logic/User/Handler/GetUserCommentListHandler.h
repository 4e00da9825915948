#pragma once
// The answer to "gucl": with "target_uid" the page's "list" joins the wall
// of that player (made on its first page), then "ui_get_user_comment_list_ok"
// is posted with the answer.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetUserCommentListHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetUserCommentListHandler> getInstance();

    GetUserCommentListHandler(const GetUserCommentListHandler&) = delete;
    GetUserCommentListHandler& operator=(const GetUserCommentListHandler&) = delete;
    virtual ~GetUserCommentListHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetUserCommentListHandler() = default;
};
