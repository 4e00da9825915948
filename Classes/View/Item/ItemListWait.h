#pragma once
// What the item screens that wait for the player's item list share: the list's
// two notices, and a wait that a refusal ends too and whose end lifts the
// screen's dimming. GL thread only.

#include <functional>

#include "View/RequestWait.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
}  // namespace engine

namespace item_list_wait {

// The item list's answer and push, each calling onList, observed for the target.
void observeItemList(const void* target, const std::function<void(const engine::Notice&)>& onList);

// The wait ends on the refusals as well; its end hides the dimming the slot
// holds then (none: nothing to hide).
void endWithDimming(RequestWait& wait, engine::ColorLayer* const& dimming);

}  // namespace item_list_wait
