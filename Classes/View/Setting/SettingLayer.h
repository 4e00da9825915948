#pragma once
// The settings screen: the backdrop, the top-bar title, the shop banner
// when one can be shown, and the settings menu under them.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added and removes it when it closes. GL thread only.

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}
class RechargeBannerWidget;
class SettingListLayer;

class SettingLayer : public TouchChainMiddleLayer {
public:
    static SettingLayer* create();

    bool init() override;
    void onExit() override;
    bool onClick(engine::Touch* touch) override;

    SettingListLayer* getListLayer() const { return listLayer; }
    RechargeBannerWidget* getBanner() const { return banner; }

protected:
    SettingLayer() = default;

private:
    engine::Widget* backdropWidget = nullptr;
    SettingListLayer* listLayer = nullptr;
    RechargeBannerWidget* banner = nullptr;
};
