/*
 * Puts a march setup screen on a small stage with known rules, soldiers, hero and queue, and gives
 * tests short ways to work it and read it back. SetUp fills the game's singletons, openOn adds the
 * screen on a tile and delivers the soldier answer, and drag, type and the tap helpers act on its
 * rows and buttons. Requests the screen makes land in transport_, its alerts in alerts. The
 * singletons outlive a test, so TearDown empties them and hands the clock back.
 */
#pragma once
// A 640 x 960 stage with the shipped layouts and language, small rule tables
// and a player for the march setup: capacity 1,000 (headquarters effect
// 3001); soldiers 1003 (level 3, 600 at home, load 5, speed 6), 1002 (level
// 2, 800, load 3, speed 8), 1004 (level 2, 100, load 1, speed 9) and 1001
// (level 1, 500, load 2, speed 10); 1005 has rules but nobody at home. The
// city sits at (100, 100) of kingdom 1 with an idle march queue 5; a hero in
// the city unless a test says otherwise. Requests are recorded, not sent;
// alerts are recorded by "title/text".

#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../../../Config/TableDatabaseFile.h"
#include "../../../Plugin/RecordingPlatformClient.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/Village.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "View/World/Battle/WorldBattleItemsLayer.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "TransportStandIn.h"

namespace march_setup {

// The moment, in milliseconds, at which the stage opens. Tests move on from it with
// engine::Clock::advance, so a wait of 30 seconds passes without real time.
inline constexpr int64_t kNow = 1700000000000;
inline constexpr int kOwn = 1;
inline constexpr int kIdleQueue = 5;
inline constexpr int kGemTile = 70;   // a resource row of the tile table
// SetUp stores no tile for this point or for kGems. A test that wants a mine at kGems calls
// storeTile before openOn, which looks the tile up in the store.
inline const WorldPoint kEmpty{120, 130, kOwn};
inline const WorldPoint kGems{122, 132, kOwn};

// The rows are chosen so that the sort order shows: 1002 and 1004 share level 2, which leaves the
// id to decide, and 1005 has the highest level but no soldiers, so only its empty count keeps it
// off the list. Loads and speeds differ between the four kinds at home, and the 5 in
// resource_weight turns a load of 200 into 40 gold.
inline const char* const kTables = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" para2="3001|0"/>
  </table>
  <table name="arms">
    <row id="1001" type="1" level="1" load="2" speed="10"/>
    <row id="1002" type="2" level="2" load="3" speed="8"/>
    <row id="1003" type="3" level="3" load="5" speed="6"/>
    <row id="1004" type="4" level="2" load="1" speed="9"/>
    <row id="1005" type="1" level="4" load="9" speed="9"/>
  </table>
  <table name="arms_des">
    <row id="1001" name="900101" icon="arm_1001"/>
    <row id="1002" name="900103" icon="arm_1002"/>
    <row id="1003" name="900105" icon="arm_1003"/>
    <row id="1004" name="900107" icon="arm_1004"/>
    <row id="1005" name="900102" icon="arm_1005"/>
  </table>
  <table name="tile">
    <row id="70" type="0"/>
  </table>
  <table name="data_config">
    <row id="march_speed" k1="2" k2="4" k3="5"/>
    <row id="march_distance" k1="1" k2="60" k3="10" k4="4"/>
    <row id="world_speed" k1="0" k2="100"/>
    <row id="resource_weight" k1="1" k2="1" k3="1" k4="1" k5="5" k6="1"/>
  </table>
</database>
)";

