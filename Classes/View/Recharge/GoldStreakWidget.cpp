/*
 * Shows the total or the weekly purchase score as a row, with text and percent helpers that the
 * detail window uses too. updateGoldStreak() stores the record and picks the matching panel; the
 * other update methods read the stored record, so it has to be set first. Frame updates renew only
 * the weekly countdown, and a tap on "Button_more" hands the record to onMoreClicked.
 */
#include "View/Recharge/GoldStreakWidget.h"

#include <new>
#include <string>

#include "Constants/ui/feature_display.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "base/RefCounted.h"
#include "ui/LoadingBar.h"

namespace gold_streak {

float percent(bool weekly) {
    const int max = getPurchaseScoreMax(weekly);
    // Also keeps the division below away from zero.
    if (max <= 0) return 0;
    const float value = static_cast<float>(getPurchaseScore(weekly)) / static_cast<float>(max) * 100.0f;
    // Held to 0 to 100: 150 of 600 gives 25, 700 of 600 gives 100 and a negative score gives 0.
    return value < 0 ? 0 : (value > 100 ? 100 : value);
}

std::string weekTimeText() {
    RechargeDataManager* data = RechargeDataManager::getInstance();
    const std::shared_ptr<PurchaseScore> score = data != nullptr ? data->getPurchaseScore() : nullptr;
    if (score == nullptr) return "";
    return game::ui::getText("202301") + getTimestampDeviationString(score->getWeekEndTime(), true);
}

std::string diffText(bool weekly) {
    return ui_get_string_with_arg_1("202307", toThousandSeparatorString(getPurchaseScoreDiffGold(weekly)));
}

std::string levelText(bool weekly) {
    return ui_get_string_with_arg_1("202308", std::to_string(getPurchaseScoreLevel(weekly)));
}

}  // namespace gold_streak

GoldStreakWidget* GoldStreakWidget::create() { return engine::initAutoreleased(new (std::nothrow) GoldStreakWidget()); }

bool GoldStreakWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    game::ui::setText(rootWidget_, "Label_more", "B100221");
    scheduleUpdate();
    return true;
}

void GoldStreakWidget::update(float /*seconds*/) {
    // Runs on the first frame and then every tenth, as the counter is raised after the test.
    if (frameCounter_++ % 10 == 0) updateTime();
}

void GoldStreakWidget::updateGoldStreak(const RechargeContainerItemWidget::ItemInfo& info) {
    // A record of another kind leaves the row and its stored record as they were.
    if (info.type != RechargeContainerItemWidget::ItemType::GoldStreak) return;
    // Stored before the calls below: updateScore() and updateWeekScore() return early if the
    // stored flag is not theirs, and the bar reads it as well.
    itemInfo_ = info;
    if (info.isWeekly) updateWeekScore();
    else updateScore();
    game::ui::setVisible(rootWidget_, "Image_icon1", !info.isWeekly);
    game::ui::setVisible(rootWidget_, "Image_icon2", info.isWeekly);
    game::ui::setRawText(rootWidget_, "Label_lv", gold_streak::levelText(info.isWeekly));
}

void GoldStreakWidget::updateScore() {
    if (itemInfo_.isWeekly) return;
    game::ui::hide(rootWidget_, "Panel_font1");
    game::ui::show(rootWidget_, "Panel_font2");
    // The labels are looked up inside the panel, not from the root, because both panels use the
    // names "Label_top" and "Label_text".
    engine::Widget* panel = ui_get_child_widget(rootWidget_, "Panel_font2");
    game::ui::setText(panel, "Label_top", "202306");
    game::ui::setRawText(panel, "Label_text", gold_streak::diffText(false));
    updateProgress();
}

void GoldStreakWidget::updateWeekScore() {
    if (!itemInfo_.isWeekly) return;
    game::ui::show(rootWidget_, "Panel_font1");
    game::ui::hide(rootWidget_, "Panel_font2");
    engine::Widget* panel = ui_get_child_widget(rootWidget_, "Panel_font1");
    game::ui::setText(panel, "Label_top", "202310");
    game::ui::setRawText(panel, "Label_text", gold_streak::diffText(true));
    // Written at once, so that a new record does not wait for the next tenth frame.
    updateTime();
    updateProgress();
}

void GoldStreakWidget::updateTime() {
    // The total has no countdown, so the frame updates do nothing for it.
    if (!itemInfo_.isWeekly) return;
    game::ui::setRawText(ui_get_child_widget(rootWidget_, "Panel_font1"), "Label_time", gold_streak::weekTimeText());
}

void GoldStreakWidget::updateProgress() {
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(rootWidget_, "ProgressBar_1")) {
        bar->setPercent(gold_streak::percent(itemInfo_.isWeekly));
    }
}

bool GoldStreakWidget::onClick(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, "Button_more", touch)) return false;
    // The copy keeps the function alive if the handler assigns a new onMoreClicked while it runs.
    auto more = onMoreClicked;
    more(itemInfo_);
    return true;
}
