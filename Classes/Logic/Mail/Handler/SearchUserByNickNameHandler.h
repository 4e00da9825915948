#pragma once
// The answer to every player search by name ("esubn"): with "list" the found
// players replace the stored player search results and
// "ui_search_user_by_nickname_ok" is posted bare. A refusal, or an answer
// without "list", posts "ui_search_user_by_nickname_error" with the answer,
// so that a screen waiting on the search stops waiting. GL thread (the base
// schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SearchUserByNickNameHandler : public AnswerHandler<SearchUserByNickNameHandler> {
public:
    static constexpr const char* kOk = "ui_search_user_by_nickname_ok";
    static constexpr const char* kError = "ui_search_user_by_nickname_error";

    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SearchUserByNickNameHandler>;
    SearchUserByNickNameHandler() = default;
};
