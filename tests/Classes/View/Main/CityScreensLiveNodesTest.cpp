// Every screen reached from the sample city and its HUD, opened and closed
// once over the whole main scene, leaves the live-node count where it was:
// the building screen of each type the city holds (the barracks and the wall
// among them), the dismiss screen, and the screens the HUD's buttons open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "View/Building/Barrack/SoldierDismissLayer.h"
#include "VillageStage.h"

namespace {

struct ScreenCase {
    std::string name;
    std::function<void(MainScene&)> open;
};

// One standing building of each type, by id.
std::vector<std::shared_ptr<Building>> oneOfEachType() {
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

std::vector<ScreenCase> everyScreen() {
    std::vector<ScreenCase> screens;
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

class CityScreensLiveNodesTest : public village_test::VillageStage {
protected:
    // Opened, a frame, and closed: the screens of the stack together, and
    // a window or dialog that stands apart from it (the dismiss screen, the
    // online prize dialogs) by its tag. The frames have no length, so the
    // HUD's and the city's own timers, which add and drop nodes of their own,
    // stand still. Gives the scene's node count while open less the count
    // before.
    long openAndClose(const ScreenCase& screen) {
        const std::set<int> tags = sceneTags();
        const std::size_t before = scene->countNodes();
        screen.open(*scene);
        step(0, 2);
        const long added = static_cast<long>(scene->countNodes()) - static_cast<long>(before);
        scene->closeUILayers();
        std::vector<int> apart;
        for (engine::Node* child : scene->getChildren()) {
            if (tags.count(child->getTag()) == 0) apart.push_back(child->getTag());
        }
        for (int tag : apart) scene->doCloseLayer(tag);
        step(0, 2);
        return added;
    }
    std::set<int> sceneTags() const {
        std::set<int> tags;
        for (engine::Node* child : scene->getChildren()) tags.insert(child->getTag());
        return tags;
    }
};

TEST_F(CityScreensLiveNodesTest, EachScreenOpenedAndClosedOnceLeavesTheLiveNodeCountWhereItWas) {
    const std::vector<ScreenCase> screens = everyScreen();
    // The barracks, the wall and the production buildings are in the sample city.
    const auto has = [&screens](const std::string& name) {
        return std::any_of(screens.begin(), screens.end(), [&name](const ScreenCase& c) { return c.name == name; });
    };
    EXPECT_TRUE(has("building 100400"));
    EXPECT_TRUE(has("building 101700"));
    EXPECT_TRUE(has("building 101800"));
    // The first opening makes what is made once (layout caches, shared tips).
    for (const ScreenCase& screen : screens) {
        SCOPED_TRACE(screen.name);
        EXPECT_GT(openAndClose(screen), 0) << "the screen did not show";
    }
    const std::size_t start = engine::Node::liveNodeCount();
    const std::set<int> tags = sceneTags();
    for (const ScreenCase& screen : screens) {
        SCOPED_TRACE(screen.name);
        const std::size_t before = engine::Node::liveNodeCount();
        openAndClose(screen);
        EXPECT_EQ(engine::Node::liveNodeCount(), before);
        EXPECT_EQ(sceneTags(), tags);
    }
    EXPECT_EQ(engine::Node::liveNodeCount(), start);
    EXPECT_FALSE(scene->hasUILayers());
    EXPECT_TRUE(city->isVisible());
}

}  // namespace
