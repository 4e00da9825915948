// What the building controller answers about looks and rows: the
// stronghold's map image by level, the gold store's sign by its deposit,
// the tip signs, a technology's rows, building names, and the forge stock
// in its display order.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../Config/TableDatabaseFile.h"
#include "../View/Window/HostedWindowStage.h"
#include "Config/ConfigManager.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Science/ScienceConfig.h"
#include "Controller/BuildingController.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/UserDataManager.h"
#include "LogCapture.h"
#include "View/Building/Research/BuildingResearchLayer.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Technology 20000 has one row per level under consecutive ids, so level 2 is row 20001.
// Technology 30000 has its first row alone although its lv_max is 5. The tab values 3 and 1 differ
// so that the shortcut test can see the tab change.
constexpr const char* kTables = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building_des">
    <row id="100100" name="academy_name"/>
  </table>
  <table name="science">
    <row id="20000" lv_science="1" lv_max="3"/>
    <row id="20001" lv_science="2" lv_max="3"/>
    <row id="20002" lv_science="3" lv_max="3"/>
    <row id="30000" lv_science="1" lv_max="5"/>
  </table>
  <table name="science_des">
    <row id="20000" tab="3" name="s1" description="d1" icon="i1" position="1,1" value_type="0"/>
    <row id="30000" tab="1" name="s2" description="d2" icon="i2" position="1,2" value_type="0"/>
  </table>
</database>
)";

// Each test gets the small tables above loaded into the shared configuration, and they are taken
// out again afterwards so that other tests do not find these rows.
class BuildingControllerLookupsTest : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        GameUser::getInstance()->resetAllData();
        // Made after the stage set its search paths, so the tables are found.
        tables = std::make_unique<TableDatabaseFile>();
        // A failed write ends the set-up here, before the configuration could load from a file
        // that is not there.
        ASSERT_TRUE(tables->write(kTables));
        ConfigManager::getInstance()->loadConfig();
    }
    void TearDown() override {
        // The tables and the user data are dealt with while the stage still stands; the stage's
        // own teardown comes last.
        emptyTablesAtTheEngineReset();
        GameUser::getInstance()->resetAllData();
        HostedWindowStage::TearDown();
    }
    static BuildingController* controller() { return BuildingController::getInstance(); }

    std::unique_ptr<TableDatabaseFile> tables;
};

}  // namespace

// The levels sit on the edges of the bands: 1, then 2 to 4, 5 to 9, 10 to 14, 15 to 20, and 21
// alone. A level outside 1 to 21 falls back to the first image, so 22 shows map_city_01 again and
// not the image of 21.
TEST_F(BuildingControllerLookupsTest, TheStrongholdImageFollowsTheLevelBands) {
    const std::vector<std::pair<int, std::string>> cases = {
        {-3, "map_city_01"}, {0, "map_city_01"},  {1, "map_city_01"},  {2, "map_city_02"}, {4, "map_city_02"},
        {5, "map_city_03"},  {9, "map_city_03"},  {10, "map_city_04"}, {14, "map_city_04"}, {15, "map_city_05"},
        {20, "map_city_05"}, {21, "map_city_06"}, {22, "map_city_01"}, {99, "map_city_01"}};
    for (const auto& [level, image] : cases) EXPECT_EQ(BuildingController::getStrongholdImage(level), image) << level;
}

