#pragma once
// The question shown when a march is deployed without the hero though he
// could go: send without him, or take him (then deploy again). It answers by
// posting on the next frame and holds nothing of the march. Opened by
// WorldController::showTakeHeroWindow. GL thread only.

#include "View/Window/AbstractWindowWidget.h"

class TakeHeroWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/league_main_Popup_window_10_1";
    struct Names {
        static constexpr const char* kHead = "Image_33";     // the hero head
        static constexpr const char* kTitle = "Label_4";
        static constexpr const char* kText = "Label_30";
        static constexpr const char* kHint = "Label_31";
        static constexpr const char* kWithout = "Button_3";  // send without the hero
        static constexpr const char* kWith = "Button_4";     // take the hero
        static constexpr const char* kClose = "Button_31";   // close, nothing sent
    };

    // Null, with nothing left behind, when init fails (its layout is missing).
    static TakeHeroWindow* create();
    ~TakeHeroWindow() override;
    bool init() override;
    // The close button closes; either answer button posts its notification
    // on the next frame and closes.
    bool onClickAndClose(engine::Touch* touch) override;
    // A tap on the window that is not a button keeps it open.
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getRootWidget() const { return rootWidget_; }

protected:
    TakeHeroWindow() = default;

private:
    engine::Widget* rootWidget_ = nullptr;
};
