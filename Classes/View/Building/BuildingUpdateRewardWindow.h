#pragma once
// The second window of a stronghold level-up: the new level in its title,
// two fixed texts, the icon of the level's upgrade reward and the list of
// every resource and item the level-up granted. Its close button closes it.
// Made by the level-up window's confirm button with the push's value map and
// shown on the popup host. GL thread only.

#include "View/Window/AbstractWindowWidget.h"
#include "base/Value.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class BuildingUpdateRewardItemsWidget;

class BuildingUpdateRewardWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "Popup_window_new_03_1";

    static BuildingUpdateRewardWindow* create();
    ~BuildingUpdateRewardWindow() override;

    bool init() override;
    // "level" (0 when absent) and "reward_content" (empty when absent or no map).
    void showWindow(const engine::ValueMap& values);
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getRootWidget() const { return rootWidget; }
    BuildingUpdateRewardItemsWidget* getItemsWidget() const { return itemsWidget; }

protected:
    BuildingUpdateRewardWindow() = default;

private:
    engine::Widget* rootWidget = nullptr;
    engine::ValueMap values;
    // The list, a child of the window; null until showWindow made it.
    BuildingUpdateRewardItemsWidget* itemsWidget = nullptr;
};
