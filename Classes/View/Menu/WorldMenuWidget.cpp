/*
 * Runs the button menu of the world, kingdom and server maps. The three modes share buttons of one
 * layout, so several members point to the same button, and the lists pair each with the icon it
 * has in that mode. switchSceneMode and layOutAllMenu walk these lists to decide what shows;
 * because of the sharing, the last list to touch a button wins. onClick picks the handler by the
 * scene's mode, then offers the touch to the resource menu.
 */
#include "View/Menu/WorldMenuWidget.h"

#include <new>

#include "Constants/WorldConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/AudioController.h"
#include "Controller/LogController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/Village.h"
#include "View/Dialog/WorldMapGoDialog.h"
#include "View/MainScene.h"
#include "View/Menu/ResourceMenuWidget.h"
#include "View/ServerMap/ServerMapGoWindow.h"
#include "View/UIManager.h"
#include "View/World/Bookmark/WorldBookmarkLayer.h"
#include "View/World/WorldMapLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// Ties a resource type to the names of its panel and text in the layout; init looks both up and
// hands them over in the order of the table.
struct CounterName {
    ResourceType type;
    const char* panel;
    const char* text;
};
// The order the counters are handed to the resource widget.
constexpr CounterName kCounters[] = {
    {STONE, "Panel_31", "Label_12"}, {WOOD, "Panel_32", "Label_13"}, {IRON, "Panel_33", "Label_14"},
    {FOOD, "Panel_34", "Label_15"},  {GOLD, "Panel_35", "Label_16"},
};

// Accepts null, so a child the layout lacks is passed over and the walks through the lists need no
// test of their own.
void setShown(engine::Widget* widget, bool shown) {
    if (widget != nullptr) widget->setVisible(shown);
}

// The world map view's scroll home is its go-to on the player's city.
void goHome(MainScene* scene) {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user != nullptr ? user->getVillage() : nullptr;
    WorldMapLayer* map = scene->getWorldMapLayer();
    // The city was reached through the user, so a city here means that user is not null either,
    // and it is used below without a test.
    if (map == nullptr || !city) return;
    map->goTo({static_cast<float>(city->getX()), static_cast<float>(city->getY()),
               static_cast<float>(user->getWorldServerId())},
              true);
}

// The list is asked for first; its answer fills the opened screen.
void showBookmarks(MainScene* scene) {
    WorldBookmarkLayer::showBookmarks();
    if (scene->getWorldBookmarkLayer() != nullptr) scene->showWorldBookmarkLayer();
}

void showGoDialog(MainScene* scene) {
    if (WorldMapGoDialog* dialog = scene->getWorldMapGoDialog()) {
        scene->showWorldMapGoDialog();
        dialog->showWindow();
    }
}

// The scene is not used; the parameter is there to fit the function pointer that run takes.
void showServerGoWindow(MainScene*) {
    ServerMapGoWindow* window = ServerMapGoWindow::create();
    WindowController* windows = WindowController::getInstance();
    if (window != nullptr && windows != nullptr) windows->showWindow(window);
}

}  // namespace

// The setting is read once, at creation; a later change of it does not reach a widget that already
// exists.
WorldMenuWidget* WorldMenuWidget::create() {
    GlobalData* global = GlobalData::getInstance();
    return create(global != nullptr && global->booleanFromKey("server_map"));
}

WorldMenuWidget* WorldMenuWidget::create(bool serverMap) {
    return engine::initAutoreleased(new (std::nothrow) WorldMenuWidget(), serverMap);
}

WorldMenuWidget::~WorldMenuWidget() = default;

// Function and line come from the caller, so the check reports the place of the lookup and not
// this helper. The result can be null.
engine::Widget* WorldMenuWidget::child(const char* name, const char* function, int line) {
    engine::Widget* found = ui_get_child_widget(rootWidget, name);
    engine::Log::check(found != nullptr, name, __FILE__, function, line);
    return found;
}

engine::Button* WorldMenuWidget::button(const char* name, const char* function, int line) {
    engine::Button* found = ui_get_child_button(rootWidget, name);
    engine::Log::check(found != nullptr, name, __FILE__, function, line);
    return found;
}

// Unlike child, reports nothing when the name is missing.
void WorldMenuWidget::showChild(const char* name, bool shown) {
    setShown(ui_get_child_widget(rootWidget, name), shown);
}

