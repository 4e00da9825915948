// The bookmarks on the whole road: the list screen asks the scripted game
// server for the player's bookmarks and lists them by kind, oldest first;
// the bookmark window's addition reaches the server and stays; an edit the
// server refuses goes back to what the list said. The test thread plays both
// the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Data/GameUser.h"
#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "Logic/World/WorldManager.h"
#include "View/World/Bookmark/WorldBookmarkLayer.h"
#include "View/World/Bookmark/WorldBookmarkTableViewLayer.h"
#include "View/World/Bookmark/WorldBookmarkWindow.h"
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
