/*
 * Keeps the level from the push and leaves the lines and the loading to the base class. When the
 * sheet is there, doUpdate builds the window and writes the texts of "Panel_2".
 */
#include "View/Recharge/RechargeRewardWindowWidget.h"

#include <new>
#include <string>

#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

RechargeRewardWindowWidget* RechargeRewardWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) RechargeRewardWindowWidget());
}

void RechargeRewardWindowWidget::showRechargeReward(const engine::ValueMap& push) {
    // Stored before readLines, which starts the loading that ends in doUpdate, where the level is
    // shown.
    level_ = try_get_int_value(push, "level", 0);
    readLines(push);
}

void RechargeRewardWindowWidget::doUpdate() {
    // Must come first: it makes the root widget that the rest looks up.
    buildLines();
    engine::Widget* root = getRootWidget();
    if (root == nullptr) return;
    engine::Widget* panel = ui_get_child_widget(root, "Panel_2");
    game::ui::show(root, "Panel_2");
    game::ui::hide(root, "Panel_3");
    game::ui::setText(panel, "Label_text1", "202303");
    game::ui::setText(panel, "Label_text2", "202315", {std::to_string(level_)});
    game::ui::setText(panel, "Label_text3", "202304");
    game::ui::setText(root, "Label_4", "202305");
    game::ui::setButtonText(root, "Button_close", "B100220");
}
