// The checks the building controller runs before a building is taken down
// or a builder is taken: each refusal names its reason in an alert on the
// next scheduler pass and answers false at once; the builder check offers the
// speed-up chooser of the queue that holds the builder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "Controller/BuildingController.h"
#include "Controller/WindowController.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Milliseconds, as the manual clock takes them. The queue records below carry seconds in strings,
// so this is divided by 1000 there and gives 1700000000.
constexpr int64_t kNow = 1700000000000;

// The position repeats the id, so buildings put into the city together never share a place.
ValueMap building(int id, int type) {
    return {{"id", id}, {"uid", "u"}, {"itemid", type}, {"level", 1}, {"status", 0}, {"pos", id}};
}
// A queue record running for another hour.
ValueMap busy(int id) {
    // The start lies 60 seconds back and the end 3600 ahead of the pinned clock, so the queue
    // counts as running at the moment of the check.
    return {{"id", id}, {"uid", "u"}, {"status", 1}, {"starttime", std::to_string(kNow / 1000 - 60)},
            {"endtime", std::to_string(kNow / 1000 + 3600)}};
}

class BuildingControllerChecksTest : public StageTest {
protected:
    // The clock is pinned and the time difference zeroed before a test builds a queue, so that
    // times reckoned from kNow stay in the same relation to the game's time whatever the real date
    // is.
    void SetUp() override {
        StageTest::SetUp();
        engine::Clock::useManualClock(kNow);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setTimeDiff(0);
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        alerts.detach();
        GameUser::getInstance()->resetAllData();
    }
    static BuildingDataManager* city() { return BuildingDataManager::getInstance(); }
    static BuildingController* checks() { return BuildingController::getInstance(); }

    // With this form an alert is recorded as its title and message joined by a slash, which is why
    // the table below expects strings such as "W300000/W300001".
    AlertTexts alerts{AlertWindows::Form::TitleMessage};
};

}  // namespace

// Each row starts from the same five buildings, arranges one piece of work and asks whether one
// building may go. The rows come in pairs where the rule depends on it: a second barracks lifts
// the refusal while training runs, but a second hospital does not while wounded wait.
TEST_F(BuildingControllerChecksTest, ABuildingWithWorkIsNotTakenDown) {
    struct Case {
        const char* label;
        std::function<void()> arrange;
        int building;
        const char* alert;  // null: allowed
    };
    const std::vector<Case> cases = {
        {"the academy while research runs", [] { city()->addResearchQueue(busy(31)); }, 10, "W300000/W300001"},
        {"the academy at rest", [] {}, 10, nullptr},
        {"the only barracks while training runs", [] { GameUser::getInstance()->addTrainingQueue(busy(41)); }, 20,
         "W300002/W300003"},
        {"one of two barracks while training runs",
         [] {
             city()->addBuilding(building(21, 100400));
             GameUser::getInstance()->addTrainingQueue(busy(41));
         },
         20, nullptr},
        {"the only barracks while soldiers stand",
         [] { GameUser::getInstance()->addBarrackData({{"soldier_id", 1001}, {"soldier_nums", 5}}); }, 20,
         "W300006/W300007"},
        {"one of two hospitals while wounded wait",
         [] {
             city()->addBuilding(building(31, 100800));
             GameUser::getInstance()->getHospitalData()->fromValueMap(
                 {{"store_max", 100}, {"content", ValueMap{{"1001", 3}}}});
         },
         30, "W300008/W300009"},
        {"the smithy while it forges",
         [] { EquipmentDataManager::getInstance()->addEquipmentForgeQueue(busy(51)); }, 40, "W300004/W300005"},
        {"a farm", [] {}, 50, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Work left by an earlier row would refuse a later one. The row with two barracks adds
        // building 21, for instance, and the row after it needs building 20 to be the only
        // barracks again.
        GameUser::getInstance()->resetAllData();
        city()->addBuildings(ValueVector{Value(building(10, 100100)), Value(building(20, 100400)),
                                         Value(building(30, 100800)), Value(building(40, 101400)),
                                         Value(building(50, 101800))});
        alerts.clear();
        c.arrange();
        // A null alert stands for permission, so one comparison covers both outcomes: the answer
        // is true exactly when the row names no alert.
        EXPECT_EQ(checks()->checkIfCanDestoryBuilding(c.building), c.alert == nullptr);
        EXPECT_TRUE(alerts.empty());  // shown on the next pass
        step(1.0f / 60);
        // The whole list is compared, so a second alert, or one shown along with permission, fails
        // the row as well.
        EXPECT_EQ(alerts, c.alert != nullptr ? std::vector<std::string>{c.alert} : std::vector<std::string>{});
    }
}

TEST_F(BuildingControllerChecksTest, TheBuilderCheckPassesWithAnIdleBuilderOrWhenTheBusyOnesBuildingIsGone) {
    city()->addBuildings(ValueVector{Value(building(50, 101800))});
    // The busy record is turned idle by status 0 and an end time one second in the past.
    ValueMap idle = busy(11);
    idle["status"] = 0;
    idle["endtime"] = std::to_string(kNow / 1000 - 1);
    city()->addBuildingQueue(idle);
    EXPECT_TRUE(checks()->checkIfCanUseBuildingQueue());

    // Queue id 11 is used again, so this record takes the place of the idle one. The city holds
    // building 50 alone, and a builder bound to missing building 99 does not block.
    ValueMap held = busy(11);
    held["building_id"] = 99;  // no such building
    city()->addBuildingQueue(held);
    EXPECT_TRUE(checks()->checkIfCanUseBuildingQueue());
}

TEST_F(BuildingControllerChecksTest, TheResourceTypesNameTheirBuildings) {
    // Types 1 to 5 each have a building; 6 and 0 lie just outside that range and give 0 for no
    // building.
    const std::vector<std::pair<int, int>> expected = {{1, 102000}, {2, 101900}, {3, 101800}, {4, 100900},
                                                       {5, 102500}, {6, 0},      {0, 0}};
    for (const auto& [type, building] : expected) {
        EXPECT_EQ(BuildingController::getBuildingItemId(type), building) << type;
    }
}
