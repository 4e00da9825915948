#pragma once
// The ring of nine map areas around the screen centre: terrain, the coarse
// background beneath it, kingdom borders and the kingdom city. It re-centres
// when the centre passes into another area, recycling the area layers that
// left, asks the server for the new areas and keeps the areas on screen
// subscribed.
//
// GL thread only.

#include "2d/Layer.h"
#include "Data/World/WorldPoint.h"

namespace engine {
class Node;
}  // namespace engine

class WorldMapCarmackLayer : public engine::Layer {
public:
    // Null when init fails.
    static WorldMapCarmackLayer* create();

    void setBackgroundBatchNode(engine::Node* node) { backgroundBatchNode = node; }
    void setSpriteBatchNode(engine::Node* node) { spriteBatchNode = node; }
    void setDarkBatchNode(engine::Node* node) { darkBatchNode = node; }

    // True when the ring changed.
    bool screenCenterMoveTo(const WorldPoint& tile, bool force);
    // Map data of the ring is being fetched.
    bool isRequesting() const;
    void subscribeMapAreas();

protected:
    WorldMapCarmackLayer() = default;

private:
    engine::Node* backgroundBatchNode = nullptr;
    engine::Node* spriteBatchNode = nullptr;
    engine::Node* darkBatchNode = nullptr;
};
