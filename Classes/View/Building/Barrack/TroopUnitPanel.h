#pragma once
// The parts of the unit panel "new/army_build_new_1_1" that the training and
// the healing choosers share: the backdrop and the panel, the unit's card
// ("Panel_5"), the cost lines per resource against the stock ("Panel_17"),
// the requirements of a locked kind ("Panel_35") and the shortcuts to the
// research and to the resource items. GL thread only; nothing here owns a
// widget.

#include <string>

#include "base/Geometry.h"

namespace engine {
class Button;
class GradientLayer;
class Node;
class Touch;
class Widget;
}  // namespace engine

class ArmConfig;
class ArmDesc;
class Village;

namespace troop_panel {

inline constexpr const char* kLayout = "new/army_build_new_1_1";
inline constexpr int kClickSound = 35074;

// The backdrop (opaque to clear black upwards, the visible size, z 500) and
// the panel at (0, 0) above it, enabled with touches; "Panel_2", "Panel_5",
// "Panel_17", "Panel_28" and "Panel_39" shown, "Panel_35" hidden. False
// without the panel.
bool build(engine::Node* layer, const engine::Size& visible, engine::GradientLayer*& backdrop,
           engine::Widget*& root);

// The name ("Panel_2"), the card's icon, strengths and weaknesses (a line
// without text is hidden) and, with upkeep, its upkeep and class; the card's
// dismiss button titled "B100178" goes to dismiss. False when the panel
// lacks its title or card.
bool fillCard(engine::Widget* root, const ArmDesc& desc, const ArmConfig& config, bool upkeep,
              engine::Button*& dismiss);

// Each resource's line "stock/cost of count units" (both short numbers,
// truncated to whole units), by the training or the healing price.
void showCosts(engine::Widget* root, const Village& village, const ArmConfig& config, int count, bool healing);

// The locked view: the count panels hidden, "Panel_35" shown with what is
// missing ("140706" research, buildingKey the building level). With the
// research missing its shortcut "Button_38" ("B100177") is shown and the
// research id kept as the panel's data index; with only the building missing
// the shortcut is hidden. Returns the research id of the shortcut, 0 when none.
int showRequirements(engine::Widget* root, int unitId, const std::string& buildingKey);

// A tap on the research shortcut or on a resource icon: the click sound and
// the research screen or the resource items (5 stone, 1 wood, 4 gold, 2 iron,
// 3 food). True when it was one of them.
bool tapShortcuts(engine::Widget* root, engine::Touch* touch);

void playClick();

}  // namespace troop_panel
