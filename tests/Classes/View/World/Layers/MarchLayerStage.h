#pragma once
// The march animation layer in a running scene, headless: its three drawing
// nodes, the march art of the world animation sheet, the march table and
// "base_battle" of a small database, the player "u1" of server 7 (alliance
// "A1" when asked) with the clock at kNow, and marches put by hand into the
// player state and the map's march store. The background layer's part (the
// centre moves and one task a call) is played by the test.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../../Config/TableDatabaseFile.h"
#include "2d/Label.h"
#include "2d/Node.h"
#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "Config/ConfigManager.h"
#include "Config/World/WorldConfigManager.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldDataManager.h"
#include "View/World/Layers/WorldMapAnimationLayer.h"
#include "View/World/MapViewArea.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"

namespace march_layer_test {

// Far beyond 2^31 ms, so that a time difference cut to 32 bits shows.
inline constexpr int64_t kNow = 1767323045000;
inline constexpr int kServer = 7;
// The screen centre of most tests: a tile of server 7 far from the kingdom
// city's war zone, where marches slow down.
inline const WorldPoint kCentre{100, 200, kServer};

// March art by type: scouts, gatherers and resource help walk as scouts or
// gatherers; soldiers (4, 7, 11) attack; monster attacks and hero releases
// (24, 25, 26) have both genders; the rally members' attacks (19, 36) have
// art but walk with their leader; type 1 has an empty male resource, type 2 a
// name that leaves its folder, type 29 art the sheet lacks.
inline const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="data_config">
    <row id="base_battle" k1="3" k2="2" k3="3"/>
  </table>
  <table name="march_des">
    <row id="1" type="6" res_m="march_scout_m" res_f="march_scout_f" numFrames="8" fps="12"/>
    <row id="2" type="9" res_m="march_scout_m" res_f="march_scout_f" numFrames="8" fps="12"/>
    <row id="3" type="3" res_m="march_gather_m" res_f="march_gather_f" numFrames="8" fps="12"/>
    <row id="4" type="10" res_m="march_gather_m" res_f="march_gather_f" numFrames="8" fps="12"/>
    <row id="5" type="22" res_m="march_gather_m" res_f="march_gather_f" numFrames="8" fps="12"/>
    <row id="6" type="4" res_m="march_attack_m" res_f="march_attack_f" numFrames="4" fps="60"/>
    <row id="7" type="7" res_m="march_attack_m" res_f="march_attack_f" numFrames="4" fps="60"/>
    <row id="8" type="11" res_m="march_attack_m" res_f="march_attack_f" numFrames="4" fps="60"/>
    <row id="9" type="24" res_m="march_attack_m" res_f="march_attack_f" numFrames="10" fps="15"/>
    <row id="10" type="25" res_m="march_attack_m" res_f="march_attack_f" numFrames="10" fps="15"/>
    <row id="11" type="26" res_m="march_attack_m" res_f="march_attack_f" numFrames="10" fps="15"/>
    <row id="12" type="1" res_m="" res_f="march_scout_f" numFrames="8" fps="12"/>
    <row id="13" type="2" res_m="../../secret" res_f="" numFrames="8" fps="12"/>
    <row id="14" type="29" res_m="march_missing" res_f="" numFrames="8" fps="12"/>
    <row id="15" type="19" res_m="march_attack_m" res_f="march_attack_f" numFrames="4" fps="60"/>
    <row id="16" type="36" res_m="march_attack_m" res_f="march_attack_f" numFrames="4" fps="60"/>
    <row id="17" type="20" res_m="march_attack_m" res_f="march_attack_f" numFrames="4" fps="60"/>
  </table>
</database>)";

// One march record: busy, from (sx, sy) to (ex, ey) of server 7, started
// `elapsed` ms before kNow and ending `remaining` ms after it.
inline engine::ValueMap march(const std::string& uid, int id, int type, float sx, float sy, float ex, float ey,
                              int64_t elapsed = 10000, int64_t remaining = 10000) {
    return {{"id", id},
            {"uid", uid},
            {"status", 1},
            {"march_type", type},
            {"starttime", kNow - elapsed},
            {"endtime", kNow + remaining},
            {"nickname", "Anna"},
            {"hero_name", "Hero"},
            {"head", 5},
            {"startX", static_cast<int>(sx)},
            {"startY", static_cast<int>(sy)},
            {"from_server", kServer},
            {"endX", static_cast<int>(ex)},
            {"endY", static_cast<int>(ey)},
            {"to_server", kServer}};
}

