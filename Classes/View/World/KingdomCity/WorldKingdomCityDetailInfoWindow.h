#pragma once
// The kingdom city's rules told at length; its texts come with the kingdom
// city screens. GL thread only.

#include "View/Window/AbstractWindowWidget.h"

class WorldKingdomCityDetailInfoWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/king_war_4_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldKingdomCityDetailInfoWindow* create();
    // Loads the layout as the window's root.
    bool init() override;

    engine::Widget* getRootWidget() const { return rootWidget_; }

protected:
    WorldKingdomCityDetailInfoWindow() = default;

private:
    engine::Widget* rootWidget_ = nullptr;
};
