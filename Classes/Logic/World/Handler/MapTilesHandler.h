#pragma once
// The answer to "nlbp", on the network thread: its tiles and other
// players' marches are stored and "world_map_tiles_update" is queued with
// the whole answer. Errors are left to the base. Registered under "enlbp".
// The world store guards itself (its locks); the notice goes by the UI queue.

#include "Logic/AnswerHandler.h"
#include "Logic/AsyncResponseHandler.h"
#include "base/Value.h"

class MapTilesHandler : public AnswerHandler<MapTilesHandler, AsyncResponseHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<MapTilesHandler, AsyncResponseHandler>;
    MapTilesHandler() = default;
};
