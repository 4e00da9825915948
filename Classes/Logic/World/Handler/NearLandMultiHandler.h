#pragma once
// The answer to "nlm", on the network thread: its tiles and other players'
// marches are stored and "world_map_data_update" is queued with the whole
// answer. Errors are left to the base. Registered under "enlm".
// The world store guards itself (its locks); the notice goes by the UI queue.

#include "Logic/AnswerHandler.h"
#include "Logic/AsyncResponseHandler.h"
#include "base/Value.h"

class NearLandMultiHandler : public AnswerHandler<NearLandMultiHandler, AsyncResponseHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<NearLandMultiHandler, AsyncResponseHandler>;
    NearLandMultiHandler() = default;
};