TEST_F(BuildingControllerLookupsTest, TheGoldStoreSignFollowsItsDeposit) {
    struct Case {
        const char* label;
        ValueMap deposit;  // empty: no record
        const char* animation;
        bool shows;
    };
    // Taken from the user's corrected time and cut to seconds, the unit of endtime, so that the
    // rows lie exactly on either side of the end.
    const int64_t now = GameUser::correctedNow() / 1000;
    // A running deposit whose end equals the present second already counts as finished: it gives
    // "coffers2" like status 2, while one with 60 seconds left gives no animation and no sign.
    // Whether the sign shows does not follow from the animation's name: with no record there is a
    // name but no sign, and with status 7 there is a sign but no name.
    const Case cases[] = {
        {"no record", {}, "coffers1", false},
        {"idle", {{"status", 0}}, "coffers1", true},
        {"running", {{"status", 1}, {"endtime", std::to_string(now + 60)}}, "", false},
        {"run out", {{"status", 1}, {"endtime", std::to_string(now)}}, "coffers2", true},
        {"finished", {{"status", 2}}, "coffers2", true},
        {"unknown status", {{"status", 7}}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The store keeps its deposit for the whole run: "no record" is seen
        // only while no earlier answer made one.
        if (c.deposit.empty() && UserDataManager::getInstance()->getDepositData() != nullptr) continue;
        if (!c.deposit.empty()) UserDataManager::getInstance()->addDepositData(c.deposit);
        EXPECT_EQ(controller()->getBuildingTipAnimation(102900), c.animation);
        EXPECT_EQ(controller()->canShowBuildingTipArmature(102900), c.shows);
        // The armature stays the same in all the states; the deposit changes the animation played
        // on it and whether it shows.
        EXPECT_EQ(controller()->getBuildingTipArmature(102900), "coffers_animation");
        // The academy is the counterexample asked in the same state: the deposit must not give
        // another type of building a sign.
        EXPECT_EQ(controller()->getBuildingTipAnimation(100100), "");
        EXPECT_FALSE(controller()->canShowBuildingTipArmature(100100));
        EXPECT_EQ(controller()->getBuildingTipArmature(100100), "");
    }
}

TEST_F(BuildingControllerLookupsTest, TipSignsFollowThePlayersState) {
    const std::vector<std::pair<int, std::string>> images = {{101500, "sign_capture.png"},
                                                             {100800, "sign_injured.png"},
                                                             {100100, "sign_research.png"},
                                                             {102800, "sign_lock.png"},
                                                             {101800, ""}};
    for (const auto& [type, image] : images) EXPECT_EQ(controller()->getBuildingTipImage(type), image) << type;

    // Held by reference, so the flags set below land in the user's own data. With a copy the
    // controller would go on seeing the old state.
    ValueMap& tips = GameUser::getInstance()->getTips();
    // The building id is 0 in all these calls: the type and the player's state decide the answer,
    // and no such building has to exist.
    EXPECT_FALSE(controller()->canShowBuildingTip(0, 100800));
    EXPECT_FALSE(controller()->canShowBuildingTip(0, 101500));
    EXPECT_TRUE(controller()->canShowBuildingTip(0, 102800));  // no stronghold: the grave is locked
    tips["has_wounded_soldier"] = true;
    tips["has_capture"] = true;
    EXPECT_TRUE(controller()->canShowBuildingTip(0, 100800));
    EXPECT_TRUE(controller()->canShowBuildingTip(0, 101500));
    EXPECT_FALSE(controller()->canShowBuildingTip(0, 101800));
    // The lock sign works the other way round from the others. It shows until the stronghold
    // reaches level 15 and goes away then, while the wounded and capture signs appear once their
    // flag is set.
    BuildingDataManager::getInstance()->addBuilding(
        {{"id", 1}, {"uid", "u"}, {"itemid", 100000}, {"level", 15}, {"status", 0}, {"pos", 1}});
    EXPECT_FALSE(controller()->canShowBuildingTip(0, 102800));
}

// Checks how a technology id and the player's level pick the rows. At level L the current row is
// the id plus L - 1 and the next one the id plus L, so 20000 at level 1 gives 20000 and 20001. At
// the top level 3 the current row is 20002 and there is no next one.
TEST_F(BuildingControllerLookupsTest, ATechnologyBundleHoldsItsRowsAndLevel) {
    struct Case {
        const char* label;
        int tech;
        int researched;  // -1: never researched
        int level;
        int config;  // row id, 0: none
        int next;
        int maxLevel;
        bool desc;
    };
    // No record and a record of level 0 differ. Both report level 0, but without a record the
    // first row serves as current and next row alike, while a level 0 record has no current row,
    // just a next one. An unknown technology still gets a bundle, with a highest level of 1 and no
    // rows, so callers must test the pointers.
    const Case cases[] = {
        {"never researched", 20000, -1, 0, 20000, 20000, 3, true},
        {"researched once", 20000, 1, 1, 20000, 20001, 3, true},
        {"at the top", 20000, 3, 3, 20002, 0, 3, true},
        {"level 0 record", 30000, 0, 0, 0, 30000, 5, true},
        {"unknown", 77777, -1, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the levels of 20000 from one row would carry over into the next, and the
        // row that was never researched could not be told apart.
        GameUser::getInstance()->resetAllData();
        // The record maps the technology's id, as text, to its level; -1 adds no record at all,
        // which the last check of the loop relies on.
        if (c.researched >= 0) GameUser::getInstance()->addTechDatas({{std::to_string(c.tech), c.researched}});
        const ScienceInfoWrapper info = controller()->getScienceInfoWrapper(c.tech);
        EXPECT_EQ(info.id, c.tech);
        EXPECT_EQ(info.level, c.level);
        // A missing row is read as id 0, so absence and identity are compared in one step and no
        // null pointer is followed.
        EXPECT_EQ(info.config != nullptr ? info.config->getId() : 0, c.config);
        EXPECT_EQ(info.nextConfig != nullptr ? info.nextConfig->getId() : 0, c.next);
        EXPECT_EQ(info.maxLevel, c.maxLevel);
        EXPECT_EQ(info.desc != nullptr, c.desc);
        EXPECT_EQ(info.techData != nullptr, c.researched >= 0);
    }
}

// The tab comes from the technology's science_des row: 3 for 20000 and 1 for 30000. The second
// call switches the layer already open, as the pointer taken after the first call shows the new
// tab.
TEST_F(BuildingControllerLookupsTest, TheResearchShortcutOpensTheTechnologysTab) {
    controller()->showTechResearchLayer(20000);
    BuildingResearchLayer* research = scene->getBuildingResearchLayer();
    ASSERT_NE(research, nullptr);
    EXPECT_EQ(research->getTechType(), 3);
    EXPECT_EQ(research->getFocusedTechId(), 0);
    EXPECT_TRUE(research->isVisible());
    controller()->showTechResearchLayer(30000);
    EXPECT_EQ(research->getTechType(), 1);

    // Capturing starts here so that the line found below can come from nothing but the call for
    // the unknown technology.
    LogCapture log;
    controller()->showTechResearchLayer(77777);
    // A refused request leaves the open layer on the tab it had.
    EXPECT_EQ(research->getTechType(), 1);
    EXPECT_TRUE(log.contains("BuildingController: no technology 77777"));
}

// Three ids take the three ways through the lookup: 10 has a building and a description row, 11
// has a building of type 109900 that the tables do not describe, and 12 has no building. Both
// failures give an empty name and not an error.
TEST_F(BuildingControllerLookupsTest, ABuildingIsNamedByItsDescription) {
    BuildingDataManager::getInstance()->addBuildings(ValueVector{
        Value(ValueMap{{"id", 10}, {"uid", "u"}, {"itemid", 100100}, {"level", 1}, {"status", 0}, {"pos", 10}}),
        Value(ValueMap{{"id", 11}, {"uid", "u"}, {"itemid", 109900}, {"level", 1}, {"status", 0}, {"pos", 11}})});
    EXPECT_EQ(controller()->getBuildingName(10), "academy_name");
    EXPECT_EQ(controller()->getBuildingName(11), "");  // no description
    EXPECT_EQ(controller()->getBuildingName(12), "");  // no building
}

TEST_F(BuildingControllerLookupsTest, TheForgeStockIsListedByTypeThenColourThenId) {
    // id: type, colour (no row for 9 and 4).
    for (const auto& [id, type, color] : std::vector<std::tuple<int, int, int>>{
             {1, 2, 1}, {2, 1, 1}, {3, 1, 4}, {5, 1, 4}, {6, 3, 0}, {7, 2, 5}}) {
        // Materials and gems get the same rows, so one expected order can serve both lists.
        MaterialDesc::addMaterialDesc({{"id", id}, {"type", type}, {"color", color}});
        GemConfig::addGemConfig({{"id", id}, {"type", type}, {"color", color}});
    }
    EquipmentDataManager* equipment = EquipmentDataManager::getInstance();
    ValueVector materials;
    ValueVector gems;
    // The stock is added out of order and begins with 9, one of the two ids without a description,
    // so a list left unsorted cannot pass.
    for (int id : {9, 1, 2, 3, 4, 5, 6, 7}) {
        // The stock record's own id is 100 higher than the material it holds; the lists below are
        // read by material and gem id.
        materials.push_back(Value(ValueMap{{"id", 100 + id}, {"material_id", id}, {"material_nums", 1}}));
        gems.push_back(Value(ValueMap{{"id", 100 + id}, {"gem_id", id}, {"gem_nums", 1}}));
    }
    equipment->addMaterialDatas(materials);
    equipment->addGemDatas(gems);
    // Type rises, colour falls within a type, and the id settles ties. Type 1 gives 3 and 5 (both
    // colour 4) and then 2 (colour 1), type 2 gives 7 (colour 5) before 1 (colour 1), and type 3
    // gives 6. Entries without a description go last, by id: 4, then 9.
    const std::vector<int> expected = {3, 5, 2, 7, 1, 6, 4, 9};
    std::vector<int> listedMaterials;
    for (const auto& m : controller()->getSortedMaterialData()) listedMaterials.push_back(m->getMaterialId());
    std::vector<int> listedGems;
    for (const auto& g : controller()->getSortedGemData()) listedGems.push_back(g->getGemId());
    EXPECT_EQ(listedMaterials, expected);
    EXPECT_EQ(listedGems, expected);
}
