/*
 * Fills one confirm window in either of two modes and reads touches according to the mode set
 * last. Each update method stores the kind and the action, then shows its own panels and hides
 * those of the other mode, so one window can be switched between them. canBeClosed and onClicked
 * later use the stored kind to decide which buttons count. canBeClosed only reports the hit; the
 * closing is left to the caller.
 */
#include "View/Lord/HeroPopupWindowWidget.h"

#include <cmath>
#include <cstdint>
#include <new>
#include <utility>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

HeroPopupWindowWidget* HeroPopupWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) HeroPopupWindowWidget());
}

bool HeroPopupWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

void HeroPopupWindowWidget::updateConfirm(const std::string& titleKey, const std::string& textKey,
                                          std::function<void()> action, const std::string& buttonKey) {
    confirmKind_ = ConfirmKind::Plain;
    // An empty std::function throws when called, so a missing action becomes one that does nothing
    // and onClicked can call it without a test.
    onConfirm = action ? std::move(action) : [] {};
    game::ui::show(rootWidget_, "Button_1");
    game::ui::setButtonText(rootWidget_, "Button_1", buttonKey);
    game::ui::hide(rootWidget_, "Panel_2");
    game::ui::show(rootWidget_, "Panel_3");
    game::ui::hide(rootWidget_, "Panel_4");
    game::ui::hide(rootWidget_, "Panel_5");
    game::ui::setText(rootWidget_, "Label_top", titleKey);
    game::ui::setText(rootWidget_, "Label_30", textKey);
}

void HeroPopupWindowWidget::updateConfirmBounty(double amount, std::function<void()> action) {
    confirmKind_ = ConfirmKind::Bounty;
    onConfirm = action ? std::move(action) : [] {};
    game::ui::hide(rootWidget_, "Button_1");
    game::ui::show(rootWidget_, "Panel_2");
    game::ui::hide(rootWidget_, "Panel_3");
    game::ui::hide(rootWidget_, "Panel_4");
    game::ui::show(rootWidget_, "Panel_5");
    game::ui::setText(rootWidget_, "Label_top", "A200130");
    // A value out of the 64-bit range or not a number shows as 0.
    const double whole = std::trunc(amount);
    // The bound lies just below 2^63, about 9.22e18, because casting a larger double to int64_t is
    // undefined. 1234.9 gives 1234, -0.5 gives 0, and 1e19 or NaN gives 0.
    const int64_t shown = std::isfinite(whole) && std::fabs(whole) < 9.0e18 ? static_cast<int64_t>(whole) : 0;
    game::ui::setRawText(rootWidget_, "Label_51", num_to_english_text(shown));
    game::ui::setText(rootWidget_, "Label_50", "A200131");
    game::ui::show(rootWidget_, "Button_left");
    game::ui::setButtonText(rootWidget_, "Button_left", "B100034");
    game::ui::show(rootWidget_, "Button_right");
    game::ui::setButtonText(rootWidget_, "Button_right", "B100033");
}

bool HeroPopupWindowWidget::canBeClosed(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget_, "Button_close", touch)) return true;
    return confirmKind_ == ConfirmKind::Bounty && ui_child_button_is_clicked(rootWidget_, "Button_left", touch);
}

bool HeroPopupWindowWidget::onClicked(engine::Touch* touch) {
    // One button confirms per mode; a touch elsewhere, even on the other mode's button, answers
    // false and runs nothing.
    const char* confirm = nullptr;
    if (confirmKind_ == ConfirmKind::Plain) confirm = "Button_1";
    if (confirmKind_ == ConfirmKind::Bounty) confirm = "Button_right";
    if (confirm == nullptr || !ui_child_button_is_clicked(rootWidget_, confirm, touch)) return false;
    // The host's action may close the popup: keep a copy while it runs.
    std::function<void()> action = onConfirm;
    // No member is read after this call, since the window may be gone by then.
    action();
    return true;
}
