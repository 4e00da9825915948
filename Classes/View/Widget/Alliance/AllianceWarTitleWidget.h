#pragma once
// The head block of the war detail screen: who leads the war, its target and
// the target's position, the troops gathered against the limit, the kind of
// war, a progress bar with the time left, a goto button and, for a team
// defence, a reinforce button. Taps reach the owner through callbacks that
// carry the war id. GL thread only.

#include <cstdint>
#include <functional>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
}

class AllianceWarTitleWidget : public UIWidget {
public:
    static constexpr const char* kEdgeLayout = "new/league_main_07_league_war04_1";
    static constexpr const char* kMiddleLayout = "new/league_main_07_league_war08_1";
    static constexpr float kAttackMiddleHeight = 195;
    static constexpr float kDefenceMiddleHeight = 250;

    static AllianceWarTitleWidget* create();
    // For create() only.
    AllianceWarTitleWidget() = default;
    ~AllianceWarTitleWidget() override;
    bool init() override;

    void updateWarTitle(int32_t warId);
    void updateWarProgress();
    bool onClick(engine::Touch* touch);
    int32_t getWarId() const { return warId; }
    // Hides the five labels of a top or bottom block.
    void initWidget(engine::Widget* block);

    engine::Widget* getTopBlock() const { return topBlock; }
    engine::Widget* getMiddleBlock() const { return middleBlock; }
    engine::Widget* getBottomBlock() const { return bottomBlock; }

    std::function<void(int32_t)> onGotoButtonClicked = [](int32_t) {};
    std::function<void(int32_t)> onReinforceButtonClicked = [](int32_t) {};

protected:
    engine::Widget* topBlock = nullptr;
    engine::Widget* middleBlock = nullptr;
    engine::Widget* bottomBlock = nullptr;
    int32_t warId = 2147483647;
};
