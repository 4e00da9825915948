#pragma once
// The window that announces a new stronghold level, over the whole visible
// screen: a background picture, the stronghold's picture at its new level, a
// top banner, a bottom panel with the icon of the level's upgrade reward and
// a confirm button and, when the level's config lists building types in its
// "para1", a buildings panel with the icon of one of them. The confirm button
// closes it and opens the reward window of the same level.
//
// The building controller makes it for the "building_ui_stronghold_levelup"
// notification and puts it on the popup host; showWindow fills it once. The
// widgets are children of the window. GL thread only.

#include "View/Window/AbstractWindowWidget.h"
#include "base/Value.h"

namespace engine {
class ImageView;
class Touch;
class Widget;
}  // namespace engine

class BuildingUpdateWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kTopLayout = "Popup_window_levelup1_1";
    static constexpr const char* kBottomLayout = "Popup_window_levelup3_1";
    static constexpr const char* kBuildingsLayout = "Popup_window_levelup2_1";
    static constexpr const char* kBackgroundFile = "image/general_4_640960.epng";
    static constexpr const char* kDefaultIcon = "icon_material_0000";
    static constexpr int kStrongholdType = 100000;

    static BuildingUpdateWindow* create();
    ~BuildingUpdateWindow() override;

    bool init() override;
    // "level" (0 when absent) and, for the reward window, "reward_content".
    void showWindow(const engine::ValueMap& values);
    // The confirm button "Button_bt": the reward window takes this one's place.
    bool onClickAndClose(engine::Touch* touch) override;
    // Any tap on the window's pictures or panels keeps it.
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getTopWidget() const { return topWidget; }
    engine::Widget* getBottomWidget() const { return bottomWidget; }
    engine::Widget* getBuildingsWidget() const { return buildingsWidget; }
    engine::ImageView* getBackgroundImage() const { return backgroundImage; }
    engine::ImageView* getBuildingImage() const { return buildingImage; }
    const engine::ValueMap& getValues() const { return values; }

    // The icon of the stronghold's upgrade reward of a level (index level - 1,
    // not below 0); the default icon without an entry or an item description.
    static std::string rewardIcon(int level);

protected:
    BuildingUpdateWindow() = default;

private:
    engine::Widget* topWidget = nullptr;
    engine::Widget* bottomWidget = nullptr;
    engine::Widget* buildingsWidget = nullptr;
    engine::ImageView* backgroundImage = nullptr;
    engine::ImageView* buildingImage = nullptr;
    engine::ValueMap values;
};
