#pragma once
// The purchase-score row of the shop list: the total or, inside its weekly
// window, the weekly score with its level, what is missing to the next
// level, the bar and the weekly countdown (every tenth frame).
// "Button_more" opens the score's window. GL thread only.

#include <cstdint>
#include <functional>

#include "View/Recharge/RechargeContainerItemWidget.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class GoldStreakWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/recharge_new08_1";

    static GoldStreakWidget* create();
    bool init() override;
    void update(float seconds) override;

    // Only records of the purchase-score kind.
    void updateGoldStreak(const RechargeContainerItemWidget::ItemInfo& info);
    void updateScore();
    void updateWeekScore();
    void updateTime();
    void updateProgress();
    bool onClick(engine::Touch* touch);

    std::function<void(const RechargeContainerItemWidget::ItemInfo&)> onMoreClicked =
        [](const RechargeContainerItemWidget::ItemInfo&) {};

    engine::Widget* getRootWidget() const { return rootWidget_; }
    const RechargeContainerItemWidget::ItemInfo& getItemInfo() const { return itemInfo_; }

protected:
    GoldStreakWidget() = default;

private:
    engine::Widget* rootWidget_ = nullptr;
    RechargeContainerItemWidget::ItemInfo itemInfo_;
    int64_t frameCounter_ = 0;
};

namespace gold_streak {
// The bar's percent of the score for the flag: 0 while its maximum is not
// above 0, never above 100.
float percent(bool weekly);
// "202301" followed by the time left to the week's end; "" without a record.
std::string weekTimeText();
// "202307" with what is missing to the next level, with separators.
std::string diffText(bool weekly);
// "202308" with the level.
std::string levelText(bool weekly);
}  // namespace gold_streak
