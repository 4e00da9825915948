// The lord's slot screen on the whole road: a tap on its equip or take-off
// button sends "ep" or "eu" through the equipment manager, the game-server
// client, the Android transport and the Java host's TCP connection to the
// scripted server, and closes the screen; the lord's slots follow the
// answer, stay as they were on a refusal (its error posted) and when no
// answer comes. The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "HostControl.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "View/Building/NewIronSmith/NewPlaceInfoLayer.h"
#include "View/Building/NewIronSmith/PlaceInfoBottomWidget.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "base/Value.h"
#include "core/Director.h"
#include "ui/Button.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;
using road::Answer;

// Two pieces for slot 4: the ring (802, level 5) carries an effect with three values, the amulet
// (803, level 30) carries none. The cases below put on and take off the amulet.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1" destroy_time="0" power="100"/>
  </table>
  <table name="equipment">
    <row id="802" type="4" level="5" name="EQ_RING" icon="icon_ring" effect="3000" value1="1" value2="3" value3="5"/>
    <row id="803" type="4" level="30" name="EQ_AMULET" icon="icon_amulet"/>
  </table>
  <table name="effect">
    <row id="5" effect="3000" param_type="1" name="EF_ATTACK" show_type="1"/>
  </table>
</database>
)";

// Accepted put-on: the whole piece comes back under "pos4". Here "id" 22 is the lord's own item
// and "equipment_id" 803 its row in the equipment table, so the ids must agree with those given in
// freshLord.
const char* const kPutOn =
    R"({"reply": [{"cmd": "eep", "params": {"general_equipment": {"pos4": {"id": 22,)"
    R"( "equipment_id": 803, "equipment_quality": 1, "gem1": 0, "gem2": 0, "gem3": 0}}}}]})";
// Accepted take-off: an empty "general_equipment" stands for a lord wearing nothing, so slot 4 is
// expected to read 0 afterwards.
const char* const kTakenOff = R"({"reply": [{"cmd": "eeu", "params": {"general_equipment": {}}}]})";
const char* const kPutOnRefused = R"({"reply": [{"cmd": "eep", "params": {"response_status": 400, "error_code": 7}}]})";
const char* const kTakeOffRefused = R"({"reply": [{"cmd": "eeu", "params": {"response_status": 400, "error_code": 7}}]})";
// A script entry without a "reply", used for the round in which neither the slots nor the error
// post may move.
const char* const kUnanswered = "{}";

// Chooses one command's script entry. Anything other than Accepted or Refused falls through to the
// silent entry.
const char* pick(Answer answer, const char* accepted, const char* refused) {
    return answer == Answer::Accepted ? accepted : answer == Answer::Refused ? refused : kUnanswered;
}

// The search text includes the quotes around each placeholder, so the JSON object replaces the
// whole string literal. Matching @EP@ alone would leave the object inside quotes, and the scenario
// would hold text instead of an answer.
std::string sessionWith(const std::string& ep, const std::string& eu) {
    return road::withJoinZoneAnswer(
        road::replaced(road::replaced(road::fixture("smithy_slot/session.json"), "\"@EP@\"", ep), "\"@EU@\"", eu));
}

class SmithySlotRoadTest : public road::CityRoadStage {
protected:
    void SetUp() override {
        startCity("road-smithy-slot-1", kDatabase, "smithy-slot-road", [] { EquipmentManager::getInstance(); });
    }
    // The equipment and user data live in singletons that outlast the fixture, so they are emptied
    // here; otherwise the lord and his pieces would still be there for the next test in the
    // process.
    void TearDown() override {
        RoadTest::TearDown();
        EquipmentDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
    }
    // Swaps the script on the running server, so one login serves all rounds. A failed ASSERT
    // leaves only this function, hence the ASSERT_NO_FATAL_FAILURE around its call.
    void answerWith(Answer answer) {
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(
            sessionWith(pick(answer, kPutOn, kPutOnRefused), pick(answer, kTakenOff, kTakeOffRefused)), error))
            << error;
        server_.setScenario(scenario);
    }
    // A lord of level 10 wearing nothing, owning the ring and the amulet.
    static void freshLord() {
        // A new General each round drops whatever the previous round left in his slots.
        auto lord = std::make_shared<General>();
        lord->setLevel(10);
        GameUser::getInstance()->setGeneral(lord);
        EquipmentDataManager::getInstance()->addEquipmentDatas(engine::ValueVector{
            piece(21, 802), piece(22, 803)});
    }
    static Value piece(int id, int equipmentId) {
        return Value(ValueMap{{"id", id}, {"uid", "u"}, {"equipment_id", equipmentId}, {"equipment_quality", 1},
                              {"equipment_status", 0}, {"gem1", 0}, {"gem2", 0}, {"gem3", 0}});
    }
    // Gives the item id worn in a slot, or 0 if the list is too short to reach it. Positions count
    // from 1: position 4 reads index 3 and needs at least four entries. Never pass 0, which would
    // wrap the index.
    static int wornAt(int position) {
        const auto worn = GameUser::getInstance()->getGeneral()->getEquipmentInfos();
        return static_cast<std::size_t>(position) <= worn.size() ? worn[static_cast<std::size_t>(position) - 1].id : 0;
    }
    PlaceInfoBottomWidget* openSlot(EquipmentPos pos) {
        NewPlaceInfoLayer* screen = scene->getNewPlaceInfoLayer();
        if (screen == nullptr) return nullptr;
        // The slot is chosen before the screen is shown, and one 0.02 s frame then runs before the
        // panel is handed out. Callers fetch the panel anew at each opening, and must check for
        // null.
        screen->updatePlace(pos);
        scene->showNewPlaceInfoLayer();
        engine::Director::getInstance().step(0.02f);
        return screen->getCommandPanel();
    }
    bool slotScreenOpen() const { return scene->getChildByTag(screen_tag::kNewPlaceInfoLayer) != nullptr; }
};

