// The HUD's world and server map parts: the world menu, the coordinates box
// of the centre tile, the distance arrow to the own city in the world map's
// full screen, the server map's event box and its enter-server button.

#include <cmath>
#include <memory>
#include <string>

#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventInfoData.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/Village.h"
#include "View/MainScene.h"
#include "View/Menu/MapHudSources.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/WorldMenuWidget.h"
#include "View/UIManager.h"
#include "View/World/MapViewArea.h"
#include "View/World/WorldMapLayer.h"
#include "2d/FadeOut.h"
#include "base/Value.h"
#include "ui/Widget.h"

namespace {

// The kingdom city's tile, the middle of a server's 512 x 1024 tiles.
constexpr float kKingdomCityX = 256;
constexpr float kKingdomCityY = 512;
// The server event box shows for these two statuses only, each with its own text.
constexpr int kServerEventRunning = 2;
constexpr int kServerEventFighting = 3;

// Null without a user or without a village; callers must test it before reading coordinates.
std::shared_ptr<Village> ownCity() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getVillage() : nullptr;
}

// Gives 0 when there is no user.
int ownServer() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getWorldServerId() : 0;
}

}  // namespace

// Creates the world and server map widgets, all hidden; other methods show them when the mode or a
// notice calls for it. Each part may be missing, so those methods test their pointer first.
void NewMenuLayer::initWorldMenu() {
    worldMenu = WorldMenuWidget::create();
    if (worldMenu != nullptr) {
        worldMenu->setAnchorPoint(engine::Vec2(0, 0));
        // The y is measured down from the top of the HUD, so the menu keeps its distance from the
        // upper edge at any screen height.
        worldMenu->setPosition(engine::Vec2(0, getContentSize().height - kWorldMenuDrop));
        worldMenu->setLocalZOrder(kWorldMenuZOrder);
        worldMenu->setVisible(false);
        worldMenu->setEnabled(false);
        worldMenu->setTouchEnabled(false);
        addChild(worldMenu);
    }

    addPoolWidget(this, &pool, coordinatesBox, kCoordinatesLayout, engine::Vec2(0, 150));
    if (coordinatesBox != nullptr) {
        coordinatesBox->setVisible(false);
        // Fading the box fades what it holds.
        coordinatesBox->setCascadeOpacityEnabled(true);
        for (engine::Node* node : coordinatesBox->getChildren()) node->setCascadeOpacityEnabled(true);
    }

    // Without an own city neither the event box nor the enter button is made. Both pointers are
    // then left as they were, and the coordinates box above still works.
    if (!ownCity()) return;
    // Uses the same layout as the coordinates box, which is why both write their text to Label_3.
    addPoolWidget(this, &pool, serverEventPanel, kCoordinatesLayout, engine::Vec2(0, 150));
    if (serverEventPanel != nullptr) serverEventPanel->setVisible(false);

    GlobalData* global = GlobalData::getInstance();
    // The enter button exists only when the "server_map" switch is on; otherwise the show and hide
    // notices find no widget and do nothing.
    if (global == nullptr || !global->booleanFromKey("server_map")) return;
    addPoolWidget(this, &pool, serverEnterWidget, kServerEnterLayout, engine::Vec2(0, 200));
    if (serverEnterWidget != nullptr) {
        game::ui::setButtonText(serverEnterWidget, "Button_in", "B100279");
        serverEnterWidget->setVisible(false);
    }
}

bool NewMenuLayer::onWorldMenuClicked(engine::Touch* touch) {
    return worldMenu != nullptr && worldMenu->isVisible() && worldMenu->onClick(touch);
}

