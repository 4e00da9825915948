// The world's popups tapped as a player taps them, on the whole road: another
// player's city opens its popup, whose scout button opens the scout popup,
// whose confirm sends "s"; its captives button opens the captive list, which
// asks for that player's captives ("gcal") and lists the answer; the move-city
// popup's offer, with the owned item or at its price, sends "mm". Every tap
// goes through the view and the main scene's touch chain; the scripted game
// server's record says what arrived. The test thread plays both the worker
// pump and the GL thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "Config/Effect/CityBuffDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/World/Window/WorldCaptruedHeroWindowScrollLayer.h"
#include "View/World/Window/WorldMoveCityWindow.h"
#include "View/World/Window/WorldPlayerCityWindow.h"
#include "View/World/Window/WorldScoutWindow.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/WorldMapLayer.h"
#include "base/Value.h"
#include "core/Director.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RoadStage.h"
#include "WorldRoadFixtures.h"

namespace {

using engine::Value;
using engine::ValueMap;

constexpr int kOwnedItem = WorldController::kMoveCityItem;
constexpr int kBoughtItem = WorldController::kMoveCityOtherKingdomItem;

class WorldWindowsRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-world-windows-1");
        useShippedLayouts();
        openView("world-windows-road");
        WorldDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(road::fixture("world_windows/world.json"), {}, [] {
            return GameUser::getInstance()->getIdleMarchQueue() != nullptr;
        }));
        ASSERT_NO_FATAL_FAILURE(openMainScene());
        // On the world map, once its background is up and has settled from
        // its first zoom: a map still moving or zooming lets no tap through.
        // The map settles on the real clock, in more frames the faster the
        // build, and its picture book opens a second of game time after the
        // switch: it is closed whenever it comes.
        scene->switchToWorldMode();
        ASSERT_NO_FATAL_FAILURE(closeWorldMapBook());
        ASSERT_TRUE(pumpUntil([&] {
            WorldMapLayer* map = scene->getWorldMapLayer();
            WorldMapBackgroundLayer* background = map != nullptr ? map->getBackgroundLayer() : nullptr;
            return background != nullptr && !background->isMoving() && !background->isScaling();
        })) << HostControl::posted();
        windows = scene->getWorldWindowLayer();
        ASSERT_NE(windows, nullptr);
        ASSERT_EQ(WorldController::getInstance()->getWorldWindowLayer(), windows);
        // The scouting research the scout button needs, and the protection
        // shield's record, which the scout's shield check reads.
        GameUser::getInstance()->addTechDatas({{std::to_string(WorldController::kScoutTech), Value(1)}});
        CityBuffDesc::addCityBuffDesc({{"id", Value(1300)}, {"status", Value("100")}});
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Vera's city at (14, 26) of kingdom 1, holding heroes captive.
    static std::shared_ptr<TileData> storeVerasCity() {
        WorldDataManager::getInstance()->addTileDatas(
            {{"map_data", engine::ValueVector{Value(ValueMap{{"x", 14},
                                                             {"y", 26},
                                                             {"server_id", 1},
                                                             {"user_server_id", 1},
                                                             {"type", TileData::City},
                                                             {"occupied", "lord-7"},
                                                             {"occupied_name", "Vera"},
                                                             {"has_capture", true}})}}});
        return WorldDataManager::getInstance()->getTileData(TileData::generateId({14, 26, 1}));
    }
    template <typename Window>
    Window* shown() const {
        return dynamic_cast<Window*>(windows->getWindow());
    }
    // Vera's city popup, opened as a tap on her tile opens it.
    WorldPlayerCityWindow* openVerasCity() {
        const std::shared_ptr<TileData> city = storeVerasCity();
        if (!city) return nullptr;
        windows->showTileWindow(*city);
        engine::Director::getInstance().step(0.02f);
        return shown<WorldPlayerCityWindow>();
    }
    // A button of a panel of the open popup, tapped through the view.
    void tapIn(engine::Widget* root, const char* panel, const char* button) {
        engine::Widget* holder = ui_get_child_widget(root, panel);
        ASSERT_NE(holder, nullptr) << panel;
        ASSERT_NO_FATAL_FAILURE(tapOn(holder, button));
    }
    static std::string cityAt() {
        const auto village = GameUser::getInstance()->getVillage();
        return std::to_string(village->getX()) + "," + std::to_string(village->getY());
    }

    WorldWindowLayer* windows = nullptr;
};

}  // namespace