bool WorldMenuWidget::init(bool withServerMap) {
    if (!UIWidget::init()) return false;
    serverMap = withServerMap;
    addPoolWidget(this, &pool, rootWidget, kLayout, engine::Vec2(0, 0));
    if (rootWidget != nullptr) setContentSize(rootWidget->getContentSize());

    worldHomeButton = button("Button_21", __func__, __LINE__);
    worldBookmarkButton = button("Button_22", __func__, __LINE__);
    worldSearchButton = button("Button_23", __func__, __LINE__);
    worldKingdomButton = button("Button_24", __func__, __LINE__);
    fullScreenOnButton = button("Button_26", __func__, __LINE__);
    fullScreenOffButton = button("Button_25", __func__, __LINE__);
    // These are the buttons already held as home, bookmark and search of the world map. Button_21,
    // for example, goes to the city there, back to the world from the kingdom map, and to the
    // player's own place on the server map.
    kingdomBackButton = button("Button_21", __func__, __LINE__);
    kingdomSearchButton = button("Button_22", __func__, __LINE__);
    kingdomWorldButton = button("Button_23", __func__, __LINE__);
    // Button_21 and Button_22 get a third role here; only Button_30 is the server map's own. The
    // other uses of worldServerButton in the lists and the layout are under the same flag.
    if (serverMap) {
        worldServerButton = button("Button_30", __func__, __LINE__);
        serverHomeButton = button("Button_21", __func__, __LINE__);
        serverGoButton = button("Button_22", __func__, __LINE__);
    }
    // Without the server map its button never shows, though the layout has it.
    if (!serverMap) setShown(ui_get_child_widget(rootWidget, "Button_30"), false);

    // The icon is stored with the button because a shared one may still carry another mode's
    // picture: Button_22 is "bookmark_icon" here and "search_icon" on the kingdom map.
    worldModeButtons = {{worldHomeButton, "home_icon"},
                        {worldBookmarkButton, "bookmark_icon"},
                        {worldSearchButton, "search_icon"},
                        {worldKingdomButton, "worldmap_icon"}};
    if (serverMap) worldModeButtons.emplace_back(worldServerButton, "Servermap_icon");
    worldModeButtons.emplace_back(fullScreenOffButton, "fullscreen_off_icon");
    worldModeButtons.emplace_back(fullScreenOnButton, "fullscreen_on_icon");
    kingdomModeButtons = {
        {kingdomBackButton, "home_icon"}, {kingdomSearchButton, "search_icon"}, {kingdomWorldButton, "worldmap_icon"}};
    // Without the server map this list stays empty, and the loops over it do nothing.
    if (serverMap) serverModeButtons = {{serverHomeButton, "home_icon"}, {serverGoButton, "search_icon"}};

    // Must follow the lists, which it walks. It also gives allMenuShown its first value.
    showAllMenu();

    std::vector<ResourceMenuWidget::Counter> counters;
    for (const CounterName& name : kCounters) {
        engine::Widget* panel = child(name.panel, __func__, __LINE__);
        engine::Text* text = ui_get_child_text(rootWidget, name.text);
        engine::Log::check(text != nullptr, name.text, __FILE__, __func__, __LINE__);
        counters.push_back({name.type, panel, text});
    }
    engine::Widget* gemPanel = child("Panel_21", __func__, __LINE__);
    engine::Text* gemText = ui_get_child_text(rootWidget, "Label_22_0");
    engine::Log::check(gemText != nullptr, "Label_22_0", __FILE__, __func__, __LINE__);
    resourceMenu = ResourceMenuWidget::create(counters, gemPanel, gemText);
    if (resourceMenu != nullptr) addChild(resourceMenu);

    if (rootWidget != nullptr) game::ui::setText(rootWidget, "Label_22", "200502");
    return true;
}