void NewMenuLayer::updateCoordinate(float x, float y, float serverId, bool) {
    // A hidden box keeps its old text.
    if (coordinatesBox == nullptr || !coordinatesBox->isVisible()) return;
    // The text takes the server first, then x and y. Flooring before the cast matters below zero:
    // -0.5 becomes -1, where a plain cast would give 0. 300.7 becomes 300.
    game::ui::setText(coordinatesBox, "Label_3", "135178",
                      {std::to_string(static_cast<int>(std::floor(serverId))),
                       std::to_string(static_cast<int>(std::floor(x))),
                       std::to_string(static_cast<int>(std::floor(y)))});
}

void NewMenuLayer::showOrHideCoordinate(bool show) {
    if (coordinatesBox == nullptr) return;
    if (show) {
        // A fade still under way would go on lowering the opacity after it is set back to 255, so
        // it has to be stopped first.
        coordinatesBox->stopAllActions();
        coordinatesBox->setVisible(true);
        coordinatesBox->setOpacity(255);
        return;
    }
    // A faded box stays visible at opacity 0, so the texts keep coming.
    if (!coordinatesBox->isVisible() || coordinatesBox->getOpacity() == 0 ||
        coordinatesBox->getActionByTag(kCoordinateFadeTag) != nullptr) {
        return;
    }
    engine::Action* fade = engine::FadeOut::create(kCoordinateFadeSeconds);
    // The tag lets the test above recognise a running fade, so repeated hide requests do not start
    // it over.
    fade->setTag(kCoordinateFadeTag);
    coordinatesBox->runAction(fade);
}

void NewMenuLayer::adjustCoordinatePositionY(float y) {
    if (coordinatesBox != nullptr) coordinatesBox->setPositionY(y);
}

void NewMenuLayer::initWorldDistanceWidget() {
    addPoolWidget(this, &pool, worldDistanceWidget, kDistanceLayout, engine::Vec2(0, 0));
    if (worldDistanceWidget == nullptr) return;
    worldDistanceWidget->setVisible(false);
    // The tip of the arrow.
    worldDistanceWidget->setAnchorPoint(engine::Vec2(1, 0.5f));
}

// Places the arrow on the HUD so that it points from the screen's centre to the own city, and
// writes the distance beside it. Called again as the map moves, it hides the arrow whenever the
// city itself can be seen.
void NewMenuLayer::updateWorldDistanceWidget() {
    if (worldDistanceWidget == nullptr) return;
    // The arrow shows only in the world map's full screen.
    if (!isWorldMapMode() || worldMapAllMenuShown) {
        worldDistanceWidget->setVisible(false);
        return;
    }
    MainScene* scene = getMainScene();
    WorldMapLayer* map = scene != nullptr ? scene->getWorldMapLayer() : nullptr;
    // Without a map, and below without a city, the arrow is left just as it was.
    if (map == nullptr) return;
    if (map_hud::isHomeShowing(map)) {
        worldDistanceWidget->setVisible(false);
        return;
    }
    const std::shared_ptr<Village> city = ownCity();
    if (!city) return;
    const float homeX = static_cast<float>(city->getX());
    const float homeY = static_cast<float>(city->getY());
    const int server = ownServer();

    const WorldPoint centre = map_hud::screenCenterCoordinate(map);
    std::string distance = "???";
    if (static_cast<int>(std::floor(centre.z)) == server) {
        const double dx = static_cast<double>(homeX) - centre.x;
        const double dy = static_cast<double>(homeY) - centre.y;
        // Straight-line distance in tiles, with the fraction cut off: 30 and 40 tiles apart gives
        // 50, while 3 and 3 gives 4.
        distance = toThousandSeparatorString(static_cast<long long>(std::sqrt(dx * dx + dy * dy)));
    }
    game::ui::setText(worldDistanceWidget, "Label_s", "302009", {distance});

    // The direction is taken between view positions, not tiles, because the arrow has to match
    // what is drawn on the screen. The server is passed too, so a city on another server also gets
    // a position.
    const engine::Vec2 homePos = MapViewArea::getViewPos({homeX, homeY, static_cast<float>(server)});
    const engine::Vec2 centrePos = map_hud::screenCenterPos(map);
    const engine::Vec2 d(homePos.x - centrePos.x, homePos.y - centrePos.y);
    // Half the HUD's size: placeDistanceArrow works with offsets from the centre.
    const float w = getContentSize().width / 2;
    const float h = getContentSize().height / 2;
    const DistanceArrowPlace place = placeDistanceArrow(d, w, h);
    // The city at the very centre has no way to point along.
    if (!place.shown) {
        worldDistanceWidget->setVisible(false);
        return;
    }
    worldDistanceWidget->setVisible(true);
    if (engine::Widget* label = ui_get_child_widget(worldDistanceWidget, "Label_s")) {
        // Upright while the arrow points left.
        label->setFlippedX(place.flipped);
        label->setFlippedY(place.flipped);
    }
    worldDistanceWidget->setRotation(place.rotation);
    // Moves the point from centre-based to corner-based coordinates. On a 1280 x 720 HUD, (600,
    // 100) becomes (1240, 460).
    worldDistanceWidget->setPosition(engine::Vec2(place.point.x + w, place.point.y + h));
}

