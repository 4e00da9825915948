#pragma once
// The detail window of one purchase score, shown by the popup host, which
// closes it on "Button_close": the level, what is missing to the next one,
// the bar, what the score is, and for the weekly score its countdown
// ("Label_time", every tenth frame). GL thread only.

#include <cstdint>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class GoldStreakWindowWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/recharge_new09_1";

    static GoldStreakWindowWidget* create();
    bool init() override;
    void update(float seconds) override;

    void updateGoldStreak(bool weekly);
    void updateTime();
    void updateProgress();
    bool canBeClosed(engine::Touch* touch);
    bool isWeekly() const { return weekly_; }

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    int64_t frameCounter_ = 0;
    bool weekly_ = false;
};