// Fits the menu to the scene's current mode, so it has to run after the mode has changed. In the
// city the whole widget is hidden and its buttons keep their state. Entering the world always lays
// out the full menu, which also ends a full-screen view.
void WorldMenuWidget::switchSceneMode() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    const MainScene::SceneMode mode = scene->getSceneMode();
    setVisible(mode != MainScene::City);
    if (mode == MainScene::KingdomMap || mode == MainScene::ServerMap) {
        // These two panels trade places: Panel_21 shows on the kingdom and server maps alone,
        // Panel_11 on the world map alone, and there only outside full screen.
        showChild("Panel_21", true);
        showChild("Panel_11", false);
        setShown(resourceMenu, false);
        // The lists share buttons: the order decides what shows.
        for (const ButtonImage& entry : worldModeButtons) setShown(entry.first, false);
        if (mode == MainScene::KingdomMap) {
            // Hiding comes before showing: Button_21 and Button_22 are in both lists, and the
            // other order would leave the kingdom map with Button_23 alone.
            for (const ButtonImage& entry : serverModeButtons) setShown(entry.first, false);
            for (const ButtonImage& entry : kingdomModeButtons) {
                if (entry.first == nullptr) continue;
                game::ui::doSetImage(entry.first, entry.second);
                entry.first->setVisible(true);
            }
        } else {
            // Hides all three shared buttons, but sets their icons first. The server loop below
            // sets none and relies on this: Button_21 has "home_icon" and Button_22 "search_icon",
            // the same names as in the server list. Button_23 stays hidden.
            for (const ButtonImage& entry : kingdomModeButtons) {
                if (entry.first == nullptr) continue;
                game::ui::doSetImage(entry.first, entry.second);
                entry.first->setVisible(false);
            }
            for (const ButtonImage& entry : serverModeButtons) setShown(entry.first, true);
        }
    } else if (mode == MainScene::World) {
        showAllMenu();
    }
}

void WorldMenuWidget::showAllMenu() { layOutAllMenu(true); }

void WorldMenuWidget::hideAllMenu() { layOutAllMenu(false); }

// Full screen or not: the bar, the kingdom and server switches, the
// full-screen buttons and the counters follow; the world buttons stay shown
// (those under a hidden bar stay out of sight with it).
void WorldMenuWidget::layOutAllMenu(bool shown) {
    // onClick returns this for a touch that nothing took. Switching to the kingdom or server map
    // does not change it, so there it still has the value of the last world layout.
    allMenuShown = shown;
    showChild("Panel_21", false);
    showChild("Image_2", shown);
    showChild("Panel_11", shown);
    // The other modes' lists are hidden first, because the world loop then shows the buttons they
    // share with it again. The reverse order would lose home, bookmark and search.
    for (const ButtonImage& entry : serverModeButtons) setShown(entry.first, false);
    for (const ButtonImage& entry : kingdomModeButtons) setShown(entry.first, false);
    for (const ButtonImage& entry : worldModeButtons) {
        if (entry.first == nullptr) continue;
        // Puts the world icons back on the shared buttons, which may come here with those of the
        // kingdom map.
        game::ui::doSetImage(entry.first, entry.second);
        entry.first->setVisible(true);
    }
    // Has to come after the loop, which has just shown every world button. In full screen this
    // leaves home, bookmark, search and the button that ends full screen switched on.
    setShown(worldKingdomButton, shown);
    if (serverMap) setShown(worldServerButton, shown);
    setShown(fullScreenOnButton, shown);
    // The opposite of the line above, so one of the two full-screen buttons shows at a time.
    setShown(fullScreenOffButton, !shown);
    setShown(resourceMenu, shown);
}

bool WorldMenuWidget::onClick(engine::Touch* touch) {
    // A touch that misses the widget or its layout is not taken, whatever the mode.
    if (!ui_is_clicked(this, touch) || !ui_is_clicked(rootWidget, touch)) return false;
    MainScene* scene = mainScene();
    // Without a scene there is no mode to choose a handler by; the touch is still taken, as it is
    // in the city.
    if (scene == nullptr) return true;
    switch (scene->getSceneMode()) {
        case MainScene::City:
            return true;
        case MainScene::World:
            if (onMapClickWrapper(touch)) return true;
            // A touch that no button took leaves the switch and goes on to the resource menu.
            break;
        case MainScene::KingdomMap:
            if (onKingdomClickWrapper(touch)) return true;
            break;
        case MainScene::ServerMap:
            if (onServerClickWrapper(touch)) return true;
            break;
    }
    if (resourceMenu != nullptr && resourceMenu->onClick(touch)) return true;
    // Taken while all menus show, passed on in full screen.
    return allMenuShown;
}

namespace {

// Passes the result through unchanged and plays the click only for a handled tap. The handler runs
// first, as its result is the argument, so the sound follows the action.
bool withSound(bool handled) {
    if (handled) {
        if (AudioController* audio = AudioController::getInstance()) {
            audio->triggerClientAudioEffect(WorldMenuWidget::kClickSound);
        }
    }
    return handled;
}

// The action with the running scene; nothing without one.
void run(void (*action)(MainScene*)) {
    MainScene* scene = mainScene();
    if (scene != nullptr) action(scene);
}

}  // namespace

