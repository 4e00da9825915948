#pragma once
// What stands on the tiles of the world map: cities, camps, resource fields
// and monsters with their name plates, badges, flags and shields. Elements
// are pooled and keyed by tile id; the visible tiles are redrawn nearest
// first under a per-frame budget.
//
// GL thread only.

#include "2d/Layer.h"
#include "Data/World/WorldPoint.h"

namespace engine {
class Node;
}  // namespace engine
class WorldMapBackgroundLayer;

class WorldMapDataAreaLayer : public engine::Layer {
public:
    // Null when init fails.
    static WorldMapDataAreaLayer* create();

    void setDataSpriteBatchNode(engine::Node* node) { dataSpriteBatchNode = node; }
    void setDownloadSpriteBatchNode(engine::Node* node) { downloadSpriteBatchNode = node; }
    void setShieldSpriteBatchNode(engine::Node* node) { shieldSpriteBatchNode = node; }
    void setHigherSpriteBatchNode(engine::Node* node) { higherSpriteBatchNode = node; }
    void setLabelBatchNode(engine::Node* node) { labelBatchNode = node; }
    void setMonsterBatchNode(engine::Node* node) { monsterBatchNode = node; }
    void setMonsterWidgetBatchNode(engine::Node* node) { monsterWidgetBatchNode = node; }
    void setMonsterNameLabelBatchNode(engine::Node* node) { monsterNameLabelBatchNode = node; }
    void setBackgroundLayer(WorldMapBackgroundLayer* layer) { backgroundLayer = layer; }

    // True when the centre is at least one all-server tile from the last one
    // and the work was re-planned.
    bool screenCenterMoveTo(const WorldPoint& tile);
    // Work is pending.
    bool hasUpdateTask() const;
    // True when one step of the pending work ran this frame.
    bool updateTask();

protected:
    WorldMapDataAreaLayer() = default;

private:
    engine::Node* dataSpriteBatchNode = nullptr;
    engine::Node* downloadSpriteBatchNode = nullptr;
    engine::Node* shieldSpriteBatchNode = nullptr;
    engine::Node* higherSpriteBatchNode = nullptr;
    engine::Node* labelBatchNode = nullptr;
    engine::Node* monsterBatchNode = nullptr;
    engine::Node* monsterWidgetBatchNode = nullptr;
    engine::Node* monsterNameLabelBatchNode = nullptr;
    WorldMapBackgroundLayer* backgroundLayer = nullptr;
};
