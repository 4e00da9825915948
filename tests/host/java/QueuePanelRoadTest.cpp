// The queue panel on the whole road: the panel under a plain layer of a
// running scene, the building manager, the game-server client, the Android
// transport, the Java host's TCP connection and the scripted game server.
// A builder that ends while shown is completed once and leaves when the
// server answers; a free finish tapped on a row goes out once, and a refusal
// gives the button back. The test thread plays the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../../Classes/Data/Building/CityTables.h"
#include "2d/Layer.h"
#include "2d/Scene.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "Touches.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "Constants/CommonUtils.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

namespace {

using Posts = road::GlPosts;

class QueuePanelRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        // Game time moves by the frames pumped (20 ms each), whatever the
        // machine's load: the back-off is counted in that time.
        engine::Clock::useManualClock(client_timestamp());
        startAccount("road-queue-panel-1");
        ASSERT_TRUE(city_tables::load(tables_));
        engine::FileUtils::getInstance().addSearchPath(road::fixturePath("queue_panel"), true);
        BuildingManager::getInstance();
        view_ = engine::GlView::create("queue", 640, 960);
        view_->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view_);
        scene_ = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene_);
    }
    void TearDown() override {
        touches_.release();
        RoadTest::TearDown();
        engine::Clock::useSystemClock();
    }

    // Logs in on the scenario, then puts the panel up as the HUD does.
    void showPanel(const std::string& scenarioName) {
        ASSERT_NO_FATAL_FAILURE(startServer(server_, road::fixture("queue_panel/" + scenarioName)));
        rememberEndpoint(server_, "kingdom");
        Posts login({"loading_user_login_ok", "sfs_login_success"});
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(pumpUntil([&] { return login.count("loading_user_login_ok") && login.count("sfs_login_success"); }))
            << HostControl::posted();
        ASSERT_NE(city()->getBuildingQueue(12), nullptr);
        engine::Layer* hud = engine::Layer::create();
        scene_->addChild(hud);
        panel_ = QueuePanelWidget::create();
        ASSERT_NE(panel_, nullptr);
        hud->addChild(panel_);
        panel_->setBaseHeight(900);
        panel_->setPosition(engine::Vec2(0, 900 - panel_->getContentSize().height));
        shownAt_ = client_timestamp();
    }

    static BuildingDataManager* city() { return BuildingDataManager::getInstance(); }

    std::vector<engine::ValueMap> received(const std::string& code) const {
        std::vector<engine::ValueMap> found;
        for (const auto& r : server_.received()) {
            if (r.kind == host::ScriptedGameServer::Received::Kind::Request && r.cmd == code) {
                found.push_back(RapidJSONUtil::getValueFromJsonString(r.params).asValueMap());
            }
        }
        return found;
    }
    engine::Widget* row(int queueId) const {
        const auto& pool = panel_->getQueueWidgets();
        const auto found = pool.find(QueueInfo::rowKey(QueueInfo::BuildingRow, queueId));
        return found == pool.end() ? nullptr : found->second;
    }
    engine::Button* freeButton(int queueId) const { return ui_get_child_button(row(queueId), "Button_bt1"); }
    bool marked(int queueId) const {
        return freeButton(queueId)->getChildByTag(QueuePanelWidget::kRequestMarkTag) != nullptr;
    }
    bool listed(int queueId) const {
        for (const QueueInfo& info : panel_->getQueueInfos()) {
            if (info.queueId == queueId) return true;
        }
        return false;
    }
    // Half a second of frames.
    static void settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        pumpUntil([&] { return std::chrono::steady_clock::now() > until; });
    }

    TableDatabaseFile tables_;
    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    QueuePanelWidget* panel_ = nullptr;
    int64_t shownAt_ = 0;
    stagefixture::Touches touches_{960};
};

}  // namespace

TEST_F(QueuePanelRoadTest, ABuilderThatEndsWhileShownIsCompletedOnceAndAFreeFinishGoesOut) {
    ASSERT_NO_FATAL_FAILURE(showPanel("panel.json"));
    ASSERT_TRUE(listed(11));
    ASSERT_TRUE(listed(12));
    ASSERT_TRUE(received("bc").empty());

    // Builder 11 ends two seconds after the login: asked once, answered, gone.
    ASSERT_TRUE(pumpUntil([&] { return !listed(11); })) << HostControl::posted();
    ASSERT_EQ(received("bc").size(), 1u);
    EXPECT_EQ(received("bc")[0].at("queueid").asInt(), 11);
    EXPECT_EQ(row(11), nullptr);
    settle();
    EXPECT_EQ(received("bc").size(), 1u);

    // Builder 12 is finished for free from its row.
    ASSERT_NE(row(12), nullptr);
    ASSERT_TRUE(panel_->onClick(touches_.onNode(freeButton(12))));
    EXPECT_TRUE(marked(12));
    ASSERT_TRUE(pumpUntil([&] { return !listed(12); })) << HostControl::posted();
    ASSERT_EQ(received("bf").size(), 1u);
    EXPECT_EQ(received("bf")[0].at("queueid").asInt(), 12);
    EXPECT_TRUE(city()->getBuildingQueue(12)->isIdle());
    EXPECT_EQ(received("bc").size(), 1u);
}

TEST_F(QueuePanelRoadTest, RefusedFinishesGiveTheButtonBackAndAreNotAskedEveryFrame) {
    ASSERT_NO_FATAL_FAILURE(showPanel("refusals.json"));
    ASSERT_TRUE(panel_->onClick(touches_.onNode(freeButton(12))));
    ASSERT_TRUE(marked(12));
    EXPECT_FALSE(freeButton(12)->isBright());
    ASSERT_TRUE(pumpUntil([&] { return !marked(12); })) << HostControl::posted();
    EXPECT_TRUE(freeButton(12)->isBright());
    EXPECT_EQ(received("bf").size(), 1u);
    EXPECT_TRUE(listed(12));

    // Builder 11 ends two seconds after the login and the server refuses it
    // each time: asked again only after each back-off (2 s, 4 s, 8 s from
    // the send before), never on the frames between.
    ASSERT_TRUE(pumpUntil([&] { return received("bc").size() >= 2u; })) << HostControl::posted();
    settle();
    const int64_t shown = client_timestamp() - shownAt_;
    size_t allowed = 1;
    // The first may go out as soon as the panel shows (the login may take its time).
    for (int64_t at = 2000, backoff = 4000; at <= shown; at += backoff, backoff *= 2) ++allowed;
    EXPECT_LE(received("bc").size(), allowed) << shown << " ms shown";
    EXPECT_GT(shown / 20, 50);
    EXPECT_TRUE(listed(11));
}
