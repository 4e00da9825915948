#pragma once
// Map data the server sends on its own ("enl"), on the network thread: its
// tiles and other players' marches are stored and "world_map_data_update"
// is queued with the whole answer. Errors are left to the base. Registered
// under "enl".
// The world store guards itself (its locks); the notice goes by the UI queue.

#include "Logic/AnswerHandler.h"
#include "Logic/AsyncResponseHandler.h"
#include "base/Value.h"

class MapDataHandler : public AnswerHandler<MapDataHandler, AsyncResponseHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<MapDataHandler, AsyncResponseHandler>;
    MapDataHandler() = default;
};
