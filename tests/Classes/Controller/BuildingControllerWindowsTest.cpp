// The building controller's refusals as the player sees them: each window
// over the main scene names its texts in the scene dump, and the confirm
// of a busy queue opens that queue's speed-up chooser on the next pass.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../Data/Building/CityTables.h"
#include "ControllerWindowStage.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/BuildingController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Equipment/EquipmentForgeQueue.h"
#include "View/Common/BoostLayer.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "base/Value.h"
#include "ui/Button.h"

namespace {

using engine::Value;
using engine::ValueMap;

constexpr int64_t kNowSeconds = 1000;  // the stage's manual clock is at 1,000,000 ms

// The status is a parameter here because it chooses the texts a busy builder is refused with.
ValueMap building(int id, int type, int level, int status) {
    return {{"id", id}, {"uid", "u"}, {"itemid", type}, {"level", level}, {"status", status}, {"pos", id}};
}
// A queue record running for another hour.
ValueMap busy(int id, int buildingId = 0) {
    return {{"id", id},
            {"uid", "u"},
            {"status", 1},
            {"building_id", buildingId},
            {"starttime", std::to_string(kNowSeconds - 60)},
            {"endtime", std::to_string(kNowSeconds + 3600)}};
}

class BuildingControllerWindowsTest : public ControllerWindowStage {
protected:
    // The stage pins the clock first; the time difference is then zeroed so that the queue times
    // counted from kNowSeconds hold for the game's time too.
    void SetUp() override {
        ControllerWindowStage::SetUp();
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setTimeDiff(0);
        // Made after the stage set its search paths, so the tables are found.
        tables = std::make_unique<TableDatabaseFile>();
        ASSERT_TRUE(city_tables::load(*tables));
    }
    void TearDown() override {
        GameUser::getInstance()->resetAllData();
        ControllerWindowStage::TearDown();
    }
    static BuildingDataManager* city() { return BuildingDataManager::getInstance(); }
    static BuildingController* controller() { return BuildingController::getInstance(); }

    std::unique_ptr<TableDatabaseFile> tables;
};

}  // namespace

TEST_F(BuildingControllerWindowsTest, TheGraveOpensFromStrongholdLevelFifteen) {
    city()->addBuilding(building(90, 102800, 1, 0));
    // The shared pointer keeps this first grave alive while the loop resets the city, so the same
    // object is asked about in all the rows.
    const std::shared_ptr<Building> grave = city()->getBuilding(90);
    struct Case {
        int stronghold;
        bool opens;
    };
    // 14 and 15 lie on the two sides of the threshold. 0 comes last and means no stronghold at
    // all, which is refused like one that is too low.
    for (const Case& c : {Case{14, false}, Case{15, true}, Case{0, false}}) {
        SCOPED_TRACE(c.stronghold);
        if (c.stronghold > 0) city()->addBuilding(building(1, 100000, c.stronghold, 0));
        EXPECT_EQ(controller()->isGraveUnlock(), c.opens);
        EXPECT_EQ(controller()->checkBeforeOpenBuilding(grave), c.opens);
        if (c.opens) {
            EXPECT_TRUE(stack().empty());
        } else {
            // The refusal stands at once, with no step before this check, unlike the demolition
            // refusal. The assertion also ends the test when the top window is missing or of
            // another type.
            ASSERT_NE(top<CommonAlertWindowWidget>(), nullptr);
            const std::string dump = shown();
            EXPECT_NE(dump.find(game::ui::getText("W300012")), std::string::npos) << dump;
            EXPECT_NE(dump.find(game::ui::getText("W300013")), std::string::npos) << dump;
        }
        closeAll();
        // The stronghold of this row has to go before the next one: the last row adds none and
        // would otherwise find the one of level 15 and open.
        city()->resetAllData();
        city()->addBuilding(building(90, 102800, 1, 0));
    }
    // Without a building the answer is still no, but no window explains it.
    EXPECT_FALSE(controller()->checkBeforeOpenBuilding(nullptr));
    EXPECT_TRUE(stack().empty());
}

TEST_F(BuildingControllerWindowsTest, ADemolitionRefusalShowsOnTheNextPass) {
    city()->addBuilding(building(10, 100100, 1, 0));
    city()->addResearchQueue(busy(31));
    EXPECT_FALSE(controller()->checkIfCanDestoryBuilding(10));
    // The answer comes before the window. A caller that looks at the stack straight after the
    // refusal finds nothing until the scheduler has made a pass.
    EXPECT_TRUE(stack().empty());
    step();
    ASSERT_NE(top<CommonAlertWindowWidget>(), nullptr);
    const std::string dump = shown();
    EXPECT_NE(dump.find(game::ui::getText("W300000")), std::string::npos) << dump;
    EXPECT_NE(dump.find(game::ui::getText("W300001")), std::string::npos) << dump;
}

