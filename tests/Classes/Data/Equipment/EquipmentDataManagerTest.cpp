/*
 * Covers the store of equipment pieces, materials, gems and the forge queue. Pieces are held by id
 * and also grouped by kind, while materials and gems are held by their table ids. Recipe checks
 * and the sorted material list join the owned materials with rows of the config tables, so those
 * tests add table rows first. Both the store and the tables are shared by the whole process and
 * are cleared around each test.
 */
#include "Data/Equipment/EquipmentDataManager.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include <vector>

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

EquipmentDataManager* store() { return EquipmentDataManager::getInstance(); }

// The quality of 1 is there to be lost: a later record without that key must bring it back to 0.
ValueMap piece(int id, int kind) { return {{"id", id}, {"equipment_id", kind}, {"equipment_quality", 1}}; }
ValueMap material(int id, int nums) { return {{"material_id", id}, {"material_nums", nums}}; }

// TearDown repeats the clearing of SetUp, so table rows added here do not reach tests that run
// afterwards.
class EquipmentDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        emptyTablesAtTheEngineReset();
    }
    void TearDown() override { SetUp(); }

    // Owned materials carry only an id and a count. Their type and colour come from this row, so
    // recipe checks and sorting depend on it.
    static void materialRow(int id, int type, int color) {
        MaterialDesc::addMaterialDesc({{"id", id}, {"type", type}, {"color", color}});
    }
};

// Changing the kind has to move the piece between groups. The group it leaves is then empty, and
// the lookup answers null for it, not an empty group.
TEST_F(EquipmentDataManagerTest, APieceIsUpdatedInPlaceAndIndexedUnderItsCurrentKind) {
    store()->addEquipmentData(piece(1, 100));
    const std::shared_ptr<EquipmentData> held = store()->getEquipmentData(1);
    ASSERT_NE(held, nullptr);
    ASSERT_NE(store()->getEquipmentDatasByType(100), nullptr);

    store()->addEquipmentData({{"id", 1}, {"equipment_id", 200}});
    EXPECT_EQ(store()->getEquipmentData(1), held);
    EXPECT_EQ(held->getEquipmentId(), 200);
    EXPECT_EQ(held->getEquipmentQuality(), 0);  // absent keys take their defaults
    ASSERT_NE(store()->getEquipmentDatasByType(200), nullptr);
    EXPECT_EQ(store()->getEquipmentDatasByType(200)->at(1), held);
    // The former kind no longer lists it.
    EXPECT_EQ(store()->getEquipmentDatasByType(100), nullptr);
}

TEST_F(EquipmentDataManagerTest, AWholeListReplacesThePiecesAndSkipsBadElements) {
    store()->addEquipmentData(piece(1, 100));
    const std::shared_ptr<EquipmentData> old = store()->getEquipmentData(1);
    // Five elements give two pieces: the text is no map, one map has no "id", and id 3 comes
    // twice.
    store()->addEquipmentDatas({Value(piece(2, 300)), Value("text"), Value(ValueMap{{"equipment_id", 9}}),
                                Value(piece(3, 300)), Value(ValueMap{{"id", 3}, {"equipment_id", 300}, {"gem1", 5}})});
    EXPECT_EQ(store()->getEquipmentData(1), nullptr);
    EXPECT_EQ(store()->getEquipmentDatasByType(100), nullptr);
    EXPECT_EQ(store()->getEquipmentDatas().size(), 2u);
    EXPECT_EQ(store()->getEquipmentDatasByType(300)->size(), 2u);
    // Two elements of one id: one piece with every field of the later one.
    EXPECT_EQ(store()->getEquipmentData(3)->getGem1(), 5);
    EXPECT_EQ(store()->getEquipmentData(3)->getEquipmentQuality(), 0);
    EXPECT_EQ(old->getEquipmentId(), 100);  // a holder keeps the old object
    store()->addEquipmentDatas({});
    EXPECT_TRUE(store()->getEquipmentDatas().empty());
}

