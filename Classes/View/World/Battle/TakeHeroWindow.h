#pragma once
// The question whether the lord goes with the march, shown over the march
// setup; its texts and buttons come with the march setup's windows. GL thread only.

#include "View/Window/AbstractWindowWidget.h"

class TakeHeroWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/league_main_Popup_window_10_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static TakeHeroWindow* create();
    // Loads the layout as the window's root.
    bool init() override;

    engine::Widget* getRootWidget() const { return rootWidget_; }

protected:
    TakeHeroWindow() = default;

private:
    engine::Widget* rootWidget_ = nullptr;
};
