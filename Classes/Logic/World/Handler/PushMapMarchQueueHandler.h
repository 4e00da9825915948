#pragma once
// The push of other players' marches on the map ("pmmq"), on the network
// thread: they are stored and "ui_world_map_march_queue_updated" is queued
// without payload. Errors are left to the base. Registered under "pmmq".
// The world store guards itself (its locks); the notice goes by the UI queue.

#include "Logic/AnswerHandler.h"
#include "Logic/AsyncResponseHandler.h"
#include "base/Value.h"

class PushMapMarchQueueHandler : public AnswerHandler<PushMapMarchQueueHandler, AsyncResponseHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushMapMarchQueueHandler, AsyncResponseHandler>;
    PushMapMarchQueueHandler() = default;
};
