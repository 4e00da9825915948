#pragma once
// The kingdom city's rules told at length, nearly as tall as the screen; it
// lets touches through to its scroll view and closes on its close or down
// button. GL thread only.

#include "View/Window/AbstractWindowWidget.h"

class WorldKingdomCityDetailInfoWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/king_war_4_1";
    // The window leaves this much of the visible height free.
    static constexpr float kFreeHeight = 90;

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldKingdomCityDetailInfoWindow* create();
    // Loads the layout as the window's root, sizes it to the visible screen
    // less the free height and fills its texts.
    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;

    engine::Widget* getRootWidget() const { return rootWidget_; }

protected:
    WorldKingdomCityDetailInfoWindow() = default;

private:
    engine::Widget* rootWidget_ = nullptr;
};
