// The bottom bar's chat preview on the whole road: a second after the main
// scene is built the bar asks the scripted game server for the world and the
// alliance channels over the Java host, shows the last two messages of each,
// and redraws when the server pushes a newer message. The test thread plays
// both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/LanguageConfig.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "ScriptedGameServer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/MenuBottomWidget.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

namespace {

class ChatPreviewRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        startAccount("road-chat-preview-1");
        // The layouts the game ships.
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../../assets/"});
        LanguageConfig::getInstance()->clearStringMap();
        view = engine::GlView::create("chat-road", 640, 1136);
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
            "33567.png");
        ASSERT_NE(UserManager::getInstance(), nullptr);
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        RoadTest::TearDown();
    }

    // What the line shows, or "<hidden>".
    std::string shown(int channel, int line) const {
        engine::Text* text = scene->getMenuBottomLayer()->getBottomWidget()->getLine(channel, line);
        if (text == nullptr) return "<none>";
        return text->isVisible() ? text->getString() : "<hidden>";
    }
    std::vector<int> chatRequests() const {
        std::vector<int> channels;
        for (const auto& r : server_.received()) {
            if (r.kind != host::ScriptedGameServer::Received::Kind::Request || r.cmd != "gcml") continue;
            channels.push_back(RapidJSONUtil::getValueFromJsonString(r.params).asValueMap().at("chat_channel").asInt());
        }
        return channels;
    }

    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
};

}  // namespace

TEST_F(ChatPreviewRoadTest, TheBarShowsTheLastMessagesOfBothChannelsAndThenThePushedOne) {
    ASSERT_NO_FATAL_FAILURE(startServer(server_, road::withJoinZoneAnswer(road::fixture("chat_preview/chat.json"))));
    rememberEndpoint(server_, "kingdom");
    road::GlPosts login({"loading_user_login_ok", "sfs_login_success"});
    AccountManager::getInstance()->doLogin();
    ASSERT_TRUE(pumpUntil([&] { return login.has("loading_user_login_ok") && login.has("sfs_login_success"); }))
        << HostControl::posted();
    AllianceDataManager::getInstance()->setAllianceId("a1");

    scene = MainScene::create();
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance().runWithScene(scene);
    ASSERT_NE(scene->getMenuBottomLayer()->getBottomWidget(), nullptr);

    // Each channel's answer redraws the preview as it comes; the pushed
    // message becomes the newest world line.
    ASSERT_TRUE(pumpUntil([&] { return shown(0, 1) == "Fay: pushed later" && shown(1, 0) == "Dan: rally at noon"; }))
        << HostControl::posted();
    EXPECT_EQ(shown(0, 0), "Cid: third");
    EXPECT_EQ(chatRequests(), (std::vector<int>{0, 1}));
    // Only the player's own alliance's message is kept.
    EXPECT_EQ(shown(1, 1), "<hidden>");
    EXPECT_EQ(scene->getMenuBottomLayer()->getBottomWidget()->getCurrentChannel(), 1);
    // The scene dump shows what the player sees.
    const std::string dump = scene->getMenuBottomLayer()->dump();
    for (const char* text : {"Cid: third", "Fay: pushed later", "Dan: rally at noon"})
        EXPECT_NE(dump.find(text), std::string::npos) << text << "\n" << dump;
}
