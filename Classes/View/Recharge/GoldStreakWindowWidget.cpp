/*
 * Fills the detail window of one purchase score using the gold_streak helpers, so its figures are
 * worked out just as in the shop row. updateGoldStreak() sets the kind, which the countdown and
 * the bar then follow.
 */
#include <new>

#include "View/Recharge/GoldStreakWindowWidget.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Recharge/GoldStreakWidget.h"
#include "base/RefCounted.h"
#include "ui/LoadingBar.h"

GoldStreakWindowWidget* GoldStreakWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) GoldStreakWindowWidget());
}

bool GoldStreakWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    // Frames that come before updateGoldStreak() write no countdown, since weekly_ starts as
    // false.
    scheduleUpdate();
    return true;
}

void GoldStreakWindowWidget::update(float /*seconds*/) {
    if (frameCounter_++ % 10 == 0) updateTime();
}

void GoldStreakWindowWidget::updateGoldStreak(bool weekly) {
    // Set first, because updateTime() and updateProgress() take the kind from this field, not from
    // an argument.
    weekly_ = weekly;
    game::ui::setVisible(rootWidget_, "Label_time", weekly);
    game::ui::setText(rootWidget_, "Label_top", "202306");
    game::ui::setRawText(rootWidget_, "Label_text1", gold_streak::levelText(weekly));
    game::ui::setRawText(rootWidget_, "Label_text2", gold_streak::diffText(weekly));
    game::ui::setText(rootWidget_, "Label_text3", weekly ? "202311" : "202309");
    // The frame counter keeps running across calls, so without this the label could show old text
    // for several frames.
    updateTime();
    updateProgress();
}

void GoldStreakWindowWidget::updateTime() {
    if (!weekly_) return;
    game::ui::setRawText(rootWidget_, "Label_time", gold_streak::weekTimeText());
}

void GoldStreakWindowWidget::updateProgress() {
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(rootWidget_, "ProgressBar_2")) {
        bar->setPercent(gold_streak::percent(weekly_));
    }
}

bool GoldStreakWindowWidget::canBeClosed(engine::Touch* touch) {
    // Only answers whether the close button was hit; the closing itself is left to the caller.
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}
