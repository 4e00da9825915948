#pragma once
// The answer to a search of players by nickname ("esubn"): with "list" the
// players replace the stored player search results and
// "ui_search_user_by_nickname_ok" is posted bare; without, nothing. A refusal
// posts "ui_search_user_by_nickname_error" with the answer, so a search that
// waits on it ends. GL thread (the base schedules onSuccess and onError there).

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

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~SearchUserByNickNameHandler();

private:
    SearchUserByNickNameHandler() = default;
};
