// The alliance controller: a war's detail shown on request through the war
// list, the greeting of a join, the apply button of an alliance row and the
// march capacity of a rally or a team defence.
#include "Constants/ui/text.h"
#include "Controller/AllianceController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Data/Building/CityTables.h"
#include "ControllerWindowStage.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "LogCapture.h"
#include "Logic/Notices.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "ui/Button.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Runs the alliance cases on the shared window stage, starting and ending each with an emptied
// alliance store. The cases mostly drive the controller by posting the notices it observes, then
// read the outcome from the scene's children by tag, from the window stack or from the pending war
// id. The button and capacity cases call its static methods directly, with the stores filled
// beforehand.
class AllianceControllerTest : public ControllerWindowStage {
protected:
    void SetUp() override {
        ControllerWindowStage::SetUp();
        // The store is a singleton that outlives a single case, so it is emptied before the
        // controller is first asked for.
        AllianceDataManager::getInstance()->resetAllData();
        ASSERT_NE(controller(), nullptr);  // made, it observes
    }
    void TearDown() override {
        // Undoes the setup in reverse: the singletons the cases filled are emptied first, then the
        // base stage takes itself down.
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        ControllerWindowStage::TearDown();
    }
    static AllianceController* controller() { return AllianceController::getInstance(); }
    engine::Node* screenAt(int tag) { return scene->getChildByTag(tag); }
    // A join needs both halves: the record, which carries the name and short name for the
    // greeting, and the own alliance id that picks it. The two ids must be the same, here a1.
    static void joinAlliance(const std::string& shortName) {
        AllianceDataManager* store = AllianceDataManager::getInstance();
        store->addAlianceData({{"id", "a1"}, {"name", "Lions"}, {"short_name", shortName}});
        store->setAllianceId("a1");
    }
};

}  // namespace

// Showing a war takes two notices. The request keeps the war id and opens the list; the list's own
// notice, posted here by hand, then opens the detail for the kept id and sets it back to 0, so
// nothing is pending any more.
TEST_F(AllianceControllerTest, AWarIsShownThroughTheWarListOnce) {
    ValueMap noWar{{"other", 3}};
    // A request whose map lacks war_id, and one with no map at all, must both leave the pending id
    // at 0 and the list unopened.
    post(AllianceController::kWarDetailShow, &noWar);
    post(AllianceController::kWarDetailShow);
    EXPECT_EQ(controller()->getPendingWarId(), 0);
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceWarLayer), nullptr);

    ValueMap request{{"war_id", 12}};
    post(AllianceController::kWarDetailShow, &request);
    EXPECT_EQ(controller()->getPendingWarId(), 12);
    ASSERT_NE(screenAt(screen_tag::kNewAllianceWarLayer), nullptr);
    EXPECT_TRUE(screenAt(screen_tag::kNewAllianceWarLayer)->isVisible());
    // The detail must not open together with the list; it waits for the notice below.
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceWarDetailLayer), nullptr);

    post(AllianceController::kWarShowed);
    // The cast gives null both for a missing node and for a node of another type, so the one
    // assertion after it covers both.
    auto* detail = dynamic_cast<NewAllianceWarDetailLayer*>(screenAt(screen_tag::kNewAllianceWarDetailLayer));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getWarId(), 12);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(controller()->getPendingWarId(), 0);
    // A later refresh of the list opens nothing.
    detail->setVisible(false);
    // The layer was hidden by hand so that a second opening would show. With the pending id
    // already 0, the notice has nothing to open.
    post(AllianceController::kWarShowed);
    EXPECT_FALSE(detail->isVisible());

    // A war id of 0 is kept and opens nothing.
    ValueMap zero{{"war_id", 0}};
    post(AllianceController::kWarDetailShow, &zero);
    EXPECT_EQ(controller()->getPendingWarId(), 0);
}

TEST_F(AllianceControllerTest, AJoinIsGreetedWithTheAlliancesNameAndLeadsHome) {
    {
        // The scope ends the capture before the alliance is known. Without a record the join is
        // logged and no window is pushed.
        LogCapture log;
        post(notice::kUiJoinAllianceOk);
        EXPECT_TRUE(stack().empty());
        EXPECT_TRUE(log.contains("AllianceController: joined without the alliance's record"));
    }
    joinAlliance("LNS");
    post(notice::kUiJoinAllianceOk);
    auto* alert = top<CommonAlertWindowWidget>();
    ASSERT_NE(alert, nullptr);
    const std::string dump = shown();
    EXPECT_NE(dump.find(game::ui::getText("135017")), std::string::npos) << dump;
    // The short name LNS and the name Lions are both filled into the one greeting.
    EXPECT_NE(dump.find(game::ui::getText("Welcome to (LNS)Lions!")), std::string::npos) << dump;
    tapOn(alert->getOkButton());
    // The alliance screen is looked for only after a further pass, not straight after the tap.
    step();
    ASSERT_NE(screenAt(screen_tag::kNewAllianceLayer), nullptr);
    EXPECT_TRUE(screenAt(screen_tag::kNewAllianceLayer)->isVisible());

    // With a screen open, the open screens are asked to go home on the next pass.
    observe(AllianceController::kMainReopen);
    // The alliance screen opened above is still there, so the same tap now takes the other way.
    // The observer has to be in place before this for the notice to be recorded.
    post(notice::kUiJoinAllianceOk);
    alert = top<CommonAlertWindowWidget>();
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(shown().find("Welcome to (LNS)Lions!"), std::string::npos);
    tapOn(alert->getOkButton());
    EXPECT_TRUE(posted.empty());
    step();
    // Comparing the whole list also proves that the notice went out exactly once.
    EXPECT_EQ(posted, std::vector<std::string>{AllianceController::kMainReopen});
}

