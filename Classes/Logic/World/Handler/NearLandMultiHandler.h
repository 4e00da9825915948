#pragma once
// The answer to "nlm", on the network thread: its tiles and other players'
// marches are stored and "world_map_data_update" is queued with the whole
// answer. Errors are left to the base. Registered under "enlm".
// The world store guards itself (its locks); the notice goes by the UI queue.

#include <memory>

#include "Logic/AsyncResponseHandler.h"
#include "base/Value.h"

class NearLandMultiHandler : public AsyncResponseHandler {
public:
    static std::shared_ptr<NearLandMultiHandler> getInstance();

    NearLandMultiHandler(const NearLandMultiHandler&) = delete;
    NearLandMultiHandler& operator=(const NearLandMultiHandler&) = delete;
    virtual ~NearLandMultiHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    NearLandMultiHandler() = default;
};