TEST_F(SmithySlotRoadTest, PuttingOnAndTakingOffGoOutAndTheSlotsFollowTheAnswer) {
    ASSERT_NO_FATAL_FAILURE(logInOn(sessionWith(kPutOn, kTakenOff)));
    ASSERT_NO_FATAL_FAILURE(openMainScene());
    for (Answer answer : {Answer::Accepted, Answer::Refused, Answer::Unanswered}) {
        SCOPED_TRACE(road::answerName(answer));
        ASSERT_NO_FATAL_FAILURE(answerWith(answer));
        freshLord();
        // The server's record grows over all three rounds, so each round waits for one more than
        // the count noted here, not for a fixed number.
        const std::size_t putOns = received("ep").size();
        const std::size_t takeOffs = received("eu").size();
        road::GlPosts posts({"ui_hero_info_error"});

        // Nothing worn: the amulet, wearable by the grid's test, comes first.
        PlaceInfoBottomWidget* panel = openSlot(EquipmentPos::POS_4);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->getEquipmentId(), 22);
        ASSERT_EQ(panel->getMode(), PlaceInfoBottomWidget::kEquipMode);
        tapOn(panel->getCommandButton());
        ASSERT_TRUE(pumpUntil([&] { return received("ep").size() == putOns + 1; })) << HostControl::posted();
        EXPECT_EQ(received("ep").back().at("position").asInt(), 4);
        // In the request "equipment_id" carries the item's own id, 22, whereas in the answer the
        // same key holds the table id, 803.
        EXPECT_EQ(received("ep").back().at("equipment_id").asInt(), 22);
        // Checked before the answer is looked at and in every round, including the silent one, so
        // closing must not depend on a reply.
        ASSERT_TRUE(pumpUntil([&] { return !slotScreenOpen(); })) << "the screen closes on sending";
        if (answer == Answer::Accepted) {
            ASSERT_TRUE(pumpUntil([&] { return wornAt(4) == 22; })) << HostControl::posted();
        } else if (answer == Answer::Refused) {
            ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_hero_info_error"); })) << HostControl::posted();
            EXPECT_EQ(wornAt(4), 0);
        } else {
            // The predicate names what must not happen: pumping goes on for the quiet wait, and
            // the check passes only if no change or error shows up by then.
            EXPECT_FALSE(pumpUntil([&] { return wornAt(4) != 0 || posts.has("ui_hero_info_error"); }, kQuietWait));
        }

        // Worn in slot 4 (put on locally where the server did not): take it off.
        if (answer != Answer::Accepted) {
            // Without an accepted put-on slot 4 is still empty and the panel would not offer the
            // take-off, so the piece is written straight into the lord's data, in the shape of the
            // server's answer.
            GameUser::getInstance()->getGeneral()->addEquipmentInfos(
                {{"pos4", Value(ValueMap{{"id", 22}, {"equipment_id", 803}, {"equipment_quality", 1}, {"gem1", 0},
                                         {"gem2", 0}, {"gem3", 0}})}});
        }
        panel = openSlot(EquipmentPos::POS_4);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->getMode(), PlaceInfoBottomWidget::kUnequipMode);
        tapOn(panel->getCommandButton());
        ASSERT_TRUE(pumpUntil([&] { return received("eu").size() == takeOffs + 1; })) << HostControl::posted();
        EXPECT_EQ(received("eu").back().at("position").asInt(), 4);
        ASSERT_TRUE(pumpUntil([&] { return !slotScreenOpen(); }));
        if (answer == Answer::Accepted) {
            ASSERT_TRUE(pumpUntil([&] { return wornAt(4) == 0; })) << HostControl::posted();
        } else if (answer == Answer::Refused) {
            // Two, because the watcher has lived since the start of the round: the refused put-on
            // posted the first error, the refused take-off posts the second.
            ASSERT_TRUE(pumpUntil([&] { return posts.count("ui_hero_info_error") == 2; })) << HostControl::posted();
            EXPECT_EQ(wornAt(4), 22);
        } else {
            // Slot 4 must keep item 22 throughout the wait, as the take-off may only show once the
            // server confirms it.
            EXPECT_FALSE(pumpUntil([&] { return wornAt(4) != 22; }, kQuietWait));
        }
    }
}

}  // namespace