TEST_F(AllianceControllerTest, TheApplyButtonFollowsThePlayersApplications) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    // Only a2 has an application; a3 and a4 differ from each other in is_open alone.
    store->addMyApplicant("a2", 77);
    auto alliance = [](const std::string& id, int open) {
        auto record = std::make_shared<AllianceData>();
        record->fromValueMap({{"id", id}, {"name", "n"}, {"is_open", open}});
        return record;
    };
    struct Case {
        const char* label;
        std::string id;
        int open;
        bool inAlliance;
        bool visible, bright;
        const char* caption;
    };
    // An application outweighs openness: a2 is open, yet its button is dark and captioned B100188.
    // Without one, is_open 1 gives B100061 and 0 gives B100062, both bright. Membership hides the
    // button altogether.
    const Case cases[] = {
        {"applied to", "a2", 1, false, true, false, "B100188"},
        {"another open alliance", "a3", 1, false, true, true, "B100061"},
        {"another closed alliance", "a4", 0, false, true, true, "B100062"},
        {"the player is in an alliance", "a3", 1, true, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Membership is set afresh for each row because the store is shared. The player's a9 is
        // not the row's a3, so being in some other alliance is enough to hide the button.
        store->setAllianceId(c.inAlliance ? "a9" : "");
        engine::Button* button = engine::Button::create();
        button->setTitleText("");
        AllianceController::updateAllianceApplyButton(button, alliance(c.id, c.open));
        EXPECT_EQ(button->isVisible(), c.visible);
        // Brightness and caption count only on a visible button, so the last row's values for them
        // are not checked.
        if (c.visible) {
            EXPECT_EQ(button->isBright(), c.bright);
            EXPECT_EQ(button->getTitleText(), c.caption);
        }
        // Nothing is asserted here: the calls pass by returning at all with a null button or a
        // null record.
        AllianceController::updateAllianceApplyButton(nullptr, alliance(c.id, c.open));
        AllianceController::updateAllianceApplyButton(button, nullptr);
    }
}

// The answer is the smaller of the player's own capacity and the room left in the war, never below
// 0. Type 2 measures the room on the attacker's side, types 4, 5 and 6 on the defender's, and type
// 3 does not limit it.
TEST_F(AllianceControllerTest, ARallyOrTeamDefenceTakesNoMoreThanItsRoom) {
    TableDatabaseFile tables;
    ASSERT_TRUE(city_tables::load(tables));
    BuildingDataManager::getInstance()->addBuilding(
        {{"id", 1}, {"uid", "u"}, {"itemid", 100000}, {"level", 1}, {"status", 0}, {"pos", 1}});
    EffectDataManager::getInstance()->addEffectData({{"id", 1}, {"uid", "u"}, {"effect_id", 5000}, {"effect_value", 10000}});
    // With no war the own capacity stands alone. The expected values below rest on this 10000, so
    // the case stops here if the setup does not give it.
    ASSERT_EQ(AllianceController::getMarchingMax(nullptr), 10000);
    struct Case {
        const char* label;
        int type;
        int attackerMax, attackerTotal, defenderMax, defenderTotal;
        int expected;
    };
    // Room is maximum less total: 50000 - 45000 leaves 5000, while 50000 - 30000 leaves 20000 and
    // is cut to 10000. An overfull rally, at -2000, gives 0. The type 5 row also carries 90000 on
    // the attacker's side, which must not count: 20000 - 1000 is 19000, again cut to 10000.
    const Case cases[] = {
        {"a rally with less room", 2, 50000, 45000, 0, 0, 5000},
        {"a rally with more room", 2, 50000, 30000, 0, 0, 10000},
        {"a full rally", 2, 50000, 50000, 0, 0, 0},
        {"an overfull rally", 2, 50000, 52000, 0, 0, 0},
        {"a team defence of type 4", 4, 0, 0, 20000, 17000, 3000},
        {"a team defence of type 5", 5, 90000, 0, 20000, 1000, 10000},
        {"a team defence of type 6", 6, 0, 0, 8000, 9000, 0},
        {"another kind of war", 3, 100, 100, 100, 100, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto war = std::make_shared<AllianceWarData>();
        war->setType(c.type);
        war->setAttackerTroopsMax(c.attackerMax);
        war->setAttackerTroopsTotal(c.attackerTotal);
        war->setDefenderTroopsMax(c.defenderMax);
        war->setDefenderTroopsTotal(c.defenderTotal);
        EXPECT_EQ(AllianceController::getMarchingMax(war), c.expected);
    }
}
