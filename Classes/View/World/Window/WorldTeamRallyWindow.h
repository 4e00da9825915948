#pragma once
// The choice of a rally's waiting time, one of five options as a radio group
// (option 1 when it opens). "Button_right" posts the choice to the march
// setup as "ui_team_rally_time_selected" {"rally_time"}; "Button_left"
// (cancel) closes the march setup. Both close the window. GL thread only.

#include <vector>

#include "View/World/Window/NewWorldWindow.h"

class WorldTeamRallyWindow : public NewWorldWindow {
public:
    static constexpr const char* kLayout = "new/world_map_24_1";
    static constexpr int kOptions = 5;

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldTeamRallyWindow* create();
    // Loads the layout, captions the options and checks option 1.
    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    // A tap on an option's panel selects it; the window stays.
    bool doOnClickAndStay(engine::Touch* touch) override;

    // One option: its panel, its check mark and its number (1 to 5).
    struct TeamRallyCheckBox {
        engine::Widget* panel = nullptr;
        engine::Widget* check = nullptr;
        int option = 0;
    };
    const std::vector<TeamRallyCheckBox>& getRallyTimeCheckBoxes() const { return rallyTimeCheckBoxes_; }
    int getSelectedRallyTime() const { return selectedRallyTime_; }

protected:
    WorldTeamRallyWindow() = default;

private:
    void showSelection();

    std::vector<TeamRallyCheckBox> rallyTimeCheckBoxes_;
    int selectedRallyTime_ = 1;
};
