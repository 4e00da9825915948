#pragma once
// The answer to "gsl", the kingdom list: each entry of its "list" is stored
// (or re-read) in the world store, then "ui_get_server_list_ok" is posted
// with the answer, also when nothing was kept. Registered under "egsl".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetServerListHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetServerListHandler> getInstance();

    GetServerListHandler(const GetServerListHandler&) = delete;
    GetServerListHandler& operator=(const GetServerListHandler&) = delete;
    virtual ~GetServerListHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetServerListHandler() = default;
};