class Stage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNow);
        view = engine::GlView::create("march-layer", 640, 1136);
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        director().setGlView(view);
        scene = engine::Scene::create();
        ASSERT_NE(scene, nullptr);
        director().runWithScene(scene);
        engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/");
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("plist/world-animation-0.plist"));
        ASSERT_TRUE(database.write(databaseXml));
        ConfigManager::getInstance()->loadConfig();
        WorldConfigManager::getInstance()->loadMarchDescs();
        GameUser* user = GameUser::getInstance();
        user->resetAllData();
        user->setId("u1");
        user->setTimeDiff(0);
        user->setWorldServerId(kServer);
        AllianceDataManager::getInstance()->resetAllData();
        WorldDataManager::getInstance()->resetAllData();
        layer = WorldMapAnimationLayer::create();
        ASSERT_NE(layer, nullptr);
        sprites = engine::Node::create();
        labels = engine::Node::create();
        footprints = engine::Node::create();
        scene->addChild(sprites);
        scene->addChild(labels);
        scene->addChild(footprints);
        scene->addChild(layer);
        layer->setSpriteBatchNode(sprites);
        layer->setLabelBatchNode(labels);
        layer->setFootprintBatchNode(footprints);
    }
    void TearDown() override {
        GameUser::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->resetAllData();
        WorldDataManager::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    // The server's clock at the offset.
    static void at(int64_t offset) {
        engine::Clock::setMillis(kNow + offset);
        GameUser::getInstance()->setTimeDiff(0);
    }

    // The player's own march, or another player's march on the map.
    static std::shared_ptr<MarchQueue> mine(const engine::ValueMap& record) {
        GameUser::getInstance()->addMarchQueue(record);
        return GameUser::getInstance()->getMarchQueue(record.at("id").asInt());
    }
    static std::shared_ptr<MarchQueue> onMap(const engine::ValueMap& record) {
        WorldDataManager::getInstance()->addMarchQueues(
            engine::ValueMap{{"march_data", engine::ValueVector{engine::Value(record)}}});
        return WorldDataManager::getInstance()->getMapMarchData(
            MarchQueue::getMarchQueueGlobalId(record.at("uid").asString(), record.at("id").asInt()));
    }

    // Centres the region and runs every queued task; the number run.
    int centreAndDrain(const WorldPoint& centre = kCentre) {
        layer->screenCenterMoveTo(centre);
        return drain();
    }
    int drain() {
        int runs = 0;
        while (layer->updateTask() && runs < 1000) ++runs;
        return runs;
    }

    engine::Sprite* spriteOf(const MarchQueue& q) const {
        auto found = layer->getMarchSprites().find(q.getAnimationSpriteId());
        return found == layer->getMarchSprites().end() ? nullptr : found->second;
    }
    engine::Label* labelOf(const MarchQueue& q) const {
        auto found = layer->getMarchLabels().find(q.getAnimationSpriteId());
        return found == layer->getMarchLabels().end() ? nullptr : found->second;
    }
    // Whether the sprite shows the frame of that name.
    static bool shows(const engine::Sprite* sprite, const std::string& frame) {
        return sprite != nullptr &&
               sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }
    // The view position a fraction p along the march's line (start and end
    // moved by an offset in tiles).
    static engine::Vec2 along(const MarchQueue& q, float p, float offsetY = 0) {
        WorldPoint s = q.getStartVec3();
        WorldPoint e = q.getEndVec3();
        s.y += offsetY;
        e.y += offsetY;
        const engine::Vec2 a = MapViewArea::getViewPos(s);
        const engine::Vec2 b = MapViewArea::getViewPos(e);
        return engine::Vec2(a.x + (b.x - a.x) * p, a.y + (b.y - a.y) * p);
    }

    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
    // The database SetUp writes; a fixture may give its own before SetUp.
    std::string databaseXml = kDatabase;
    TableDatabaseFile database;
    WorldMapAnimationLayer* layer = nullptr;
    engine::Node* sprites = nullptr;
    engine::Node* labels = nullptr;
    engine::Node* footprints = nullptr;
};

}  // namespace march_layer_test
