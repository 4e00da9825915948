#pragma once
// A running main scene (640 x 1136, manual clock) with the shipped layouts,
// tables and English texts, a logged-in game-server transport that records
// the requests, and the helpers the quest screens' tests share: taps through
// the view, answers and refusals through the extension handler, the quest
// list answer and the requests sent.

#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Config/Quest/QuestDesc.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/Quest/QuestDataManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "View/MainScene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"
#include "TransportStandIn.h"

class TaskStage : public ::testing::Test {
protected:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 1136;

    void SetUp() override {
        engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/", true);
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) +
                                                "/../../../assets/language/en.properties");
        emptyTablesAtTheEngineReset();
        ASSERT_TRUE(database.write(tables()));
        ConfigManager::getInstance()->loadConfig();
        engine::Clock::useManualClock(1000000);
        view = engine::GlView::create("quests", kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        scene = MainScene::create();
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance().runWithScene(scene);
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("lord-7");
        AllianceDataManager::getInstance()->resetAllData();
        QuestDataManager::getInstance()->resetAllData();
        ASSERT_NE(UserManager::getInstance(), nullptr);
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
    }
    // The rule tables the stage loads: the sample's; a stage may add to them.
    virtual std::string tables() const { return sampleDatabaseXml(); }

    void TearDown() override {
        transportStandIn_.end();
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        QuestDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        engine::Clock::useSystemClock();
    }

    static void frames(int count = 2) { stagefixture::step(1.0f / 60, count); }
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        engine::Director::getInstance().step(0.0f);
    }
    void tapNode(engine::Node* node) {
        stagefixture::tapThroughView(view, kHeight, node);
        frames();
    }
    void tap(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        tapNode(widget);
    }
    engine::Node* screenAt(int tag) const { return scene->getChildByTag(tag); }

    // An answer of the game server through the extension handler, then a frame.
    static void receive(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value(code)}, {"params", engine::Value(params)}});
        frames(1);
    }
    // The server's refusal of a request (status 400).
    static void refuse(const std::string& answerCode) {
        receive(answerCode, {{"response_status", engine::Value(400)}});
        frames(1);
    }
    // The commands sent since the last call, without the HUD's chat preview.
    std::vector<std::string> takeSent() {
        std::vector<std::string> out;
        lastSent.clear();
        for (const SFSExtensionRequest& request : transport.sent()) {
            if (request.getCommand() == "gcml") continue;
            out.push_back(request.getCommand());
            lastSent.push_back(request);
        }
        transport.clear();
        return out;
    }

    static engine::Value quest(int id, int status, int claimed = 0, const engine::ValueMap& reward = {}) {
        engine::ValueMap q{{"id", engine::Value(id)}, {"st", engine::Value(status)}, {"claim", engine::Value(claimed)}};
        if (!reward.empty()) q["reward_content"] = engine::Value(reward);
        return engine::Value(q);
    }
    // A quest-list answer: the recommended quest, the completed quests and
    // the accepted quests by category name.
    static engine::ValueMap questList(const engine::ValueVector& recommend, const engine::ValueVector& completed,
                                      const engine::ValueMap& accepted) {
        return {{"recommend", engine::Value(recommend)},
                {"completed", engine::Value(completed)},
                {"accepted", engine::Value(accepted)}};
    }
    // A shown text of the subtree that reads exactly so.
    static bool sceneShows(engine::Node* node, const std::string& string) {
        if (node == nullptr || !node->isVisible()) return false;
        if (auto* label = dynamic_cast<engine::Text*>(node)) {
            if (label->getString() == string) return true;
        }
        for (engine::Node* child : node->getChildren()) {
            if (sceneShows(child, string)) return true;
        }
        return false;
    }

    TableDatabaseFile database;
    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    RecordingPlatformClient transport;
    std::vector<SFSExtensionRequest> lastSent;
    TransportStandIn transportStandIn_;
};
