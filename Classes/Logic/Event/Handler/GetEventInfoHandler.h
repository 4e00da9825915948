#pragma once
// The answer to "gei": the running events ("event_info") and the announced ones
// ("coming_event_info") each replace their set, a missing list (or a value of
// another kind) as an empty one; then "ui_get_event_info_ok".
// Registered under "egei".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetEventInfoHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetEventInfoHandler> getInstance();

    GetEventInfoHandler(const GetEventInfoHandler&) = delete;
    GetEventInfoHandler& operator=(const GetEventInfoHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetEventInfoHandler();

private:
    GetEventInfoHandler() = default;
};
