#pragma once
// Small steps shared by the widget helpers: required children, and writes
// made only when they change what the widget shows.
// GL thread only: they touch widgets; no state.

#include <string>

#include "base/Geometry.h"
#include "base/Log.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// A required child: true when present; when missing, logs the soft-assertion
// line of the calling function and gives false.
#define UI_REQUIRE(child) ((child) != nullptr || (ENGINE_ASSERT_LOG(), false))
// The same inside a helper, reported as the named public function.
#define UI_REQUIRE_IN(child, function) \
    ((child) != nullptr || (::engine::Log::assertion(__FILE__, (function), __LINE__), false))

namespace game {
namespace ui {

// prefix + the decimal index ("text_" + 3 -> "text_3").
std::string indexedName(const char* prefix, int index);
// Writes the text only when it differs.
void setTextIfDiffers(engine::Text* text, const std::string& value);
// Moves the node only when the position differs.
void setPositionIfDiffers(engine::Node* node, const engine::Vec2& position);

}  // namespace ui
}  // namespace game
