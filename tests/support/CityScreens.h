#pragma once
// Every screen reached from the sample city and its HUD, and the one way of
// opening and closing each over the whole main scene: the live-node test and
// the session benchmark walk the same list. Header only, with no test
// framework in it, so the benchmark target can take it through its include
// path. GL thread only; the caller has the main scene running over the
// sample city (its buildings in BuildingDataManager) before it asks.

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "2d/Node.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "View/Building/Barrack/SoldierDismissLayer.h"
#include "View/MainScene.h"
#include "core/Director.h"

namespace city_screens {

// One screen: a name for traces and counters, and how it opens.
struct ScreenOpen {
    std::string name;
    std::function<void(MainScene&)> open;
};

// One standing building of each type, taken in the order of their ids.
inline std::vector<std::shared_ptr<Building>> oneOfEachType() {
    std::vector<int> ids;
    for (const auto& entry : BuildingDataManager::getInstance()->getBuildings()) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    std::vector<std::shared_ptr<Building>> found;
    std::vector<int> types;
    for (int id : ids) {
        std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(id);
        if (building == nullptr || building->getStatus() == -1) continue;
        if (std::find(types.begin(), types.end(), building->getItemId()) != types.end()) continue;
        types.push_back(building->getItemId());
        found.push_back(building);
    }
    return found;
}

// Every screen of the city and the HUD: the building screen of each type the
// city holds (the barracks and the wall among them), the dismiss screen on
// the first unit the player owns, and the screens the HUD's buttons open.
inline std::vector<ScreenOpen> everyScreen() {
    std::vector<ScreenOpen> screens;
    for (const std::shared_ptr<Building>& building : oneOfEachType()) {
        screens.push_back({"building " + std::to_string(building->getItemId()),
                           [building](MainScene& s) { s.showNewBuildingLayer(building); }});
    }
    screens.push_back({"dismiss", [](MainScene& s) {
                           s.showSoldierDismissLayer();
                           if (SoldierDismissLayer* dismiss = s.getSoldierDismissLayer()) {
                               dismiss->showDismissLayerWindow(1001, 100, SoldierDismissLayer::kSoldiers);
                           }
                       }});
    const std::vector<std::pair<const char*, void (MainScene::*)()>> hud = {
        {"settings", &MainScene::showSettingLayer},
        {"vip", &MainScene::showVipLayer},
        {"lord", &MainScene::showNewLordInfoLayer},
        {"shop", &MainScene::showRechargeLayer},
        {"events", &MainScene::showNewEventEntranceLayer},
        {"alliance help", &MainScene::showNewAllianceHelpLayer},
        {"marches", &MainScene::showMarchQueueLayer},
        {"chat", &MainScene::showChatLayer},
        {"resource items", &MainScene::showItemResourceLayer},
        {"boost", &MainScene::showBoostLayer},
        {"upgrade", &MainScene::showNewBuildingUpgradeLayer},
        {"item purchase", &MainScene::showItemPurchaseLayer},
        {"mail", &MainScene::showMailLayerFromBottom},
        {"alliance shop", &MainScene::showNewAllianceShopLayer},
        {"online prize", &MainScene::showOnlinePrizeRewardDialog},
        {"online register", &MainScene::showOnlinePrizeRegisterDialog},
    };
    for (const auto& entry : hud) {
        auto opener = entry.second;
        screens.push_back({entry.first, [opener](MainScene& s) { (s.*opener)(); }});
    }
    screens.push_back({"alliance", [](MainScene& s) { s.showAllianceLayerFromBottom(true); }});
    return screens;
}

// The tags of the scene's direct children.
inline std::set<int> sceneTags(MainScene& scene) {
    std::set<int> tags;
    for (engine::Node* child : scene.getChildren()) tags.insert(child->getTag());
    return tags;
}

// Opened, two frames, and closed: the screens of the stack together, and a
// window or dialog that stands apart from it (the dismiss screen, the online
// prize dialogs) by its tag. The frames have no length, so the HUD's and the
// city's own timers, which add and drop nodes of their own, stand still.
// Gives the scene's node count while open less the count before: above 0
// when the screen showed.
inline long openAndClose(MainScene& scene, const ScreenOpen& screen) {
    const auto stillFrames = [] {
        for (int i = 0; i < 2; ++i) engine::Director::getInstance().step(0);
    };
    const std::set<int> tags = sceneTags(scene);
    const std::size_t before = scene.countNodes();
    screen.open(scene);
    stillFrames();
    const long added = static_cast<long>(scene.countNodes()) - static_cast<long>(before);
    scene.closeUILayers();
    std::vector<int> apart;
    for (engine::Node* child : scene.getChildren()) {
        if (tags.count(child->getTag()) == 0) apart.push_back(child->getTag());
    }
    for (int tag : apart) scene.doCloseLayer(tag);
    stillFrames();
    return added;
}

}  // namespace city_screens
