/*
 * Runs the building validators one by one against the test city and checks their result, text,
 * icon and posted notices. Most of the work is one table: each row names a change to the city, a
 * factory for the validator and the expected outcome, and a single loop resets the city, applies
 * the change, builds the validator and runs it. The tests after it cover what the table cannot
 * show: the contents of the missing-data notices, the values a validator offers after it has run,
 * and the quiet mode that keeps a refusal out of the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CityFixture.h"
#include "LogCapture.h"
#include "Data/Building/Building.h"
#include "Data/Queue/BuildingQueue.h"
#include "Logic/Building/Validator/BuildingBurnUpValidator.h"
#include "Logic/Building/Validator/BuildingCompleteValidator.h"
#include "Logic/Building/Validator/BuildingConstructionImmediateResourceValidator.h"
#include "Logic/Building/Validator/BuildingConstructionImmediateValidator.h"
#include "Logic/Building/Validator/BuildingConstructionItemValidator.h"
#include "Logic/Building/Validator/BuildingConstructionResourceValidator.h"
#include "Logic/Building/Validator/BuildingConstructionValidator.h"
#include "Logic/Building/Validator/BuildingFreeValidator.h"
#include "Logic/Building/Validator/BuildingRemoveImmediateValidator.h"
#include "Logic/Building/Validator/BuildingRemoveValidator.h"
#include "Logic/Building/Validator/BuildingUpgradeImmediateResourceValidator.h"
#include "Logic/Building/Validator/BuildingUpgradeImmediateValidator.h"
#include "Logic/Building/Validator/BuildingUpgradeItemValidator.h"
#include "Logic/Building/Validator/BuildingUpgradeResourceValidator.h"
#include "Logic/Building/Validator/BuildingUpgradeValidator.h"

namespace {

using Make = std::function<std::unique_ptr<RequestValidator>()>;

// Makes the factory for a validator of a type on a lot. The values are captured by copy, because
// the factory runs much later, in the loop over the table, when these parameters are long gone.
template <typename V>
Make lot(int pos, int type, bool checkIdle = true) {
    return [=] {
        auto v = std::make_unique<V>();
        v->setPos(pos);
        v->setItemId(type);
        // Decided at compile time, so the other validators used with this template need no
        // setCheckIdleQueue; for them checkIdle has no effect.
        if constexpr (std::is_same_v<V, BuildingConstructionValidator>) v->setCheckIdleQueue(checkIdle);
        return std::unique_ptr<RequestValidator>(std::move(v));
    };
}

// The same for validators that need nothing but a building id. An instance is built when the
// factory is called, so none carries state over from another case.
template <typename V>
Make of(int buildingId) {
    return [=] {
        auto v = std::make_unique<V>();
        v->setBuildingId(buildingId);
        return std::unique_ptr<RequestValidator>(std::move(v));
    };
}

// Separate from the template above because the upgrade check also has the idle builder switch. An
// instant upgrade takes no builder, so the check must be able to pass while all of them are busy.
Make upgrade(int buildingId, bool checkIdle) {
    return [=] {
        auto v = std::make_unique<BuildingUpgradeValidator>();
        v->setBuildingId(buildingId);
        v->setCheckIdleQueue(checkIdle);
        return std::unique_ptr<RequestValidator>(std::move(v));
    };
}

// For the checks that start from a builder queue and reach the building through it. In the fresh
// city queue 12 leads to the busy farm 5, while queue 11 leads to no building at all.
template <typename V>
Make queue(int queueId) {
    return [=] {
        auto v = std::make_unique<V>();
        v->setQueueId(queueId);
        return std::unique_ptr<RequestValidator>(std::move(v));
    };
}

// One row of the table. setUp changes a freshly reset city and runs before make builds the
// validator. text must match exactly, also for a passing check, where it is empty; a null posted
// means that no notice may appear.
struct Case {
    const char* what;
    std::function<void()> setUp;
    Make make;
    bool passes;
    std::string text;
    const char* posted = nullptr;  // the missing-data notification, when one is due
};

class BuildingValidatorsTest : public CityFixture {};

void nothing() {}
// Status -1 takes a building away without dropping its record. With farm 3 gone its lot is free,
// and one farm fewer counts towards the most allowed, so many construction rows start from here to
// get past both checks.
void farmGone() { BuildingDataManager::getInstance()->addBuilding({{"id", 3}, {"status", -1}}); }
// A farm needs the stronghold as its pre-building, so taking it away fails the construction after
// its lot has passed.
void strongholdGone() { BuildingDataManager::getInstance()->addBuilding({{"id", 1}, {"status", -1}}); }
// The stronghold's own upgrade needs the wall in the same way.
void wallGone() { BuildingDataManager::getInstance()->addBuilding({{"id", 4}, {"status", -1}}); }
// Two of this item are enough for the farm's upgrade to level 2; the fresh city has none.
void twoFarmItems() {
    GameUser::getInstance()->addItem({{"id", 1}, {"uid", "u"}, {"item_id", 200001}, {"item_nums", 2}});
}
// Replaces all six amounts and keeps the others high, so a refusal can only come from the
// diamonds.
void diamonds(double amount) { CityFixture::setResources(10000, 10000, 10000, 10000, 10000, amount); }

}  // namespace

// Amounts are tested on both sides of their limit, and having exactly the price is enough. A farm
// costs 50 wood: 50 passes, 49 gives W100005. Its instant construction passes with 1 diamond and
// fails with 0, its instant upgrade passes with 3 and fails with 2. The text depends on who
// refuses: the single price check says W203005, while the whole instant chain reports the same
// shortage as W100005.
TEST_F(BuildingValidatorsTest, EachCheckRefusesWithItsText) {
    // Some rows depend on what already stands. Farms 3 and 5 are the most allowed, so a third on
    // lot 4 is refused, while lot 3 passes once its own farm is gone. Wall 4 has no lot but still
    // counts, so a second wall fails. Types are matched to a lot as whole numbers: lot 6 takes
    // 1018001, which then fails for its missing description, but not 101800, whose digits it
    // contains. A lone barracks cannot be removed at once, one of two farms can.
    const std::vector<Case> cases = {
        // Construction on a lot.
        {"free farm lot", farmGone, lot<BuildingConstructionValidator>(3, 101800), true, ""},
        {"lot taken", nothing, lot<BuildingConstructionValidator>(3, 101800), false, "building status invalid"},
        {"no such lot", nothing, lot<BuildingConstructionValidator>(9, 101800), false, "building position invalid"},
        {"type not on the lot", nothing, lot<BuildingConstructionValidator>(2, 101800), false, "building position invalid"},
        {"closed lot", farmGone, lot<BuildingConstructionValidator>(5, 101800), false, "building position invalid"},
        {"type only inside another's digits", farmGone, lot<BuildingConstructionValidator>(6, 101800), false,
         "building position invalid"},
        {"type without description", nothing, lot<BuildingConstructionValidator>(6, 1018001), false, "building desc invalid"},
        {"type without first level", nothing, lot<BuildingConstructionValidator>(7, 102000), false, "building config invalid"},
        {"as many as allowed", nothing, lot<BuildingConstructionValidator>(4, 101800), false, "building reach max"},
        {"one wall is the most", nothing, lot<BuildingConstructionValidator>(6, 101700), false, "building reach max"},
        {"no idle builder", [] { farmGone(); allBuildersBusy(); }, lot<BuildingConstructionValidator>(3, 101800), false,
         "building queue invalid"},
        {"no idle builder, check off", [] { farmGone(); allBuildersBusy(); },
         lot<BuildingConstructionValidator>(3, 101800, false), true, ""},
        {"pre-building missing", [] { farmGone(); strongholdGone(); }, lot<BuildingConstructionValidator>(3, 101800),
         false, "prebuildings invalid"},
        // Construction resources, items and diamonds.
        {"resources there", nothing, lot<BuildingConstructionResourceValidator>(3, 101800), true, ""},
        {"exactly the resources", [] { setResources(50, 0, 0, 0, 0, 0); }, lot<BuildingConstructionResourceValidator>(3, 101800),
         true, ""},
        {"wood short", [] { setResources(49, 0, 0, 0, 0, 0); }, lot<BuildingConstructionResourceValidator>(3, 101800),
         false, "W100005"},
        {"stone short", [] { setResources(300, 0, 0, 0, 99, 0); }, lot<BuildingConstructionResourceValidator>(6, 101700),
         false, "W100005"},
        {"resources: no lot", nothing, lot<BuildingConstructionResourceValidator>(9, 101800), false, "building position invalid"},
        {"items: no description", nothing, lot<BuildingConstructionItemValidator>(9, 1018001), false, "building desc invalid"},
        {"items: description", nothing, lot<BuildingConstructionItemValidator>(9, 101800), true, ""},
        {"diamonds equal the price", [] { diamonds(1); }, lot<BuildingConstructionImmediateResourceValidator>(3, 101800),
         true, ""},
        {"a diamond short", [] { diamonds(0); }, lot<BuildingConstructionImmediateResourceValidator>(3, 101800), false,
         "W203005"},
        {"whole instant construction", farmGone, lot<BuildingConstructionImmediateValidator>(3, 101800), true, ""},
        {"whole instant construction, no diamonds", [] { farmGone(); diamonds(0); },
         lot<BuildingConstructionImmediateValidator>(3, 101800), false, "W100005"},
        // Upgrades.
        {"upgrade", nothing, upgrade(3, true), true, ""},
        {"upgrade of no building", nothing, upgrade(99, true), false, "", "building_not_exists"},
        {"upgrade without a row", [] { BuildingDataManager::getInstance()->addBuilding({{"id", 3}, {"level", 7}}); },
         upgrade(3, true), false, "", "building_config_not_exists"},
        {"upgrade of a busy building", nothing, upgrade(5, true), false, "building status invalid"},
        {"upgrade at the top", nothing, upgrade(4, true), false, ""},
        {"upgrade, no idle builder", allBuildersBusy, upgrade(3, true), false, "building queue invalid"},
        {"upgrade, no idle builder, check off", allBuildersBusy, upgrade(3, false), true, ""},
        {"upgrade, pre-building missing", wallGone, upgrade(1, true), false, "preBuildings invalid"},
        {"pre-items missing", nothing, of<BuildingUpgradeItemValidator>(3), false, "preItems invalid"},
        {"pre-items owned", twoFarmItems, of<BuildingUpgradeItemValidator>(3), true, ""},
        {"next level's resources", nothing, of<BuildingUpgradeResourceValidator>(3), true, ""},
        {"next level's wood short", [] { setResources(149, 0, 0, 0, 0, 0); }, of<BuildingUpgradeResourceValidator>(3),
         false, "W100005"},
        {"no next level", nothing, of<BuildingUpgradeResourceValidator>(4), false, "building max level"},
        {"instant upgrade: price with missing items", [] { diamonds(3); },
         of<BuildingUpgradeImmediateResourceValidator>(3), true, ""},
        {"instant upgrade: a diamond short", [] { diamonds(2); }, of<BuildingUpgradeImmediateResourceValidator>(3),
         false, "W203005"},
        {"instant upgrade: no next level", nothing, of<BuildingUpgradeImmediateResourceValidator>(4), false,
         "building max level"},
        {"whole instant upgrade", nothing, of<BuildingUpgradeImmediateValidator>(3), true, ""},
        {"whole instant upgrade, too few diamonds", [] { diamonds(2); }, of<BuildingUpgradeImmediateValidator>(3), false,
         "W100005"},
        // Finishing builder queues.
        {"finish a running job", nothing, queue<BuildingCompleteValidator>(12), true, ""},
        {"finish no queue", nothing, queue<BuildingCompleteValidator>(99), false, "building queue invalid"},
        {"finish a queue of no building", nothing, queue<BuildingCompleteValidator>(11), false, "",
         "building_not_exists"},
        {"finish a queue whose building is idle",
         [] { BuildingDataManager::getInstance()->addBuildingQueue(builder(13, 1, 100, 3)); },
         queue<BuildingCompleteValidator>(13), false, "BuildingCompleteValidator: building status invalid"},
        {"finish one already sent",
         [] { BuildingDataManager::getInstance()->getBuildingQueue(12)->setPending(true); },
         queue<BuildingCompleteValidator>(12), false, "building queue invalid"},
        {"free finish", nothing, queue<BuildingFreeValidator>(12), true, ""},
        {"free finish with an hour left", [] { BuildingDataManager::getInstance()->addBuildingQueue(builder(12, 1, 3600, 5)); },
         queue<BuildingFreeValidator>(12), false, "BuildingFreeValidator: building queue invalid"},
        {"free finish of an idle building",
         [] { BuildingDataManager::getInstance()->addBuildingQueue(builder(13, 1, 100, 3)); },
         queue<BuildingFreeValidator>(13), false, "BuildingFreeValidator: building status invalid"},
        // Removal and burning up.
        {"remove", nothing, of<BuildingRemoveValidator>(3), true, ""},
        {"remove a busy building", nothing, of<BuildingRemoveValidator>(5), false, "W100001"},
        {"remove what cannot be removed", nothing, of<BuildingRemoveValidator>(1), false, "building config invalid"},
        {"remove without an idle builder", allBuildersBusy, of<BuildingRemoveValidator>(3), false, "W100000"},
        {"instant removal", nothing, of<BuildingRemoveImmediateValidator>(3), true, ""},
        {"instant removal of a single building", nothing, of<BuildingRemoveImmediateValidator>(2), false,
         "building num invalid"},
        {"instant removal, no diamonds", [] { diamonds(0); }, of<BuildingRemoveImmediateValidator>(3), false, "W100005"},
        {"burn up", nothing, of<BuildingBurnUpValidator>(3), true, ""},
        {"burn up a busy building", nothing, of<BuildingBurnUpValidator>(5), false, "building status invalid"},
    };
    // For finishing, time decides between the rows. Queue 12 has 100 s left, within the free time
    // of 300 s, so a free finish passes; with 3600 s left it is refused. Queue 13 is added to
    // point at the idle farm 3, so the queue passes and the building is what fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows leave marks, such as a pending queue 12 or the extra queue 13, that would change
        // the outcome of later ones. The reset has to come before setUp, or it would undo the
        // row's own change.
        resetCity();
        c.setUp();
        std::unique_ptr<RequestValidator> validator = c.make();
        EXPECT_EQ(validator->validate(), c.passes);
        // A refusal may have no text. An upgrade at the top level gives neither text nor notice,
        // so the result above is all that tells it from a pass.
        EXPECT_EQ(validator->getText(), c.text);
        EXPECT_EQ(validator->getIcon(), "");
        if (c.posted != nullptr) {
            // Compares the full list of names, so a second notice fails the row just as a missing
            // one does.
            EXPECT_EQ(postNames(), std::vector<std::string>{c.posted});
        } else {
            EXPECT_TRUE(posts.empty());
        }
    }
}

TEST_F(BuildingValidatorsTest, TheMissingDataNoticesNameWhatIsMissing) {
    BuildingUpgradeValidator missing;
    missing.setBuildingId(99);
    EXPECT_FALSE(missing.validate());
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].second, (engine::ValueMap{{"buildingId", 99}}));
    posts.clear();
    // Only the level is changed. The type 101800 in the notice below comes from the farm's
    // existing record, and level 7 has no row in the tables.
    store()->addBuilding({{"id", 3}, {"level", 7}});
    BuildingUpgradeValidator noRow;
    noRow.setBuildingId(3);
    EXPECT_FALSE(noRow.validate());
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].second, (engine::ValueMap{{"type", 101800}, {"level", 7}}));
}

TEST_F(BuildingValidatorsTest, WhatTheChecksTellTheirCallers) {
    BuildingUpgradeValidator upgrade;
    upgrade.setBuildingId(3);
    ASSERT_TRUE(upgrade.validate());
    // Type and level are read after validate, which looks the building up. The level is the
    // current one, 1, not the level the upgrade leads to.
    EXPECT_EQ(upgrade.getItemId(), 101800);
    EXPECT_EQ(upgrade.getLevel(), 1);
    BuildingUpgradeImmediateResourceValidator price;
    price.setBuildingId(3);
    ASSERT_TRUE(price.validate());
    EXPECT_DOUBLE_EQ(price.getDiamond(), 3);  // 1 for the time within the free time, 2 for the items
    // The farm's pre-items are missing in this city, yet canUpgrade says yes: the hint covers the
    // general upgrade check, not the items, which a request checks separately.
    EXPECT_TRUE(store()->getBuilding(3)->canUpgrade());
    EXPECT_FALSE(store()->getBuilding(4)->canUpgrade());  // at the top
}

TEST_F(BuildingValidatorsTest, TheUpgradeHintAsksQuietlyWhileARequestsCheckLogsItsRefusal) {
    // These are the texts expected in the log, which can say more than the validator's own text.
    // For a missing building or a missing row getText stays empty, while the log names the reason.
    const struct {
        const char* what;
        void (*setUp)();
        int buildingId;
        const char* text;
    } cases[] = {
        {"busy", nothing, 5, "building status invalid"},
        {"no idle builder", allBuildersBusy, 3, "building queue invalid"},
        {"no row", [] { store()->addBuilding({{"id", 3}, {"level", 7}}); }, 3, "building config not exists"},
        {"no building", nothing, 99, "building not exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetCity();
        c.setUp();
        // Null for building 99, which is why the hint is asked only when there is a building.
        const std::shared_ptr<Building> building = store()->getBuilding(c.buildingId);
        // Starts after the setup, so that only lines from the checks below are captured. The quiet
        // checks must come before the loud one, since they expect the capture to be still empty.
        LogCapture log;
        if (building) { EXPECT_FALSE(building->canUpgrade()); }
        BuildingUpgradeValidator quiet;
        quiet.setBuildingId(c.buildingId);
        quiet.setQuiet(true);
        EXPECT_FALSE(quiet.validate());
        // The front line is read only when the expectation fails, and then there is at least one,
        // so an empty list is no problem here.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        // The same check before a request the player asked for.
        BuildingUpgradeValidator asked;
        // Quiet is not set, so this also shows that logging is the default and a caller has to ask
        // for silence.
        asked.setBuildingId(c.buildingId);
        EXPECT_FALSE(asked.validate());
        EXPECT_TRUE(log.contains(c.text));
    }
    // The queue panel's silent check before it asks again.
    resetCity();
    LogCapture log;
    BuildingCompleteValidator complete;
    complete.setQueueId(99);
    // Quiet silences the log only: the result and the text stay as they are, so the panel can
    // still tell why the queue cannot be finished.
    complete.setQuiet(true);
    EXPECT_FALSE(complete.validate());
    EXPECT_EQ(complete.getText(), "building queue invalid");
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}
