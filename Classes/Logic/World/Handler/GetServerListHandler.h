#pragma once
// The answer to "gsl", the kingdom list: each entry of its "list" is stored
// (or re-read) in the world store, then "ui_get_server_list_ok" is posted
// with the answer, also when nothing was kept. Registered under "egsl".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetServerListHandler : public AnswerHandler<GetServerListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetServerListHandler>;
    GetServerListHandler() = default;
};
