#pragma once
// The tip shown over the march setup before gathering on a gem mine: go on,
// or never show it again. It answers by posting on the next frame and holds
// nothing of the march. Opened by WorldController::showGatherGoldTipWindow.
// GL thread only.

#include "View/Window/AbstractWindowWidget.h"

class GatherGoldTipWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/league_main_07_league_war13_1";
    struct Names {
        static constexpr const char* kText = "Label_text";       // the tip (multi-line)
        static constexpr const char* kNever = "Button_left";     // never show it again
        static constexpr const char* kContinue = "Button_right"; // go on
    };

    // Null, with nothing left behind, when init fails (its layout is missing).
    static GatherGoldTipWindow* create();
    ~GatherGoldTipWindow() override;
    bool init() override;
    // Either button: its notification on the next frame, and the window closes.
    bool onClickAndClose(engine::Touch* touch) override;
    // A tap on the window that is not a button keeps it open.
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getRootWidget() const { return rootWidget_; }

protected:
    GatherGoldTipWindow() = default;

private:
    engine::Widget* rootWidget_ = nullptr;
};
