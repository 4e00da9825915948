#pragma once
// The answer to every player search by name ("esubn"): with "list" the found
// players replace the stored player search results and
// "ui_search_user_by_nickname_ok" is posted bare. A refusal, or an answer
// without "list", posts "ui_search_user_by_nickname_error" with the answer,
// so that a screen waiting on the search stops waiting. GL thread (the base
// schedules onSuccess and onError there).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SearchUserByNickNameHandler : public ResponseHandler {
public:
    static constexpr const char* kOk = "ui_search_user_by_nickname_ok";
    static constexpr const char* kError = "ui_search_user_by_nickname_error";

    // The one instance, made on the first call.
    static std::shared_ptr<SearchUserByNickNameHandler> getInstance();

    SearchUserByNickNameHandler(const SearchUserByNickNameHandler&) = delete;
    SearchUserByNickNameHandler& operator=(const SearchUserByNickNameHandler&) = delete;
    virtual ~SearchUserByNickNameHandler();

    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    SearchUserByNickNameHandler() = default;
};