// The way from a refusal to the chooser takes two passes: the check answers false and its confirm
// window appears on the first, and the tap on its right button closes the window at once and
// brings up the chooser on the second.
TEST_F(BuildingControllerWindowsTest, ABusyBuilderOffersTheSpeedUpOfItsQueue) {
    struct Case {
        int status;
        const char* title;    // "" : both texts empty
        const char* message;  // the message with the building's name
    };
    // Statuses 1 and 2 share their texts and 3 has its own pair. Status 4 has none, yet the window
    // and its way to the chooser must still work.
    const Case cases[] = {{1, "A200118", "A200119"}, {2, "A200118", "A200119"}, {3, "A200120", "A200121"}, {4, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // A fresh chooser each time: one that still awaits its item list
        // hears no second opening.
        scene->closeBoostLayer();
        step();
        step();
        city()->resetAllData();
        city()->addBuilding(building(3, 101800, 1, c.status));
        // The queue names building 3, and through that link the check finds the status for the
        // text and the name for the message.
        city()->addBuildingQueue(busy(11, 3));
        EXPECT_FALSE(controller()->checkIfCanUseBuildingQueue());
        EXPECT_TRUE(stack().empty());
        step();
        auto* confirm = top<CommonConfirmWindowWidget>();
        ASSERT_NE(confirm, nullptr);
        const std::string dump = shown();
        // Looks at the first character because comparing two C strings with == would compare
        // addresses.
        if (*c.title != '\0') {
            EXPECT_NE(dump.find(game::ui::getText(c.title)), std::string::npos) << dump;
            // The message is the text with the building's name put into it, so the expected string
            // is built the same way from "n4", the name of this farm.
            EXPECT_NE(dump.find(ui_get_string_with_arg_1(c.message, game::ui::getText("n4"))), std::string::npos) << dump;
        } else {
            // The four keys A200118 to A200121 share this beginning, so one search covers them
            // all.
            EXPECT_EQ(dump.find("A2001"), std::string::npos) << dump;
        }
        tapOn(confirm->getRightButton());
        EXPECT_TRUE(stack().empty());
        step();
        BoostLayer* boost = scene->getBoostLayer();
        ASSERT_NE(boost, nullptr);
        EXPECT_EQ(boost->getQueueType(), BoostLayer::BUILDING);
        EXPECT_EQ(boost->getTitleKey(), "201800");
        // The chooser must hold the very queue stored in the city, not an equal one. Both sides
        // are brought to the IQueue type so that the addresses compared refer to the same base.
        EXPECT_EQ(boost->getQueue().get(), static_cast<IQueue*>(city()->getBuildingQueues().at(11).get()));
        EXPECT_TRUE(boost->isVisible());
    }
}

TEST_F(BuildingControllerWindowsTest, ABusyForgeIsRefusedWithItsSpeedUpOffer) {
    EquipmentDataManager* equipment = EquipmentDataManager::getInstance();
    EXPECT_TRUE(controller()->checkIfCanUseForgeQueue());  // no forge queue at all
    // A queue that exists but has status 0 is free, even though its end time is still an hour
    // away.
    ValueMap idle = busy(51);
    idle["status"] = 0;
    equipment->addEquipmentForgeQueue(idle);
    EXPECT_TRUE(controller()->checkIfCanUseForgeQueue());
    EXPECT_TRUE(stack().empty());

    // The manager hands out one forge queue, so this record puts the busy state in place of the
    // idle one.
    equipment->addEquipmentForgeQueue(busy(51));
    EXPECT_FALSE(controller()->checkIfCanUseForgeQueue());
    // Shown at once, not on the next pass.
    auto* confirm = top<CommonConfirmWindowWidget>();
    ASSERT_NE(confirm, nullptr);
    const std::string dump = shown();
    for (const char* text : {"142208", "142209", "B100002", "B100034"}) {
        EXPECT_NE(dump.find(game::ui::getText(text)), std::string::npos) << text << "\n" << dump;
    }
    tapOn(confirm->getRightButton());
    step();
    BoostLayer* boost = scene->getBoostLayer();
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->getQueueType(), BoostLayer::FORGE);
    EXPECT_EQ(boost->getTitleKey(), "201806");
    // The offer leads to the forge's own queue, compared by address as for the builder.
    EXPECT_EQ(boost->getQueue().get(), static_cast<IQueue*>(equipment->getEquipmentForgeQueue().get()));
}
