#pragma once
// The layer of march animations on the world map's background. The drawing
// of the marches comes with the world map view; until then it keeps which of
// the player's marches were forced to show.
//
// GL thread only.

#include <set>
#include <string>
#include <unordered_map>

#include "2d/Node.h"
#include "2d/Sprite.h"

class WorldMapAnimationLayer : public engine::Node {
public:
    // Null when init fails.
    static WorldMapAnimationLayer* create();

    // Shows the player's march of that queue id at once; nothing when the
    // player has no such march.
    void forceShowMyAnimation(int queueId);
    bool isForcedShown(int queueId) const { return forced_.count(queueId) != 0; }

    // The march sprites by animation sprite id: tag the relation to the
    // player, data index the queue id, name the global id.
    std::unordered_map<std::string, engine::Sprite*>& getMarchSprites() { return marchSprites; }

protected:
    WorldMapAnimationLayer() = default;

private:
    std::set<int> forced_;
    std::unordered_map<std::string, engine::Sprite*> marchSprites;
};
