/*
 * Holds the behaviour that confirmation windows for kingdom titles have in common, as free
 * functions that work on the window's root widget and keep no state. A window fills its look once
 * with fillLayout, asks titleName for the text to put in its message, and hands each tap to
 * closesOn with its own action.
 */
#include "View/World/KingdomCity/KingdomTitleConfirm.h"

#include <memory>

#include "Config/World/KingdomWarTitleDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"

namespace kingdom_title_confirm {

void fillLayout(engine::Widget* root, const std::string& headingKey) {
    game::ui::hide(root, "Button_bookmark");
    game::ui::show(root, "Label_1");
    game::ui::hide(root, "Label_2");
    game::ui::hide(root, "Label_3");
    game::ui::hide(root, "Button_3");
    game::ui::setText(root, "Label_table", headingKey);
    game::ui::setButtonText(root, "Button_1", "B100034");
    game::ui::setButtonText(root, "Button_2", "B100033");
}

bool closesOn(engine::Widget* root, engine::Touch* touch, const std::function<void()>& confirm) {
    if (ui_child_button_is_clicked(root, "Button_close", touch) || ui_child_button_is_clicked(root, "Button_1", touch))
        return true;
    // The two cancelling buttons were tested first, so confirm runs for "Button_2" alone, and
    // before the caller learns that the window closes.
    if (!ui_child_button_is_clicked(root, "Button_2", touch)) return false;
    confirm();
    return true;
}

bool titleName(int32_t titleId, std::string& name) {
    WorldConfigManager* table = WorldConfigManager::getInstance();
    const std::shared_ptr<KingdomWarTitleDesc> desc = table != nullptr ? table->getKingdomWarTitleDesc(titleId) : nullptr;
    // name is left as it was when the title is not found.
    if (!desc) return false;
    name = game::ui::getText(desc->getName());
    return true;
}

}  // namespace kingdom_title_confirm
