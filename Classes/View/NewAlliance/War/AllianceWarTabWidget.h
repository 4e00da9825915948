#pragma once
// The two-tab bar of the alliance war screens: attack and defence, each with
// its title and a badge holding the alliance's war count of that side. A tap
// on a tab highlights it and then calls onTabClicked with its tag. The layout
// "new/league_main_07_league_war01_1" holds the names below. Made by
// create() (null when init fails); its parent owns it. GL thread only.

#include <functional>

#include "Data/Alliance/AllianceWarData.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
}

class AllianceWarTabWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/league_main_07_league_war01_1";
    // Widget names of the layout.
    struct Names {
        static constexpr const char* kAttackTitle = "Label_14";     // title of the attack tab
        static constexpr const char* kDefenceTitle = "Label_16";    // title of the defence tab
        static constexpr const char* kAttackTab = "Panel_10";       // the attack tab
        static constexpr const char* kDefenceTab = "Panel_11";      // the defence tab
        static constexpr const char* kChosenLook = "Image_5";       // in each tab: the look when chosen
        static constexpr const char* kOtherLook = "Image_6";        // in each tab: the look when not
        static constexpr const char* kAttackBadge = "Image_13";     // badge of the attack tab
        static constexpr const char* kAttackCount = "Label_15";     // its count
        static constexpr const char* kDefenceBadge = "Image_15";    // badge of the defence tab
        static constexpr const char* kDefenceCount = "Label_17";    // its count
    };

    static AllianceWarTabWidget* create();
    ~AllianceWarTabWidget() override;
    bool init() override;

    // A tab hit: it is shown chosen, onTabClicked runs with its tag, true.
    bool onClick(engine::Touch* touch);
    // Highlights the tag's tab; the other one shows its plain look.
    void showTab(WarTag tag);
    // The attack and defence counts of the player's state in the badges, each
    // badge shown only above 0.
    void updateTab();
    bool isAttackTabClicked(engine::Touch* touch);
    bool isDefenseTabClicked(engine::Touch* touch);

    std::function<void(WarTag)> onTabClicked = [](WarTag) {};

    engine::Widget* getRoot() const { return root; }

    // For create() only.
    AllianceWarTabWidget() = default;

protected:
    engine::Widget* root = nullptr;
};
