/*
 * Fills one unit panel through free functions that keep no state of their own between calls: what
 * a later call needs is read back from the widgets. build puts up the backdrop and the panel,
 * fillCard and showCosts write the unit's texts and figures, and showRequirements swaps the count
 * view for the locked one. The locked panel carries the research id from showRequirements to
 * tapShortcuts, and the visibility of the panels decides which shortcuts react to a tap.
 */
#include "View/Building/Barrack/TroopUnitPanel.h"

#include <vector>

#include "2d/GradientLayer.h"
#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/AudioController.h"
#include "Data/Village.h"
#include "View/Building/Barrack/TroopScreenWindows.h"
#include "View/Building/Barrack/TroopUnlock.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace troop_panel {
namespace {

// Icon, label, resource type, stock, training and healing price of one unit;
// in the icons' tap order.
struct Resource {
    const char* icon;
    const char* label;
    // Handed to troop_screen::showResource when the icon is tapped.
    int type;
    // Pointers to members let one loop in showCosts read each resource without a switch; stock is
    // read from the village, both prices from the unit's configuration.
    double (Village::*stock)() const;
    double (ArmConfig::*trainCost)() const;
    double (ArmConfig::*healCost)() const;
};
constexpr Resource kResources[] = {
    {"Image_18", "Label_23", 5, &Village::getStone, &ArmConfig::getStone, &ArmConfig::getHealStone},
    {"Image_19", "Label_24", 1, &Village::getWood, &ArmConfig::getWood, &ArmConfig::getHealWood},
    {"Image_20", "Label_25", 4, &Village::getGold, &ArmConfig::getGold, &ArmConfig::getHealGold},
    {"Image_21", "Label_26", 2, &Village::getIron, &ArmConfig::getIron, &ArmConfig::getHealIron},
    {"Image_22", "Label_27", 3, &Village::getFood, &ArmConfig::getFood, &ArmConfig::getHealFood},
};
// Switched as a group: build shows them and showRequirements hides them, and in this file only
// build shows them again.
constexpr const char* kCountPanels[] = {"Panel_17", "Panel_28", "Panel_39"};

}  // namespace

bool build(engine::Node* layer, const engine::Size& visible, engine::GradientLayer*& backdrop,
           engine::Widget*& root) {
    backdrop = engine::GradientLayer::create(engine::Color4B(0, 0, 0, 255), engine::Color4B(0, 0, 0, 0),
                                             engine::Vec2(0, visible.height));
    if (backdrop != nullptr) {
        backdrop->setContentSize(visible);
        backdrop->setVisible(true);
        layer->addChild(backdrop, 500);
    }
    addWidget(layer, root, kLayout, engine::Vec2(0, 0));
    // The backdrop is on the layer by now, so a false return leaves it there, with the caller's
    // pointer set.
    if (root == nullptr) return false;
    root->setEnabled(true);
    root->setTouchEnabled(true);
    // The chooser's own taps come through the main scene's touch chain: the
    // root must not swallow them on the way.
    root->setSwallowTouches(false);
    for (const char* panel : {"Panel_2", "Panel_5"}) game::ui::show(root, panel);
    for (const char* panel : kCountPanels) game::ui::show(root, panel);
    game::ui::hide(root, "Panel_35");
    return true;
}

bool fillCard(engine::Widget* root, const ArmDesc& desc, const ArmConfig& config, bool upkeep,
              engine::Button*& dismiss) {
    // The title is written before the card is looked up, so a panel without its card returns false
    // with the name already changed and dismiss untouched.
    engine::Widget* title = game::ui::getWidget(root, "Panel_2");
    if (title == nullptr) return false;
    game::ui::setText(title, "Label_4", desc.getName());
    engine::Widget* card = game::ui::getWidget(root, "Panel_5");
    if (card == nullptr) return false;
    game::ui::setImage(card, "Image_16", desc.getIcon());
    dismiss = ui_get_child_button(card, "Button_6");
    game::ui::show(card, "Button_6");
    game::ui::setButtonText(card, "Button_6", "B100178");
    // Both are language keys, not finished text: each is looked up first and then inserted into
    // its line's own sentence. The visibility is set either way, so a card filled again for
    // another unit gets back a line that the previous unit had hidden.
    const std::string strong = desc.getStrongDesc();
    const std::string weak = desc.getWeakDesc();
    if (!strong.empty()) game::ui::setText(card, "Label_7", "140701", std::vector<std::string>{game::ui::getText(strong)});
    game::ui::setVisible(card, "Label_7", !strong.empty());
    if (!weak.empty()) game::ui::setText(card, "Label_9", "140702", std::vector<std::string>{game::ui::getText(weak)});
    game::ui::setVisible(card, "Label_9", !weak.empty());
    if (upkeep) {
        game::ui::setText(card, "Label_11", "140703");
        // Shown as a loss: an upkeep of 3 appears as -3.
        game::ui::setRawText(card, "Label_12", num_to_text<int>(-config.getUpkeep()));
        game::ui::setText(card, "Label_13", "140704", std::vector<std::string>{config.getTypeName()});
    } else {
        for (const char* name : {"Label_11", "Label_12", "Label_13", "Image_15"}) game::ui::hide(card, name);
    }
    return true;
}

