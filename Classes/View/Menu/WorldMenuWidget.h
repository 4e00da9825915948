#pragma once
// The HUD's menu of the three map modes (world, kingdom and server map): the
// mode's buttons (home, bookmarks, search, the map switches, full screen on
// and off), the gem panel with its recharge button on the kingdom and server
// maps, and the world map's resource counters. Hidden in the city.
//
// The layout's "Button_21" to "Button_23" serve several modes with other
// images and actions: what a button does depends on the mode it is touched
// in. Made once by the HUD (create, then added as its child); the button
// pointers are borrowed from the widget's own layout. GL thread only.

#include <string>
#include <utility>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Button;
class Touch;
}  // namespace engine

class MainScene;
class ResourceMenuWidget;

class WorldMenuWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/interface_new_04_1";
    // The sound of a handled mode button.
    static constexpr int kClickSound = 35076;
    // The recharge log's source for the shop opened from the map menu.
    static constexpr int kRechargeSource = 2;

    // The server map exists when the global setting "server_map" is true.
    static WorldMenuWidget* create();
    static WorldMenuWidget* create(bool serverMap);
    ~WorldMenuWidget() override;

    using UIWidget::init;
    bool init(bool serverMap);

    // Follows the main scene's mode; nothing without a main scene.
    void switchSceneMode();
    // Leaves (show) or enters (hide) the world map's full screen.
    void showAllMenu();
    void hideAllMenu();
    // True when the touch was handled; see the routing in the source.
    bool onClick(engine::Touch* touch);
    bool onMapClick(engine::Touch* touch);
    bool onKingdomClick(engine::Touch* touch);
    bool onServerClick(engine::Touch* touch);
    // The handler, and the click sound when it handled the touch.
    bool onMapClickWrapper(engine::Touch* touch);
    bool onKingdomClickWrapper(engine::Touch* touch);
    bool onServerClickWrapper(engine::Touch* touch);

    bool isAllMenuShown() const { return allMenuShown; }
    bool hasServerMap() const { return serverMap; }
    engine::Widget* getRootWidget() const { return rootWidget; }
    ResourceMenuWidget* getResourceMenu() const { return resourceMenu; }

protected:
    WorldMenuWidget() = default;

private:
    void layOutAllMenu(bool shown);
    using ButtonImage = std::pair<engine::Button*, std::string>;
    engine::Button* button(const char* name, const char* function, int line);
    engine::Widget* child(const char* name, const char* function, int line);
    void showChild(const char* name, bool shown);
    // The shop with its logs; true.
    bool recharge();

    WidgetPoolList pool;
    engine::Widget* rootWidget = nullptr;
    // World mode.
    engine::Button* worldHomeButton = nullptr;
    engine::Button* worldBookmarkButton = nullptr;
    engine::Button* worldSearchButton = nullptr;
    engine::Button* worldKingdomButton = nullptr;
    engine::Button* worldServerButton = nullptr;
    engine::Button* fullScreenOnButton = nullptr;
    engine::Button* fullScreenOffButton = nullptr;
    // Kingdom mode.
    engine::Button* kingdomBackButton = nullptr;
    engine::Button* kingdomSearchButton = nullptr;
    engine::Button* kingdomWorldButton = nullptr;
    // Server mode.
    engine::Button* serverHomeButton = nullptr;
    engine::Button* serverGoButton = nullptr;

    ResourceMenuWidget* resourceMenu = nullptr;
    bool allMenuShown = true;
    bool serverMap = false;
    std::vector<ButtonImage> worldModeButtons;
    std::vector<ButtonImage> kingdomModeButtons;
    std::vector<ButtonImage> serverModeButtons;
};
