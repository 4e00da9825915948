#pragma once
// The answer to "nlbp", on the network thread: its tiles and other
// players' marches are stored and "world_map_tiles_update" is queued with
// the whole answer. Errors are left to the base. Registered under "enlbp".
// The world store guards itself (its locks); the notice goes by the UI queue.

#include <memory>

#include "Logic/AsyncResponseHandler.h"
#include "base/Value.h"

class MapTilesHandler : public AsyncResponseHandler {
public:
    static std::shared_ptr<MapTilesHandler> getInstance();

    MapTilesHandler(const MapTilesHandler&) = delete;
    MapTilesHandler& operator=(const MapTilesHandler&) = delete;
    virtual ~MapTilesHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    MapTilesHandler() = default;
};
