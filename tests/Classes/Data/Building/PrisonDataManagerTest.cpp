/*
 * Checks the shared store of captured heroes and of each owner's two grave lists through its
 * public calls. Prison records arrive one at a time or as a whole list, and can be found by
 * capture uid or by numeric id. Grave lists are kept per owner id, with killing and bekilled lists
 * apart. No fixture clears the store between tests, so a case either replaces the list, uses calls
 * that earlier content does not disturb, or resets.
 */
#include "Data/Building/PrisonDataManager.h"

#include <gtest/gtest.h>

#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

PrisonDataManager* store() { return PrisonDataManager::getInstance(); }

Value prisoner(const char* uid, int id, const char* name = "Hero") {
    return Value(ValueMap{{"capture_uid", uid}, {"id", id}, {"hero_name", name}});
}
Value grave(int id) { return Value(ValueMap{{"id", id}}); }

TEST(PrisonDataManagerTest, APrisonListReplacesThePrisonOnlyWhenPresent) {
    store()->addPrisonDatas({{"capture_list", ValueVector{prisoner("u1", 11), prisoner("u2", 12)}}});
    // An answer without "capture_list" leaves the two heroes in place.
    store()->addPrisonDatas({{"other", 1}});
    EXPECT_EQ(store()->getPrisonDatas().size(), 2u);
    // Four entries end as one record: the number and the map without a capture uid are skipped,
    // and the second "u3" wins over the first.
    store()->addPrisonDatas({{"capture_list", ValueVector{prisoner("u3", 13, "first"), Value(4),
                                                          Value(ValueMap{{"id", 14}}), prisoner("u3", 13, "second")}}});
    ASSERT_EQ(store()->getPrisonDatas().size(), 1u);
    EXPECT_EQ(store()->getPrisonData("u3")->getHeroName(), "second");
    EXPECT_EQ(store()->getPrisonData(13)->getCaptureUid(), "u3");
    // A list that is present but empty does clear the prison, unlike a missing one.
    store()->addPrisonDatas({{"capture_list", ValueVector{}}});
    EXPECT_TRUE(store()->getPrisonDatas().empty());
}

TEST(PrisonDataManagerTest, AHeldHeroIsUpdatedInPlace) {
    store()->addPrisonData(prisoner("u1", 11).asValueMap());
    // Keeping the pointer lets the test tell an update of the record from a replacement.
    const std::shared_ptr<PrisonData> held = store()->getPrisonData("u1");
    store()->addPrisonData({{"capture_uid", "u1"}, {"id", 11}, {"level", 9}});
    EXPECT_EQ(store()->getPrisonData("u1"), held);
    EXPECT_EQ(held->getLevel(), 9);
}

TEST(PrisonDataManagerTest, ExecutionAndReleaseRemoveOneHeroOfTheCaptureId) {
    // Two heroes share id 12, so removing by id has to pick one. The sizes go from 3, unchanged by
    // the unknown 99, to 2.
    store()->addPrisonDatas({{"capture_list", ValueVector{prisoner("u1", 12), prisoner("u2", 12), prisoner("u3", 13)}}});
    store()->executePrisoner(99);
    EXPECT_EQ(store()->getPrisonDatas().size(), 3u);
    store()->executePrisoner(12);
    EXPECT_EQ(store()->getPrisonDatas().size(), 2u);
    EXPECT_NE(store()->getPrisonData(12), nullptr);  // only one of the two went
    store()->releasePrisoner(12);
    EXPECT_EQ(store()->getPrisonData(12), nullptr);
    EXPECT_NE(store()->getPrisonData("u3"), nullptr);
}

TEST(PrisonDataManagerTest, ARenameNeedsAScalarIdAndName) {
    store()->addPrisonData(prisoner("u1", 11, "Old").asValueMap());
    // All cases act on the same record in order, so the one that renames must come last. It also
    // sends the id as text, and "11" still finds hero 11.
    const struct {
        const char* label;
        ValueMap answer;
        const char* name;
    } cases[] = {
        {"a list as name", {{"capture_id", 11}, {"hero_name", ValueVector{Value("x")}}}, "Old"},
        {"no id", {{"hero_name", "New"}}, "Old"},
        {"an id not held", {{"capture_id", 99}, {"hero_name", "New"}}, "Old"},
        {"renamed", {{"capture_id", "11"}, {"hero_name", "New"}}, "New"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        store()->modifyPrisonerName(c.answer);
        EXPECT_EQ(store()->getPrisonData("u1")->getHeroName(), c.name);
    }
}

TEST(PrisonDataManagerTest, AGraveListStaysTheSameObjectAndIsRefilled) {
    // Needs a store that holds no graves for "p1" yet; an owner without a list gives null, not an
    // empty list.
    EXPECT_EQ(store()->getKillingHeroList("p1"), nullptr);
    store()->addKillingHeroes("p1", {grave(1), grave(2)});
    store()->addBekilledHeros("p1", {grave(3)});
    store()->addKillingHeroes("p2", {grave(4)});
    const auto killing = store()->getKillingHeroList("p1");
    ASSERT_NE(killing, nullptr);
    // The refill happens inside the vector held above: graves 1 and 2 go, 5 comes in, and the text
    // entry is skipped.
    store()->addKillingHeroes("p1", {grave(5), Value("x")});
    EXPECT_EQ(store()->getKillingHeroList("p1"), killing);
    ASSERT_EQ(killing->size(), 1u);
    EXPECT_EQ((*killing)[0]->getId(), 5);
    EXPECT_EQ(store()->getBekilledHeroList("p1")->size(), 1u);
    EXPECT_EQ(store()->getKillingHeroList("p2")->size(), 1u);
    EXPECT_EQ(store()->getBekilledHeroList("p2"), nullptr);
}

TEST(PrisonDataManagerTest, AResetEmptiesThePrisonAndTheGraves) {
    store()->addPrisonData(prisoner("u1", 11).asValueMap());
    store()->addKillingHeroes("p1", {grave(1)});
    store()->addBekilledHeros("p1", {grave(1)});
    store()->resetAllData();
    EXPECT_TRUE(store()->getPrisonDatas().empty());
    EXPECT_EQ(store()->getKillingHeroList("p1"), nullptr);
    EXPECT_EQ(store()->getBekilledHeroList("p1"), nullptr);
}

}  // namespace