bool WorldMenuWidget::onMapClickWrapper(engine::Touch* touch) { return withSound(onMapClick(touch)); }
bool WorldMenuWidget::onKingdomClickWrapper(engine::Touch* touch) { return withSound(onKingdomClick(touch)); }
bool WorldMenuWidget::onServerClickWrapper(engine::Touch* touch) { return withSound(onServerClick(touch)); }

// A tap on a button counts as handled even when its action could not run, for example without a
// scene, so it does not fall through to what lies behind.
bool WorldMenuWidget::onMapClick(engine::Touch* touch) {
    MainScene* scene = mainScene();
    if (ui_button_is_clicked(worldHomeButton, touch)) {
        run(goHome);
        return true;
    }
    if (ui_button_is_clicked(worldBookmarkButton, touch)) {
        run(showBookmarks);
        return true;
    }
    if (ui_button_is_clicked(worldSearchButton, touch)) {
        if (scene != nullptr && scene->getSceneMode() == MainScene::World) run(showGoDialog);
        return true;
    }
    if (ui_button_is_clicked(worldKingdomButton, touch)) {
        if (scene != nullptr) scene->switchToKingdomMapMode();
        return true;
    }
    // Tested in every case; when the server map is off, init has hidden the layout's Button_30.
    if (ui_button_is_clicked(worldServerButton, touch)) {
        if (scene != nullptr) scene->switchToServerMapMode();
        return true;
    }
    // This tap and the next only ask the scene. The two buttons trade places when layOutAllMenu
    // runs, not here.
    if (ui_button_is_clicked(fullScreenOffButton, touch)) {
        if (scene != nullptr) scene->showWorldMapAllMenu();
        return true;
    }
    if (ui_button_is_clicked(fullScreenOnButton, touch)) {
        if (scene != nullptr) scene->hideWorldMapAllMenu();
        return true;
    }
    return false;
}

bool WorldMenuWidget::onKingdomClick(engine::Touch* touch) {
    MainScene* scene = mainScene();
    // Two buttons lead back to the world map, the one with the home icon and the one with the
    // world map icon. If the scene is already there, the tap is taken and nothing is switched.
    if (ui_button_is_clicked(kingdomBackButton, touch) || ui_button_is_clicked(kingdomWorldButton, touch)) {
        if (scene != nullptr && scene->getSceneMode() != MainScene::World) scene->switchToWorldMode();
        return true;
    }
    if (ui_button_is_clicked(kingdomSearchButton, touch)) {
        // Opens the same dialog as the search on the world map; only the mode asked for differs.
        if (scene != nullptr && scene->getSceneMode() == MainScene::KingdomMap) run(showGoDialog);
        return true;
    }
    // Looked up by name at each tap, not held as a member or put in a list, so the mode switches
    // never change its own visibility. The world handler does not test it.
    if (rootWidget != nullptr && ui_child_button_is_clicked(rootWidget, "Button_27", touch)) return recharge();
    return false;
}

bool WorldMenuWidget::onServerClick(engine::Touch* touch) {
    if (ui_button_is_clicked(serverHomeButton, touch)) {
        // Posts a notification where the world map's home button calls the map directly, so this
        // widget needs no pointer to the server map.
        engine::NotificationCenter::getInstance().postNotification(UI_SERVER_MAP_MOVE_TO_SELF);
        return true;
    }
    if (ui_button_is_clicked(serverGoButton, touch)) {
        run(showServerGoWindow);
        return true;
    }
    if (rootWidget != nullptr && ui_child_button_is_clicked(rootWidget, "Button_27", touch)) return recharge();
    return false;
}

// Always returns true so that the click handlers can return its result as "handled", also when the
// manager or the log is missing. The visit is logged after the shop has been asked to open.
bool WorldMenuWidget::recharge() {
    if (UIManager* manager = UIManager::getInstance()) manager->showRechargeLayer();
    if (LogController* log = LogController::getInstance()) {
        log->logRecharge(static_cast<LogController::RechargeSource>(kRechargeSource));
        log->logOperation(LogController::kOperationPurchase, "", "");
    }
    return true;
}