TEST_F(WorldWindowsRoadTest, TheCitysScoutButtonThenTheScoutPopupsConfirmSendTheScout) {
    road::GlPosts posts({"ui_march_queues_updated", "ui_error_message"});
    WorldPlayerCityWindow* city = openVerasCity();
    ASSERT_NE(city, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapIn(city->getRootWidget(), "Panel_bt_icon2", "Button_21"));
    // The city popup closed at the tap; the scout popup opens a frame later.
    ASSERT_TRUE(pumpUntil([&] { return shown<WorldScoutWindow>() != nullptr; })) << HostControl::posted();
    WorldScoutWindow* scout = shown<WorldScoutWindow>();
    EXPECT_EQ(scout->getTileId(), TileData::generateId({14, 26, 1}));
    EXPECT_TRUE(received("s").empty());

    ASSERT_NO_FATAL_FAILURE(tapOn(scout->getRootWidget(), "Button_2"));
    EXPECT_EQ(windows->getWindow(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return received("s").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(road::sortedText(received("s")[0]), road::sortedText(road::scoutOfCity(51, 14, 26)));
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_march_queues_updated"); })) << HostControl::posted();
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(51)->getStatus(), 1);
    EXPECT_FALSE(posts.has("ui_error_message"));
}

TEST_F(WorldWindowsRoadTest, TheScoutPopupsCancelAndCloseSendNothing) {
    road::GlPosts posts({"ui_march_queues_updated", "ui_error_message"});
    const int64_t city = storeVerasCity()->getId();
    for (const char* button : {"Button_1", "Button_close", "Button_2"}) {
        SCOPED_TRACE(button);
        WorldController::getInstance()->showScout(city);
        WorldScoutWindow* scout = shown<WorldScoutWindow>();
        ASSERT_NE(scout, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapOn(scout->getRootWidget(), button));
        EXPECT_EQ(windows->getWindow(), nullptr);
    }
    // Only the confirm went: a scout of the cancel or the close would have
    // gone first, and either reached the server too or, answered first, left
    // no idle queue for the confirm's.
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_march_queues_updated"); })) << HostControl::posted();
    EXPECT_EQ(received("s").size(), 1u);
    EXPECT_FALSE(posts.has("ui_error_message"));
}

TEST_F(WorldWindowsRoadTest, TheCitysCaptivesButtonListsThatPlayersCaptivesNewestFirst) {
    WorldPlayerCityWindow* city = openVerasCity();
    ASSERT_NE(city, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapIn(city->getRootWidget(), "Panel_new2", "Button_58"));
    auto popups = [&] { return dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(CommonPopupLayer::kTag)); };
    ASSERT_TRUE(pumpUntil([&] { return popups() != nullptr && popups()->getWindowKind() == CommonPopupLayer::kCaptureList; }))
        << HostControl::posted();
    WorldCaptruedHeroWindowScrollLayer* list = road::descendantOf<WorldCaptruedHeroWindowScrollLayer>(popups());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([list] { return !list->getRowWidgets().empty(); })) << HostControl::posted();
    ASSERT_EQ(received("gcal").size(), 1u);
    EXPECT_EQ(road::sortedText(received("gcal")[0]),
              road::sortedText(ValueMap{{"target_server_id", 1}, {"target_uid", "lord-7"}}));
    EXPECT_EQ(list->getSpinner(), nullptr);

    struct Row {
        const char* hero;
        const char* owner;
        bool stripe;
    };
    const std::vector<Row> expected = {{"Cora", "(AX)Ada", true}, {"Dain", "(KG)Ivo", false}, {"Brand", "Ola", true}};
    ASSERT_EQ(list->getRowWidgets().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].hero);
        engine::Widget* row = list->getRowWidgets()[i];
        EXPECT_EQ(ui_get_child_text(row, "Label_20")->getString(), expected[i].hero);
        EXPECT_EQ(ui_get_child_text(row, "Label_21")->getString(), expected[i].owner);
        EXPECT_EQ(ui_get_child_widget(row, "Image_bg2")->isVisible(), expected[i].stripe);
    }
}

TEST_F(WorldWindowsRoadTest, TheMoveCityPopupsOfferWithTheOwnedItemOrAtItsPriceSendsTheMove) {
    road::GlPosts posts({"world_move_city_ok", "logic_error_message"});
    // The world controller moves the city on the answer.
    ASSERT_NE(WorldController::getInstance(), nullptr);
    for (int item : {kOwnedItem, kBoughtItem}) {
        ItemConfig::addItemConfig({{"id", item}, {"price", 500}});
        ItemDesc::addItemDesc({{"id", item}, {"name", "move"}, {"description", "moves"}, {"icon", "icon_move"}});
    }
    GameUser::getInstance()->addItem(
        ValueMap{{"id", kOwnedItem}, {"uid", "lord-9"}, {"item_id", kOwnedItem}, {"item_nums", 1}});
    struct Case {
        const char* what;
        int item;
        WorldPoint target;
        const char* offer;
        bool purchase;
    };
    const std::vector<Case> cases = {
        {"the owned item's button", kOwnedItem, WorldPoint{120.7f, 240.2f, 1}, "Button_22", false},
        {"the price panel without the item", kBoughtItem, WorldPoint{130, 250, 1}, "Panel_3", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        windows->showMoveCityWindow(c.target, c.item);
        WorldMoveCityWindow* move = shown<WorldMoveCityWindow>();
        ASSERT_NE(move, nullptr);
        engine::Widget* root = move->getRootWidget();
        EXPECT_EQ(ui_get_child_widget(root, "Button_22")->isVisible(), !c.purchase);
        EXPECT_EQ(ui_get_child_widget(root, "Panel_3")->isVisible(), c.purchase);
        ASSERT_NO_FATAL_FAILURE(tapOn(root, c.offer));
        EXPECT_EQ(windows->getWindow(), nullptr);
        ASSERT_TRUE(pumpUntil([&] { return posts.count("world_move_city_ok") == static_cast<int>(i + 1); }))
            << HostControl::posted();
        ASSERT_EQ(received("mm").size(), i + 1);
        EXPECT_EQ(road::sortedText(received("mm")[i]),
                  road::sortedText(ValueMap{{"x", static_cast<int>(c.target.x)},
                                            {"y", static_cast<int>(c.target.y)},
                                            {"server_id", 1},
                                            {"itemid", c.item},
                                            {"purchase", c.purchase}}));
        EXPECT_EQ(cityAt(), std::to_string(static_cast<int>(c.target.x)) + "," +
                                std::to_string(static_cast<int>(c.target.y)));
    }
    EXPECT_FALSE(posts.has("logic_error_message"));
}