TEST_F(EquipmentDataManagerTest, MaterialsAndGemsAreKeyedByTheirTableIds) {
    // The middle element has an "id" but no "material_id", the key of the map, so only two of the
    // three are kept.
    store()->addMaterialDatas({Value(material(500, 2)), Value(ValueMap{{"id", 1}}), Value(material(501, 0))});
    EXPECT_EQ(store()->getMaterialDatas().size(), 2u);
    const std::shared_ptr<GameMaterialData> held = store()->getMaterialData(500);
    store()->addMaterialData(material(500, 7));
    EXPECT_EQ(store()->getMaterialData(500), held);
    EXPECT_EQ(held->getMaterialNums(), 7);
    EXPECT_NE(store()->getMaterialData(501), nullptr);  // a count of 0 stays listed

    store()->addGemDatas({Value(ValueMap{{"gem_id", 60}, {"gem_nums", 3}})});
    EXPECT_EQ(store()->getGemData(60)->getGemNums(), 3);
    EXPECT_EQ(store()->getGemData(61), nullptr);
}

// Recipes name material types, not material ids, so stacks of different ids add up when their rows
// share a type.
TEST_F(EquipmentDataManagerTest, RecipesAreTestedAgainstTheMaterialsOwnedByType) {
    materialRow(500, 5, 1);
    materialRow(501, 5, 2);
    materialRow(700, 7, 1);
    store()->addMaterialDatas({Value(material(500, 2)), Value(material(501, 3)), Value(material(700, 4)),
                               Value(material(999, 50))});
    // Type 5 is 2 + 3 = 5 from two stacks. Material 999 has no table row, so its 50 belong to no
    // type.
    EXPECT_EQ(store()->getMaterialsNum(5), 5);
    EXPECT_EQ(store()->getMaterialsNum(9), 0);
    // Type 7 has 4 in stock, so a need of 5 fails and a need of 4 passes. A type without a
    // matching count fails the recipe, while a count without a type is ignored.
    struct Case {
        const char* label;
        const char* material;
        const char* num;
        bool hasAll;
    } cases[] = {
        {"two stacks of one type cover five", "5", "5", true},
        {"one short", "5|7", "5|5", false},
        {"empty recipe", "", "", true},
        {"a type without a count", "5|7", "1", false},
        {"extra counts ignored", "7", "4|9", true},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EquipmentConfig::addEquipmentConfig({{"id", id}, {"material", c.material}, {"num", c.num}});
        EXPECT_EQ(store()->hasAllMaterials(id), c.hasAll);
        ++id;
    }
    // An unknown recipe is refused, unlike a known recipe with an empty material list, which is
    // met.
    EXPECT_FALSE(store()->hasAllMaterials(4242));
}

// The colours of materials 1, 2 and 3 are 3, 1 and 5, which gives the order 3, 1, 2. Material 2 is
// listed although its count is 0.
TEST_F(EquipmentDataManagerTest, AvailableMaterialsComeHighestColourFirst) {
    EXPECT_TRUE(store()->getSortedAvailableMaterials().empty());
    materialRow(1, 1, 3);
    materialRow(2, 1, 1);
    materialRow(3, 1, 5);
    store()->addMaterialDatas(
        {Value(material(1, 1)), Value(material(2, 0)), Value(material(3, 1)), Value(material(4, 1))});
    std::vector<int> order;
    for (const AvailableMaterial& m : store()->getSortedAvailableMaterials()) order.push_back(m.materialId);
    // A material without a table row has no colour: it comes last.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4}));
}

// The reset replaces the forge queue object instead of clearing it, so an earlier holder keeps the
// old state. The list of released equipment is not part of the reset and survives it.
TEST_F(EquipmentDataManagerTest, AResetEmptiesTheMapsAndMakesANewForgeQueue) {
    store()->setReleasedEquipments({5, 6});
    store()->addEquipmentData(piece(1, 100));
    store()->addMaterialData(material(500, 1));
    const std::shared_ptr<EquipmentForgeQueue> before = store()->getEquipmentForgeQueue();
    store()->addEquipmentForgeQueue({{"id", 1}, {"uid", "q"}, {"process", 0}, {"status", 1}});
    EXPECT_TRUE(before->isBusy());

    store()->resetAllData();
    EXPECT_TRUE(store()->getEquipmentDatas().empty());
    EXPECT_EQ(store()->getEquipmentDatasByType(100), nullptr);
    EXPECT_TRUE(store()->getMaterialDatas().empty());
    EXPECT_EQ(store()->getReleasedEquipments(), (std::vector<int>{5, 6}));
    const std::shared_ptr<EquipmentForgeQueue> after = store()->getEquipmentForgeQueue();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_FALSE(after->isBusy());
    // This record goes to the new queue only; the old object still has id 1.
    store()->addEquipmentForgeQueue({{"id", 2}, {"uid", "q"}, {"process", 0}, {"status", 0}});
    EXPECT_EQ(before->getId(), 1);
}

}  // namespace
