#pragma once
// What the hospital screen asks of its per-kind count chooser: make one, fill
// it with a wounded kind and the plan it writes into, refresh it, hand it a
// tap (false when the tap fell outside its panel). An empty member uses the
// game's chooser, HealingSelectLayer; a test may put its own. The chooser is a node the screen
// adds as its child; the plan outlives it (the screen owns both). GL thread.

#include <functional>
#include <memory>

#include "View/Building/Hospital/HealingPlan.h"

class BarrackData;
namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace hospital_chooser {

struct Chooser {
    // A new chooser in the release pool; null when none can be made.
    std::function<engine::Node*()> create;
    std::function<void(engine::Node*, std::shared_ptr<BarrackData>, healing_plan::Plan&)> fill;
    std::function<void(engine::Node*)> refresh;
    std::function<bool(engine::Node*, engine::Touch*)> click;
};
void setChooser(Chooser chooser);

engine::Node* create();
void fill(engine::Node* chooser, std::shared_ptr<BarrackData> kind, healing_plan::Plan& plan);
void refresh(engine::Node* chooser);
bool click(engine::Node* chooser, engine::Touch* touch);

}  // namespace hospital_chooser
