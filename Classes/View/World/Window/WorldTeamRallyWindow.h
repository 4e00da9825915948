#pragma once
// The choice of a rally's waiting time, one of five options; the options and
// the answer to the march setup come with the rally popups. GL thread only.

#include <vector>

#include "View/World/Window/NewWorldWindow.h"

class WorldTeamRallyWindow : public NewWorldWindow {
public:
    static constexpr const char* kLayout = "new/world_map_24_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldTeamRallyWindow* create();
    // Loads the layout as the window's root.
    bool init() override;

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
    std::vector<TeamRallyCheckBox> rallyTimeCheckBoxes_;
    int selectedRallyTime_ = 1;
};