// A tap on the arrow takes the map to the own city's tile on the own server. Without a city the
// tap is not used.
bool NewMenuLayer::onWorldDistanceWidgetClicked(engine::Touch* touch) {
    if (worldDistanceWidget == nullptr || !ui_is_clicked(worldDistanceWidget, touch)) return false;
    const std::shared_ptr<Village> city = ownCity();
    if (!city) return false;
    map_hud::goToTile(getMainScene(), {static_cast<float>(city->getX()), static_cast<float>(city->getY()),
                                       static_cast<float>(ownServer())});
    return true;
}

// Shows the event box with its countdown, but only on the server map and while the event has one
// of the two statuses above. The text is written anew on each call, so the countdown moves only as
// often as this runs.
void NewMenuLayer::updateServerMapWidget(float) {
    if (serverEventPanel == nullptr) return;
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    EventDataManager* events = EventDataManager::getInstance();
    const std::shared_ptr<EventInfoData> event =
        events != nullptr ? events->getEventInfoDataByType(kServerMapEventType) : nullptr;
    // A missing event becomes -1, which matches neither status. The early return below therefore
    // also guarantees that the event exists where its countdown is read.
    const int status = event ? event->getStatus() : -1;
    if (scene->getSceneMode() != MainScene::ServerMap ||
        (status != kServerEventRunning && status != kServerEventFighting)) {
        serverEventPanel->setVisible(false);
        return;
    }
    serverEventPanel->setVisible(true);
    game::ui::setText(serverEventPanel, "Label_3", status == kServerEventRunning ? "302610" : "302611",
                      {getTimeDiffDeviationString(event->getCountdownTime())});
}

void NewMenuLayer::onEnterServerMapShow(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const int id = try_get_int_value(*object.map(), "id", 0);
    if (serverEnterWidget == nullptr) return;
    serverEnterWidget->setVisible(true);
    // The widget's tag carries the server id from this notice to onEnterServerWidgetClicked. A
    // notice without an "id" stores 0.
    serverEnterWidget->setTag(id);
}

void NewMenuLayer::onEnterServerMapHide(const engine::Notice&) {
    // Only the visibility changes; the tag keeps the last id until the next show notice replaces
    // it.
    if (serverEnterWidget != nullptr) serverEnterWidget->setVisible(false);
}

bool NewMenuLayer::onEnterServerWidgetClicked(engine::Touch* touch) {
    if (serverEnterWidget == nullptr || !serverEnterWidget->isVisible()) return false;
    if (!ui_child_button_is_clicked(serverEnterWidget, "Button_in", touch)) return false;
    // Goes to the kingdom city's tile, (256, 512), on the server whose id was stored in the tag.
    map_hud::goToTile(getMainScene(), {kKingdomCityX, kKingdomCityY, static_cast<float>(serverEnterWidget->getTag())});
    return true;
}
