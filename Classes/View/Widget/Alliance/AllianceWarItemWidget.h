#pragma once
// One row of the alliance war list: a war (who attacks whom, the troops
// gathered on the listed side, the war's status and a countdown bar to its
// end), or the closing row that fills the rest of the view, says when there
// are no wars and may offer the war hall's details. The table reuses a row
// for either: the layout not needed is given back, the needed one loaded
// once and kept until the row leaves the screen. GL thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "Data/Alliance/AllianceWarData.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
}

class AllianceWarItemWidget : public UIWidget {
public:
    // The war id of the closing row.
    static constexpr int32_t MORE_INFO_ID = 2147483647;
    static constexpr float kWarRowHeight = 145;
    static constexpr const char* kWarLayout = "new/league_main_07_league_war02_1";
    static constexpr const char* kClosingLayout = "new/league_main_07_league_war05_1";
    // Widget names of the two layouts.
    struct Names {
        static constexpr const char* kAttacker = "Label_11";       // war row: who attacks
        static constexpr const char* kTarget = "Label_12";         // war row: the target
        static constexpr const char* kTroops = "Label_10";         // war row: troops of the listed side
        static constexpr const char* kStatus = "Label_13";         // war row: gathering or marched
        static constexpr const char* kProgress = "ProgressBar_6";  // war row: time passed
        static constexpr const char* kTimeLeft = "Label_14";       // war row: time left
        static constexpr const char* kNoWars = "Label_4";          // closing row: the no-wars text
        static constexpr const char* kMoreInfo = "Button_2";       // closing row: the war hall button
    };

    // "(" + short name + ")" + name, or the name alone without a short name.
    static std::string sideName(const std::string& shortName, const std::string& name);
    // The part of [start, end] passed at now, in percent (integer arithmetic,
    // quotient truncated); 0 when the span is empty.
    static float percentPassed(int64_t start, int64_t end, int64_t now);

    static AllianceWarItemWidget* create();
    // For create() only.
    AllianceWarItemWidget() = default;
    ~AllianceWarItemWidget() override;
    bool init() override;
    void onExit() override;

    // 145 for a war; the closing row fills what the wars leave of the view,
    // at least 75.
    static float getHeight(int32_t index, int32_t warId);

    void updateWarItem(int32_t index, int32_t warId, WarTag tag, bool showMoreInfo);
    // The countdown bar and time left of a loaded war row whose war is held.
    void updateWarProgress();
    // A war row hit calls onWarItemClicked; the closing row's button
    // onMoreInfoClicked; true when either ran.
    bool onClick(engine::Touch* touch);

    int32_t getWarId() const { return warId; }
    int32_t getIndex() const { return index; }
    engine::Widget* getWarRow() const { return warRow; }
    engine::Widget* getClosingRow() const { return closingRow; }

    std::function<void(int32_t)> onWarItemClicked = [](int32_t) {};
    std::function<void()> onMoreInfoClicked = [] {};

protected:
    engine::Widget* warRow = nullptr;
    engine::Widget* closingRow = nullptr;
    int32_t index = 2147483647;
    int32_t warId = 2147483647;
    WarTag warTag = WAR_TAG_ATTACK;
};
