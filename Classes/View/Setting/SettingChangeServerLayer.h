#pragma once
// The switch between production and test servers of test builds: the
// current environment and kingdom, and a button for each environment (the
// current one dimmed). Choosing the other stores it on the device, empties
// the player state and restarts through the loading scene; the old
// connection is closed at the next tick.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "Constants/ui/widget_util.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class ColorLayer;
class Widget;
}  // namespace engine

class SettingChangeServerLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kPanelLayout = "new/more_debug_1";

    static SettingChangeServerLayer* create();
    ~SettingChangeServerLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // 1 for a "prod" build, 2 for "test", else 0.
    static int buildMode();

    engine::Widget* getPanel() const { return panelWidget; }

protected:
    SettingChangeServerLayer();

private:
    engine::Widget* frameWidget = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    engine::Widget* panelWidget = nullptr;
    WidgetPoolList pool;
};
