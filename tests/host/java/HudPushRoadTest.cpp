// The HUD over the running main scene on the whole road: the resource sync
// goes to the scripted game server through the Java host's TCP connection,
// and the pushes it answers with (resources, power, VIP, hero level) reach
// the HUD's texts within its cadence; a system notice the server pushes
// ("pn") scrolls on the HUD's strip, and a purchase-score reward push
// ("ppsr") opens its window on the popup host. The test thread plays both the worker
// pump and the GL thread.
#include <gtest/gtest.h>

#include <string>

#include "../../Classes/Config/OneTable.h"
#include "Config/LanguageConfig.h"
#include "Controller/RechargeController.h"
#include "Controller/SystemNoticeController.h"
#include "Constants/CommonUtils.h"
#include "Constants/SessionConstants.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Logic/User/VipManager.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/Side/SideSources.h"
#include "View/Menu/Side/SystemNoticeWidget.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

#include <fstream>

namespace {

using Seen = road::GlPosts;

class HudPushRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        startAccount("road-hud-pushes");
        VipManager::getInstance()->init();
        ASSERT_NO_FATAL_FAILURE(
            startServer(server_, road::withJoinZoneAnswer(road::fixture("hud_pushes/hud_pushes.json"))));
        rememberEndpoint(server_, "kingdom");
        LocalDataManager::getInstance()->setUserTempPincode(-1);
        Seen login({"loading_user_login_ok", "sfs_login_success"});
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(pumpUntil([&] { return login.has("loading_user_login_ok") && login.has("sfs_login_success"); }))
            << HostControl::posted();
        // The lord profile comes with the profile requests; the HUD needs it.
        GameUser::getInstance()->addLordInfo(
            {{"target_id", engine::Value(GameUser::getInstance()->getId())}, {"power", engine::Value(100)}});

        const std::string assets = std::string(KC_TEST_FIXTURES) + "/../../../../assets";
        engine::FileUtils::getInstance().setSearchPaths({assets});
        LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
        view_ = engine::GlView::create("hud", 640, 1136);
        view_->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view_);
        scene_ = MainScene::create();
        ASSERT_NE(scene_, nullptr);
        engine::Director::getInstance().runWithScene(scene_);
        engine::Director::getInstance().step(1.0f / 60);
    }
    void TearDown() override {
        RoadTest::TearDown();
        LanguageConfig::getInstance()->clearStringMap();
        GameUser::getInstance()->resetAllData();
    }
    std::string text(const std::string& name) {
        engine::Widget* root = scene_->getMenuLayer()->getProfilePanel();
        auto* shown = dynamic_cast<engine::Text*>(ui_get_child_widget(root, name));
        return shown != nullptr ? shown->getString() : "<none>";
    }

    engine::GlView* view_ = nullptr;
    MainScene* scene_ = nullptr;
};

}  // namespace

TEST_F(HudPushRoadTest, TheSyncedPushesReachTheHudWithinTenFrames) {
    NewMenuLayer* hud = scene_->getMenuLayer();
    ASSERT_NE(hud->getProfilePanel(), nullptr);
    EXPECT_EQ(text("Label_39"), "100");
    EXPECT_EQ(text("Label_49"), "250");

    Seen pushes({UI_RESOURCE_UPDATED, "ui_lord_info_updated", "ui_vip_info_updated", "ui_hero_info_updated"});
    SFSClient::getInstance()->send(SFSExtensionRequest(CMD_SYNC_RESOURCE, engine::ValueMap(), false));
    // Each frame of the pump runs the HUD once; count those after the last push.
    ASSERT_TRUE(pumpUntil([&] { return pushes.has("ui_hero_info_updated"); })) << HostControl::posted();
    EXPECT_TRUE(pushes.has(UI_RESOURCE_UPDATED));
    EXPECT_TRUE(pushes.has("ui_lord_info_updated"));
    EXPECT_TRUE(pushes.has("ui_vip_info_updated"));

    // The notified parts show at once: resources, gems and the hero.
    EXPECT_EQ(text("Label_5"), num_to_text(7300));
    EXPECT_EQ(text("Label_7"), num_to_text(1250000));
    EXPECT_EQ(text("Label_49"), "4,321");
    EXPECT_EQ(text("Label_60"), "23");
    EXPECT_FLOAT_EQ(ui_get_child_loadingbar(hud->getProfilePanel(), "ProgressBar_57")->getPercent(), 25.0f);

    // Power and VIP wait for the next tenth frame at most.
    int frames = 0;
    while (frames < 10 && !(text("Label_39") == "5,000,000,000" && text("Label_28") == "VIP 7")) {
        engine::Director::getInstance().step(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(text("Label_39"), "5,000,000,000");
    EXPECT_EQ(text("Label_28"), "VIP 7");
    EXPECT_LE(frames, 10);

    // The title bar's gem count follows the same push.
    UIMenuTopLayer* bar = scene_->getUIMenuTopLayer();
    auto* gems = dynamic_cast<engine::Text*>(ui_get_child_widget(bar->getRootWidget(), "Label_6"));
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->getString(), "4,321");
}

TEST_F(HudPushRoadTest, ANoticePushScrollsOnTheStripAndAScoreRewardPushOpensItsWindow) {
    ASSERT_NE(SystemNoticeController::getInstance(), nullptr);
    ASSERT_NE(RechargeController::getInstance(), nullptr);
    ASSERT_NE(scene_->getPopupLayer(), nullptr);
    auto* strip = dynamic_cast<SystemNoticeWidget*>(scene_->getMenuLayer()->getSystemNoticeWidget());
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(one_table::loadSystemNotices(
        {{{"id", "31100"}, {"type_des", "0"}, {"content", "N_ROAD_STRIP"}, {"num2", "1"}, {"distance", "3600,60"}}}));
    const std::string texts = engine::FileUtils::getInstance().getWritablePath() + "road_strip.properties";
    std::ofstream(texts) << "N_ROAD_STRIP=The gates open in {0}\n";
    LanguageConfig::getInstance()->loadPath(texts);

    // Ten minutes ahead on the server's clock: due at once (an hour's lead).
    const long long opens = side::serverNowMs() + 600'000;
    Seen notice({"ui_system_notice_updated"});
    server_.pushMessage("pn", R"({"response_status": 200, "notice_id": 31100, "notice_status": 1, "notice_params": [")" +
                                  std::to_string(opens) + R"("]})");
    ASSERT_TRUE(pumpUntil([&] { return notice.has("ui_system_notice_updated") && strip->isPlaying(); }))
        << HostControl::posted();
    EXPECT_EQ(strip->getNoticeText()->getString().rfind("The gates open in ", 0), 0u) << strip->getNoticeText()->getString();

    Seen reward({notice::kExchangePurchaseScoreRewardUpdated});
    server_.pushMessage("ppsr", R"({"response_status": 200, "score": 5})");
    ASSERT_TRUE(pumpUntil([&] { return reward.has(notice::kExchangePurchaseScoreRewardUpdated); }))
        << HostControl::posted();
    engine::Director::getInstance().step(1.0f / 60);
    const std::string dump = scene_->dump();
    EXPECT_NE(dump.find("RechargeRewardWindowWidget"), std::string::npos) << dump;
}
