#pragma once
// Fillers the world tile popups share: the named widgets they rely on, the
// bars and percentages, and the gatherer's name line. A widget the popup
// relies on and its layout lacks is logged with the popup's operation and
// line; the filling goes on. GL thread only.

#include <cstdint>
#include <string>

namespace engine {
class Widget;
}  // namespace engine
class TileData;
class WorldController;
class WorldCrossServerController;

namespace worldpopup {

// The percentage of part in whole, 0 for an empty whole.
double percentOf(double part, double whole);
// "12.34%".
std::string percentText(double percent);

// The named child below parent; null, logged, when the layout lacks it.
engine::Widget* child(engine::Widget* parent, const std::string& name, const char* function, int line);
// The named bar shown at the percentage; logged when missing.
void setBar(engine::Widget* parent, const std::string& name, double percent, const char* function, int line);

// The caption key of a resource tile's kind by its type (4 to 9); null for
// any other type.
const std::string* resourceKindCaption(int tileType);

// The gatherer as the popups show him: "(" alliance ")" name, or the name
// alone without an alliance. Both are the players' own texts.
std::string occupantLine(const TileData& tile);

// Queues the controller's action on the tile id for a later frame.
void queueTileAction(int64_t tileId, void (WorldController::*action)(int64_t));
// The kingdom rule's answer for the tile id; false without the rules.
bool allowed(bool (WorldCrossServerController::*rule)(int64_t) const, int64_t tileId);

}  // namespace worldpopup

#define WORLD_POPUP_CHILD(parent, name) ::worldpopup::child((parent), (name), __func__, __LINE__)
#define WORLD_POPUP_BAR(parent, name, percent) ::worldpopup::setBar((parent), (name), (percent), __func__, __LINE__)