class Stage : public ::testing::Test {
protected:
    // Assets and tables come before the player's records, and the player is reset before being
    // filled, because GameUser is shared by all tests of the process.
    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../assets"});
        stagefixture::open(stagefixture::Setup{"march-setup", 640, 960, 0, kNow}, view_, scene_);
        // The spinner's frame, which the game's sheets carry.
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
            "33567.png");
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
        loadTables(kTables);
        transport_.connected = true;
        transport_.user = true;
        transportStandIn_.put(&transport_);
        GameUser* u = GameUser::getInstance();
        u->resetAllData();
        u->setId("me");
        u->setTimeDiff(0);
        u->setWorldServerId(kOwn);
        u->getVillage()->setX(100);
        u->getVillage()->setY(100);
        EffectDataManager::getInstance()->resetAllData();
        // This value is the march capacity: with 1000 here the summary reads "0/1,000". Changing
        // it shifts the expected counts of nearly every test that fills or bounds rows.
        EffectDataManager::getInstance()->addEffectData(
            {{"id", 1}, {"uid", "me"}, {"effect_id", 3001}, {"effect_value", 1000}, {"effect_percent", 0}});
        BuildingDataManager::getInstance()->addBuildings(engine::ValueVector{engine::ValueMap{
            {"id", 4}, {"uid", "me"}, {"itemid", 100000}, {"level", 1}, {"status", 0}, {"pos", 1}}});
        setSoldiers({{1003, 600}, {1002, 800}, {1004, 100}, {1001, 500}, {1005, 0}});
        u->addMarchQueue({{"id", kIdleQueue}, {"uid", "me"}, {"status", 0}});
        hero(0);
        WorldDataManager::getInstance()->resetAllData();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        touches_.release();
        alerts.detach();
        transportStandIn_.end();
        // Observers that a test registers with the fixture as owner may capture locals of the test
        // body, which are gone by now. Without this removal a later notification would write into
        // a dead object.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        WorldDataManager::getInstance()->resetAllData();
        EffectDataManager::getInstance()->resetAllData();
        // Tests may join an alliance, and the alliance entry points behave differently inside one,
        // so the next test has to start outside.
        AllianceDataManager::getInstance()->setAllianceId("");
        GameUser::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        engine::Clock::useSystemClock();
    }

    // Empties the old tables first, so rows of an earlier load cannot mix with the new ones. A
    // failed write returns from this helper only; SetUp carries on, with the failure recorded.
    static void loadTables(const std::string& xml) {
        emptyTablesAtTheEngineReset();
        TableDatabaseFile file;
        ASSERT_TRUE(file.write(xml));
        ConfigManager::getInstance()->loadConfig();
    }
    // Also used while a screen is open, to change what is at home behind its back. To send a kind
    // away, pass it with 0 instead of leaving it out.
    static void setSoldiers(const std::vector<std::pair<int, int>>& counts) {
        engine::ValueVector records;
        for (const auto& c : counts) {
            records.push_back(engine::Value(engine::ValueMap{{"soldier_id", c.first}, {"soldier_nums", c.second}}));
        }
        GameUser::getInstance()->addBarrackDatas(records);
    }
    // The player's hero with the status (0: in the city).
    static void hero(int status) {
        // The name holds a placeholder and a tag on purpose: the hero row must show both
        // literally, neither filled in nor read as markup.
        GameUser::getInstance()->addGeneral(
            {{"target_id", "me"}, {"status", status}, {"hero_name", "Sir {0} <b>"}, {"hero_head", 3}, {"level", 30}});
    }
    // Stores one tile record and returns its id. The resource row is kGemTile whatever the type,
    // and an empty occupant makes the mine a free one.
    static int64_t storeTile(const WorldPoint& at, int type, const std::string& occupant = "") {
        const engine::ValueMap tile{{"x", static_cast<int>(at.x)},      {"y", static_cast<int>(at.y)},
                                    {"server_id", static_cast<int>(at.z)}, {"type", type},
                                    {"resource_tile_id", kGemTile},     {"occupied", occupant}};
        WorldDataManager::getInstance()->addTileDatas({{"map_data", engine::ValueVector{engine::Value(tile)}}});
        return TileData::generateId(at);
    }

    // The march setup on the stage, opened on a tile and filled as the
    // soldier data arrives.
    WorldBattleLayer* openOn(const WorldPoint& at, bool answered = true) {
        // With answered false the screen is left waiting: getItemsLayer() is still null, because
        // the troop list is built when the soldier answer arrives. A failed creation gives null,
        // which tests check before going on.
        WorldBattleLayer* setup = stagefixture::addCreated<WorldBattleLayer>(scene_);
        if (setup == nullptr) return nullptr;
        WorldDataManager* store = WorldDataManager::getInstance();
        setup->lazyUpdateTileData(store->getTileData(at), at);
        if (answered) soldierAnswer();
        return setup;
    }
    static void soldierAnswer() {
        engine::NotificationCenter::getInstance().postNotification("ui_soldier_data_updated", nullptr);
    }
    static void frames(int count = 1) { stagefixture::step(1.0f / 60, count); }

    // The row of the soldier kind and what it shows.
    static engine::Widget* row(WorldBattleLayer* setup, int soldierId) {
        return setup->getItemsLayer() != nullptr ? setup->getItemsLayer()->getRow(soldierId) : nullptr;
    }
    static engine::TextField* field(WorldBattleLayer* setup, int soldierId) {
        return ui_get_child_textfield(row(setup, soldierId), "TextField_21");
    }
    static engine::Slider* slider(WorldBattleLayer* setup, int soldierId) {
        return ui_get_child_slider(row(setup, soldierId), "Slider_19");
    }
    static std::string count(WorldBattleLayer* setup, int soldierId) {
        engine::TextField* f = field(setup, soldierId);
        return f != nullptr ? f->getString() : "<none>";
    }
    static std::string text(engine::Widget* root, const char* name) {
        engine::Text* t = ui_get_child_text(root, name);
        return t != nullptr ? t->getString() : "<none>";
    }
    // A slider dragged to the percent: applied on a frame at least 10 ms later.
    static void drag(WorldBattleLayer* setup, int soldierId, int percent) {
        // Calls the slider handler directly, then moves the clock 20 ms, past the 10 ms gap, and
        // runs the frame that applies the move. The count can be read as soon as this returns.
        engine::Slider* s = slider(setup, soldierId);
        ASSERT_NE(s, nullptr) << soldierId;
        s->setPercent(percent);
        setup->getItemsLayer()->onSliderPercentChanged(s);
        engine::Clock::advance(20);
        frames();
    }
    static void type(WorldBattleLayer* setup, int soldierId, const std::string& typed) {
        // Unlike a drag, typing takes effect inside the handler, so no frame is needed. The text
        // goes in raw: "2,000" or "-5" reaches the screen's own parsing.
        engine::TextField* f = field(setup, soldierId);
        ASSERT_NE(f, nullptr) << soldierId;
        f->setString(typed);
        setup->getItemsLayer()->onTextFieldEvent(f);
    }
    // The counts of the rows in display order, "id:count".
    static std::vector<std::string> counts(WorldBattleLayer* setup) {
        std::vector<std::string> out;
        // The data index of a row is its soldier id. Kinds without a row do not appear at all, so
        // a comparison also checks which rows exist.
        for (engine::Widget* r : setup->getItemsLayer()->getItems()) {
            out.push_back(std::to_string(r->getDataIndex()) + ":" + count(setup, static_cast<int>(r->getDataIndex())));
        }
        return out;
    }
    std::vector<SFSExtensionRequest> sent(const std::string& command) const {
        std::vector<SFSExtensionRequest> out;
        for (const auto& r : transport_.sent()) {
            if (r.getCommand() == command) out.push_back(r);
        }
        return out;
    }
    engine::Touch* tapOn(engine::Widget* root, const std::string& name) { return touches_.on(root, name); }
    engine::Touch* tapAt(const engine::Vec2& point) { return touches_.at(point); }

    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    stagefixture::Touches touches_{960};
    RecordingPlatformClient transport_;
    AlertTexts alerts{AlertWindows::Form::TitleMessage};
    TransportStandIn transportStandIn_;
};

}  // namespace march_setup
