// The bookmarks on the whole road: the list screen asks the scripted game
// server for the player's bookmarks and lists them by kind, oldest first;
// the bookmark window's addition reaches the server and stays; an edit the
// server refuses goes back to what the list said. On the main scene the
// filter buttons list by kind, a row's delete asks first and then tells the
// server, its go-to turns the world map to the tile, and at the cap the window offers the cap item, whose use raises the
// cap on the server so that the next save adds. The test thread plays both
// the worker pump and the GL thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Data/GameUser.h"
#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "Logic/World/WorldManager.h"
#include "View/MainScene.h"
#include "View/World/Bookmark/WorldBookmarkItemWidget.h"
#include "View/World/Bookmark/WorldBookmarkLayer.h"
#include "View/World/Bookmark/WorldBookmarkTableViewLayer.h"
#include "View/World/Bookmark/WorldBookmarkWindow.h"
#include "View/World/WorldMapLayer.h"
#include "base/Value.h"
#include "core/Director.h"
#include "ui/TextField.h"

#include "Touches.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

class BookmarkRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-bookmarks-1");
        openView("bookmark-road");
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        WorldDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(road::fixture("bookmarks/bookmarks.json"), {}, [] {
            return GameUser::getInstance()->getBarrackData(1002) != nullptr;
        }));
        useShippedLayouts();
        stage = engine::Scene::create();
        engine::Director::getInstance().runWithScene(stage);
        engine::Director::getInstance().step(0.02f);
    }
    void TearDown() override {
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    std::vector<std::string> rows(WorldBookmarkLayer* list) const {
        std::vector<std::string> names;
        for (int64_t id : list->getTableLayer()->getBookmarkIds())
            names.push_back(WorldDataManager::getInstance()->getTileMapBookmark(id)->getName());
        return names;
    }

    engine::Scene* stage = nullptr;
};

}  // namespace

