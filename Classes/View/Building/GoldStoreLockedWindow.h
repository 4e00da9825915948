#pragma once
// The window shown instead of the upgrade screen when the building's next
// level needs a larger total purchase than the player has made: the level,
// what it asks for and a button to the gem shop. Its close button closes it.
// Made by the building screen and shown on the popup host. GL thread only.

#include <memory>

#include "View/Window/AbstractWindowWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class BuildingConfig;

class GoldStoreLockedWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "coffers_new_5_1";
    // The shop's log source of this window.
    static constexpr int kRechargeSource = 9;

    static GoldStoreLockedWindow* create();
    ~GoldStoreLockedWindow() override;

    bool init() override;
    // The locked level's config.
    void showWindow(const std::shared_ptr<BuildingConfig>& config);
    // "Button_close" closes; "Button_down" opens the gem shop and closes.
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getRootWidget() const { return rootWidget; }

protected:
    GoldStoreLockedWindow() = default;

private:
    engine::Widget* rootWidget = nullptr;
};
