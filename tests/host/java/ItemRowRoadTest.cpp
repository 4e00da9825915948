// The item row's gift favourite requests on the whole road: the row, the
// game-server client, the Android transport, the Java host's TCP connection
// and the scripted game server. The test thread plays the worker pump and the
// GL thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <chrono>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/User/UserDataManager.h"
#include "DeviceControl.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSClient.h"
#include "ScriptedGameServer.h"
#include "View/Widget/ItemWidget.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"

#include "RoadFixtures.h"

namespace {

using engine::Value;
using engine::ValueMap;

constexpr auto kWait = std::chrono::seconds(10);
// One id ties the parts together: the config and description rows, the item the row shows, and the
// id expected in both requests.
constexpr int kItem = 102;

class ItemRowRoadTest : public ::testing::Test {
protected:
    // The account manager, the local data and the player are singletons that outlive a test, so
    // what an earlier login left in them is cleared before start(). The device id is set before
    // that too, so the account starts with this test's own id.
    void SetUp() override {
        HostControl::reset();
        DeviceControl::reset();
        DeviceControl::setDeviceUID("road-item-rows-1");
        // Kept for TearDown, because the search paths belong to the shared FileUtils and the
        // fixture folder is added to them next.
        searchPaths_ = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().addSearchPath(road::fixturePath("item_rows"), true);
        client_ = SFSClient::getInstance();
        LocalDataManager* local = LocalDataManager::getInstance();
        local->clearSFSLastLoginInfo();
        local->clearUserAllBindInfo();
        GameUser::getInstance()->resetAllData();
        AccountManager::getInstance()->setAccountLoaded(false);
        AccountManager::getInstance()->start();
        ItemConfig::addItemConfig({{"id", Value(kItem)}, {"type", Value(2)}, {"price", Value(10.0)}});
        ItemDesc::addItemDesc({{"id", Value(kItem)}, {"name", Value("n")}, {"icon", Value("i.png")}});
        engine::Director& director = engine::Director::getInstance();
        // Frame width and design width are both 640, so the scale is 1 and the visible height
        // stays 960. touchAt() relies on that height when it flips y.
        view_ = engine::GlView::create("QWN", 640, 960);
        view_->setDesignResolutionSize(640, 0, engine::ResolutionPolicy::FixedWidth);
        director.setGlView(view_);
        scene_ = engine::Scene::create();
        director.runWithScene(scene_);
    }
    void TearDown() override {
        UserDataManager::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        // The order matters: the client hangs up, the server stops, and only when the connection
        // threads have ended is the host reset, so that no thread of this test touches the state
        // of the next. The wait is an EXPECT, so the remaining cleanup runs even if it fails.
        client_->disconnect();
        server_.stop();
        EXPECT_TRUE(HostControl::waitForNoConnectionThreads(kWait));
        HostControl::reset();
        engine::FileUtils::getInstance().setSearchPaths(searchPaths_);
        // Each touch was made with `new`, and the fixture owns that first reference. They are
        // released here, so a touch stays valid for the whole test.
        for (engine::Touch* touch : touches_) touch->release();
    }

    void logIn() {
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(road::withJoinZoneAnswer(road::fixture("item_rows/favorites.json")), error))
            << error;
        server_.setScenario(scenario);
        // Port 0 lets the system pick a free port, so the server must be running before port() is
        // read for the login data below.
        ASSERT_TRUE(server_.start(0)) << server_.lastError();
        LocalDataManager* local = LocalDataManager::getInstance();
        // The login is led to the local server by way of the stored last login: address, port and
        // zone are written as if the player had been there before.
        local->setSFSLastLoginIp("127.0.0.1");
        local->setSFSLastLoginPort(server_.port());
        local->setSFSLastLoginZone("kingdom");
        bool loggedIn = false;
        // Registered before doLogin(), so the success notice cannot be missed. It is delivered
        // while pumpUntil() runs.
        engine::NotificationCenter::getInstance().addObserver(
            this, [&](const engine::Notice&) { loggedIn = true; }, "sfs_login_success");
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(road::pumpUntil([&] { return loggedIn; }, kWait, 0.02f)) << HostControl::posted();
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }

    // The two points are the same spot with y measured from opposite edges of the 960-high view:
    // touchAt(60, 75) gives (60, 75) and (60, 885).
    engine::Touch* touchAt(float x, float y) {
        auto* touch = new engine::Touch();
        touch->setTouchInfo(0, engine::Vec2(x, y), engine::Vec2(x, 960 - y));
        touches_.push_back(touch);
        return touch;
    }

    // Returns every request with this command since the server started, parsed afresh on each
    // call. Counts therefore add up over a test, and the newest request is the last.
    std::vector<ValueMap> received(const std::string& code) const {
        std::vector<ValueMap> found;
        for (const auto& r : server_.received()) {
            if (r.kind == host::ScriptedGameServer::Received::Kind::Request && r.cmd == code)
                found.push_back(RapidJSONUtil::getValueFromJsonString(r.params).asValueMap());
        }
        return found;
    }

    std::vector<std::string> searchPaths_;
    std::vector<engine::Touch*> touches_;
    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    SFSClient* client_ = nullptr;
    host::ScriptedGameServer server_;
};

}  // namespace

TEST_F(ItemRowRoadTest, IconTapsAddAndRemoveTheGiftFavouriteAtTheServer) {
    logIn();
    ItemWidget* row = ItemWidget::create();
    ASSERT_NE(row, nullptr);
    scene_->addChild(row);
    row->setFavoriteEnabled(true);
    // The row is already in the scene with its favourites enabled when it gets its item; the taps
    // below depend on that setting.
    row->updateItem(std::make_shared<ItemWidget::ItemInfo>(kItem, ItemWidget::ButtonMode::None), true);

    // The tap goes straight to the row's handler, not through the view. The point has to lie on
    // the icon, so a change to the row's layout may call for new coordinates.
    ASSERT_TRUE(row->onClick(touchAt(60, 75)));  // the icon of an item that is no favourite
    ASSERT_TRUE(road::pumpUntil([&] { return received("agf").size() == 1; }, kWait, 0.02f)) << HostControl::posted();
    EXPECT_EQ(received("agf").at(0).at("item_id").asInt(), kItem);

    // The player's favourites as the server's list gives them.
    UserDataManager::getInstance()->addMyGiftFavorites({{"favorites", Value(engine::ValueVector{Value(kItem)})}});
    // The same tap at the same point now sends the other command, because the player's data lists
    // item 102 as a favourite.
    ASSERT_TRUE(row->onClick(touchAt(60, 75)));
    ASSERT_TRUE(road::pumpUntil([&] { return received("rgf").size() == 1; }, kWait, 0.02f)) << HostControl::posted();
    EXPECT_EQ(received("rgf").at(0).at("item_id").asInt(), kItem);
    // Still one: the second tap removed the favourite without sending another request to add it.
    EXPECT_EQ(received("agf").size(), 1u);
}