TEST_F(BookmarkRoadTest, TheListTheAdditionAndARefusedEditTravelTheRoad) {
    WorldDataManager* store = WorldDataManager::getInstance();
    road::GlPosts posts({"ui_get_world_map_favorite_ok", "logic_error_message"});
    stagefixture::Touches touches(engine::Director::getInstance().getVisibleSize().height);
    WorldBookmarkLayer* list = WorldBookmarkLayer::create();
    ASSERT_NE(list, nullptr);
    stage->addChild(list);

    // The list, by kind and oldest first.
    WorldBookmarkLayer::showBookmarks();
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_get_world_map_favorite_ok"); })) << HostControl::posted();
    ASSERT_EQ(received("gumf").size(), 1u);
    EXPECT_EQ(rows(list), (std::vector<std::string>{"mine", "(AB)Ben", "camp", "home"}));

    // An addition through the window's OK reaches the server and is kept.
    GameUser::getInstance()->setFavoriteMax(10);
    WorldBookmarkWindow* window = WorldBookmarkWindow::create();
    ASSERT_NE(window, nullptr);
    stage->addChild(window);
    window->showWindow(WorldPoint{30, 40, 1});
    window->getNameField()->setString("gold");
    EXPECT_TRUE(window->onClick(touches.on(window->getRootWidget(), "Button_ok")));
    ASSERT_TRUE(pumpUntil([&] { return received("aumf").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("aumf").at(0).at("map_favorite").asValueMap().at("name").asString(), "gold");
    list->updateBookmark();
    EXPECT_EQ(rows(list), (std::vector<std::string>{"mine", "(AB)Ben", "camp", "home", "gold"}));

    // An edit the server refuses: the bookmark goes back to its listed name.
    const int64_t home = TileMapBookmark::tileIdOf(10, 20, 1);
    window->showBookmark(*store->getTileMapBookmark(home));
    window->getNameField()->setString("renamed");
    EXPECT_TRUE(window->onClick(touches.on(window->getRootWidget(), "Button_ok")));
    EXPECT_EQ(store->getTileMapBookmark(home)->getName(), "renamed");
    ASSERT_TRUE(pumpUntil([&] { return posts.has("logic_error_message"); })) << HostControl::posted();
    ASSERT_EQ(received("uumf").size(), 1u);
    EXPECT_EQ(store->getTileMapBookmark(home)->getName(), "home");
    list->updateBookmark();
    EXPECT_EQ(rows(list), (std::vector<std::string>{"mine", "(AB)Ben", "camp", "home", "gold"}));
}

namespace {

using engine::ValueMap;

// The bookmark list as the main scene holds it, its taps through the view.
class BookmarkScreenRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-bookmarks-2");
        useShippedLayouts();
        openView("bookmark-screen-road");
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        WorldDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(road::fixture("bookmarks/bookmarks.json"), {}, [] {
            return GameUser::getInstance()->getBarrackData(1002) != nullptr;
        }));
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    // The screen opened from the world menu: the list asked for, the answer in.
    WorldBookmarkLayer* openList(const road::GlPosts& posts) {
        WorldBookmarkLayer::showBookmarks();
        scene->showWorldBookmarkLayer();
        engine::Director::getInstance().step(0.02f);
        EXPECT_TRUE(pumpUntil([&] { return posts.has("ui_get_world_map_favorite_ok"); })) << HostControl::posted();
        return scene->getWorldBookmarkLayer();
    }
    static std::vector<std::string> rows(WorldBookmarkLayer* list) {
        std::vector<std::string> names;
        for (int64_t id : list->getTableLayer()->getBookmarkIds())
            names.push_back(WorldDataManager::getInstance()->getTileMapBookmark(id)->getName());
        return names;
    }
    // The drawn row of the bookmark, depth first below the node.
    static WorldBookmarkItemWidget* rowOf(engine::Node* node, int64_t id) {
        for (engine::Node* child : node->getChildren()) {
            auto* row = dynamic_cast<WorldBookmarkItemWidget*>(child);
            if (row != nullptr && row->getDataIndex() == id) return row;
            if (WorldBookmarkItemWidget* deeper = rowOf(child, id)) return deeper;
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(BookmarkScreenRoadTest, TheFilterButtonsListByKindADeletionAfterItsConfirmationReachesTheServerAndGoToTurnsTheMap) {
    road::GlPosts posts({"ui_get_world_map_favorite_ok"});
    WorldBookmarkLayer* list = openList(posts);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(received("gumf").size(), 1u);
    EXPECT_EQ(rows(list), (std::vector<std::string>{"mine", "(AB)Ben", "camp", "home"}));

    struct Tap {
        const char* button;
        std::vector<std::string> listed;
    };
    const std::vector<Tap> taps = {
        {"Button_2", {"(AB)Ben", "camp"}},              // the stars off
        {"Button_1", {"mine", "(AB)Ben", "camp", "home"}},  // all on again
        {"Button_1", {}},                                // all off
        {"Button_2", {"mine", "home"}},                  // the stars alone
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.button);
        ASSERT_NO_FATAL_FAILURE(tapOn(list->getFilterBar(), tap.button));
        EXPECT_EQ(rows(list), tap.listed);
    }

    // Deleting "home": the confirmation first, then the row goes and the
    // server is told; the filter stays.
    const int64_t home = TileMapBookmark::tileIdOf(10, 20, 1);
    WorldBookmarkItemWidget* row = rowOf(list, home);
    ASSERT_NE(row, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOn(row->getRootWidget(), "Button_5"));
    EXPECT_EQ(rows(list), (std::vector<std::string>{"mine", "home"}));
    ASSERT_NO_FATAL_FAILURE(confirmYes());
    EXPECT_EQ(rows(list), (std::vector<std::string>{"mine"}));
    ASSERT_TRUE(pumpUntil([&] { return received("rumf").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("rumf")[0].at("id").asInt64(), home);
    EXPECT_EQ(WorldDataManager::getInstance()->getTileMapBookmark(home), nullptr);

    // Going to "mine": the world map turns to its tile and the list closes.
    ASSERT_NE(scene->getWorldMapLayer(), nullptr);
    WorldBookmarkItemWidget* mine = rowOf(list, TileMapBookmark::tileIdOf(16, 26, 1));
    ASSERT_NE(mine, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOn(mine->getRootWidget(), "Button_7"));
    const WorldPoint target = scene->getWorldMapLayer()->getTarget();
    EXPECT_EQ(std::to_string(static_cast<int>(target.x)) + "," + std::to_string(static_cast<int>(target.y)) + "," +
                  std::to_string(static_cast<int>(target.z)),
              "16,26,1");
    ASSERT_TRUE(pumpUntil([&] { return scene->getChildByTag(160) == nullptr || !scene->getChildByTag(160)->isVisible(); }));
}

TEST_F(BookmarkScreenRoadTest, AtTheCapTheOfferedItemRaisesItOnTheServerAndTheNextSaveAdds) {
    road::GlPosts posts({"ui_get_world_map_favorite_ok", "ui_favorite_max_update"});
    ASSERT_NE(openList(posts), nullptr);
    // Four stored, four allowed; the player holds one cap item.
    GameUser::getInstance()->setFavoriteMax(4);
    ItemConfig::addItemConfig({{"id", 1000110}, {"price", 100}});
    ItemDesc::addItemDesc({{"id", 1000110}, {"name", "cap"}, {"icon", "cap"}});
    GameUser::getInstance()->addItem(ValueMap{{"id", 1000110}, {"uid", "lord-9"}, {"item_id", 1000110}, {"item_nums", 1}});
    stagefixture::Touches touches(engine::Director::getInstance().getVisibleSize().height);
    WorldBookmarkWindow* window = WorldBookmarkWindow::create();
    ASSERT_NE(window, nullptr);
    scene->addChild(window, 20000);
    window->showWindow(WorldPoint{30, 40, 1});
    window->getNameField()->setString("gold");

    EXPECT_TRUE(window->onClick(touches.on(window->getRootWidget(), "Button_ok")));
    EXPECT_EQ(WorldDataManager::getInstance()->getTileMapBookmarks().size(), 4u);
    ASSERT_NO_FATAL_FAILURE(useItemYes());
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_favorite_max_update"); })) << HostControl::posted();
    ASSERT_EQ(received("ui").size(), 1u);
    EXPECT_EQ(road::sortedText(received("ui")[0]),
              road::sortedText(ValueMap{{"item_id", 1000110}, {"item_nums", 1}, {"bag_flag", true}}));
    EXPECT_EQ(GameUser::getInstance()->getFavoriteMax(), 5);
    EXPECT_TRUE(received("aumf").empty());

    // Saved again under the raised cap: added and sent.
    EXPECT_TRUE(window->onClick(touches.on(window->getRootWidget(), "Button_ok")));
    ASSERT_TRUE(pumpUntil([&] { return received("aumf").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("aumf")[0].at("map_favorite").asValueMap().at("name").asString(), "gold");
    EXPECT_EQ(WorldDataManager::getInstance()->getTileMapBookmarks().size(), 5u);
}