void showCosts(engine::Widget* root, const Village& village, const ArmConfig& config, int count, bool healing) {
    engine::Widget* costs = game::ui::getWidget(root, "Panel_17");
    if (costs == nullptr) return;
    for (const Resource& r : kResources) {
        const int stock = static_cast<int>((village.*r.stock)());
        // The price is multiplied before the cut to whole units, so fractions add up over the
        // count: 0.5 for 3 units is 1.5 and shows 1, where cutting first would show 0.
        const int cost = static_cast<int>((config.*(healing ? r.healCost : r.trainCost))() * count);
        game::ui::setRawText(costs, r.label, num_to_text<int>(stock) + "/" + num_to_text<int>(cost));
    }
}

int showRequirements(engine::Widget* root, int unitId, const std::string& buildingKey) {
    for (const char* panel : kCountPanels) game::ui::hide(root, panel);
    game::ui::show(root, "Panel_35");
    engine::Widget* locked = game::ui::getWidget(root, "Panel_35");
    if (locked == nullptr) return 0;
    int requiredLevel = 0;
    int researchId = 0;
    // Both checks run before either result is used, because the text for a missing research also
    // names the building level when that is missing too.
    const bool buildingOk = troop_unlock::isTrainingBuildingOK(unitId, &requiredLevel);
    const bool researchOk = troop_unlock::isTrainingResearchOK(unitId, &researchId);
    // The research goes first since it is the part with a shortcut; a missing building only adds a
    // second line to its text.
    if (!researchOk) {
        ScienceDesc* science = ConfigManager::getInstance()->getScienceDesc(researchId);
        if (science == nullptr) return 0;
        const std::string name = game::ui::getText(science->getName());
        std::string text = game::ui::getText("140706", std::vector<std::string>{name});
        if (!buildingOk) {
            text += "\n" + game::ui::getText(buildingKey, std::vector<std::string>{toThousandSeparatorString(requiredLevel)});
        }
        game::ui::setRawText(locked, "Label_37", text);
        // Shown again: the previous kind may have needed only a building.
        game::ui::show(locked, "Button_38");
        game::ui::setButtonText(locked, "Button_38", "B100177");
        // Has to be stored whenever the shortcut is shown, as tapShortcuts opens the research from
        // this value and knows no unit.
        locked->setDataIndex(researchId);
        return researchId;
    }
    // With neither requirement missing, the label and the button stay as they were and 0 is
    // returned, so the call makes sense only for a locked kind.
    if (!buildingOk) {
        game::ui::hide(locked, "Button_38");
        game::ui::setText(locked, "Label_37", buildingKey, std::vector<std::string>{std::to_string(requiredLevel)});
    }
    return 0;
}

bool tapShortcuts(engine::Widget* root, engine::Touch* touch) {
    engine::Widget* locked = game::ui::getWidget(root, "Panel_35");
    // The visibility test matters because a hidden locked panel still holds the research id of the
    // last locked kind.
    if (locked != nullptr && locked->isVisible() && ui_child_button_is_clicked(locked, "Button_38", touch)) {
        playClick();
        troop_screen::showResearch(static_cast<int>(locked->getDataIndex()));
        return true;
    }
    engine::Widget* costs = game::ui::getWidget(root, "Panel_17");
    // showRequirements hides this panel, so in the locked view the resource icons take no taps.
    if (costs == nullptr || !costs->isVisible()) return false;
    for (const Resource& r : kResources) {
        // The first icon hit ends the search, so one touch opens at most one screen.
        if (ui_child_is_clicked(costs, r.icon, touch)) {
            playClick();
            troop_screen::showResource(r.type);
            return true;
        }
    }
    return false;
}

void playClick() {
    // Without an audio controller the click is silent and the tap goes on as usual.
    if (AudioController* audio = AudioController::getInstance()) audio->triggerClientAudioEffect(kClickSound);
}

}  // namespace troop_panel
