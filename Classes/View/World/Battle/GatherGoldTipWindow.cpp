/*
 * Builds the two-button gem mine tip and turns a button click into a notification. init loads the
 * layout into rootWidget_, which both click handlers then search. The notification goes through
 * battle_tip::postLater, so its receivers do not run inside the click handler.
 */
#include "View/World/Battle/GatherGoldTipWindow.h"

#include <new>

#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/World/Battle/BattleTipPost.h"
#include "base/RefCounted.h"

GatherGoldTipWindow* GatherGoldTipWindow::create() { return engine::initAutoreleased(new (std::nothrow) GatherGoldTipWindow()); }

GatherGoldTipWindow::~GatherGoldTipWindow() = default;

bool GatherGoldTipWindow::init() {
    // The layout is loaded only after the base init succeeds. Either failure leaves rootWidget_
    // null, so one check covers both.
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    if (rootWidget_ == nullptr) return false;
    game::ui::setMultiLineText(rootWidget_, Names::kText, "301109", false, false);
    game::ui::setButtonText(rootWidget_, Names::kNever, "B100256");
    game::ui::setButtonText(rootWidget_, Names::kContinue, "B100160");
    return true;
}

bool GatherGoldTipWindow::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget_, Names::kNever, touch)) {
        battle_tip::postLater(UI_WORLD_NEVER_SHOW_GATHER_GOLD_TIP);
        return true;
    }
    if (ui_child_button_is_clicked(rootWidget_, Names::kContinue, touch)) {
        battle_tip::postLater(UI_WORLD_CONTINUE_GATHER_GOLD_TIP);
        return true;
    }
    return false;
}

bool GatherGoldTipWindow::onClickAndStay(engine::Touch* touch) { return ui_is_clicked(rootWidget_, touch); }
