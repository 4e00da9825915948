#pragma once
// A running main scene on a 640 x 1136 view with the shipped layouts and
// English texts, a manual clock, the player "me" with a city and no
// alliance, a recording transport in place of the game server, and the chat
// data empty. Answers reach the client as the game server sends them.
// Points are design points (y up).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Config/LanguageConfig.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Chat/ChatDataManager.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/Village.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "View/Chat/ChatUIManager.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

namespace chat_test {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

inline constexpr float kViewWidth = 640;
inline constexpr float kViewHeight = 1136;
inline constexpr const char* kPlayer = "me";

// One chat item as the server sends it.
inline ValueMap message(const std::string& id, const std::string& uid, const std::string& text,
                        const std::string& nickname = "Nick") {
    return {{"id", Value(id)},         {"uid", Value(uid)},          {"nickname", Value(nickname)},
            {"message", Value(text)},  {"timestamp", Value("100")}};
}

inline ValueMap chatList(int channel, const std::vector<ValueMap>& messages) {
    ValueVector list;
    for (const ValueMap& m : messages) list.emplace_back(m);
    return {{"chat_channel", Value(channel)}, {"chat_list", Value(list)}};
}

class ChatStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(5000000);
        const std::string assets = std::string(KC_TEST_FIXTURES) + "/../../../assets/";
        engine::FileUtils::getInstance().setSearchPaths({assets});
        GlobalData::purge();
        LanguageConfig::getInstance()->clearStringMap();
        LanguageConfig::getInstance()->loadPath(assets + "language/en.properties");
        view = engine::GlView::create("chat", kViewWidth, kViewHeight);
        view->setDesignResolutionSize(kViewWidth, kViewHeight, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId(kPlayer);
        GameUser::getInstance()->getVillage()->fromValueMap({{"x", Value(120)}, {"y", Value(340)}});
        ChatDataManager::getInstance()->resetAllData();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        ASSERT_NE(UserManager::getInstance(), nullptr);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
            "33567.png");
        scene = MainScene::create();
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance().runWithScene(scene);
        step();
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        AllianceDataManager::getInstance()->setAllianceId("");
        GameUser::getInstance()->updateBlacklistDatas({{"blacklist", ValueVector{}}});
        GameUser::getInstance()->setId("");
        ChatDataManager::getInstance()->resetAllData();
        GlobalData::purge();
        engine::Clock::useSystemClock();
    }

    static void step(float dt = 1.0f / 60, int frames = 1) { stagefixture::step(dt, frames); }
    // An answer as the game server sends it: the handler runs on the next frame.
    static void deliver(const std::string& code, const ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", Value(code)}, {"params", Value(params)}});
        step(1.0f / 60, 2);
    }
    // The parameters of each request of the command, as "key=value " pairs in key order.
    std::vector<std::string> sent(const std::string& command) const {
        std::vector<std::string> out;
        for (const auto& request : transport.sent()) {
            if (request.getCommand() != command) continue;
            std::vector<std::string> pairs;
            for (const auto& [key, value] : request.getParams()) pairs.push_back(key + "=" + value.asString() + " ");
            std::sort(pairs.begin(), pairs.end());
            std::string line;
            for (const std::string& pair : pairs) line += pair;
            out.push_back(line);
        }
        return out;
    }
    // Records each post of the name with its value map (empty for none).
    void record(const std::string& name, std::vector<ValueMap>* posts) {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [posts](const engine::Notice& object) {
                posts->push_back(object.map() != nullptr ? *object.map() : ValueMap());
            },
            name);
    }
    void count(const std::string& name, int* counter) {
        engine::NotificationCenter::getInstance().addObserver(
            this, [counter](const engine::Notice&) { ++*counter; }, name);
    }
    // Visible with every ancestor.
    static bool seen(const engine::Node* node) {
        if (node == nullptr) return false;
        for (; node != nullptr; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    }

    RecordingPlatformClient transport;
    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    TransportStandIn transportStandIn_;
};

}  // namespace chat_test
