#pragma once
// Helpers of the world road tests: the first node of a kind in a scene
// graph, an alliance war of alliance a1 as the war list gives it, and what a
// scout of a city sends.

#include <memory>

#include "2d/Node.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/World/TileData.h"
#include "base/Value.h"

namespace road {

// The first node of the kind below the node, depth first; null for none.
template <typename Kind>
Kind* descendantOf(engine::Node* node) {
    if (node == nullptr) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<Kind*>(child)) return found;
        if (Kind* deeper = descendantOf<Kind>(child)) return deeper;
    }
    return nullptr;
}

// A war of alliance a1 on both sides from (30, 40) of kingdom 1 to the end
// point, of that kind, with room for 1,000 troops on each side.
inline std::shared_ptr<AllianceWarData> allianceWar(int id, int type, int endX, int endY) {
    auto war = std::make_shared<AllianceWarData>(id);
    war->setType(type);
    war->setStartX(30);
    war->setStartY(40);
    war->setStartServerId(1);
    war->setEndX(endX);
    war->setEndY(endY);
    war->setEndServerId(1);
    war->setAttackerAllianceId("a1");
    war->setDefenderAllianceId("a1");
    war->setAttackerTroopsMax(1000);
    war->setDefenderTroopsMax(1000);
    return war;
}

// The request "s" of a scout of the city at (x, y) of kingdom 1 from the queue.
inline engine::ValueMap scoutOfCity(int queueId, int x, int y) {
    return engine::ValueMap{{"march_type", 6}, {"queueid", queueId}, {"map_id", TileData::generateOldId(x, y)},
                            {"endX", x},       {"endY", y},          {"to_server", 1}};
}

}  // namespace road
