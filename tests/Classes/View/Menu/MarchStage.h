#pragma once
// A running 640 x 1136 main scene with its popup layer for the march list and
// its rows: the game's own row and window layouts, the march texts, the
// player "u1" on server 7 with the clock at 1,000,000 ms and no server time
// difference, the pictures the rows show as sprite frames, and marches put
// into the player state as the game server describes them.

#include <gtest/gtest.h>

#include <string>

#include "../../Plugin/RecordingPlatformClient.h"
#include "../Main/PopupStage.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/LanguageConfig.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/SFSClient.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "ui/Button.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

namespace march_test {

inline constexpr int64_t kNow = 1000000;

// A march record: busy, from kNow - 60 s to kNow + 60 s, 1,234,567 troops,
// with the hero, owned by the player, to tile (120, 340) of server 7.
inline engine::ValueMap marchRecord(int id, int type) {
    return {{"id", id},
            {"uid", "u1"},
            {"status", 1},
            {"march_type", type},
            {"starttime", static_cast<int64_t>(kNow - 60000)},
            {"endtime", static_cast<int64_t>(kNow + 60000)},
            {"nickname", "Aldo"},
            {"head", 5},
            {"general", 1},
            {"to_server", 7},
            {"endX", 120},
            {"endY", 340},
            {"warid", 900 + id},
            {"target_map_type", 5},
            {"march_content", engine::ValueMap{{"101", 1234000}, {"102", 567}}}};
}

class Stage : public popup_test::PopupStage {
protected:
    void SetUp() override {
        popup_test::PopupStage::SetUp();
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(KC_TEST_FIXTURES) + "/march", std::string(KC_TEST_FIXTURES) + "/alerts",
             std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/march/texts.properties");
        GameUser* user = GameUser::getInstance();
        user->resetAllData();
        user->setId("u1");
        user->setTimeDiff(0);
        engine::Texture* texture = engine::Texture::createWithSize("march-icons", 32, 32);
        for (const char* name : kPictures) {
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), std::string(name) + ".png");
        }
    }
    void TearDown() override {
        for (const char* name : kPictures) {
            engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(std::string(name) + ".png");
        }
        GameUser::getInstance()->resetAllData();
        popup_test::PopupStage::TearDown();
    }

    static void putMarch(const engine::ValueMap& record) { GameUser::getInstance()->addMarchQueue(record); }
    static std::shared_ptr<MarchQueue> march(int id) { return GameUser::getInstance()->getMarchQueue(id); }

    static constexpr const char* kPictures[] = {"scout_icon", "recall_icon", "armies_icon", "encamp_icon",
                                                "trade_icon", "war_icon",    "lord_5_head", "food_icon",
                                                "iron_icon",  "gold_icon",   "33567"};
};

// The same stage connected to the recorded game server, with the common
// confirmation window of the popup layer answered by a tap.
class RecordedStage : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        WorldManager::getInstance();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
    }
    void TearDown() override {
        transportStandIn_.end();
        Stage::TearDown();
    }

    CommonConfirmWindowWidget* confirmWindow() const {
        const auto& windows = popup->getWindows();
        return windows.empty() ? nullptr : dynamic_cast<CommonConfirmWindowWidget*>(windows.back());
    }
    void answerConfirm(bool yes) {
        CommonConfirmWindowWidget* asked = confirmWindow();
        ASSERT_NE(asked, nullptr);
        tapOn(yes ? static_cast<engine::Node*>(asked->getRightButton()) : asked->getLeftButton());
        step();
    }

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
};

}  // namespace march_test
