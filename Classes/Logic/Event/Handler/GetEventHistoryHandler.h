#pragma once
// The answer to "geh": with "list" and "type" the history of that kind
// replaces every stored history; then "ui_get_event_history_ok". Without
// either (or with a "list" that is no list) nothing happens.
// Registered under "egeh".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetEventHistoryHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetEventHistoryHandler> getInstance();

    GetEventHistoryHandler(const GetEventHistoryHandler&) = delete;
    GetEventHistoryHandler& operator=(const GetEventHistoryHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetEventHistoryHandler();

private:
    GetEventHistoryHandler() = default;
};
