#pragma once
// The answer to a page of the alliance's comments ("egacl"): with "list" the page is read and
// "ui_get_alliance_comment_list_ok" posted bare; without, nothing. A refusal posts
// "ui_get_alliance_comment_list_error" with the answer. GL thread (the base schedules onSuccess and onError
// there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceCommentListHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetAllianceCommentListHandler> getInstance();

    GetAllianceCommentListHandler(const GetAllianceCommentListHandler&) = delete;
    GetAllianceCommentListHandler& operator=(const GetAllianceCommentListHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceCommentListHandler();

private:
    GetAllianceCommentListHandler() = default;
};
