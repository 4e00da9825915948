/*
 * Shows the outcome of a gem purchase. rechargeSuccess only stores the gem count and the lines of
 * the answer; doUpdate later builds the window from them, so the answer has to be read before the
 * first build for its count to appear.
 */
#include <new>

#include "View/Recharge/RechargeSuccessWindowWidget.h"

#include "2d/Label.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/Recharge/RechargeShared.h"
#include "base/RefCounted.h"

RechargeSuccessWindowWidget* RechargeSuccessWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) RechargeSuccessWindowWidget());
}

void RechargeSuccessWindowWidget::rechargeSuccess(const engine::ValueMap& answer) {
    diamond_ = try_get_int_value(answer, "diamond", 0);
    readLines(answer);
}

void RechargeSuccessWindowWidget::doUpdate() {
    // Asked before buildLines, after which the root may exist. Asked later, a first run would look
    // like a repeat and the number label would not be added.
    const bool first = getRootWidget() == nullptr;
    buildLines();
    engine::Widget* root = getRootWidget();
    if (root == nullptr) return;
    engine::Widget* panel = ui_get_child_widget(root, "Panel_3");
    if (first) {
        diamondLabel_ = recharge_shared::addNumberLabel(panel, engine::Vec2(120, 30));
        recharge_shared::setNumber(diamondLabel_, diamond_);
    }
    game::ui::show(root, "Panel_3");
    game::ui::hide(root, "Panel_2");
    game::ui::setText(panel, "Label_text1", "202303");
    game::ui::setText(panel, "Label_text2", "202304");
    game::ui::setText(root, "Label_4", "202305");
    game::ui::setButtonText(root, "Button_close", "B100220");
}
