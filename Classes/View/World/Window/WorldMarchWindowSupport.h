#pragma once
// What the two march popups share: the owner line, the map they follow the
// march on, the clock they count down by and the closing of the popups once
// the march is over. GL thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine
class MarchQueue;
class WorldMapBackgroundLayer;

namespace world_march_window {

// How often (in frames) the remaining time is written.
inline constexpr int kRefreshFrames = 5;

// "(" + alliance short name + ")" + nickname, or the nickname alone; both
// are the players' own text.
std::string ownerLine(const MarchQueue& march);
// The main scene's world map background layer, or null.
WorldMapBackgroundLayer* backgroundLayer();
// The march's soldier sprite on the map, or null.
engine::Node* marchSoldier(const std::string& globalId);
// The target's server id, x and y as text arguments.
std::vector<std::string> target(const MarchQueue& march);
// The server clock in ms (GameUser::correctedNow).
int64_t now();
// The remaining time to the end stamp, "00:00:00" once past.
std::string remainingTime(const MarchQueue& march);
// Centres the map on the soldier without animation; nothing without either.
void follow(const std::string& globalId);
// Stops the popup's frames and actions and closes every popup of the world
// window layer (this one among them).
void closeAll(engine::Node* window);

}  // namespace world_march_window
