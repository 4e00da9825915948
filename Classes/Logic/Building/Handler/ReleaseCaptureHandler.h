#pragma once
// A released captured hero ("erca"): removes it from the prison, posts
// "building_ui_capture_released" with the answer and queues the info and
// sound events carrying the answer. An answer without "capture_id" is ignored.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class ReleaseCaptureHandler : public AnswerHandler<ReleaseCaptureHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<ReleaseCaptureHandler>;
    ReleaseCaptureHandler() = default;
};
