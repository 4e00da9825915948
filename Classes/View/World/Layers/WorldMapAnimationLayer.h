#pragma once
// The layer of the world map that shows what moves: marches with their
// labels and footprint trails, fire and smoke over attacked cities, pushed
// battles and city moves. Its sprites live in the nodes the background layer
// hands it; it re-plans for a new screen centre and does its queued work one
// step per frame when the background layer lets it.
//
// GL thread only.

#include <set>
#include <string>
#include <unordered_map>

#include "2d/Layer.h"
#include "Data/World/WorldPoint.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class WorldMapBackgroundLayer;

class WorldMapAnimationLayer : public engine::Layer {
public:
    // Null when init fails.
    static WorldMapAnimationLayer* create();

    void setSpriteBatchNode(engine::Node* node) { spriteBatchNode = node; }
    void setLabelBatchNode(engine::Node* node) { labelBatchNode = node; }
    void setFootprintBatchNode(engine::Node* node) { footprintBatchNode = node; }
    void setBackgroundLayer(WorldMapBackgroundLayer* layer) { backgroundLayer = layer; }

    // True when the centre is at least one all-server tile from the last one
    // and the work was re-planned.
    bool screenCenterMoveTo(const WorldPoint& tile);
    // Work is pending.
    bool hasUpdateTask() const;
    // True when one step of the pending work ran this frame.
    bool updateTask();
    // Animation sprite id -> march sprite, for the map's tap handling.
    std::unordered_map<std::string, engine::Sprite*>& getMarchSprites() { return marchSprites; }

    // Shows the player's march of that queue id at once; nothing when the
    // player has no such march.
    void forceShowMyAnimation(int queueId);
    bool isForcedShown(int queueId) const { return forced_.count(queueId) != 0; }

protected:
    WorldMapAnimationLayer() = default;

private:
    engine::Node* spriteBatchNode = nullptr;
    engine::Node* labelBatchNode = nullptr;
    engine::Node* footprintBatchNode = nullptr;
    WorldMapBackgroundLayer* backgroundLayer = nullptr;
    std::unordered_map<std::string, engine::Sprite*> marchSprites;
    std::set<int> forced_;
};
