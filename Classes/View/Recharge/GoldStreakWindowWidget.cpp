#include "View/Recharge/GoldStreakWindowWidget.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

GoldStreakWindowWidget* GoldStreakWindowWidget::create() {
    return engine::createAutoreleased<GoldStreakWindowWidget>();
}

bool GoldStreakWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

void GoldStreakWindowWidget::updateGoldStreak(bool weekly) {
    weekly_ = weekly;
    game::ui::setVisible(rootWidget_, "Label_time", weekly);
}

bool GoldStreakWindowWidget::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}
