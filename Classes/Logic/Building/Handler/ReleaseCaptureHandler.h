#pragma once
// A released captured hero ("erca"): removes it from the prison, posts
// "building_ui_capture_released" with the answer and queues the info and
// sound events carrying the answer. An answer without "capture_id" is ignored.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ReleaseCaptureHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<ReleaseCaptureHandler> getInstance();

    ReleaseCaptureHandler(const ReleaseCaptureHandler&) = delete;
    ReleaseCaptureHandler& operator=(const ReleaseCaptureHandler&) = delete;
    virtual ~ReleaseCaptureHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    ReleaseCaptureHandler() = default;
};
