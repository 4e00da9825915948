#pragma once
// The tip that gathering on a gem mine may end badly, shown over the march
// setup; its texts and buttons come with the march setup's windows. GL thread only.

#include "View/Window/AbstractWindowWidget.h"

class GatherGoldTipWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/league_main_07_league_war13_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static GatherGoldTipWindow* create();
    // Loads the layout as the window's root.
    bool init() override;

    engine::Widget* getRootWidget() const { return rootWidget_; }

protected:
    GatherGoldTipWindow() = default;

private:
    engine::Widget* rootWidget_ = nullptr;
};
