// The embassy on the whole road: its record request "oe" and the send-home
// "rtbe" go from the screen through the alliance manager, the game-server
// client, the Android transport and the Java host's TCP connection to the
// scripted game server, whose answers (the record, a refusal, or none) end
// the screen's wait. The test thread plays both the worker pump and the GL
// thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../../Classes/View/Building/Embassy/EmbassyTables.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "View/Building/Embassy/NewBuildingEmbassyLayer.h"
#include "ui/Button.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// The soldiers are listed with "3" before "1" on purpose for the check below, which expects the
// troops in ascending order of armId. Their counts, 300 and 1200, add up to the reinforcement of
// 1500.
constexpr const char* kRecord = R"({"reply": [{"cmd": "eoe", "params": {"response_status": 200,
  "reinforcement": 1500, "reinforcement_max": 5000, "soldiers": {"3": 300, "1": 1200}}}]})";
constexpr const char* kEmptied = R"({"reply": [{"cmd": "ertbe", "params": {"response_status": 200,
  "reinforcement": 0, "reinforcement_max": 5000, "soldiers": {}}}]})";
constexpr const char* kRefused = R"({"reply": [{"cmd": "eoe", "params": {"response_status": 500, "error_code": 7}}]})";
// An empty script entry makes the server take the request and send nothing back.
constexpr const char* kUnanswered = R"({})";

class EmbassyRoadTest : public road::CityRoadStage {
protected:
    void SetUp() override { startCity("road-embassy-1", embassy_test::kDatabase, "embassy-road"); }
    // The override replaces the base teardown, so that is called by hand, between the reset of the
    // alliance data and that of the user.
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Builds the city scenario with the given answers to "oe" and "rtbe" and opens the screen on
    // it. The placeholders are replaced together with their quotes, so each answer lands in the
    // JSON as an object and not as a string.
    NewBuildingEmbassyLayer* openEmbassy(const std::string& record, const std::string& sendHome) {
        std::string scenario = road::replaced(road::fixture("embassy/city.json"), "\"@OE@\"", record);
        scenario = road::replaced(scenario, "\"@RTBE@\"", sendHome);
        return openCityScreen<NewBuildingEmbassyLayer>(scenario, 7);
    }
    // Waits until the screen no longer counts as requesting, then until its spinner is gone. The
    // last lambda lets 30 seconds of game time pass without sleeping, which is what an unanswered
    // request needs to end.
    static void waitEnds(Answer answer, NewBuildingEmbassyLayer* embassy) {
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, [embassy] { return !embassy->isRequesting(); },
                                          [] { passTime(std::chrono::seconds(30)); }));
        // The spinner may go some frames after the request flag, so it gets its own pumping. The
        // result is not used here because the check below reports a spinner that stayed.
        pumpUntil([embassy] { return embassy->getSpinner() == nullptr; });
        EXPECT_EQ(embassy->getSpinner(), nullptr);
    }
};

TEST_F(EmbassyRoadTest, TheRecordArrivesAndSendingHomeEmptiesTheEmbassy) {
    NewBuildingEmbassyLayer* embassy = openEmbassy(kRecord, kEmptied);
    ASSERT_NE(embassy, nullptr);
    // Opening the screen is enough to send "oe"; no tap is needed.
    ASSERT_TRUE(pumpUntil([&] { return received("oe").size() == 1; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(waitEnds(Answer::Accepted, embassy));
    ASSERT_EQ(embassy->getTroops().size(), 2u);
    EXPECT_EQ(embassy->getTroops()[0].armId, 1);
    EXPECT_EQ(embassy->getTroops()[1].armId, 3);
    EXPECT_TRUE(embassy->getSendHomeButton()->isBright());

    // Sending home is confirmed first: the tap has to bring up the window, and the test answers
    // yes before it waits for "rtbe".
    tapOn(embassy->getSendHomeButton());
    ASSERT_NE(confirmWindow(), nullptr);
    confirmYes();
    ASSERT_TRUE(pumpUntil([&] { return received("rtbe").size() == 1; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(waitEnds(Answer::Accepted, embassy));
    EXPECT_TRUE(embassy->getTroops().empty());
    EXPECT_TRUE(embassy->getEmptyNotice()->isVisible());
    EXPECT_FALSE(embassy->getSendHomeButton()->isBright());
}

TEST_F(EmbassyRoadTest, ARefusalEndsTheWaitWithTheTableAsItWas) {
    // The listener is set up before the screen opens, because opening sends the request and the
    // refusal may follow at once.
    road::GlPosts errors({"logic_error_message"});
    NewBuildingEmbassyLayer* embassy = openEmbassy(kRefused, kUnanswered);
    ASSERT_NE(embassy, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return errors.has("logic_error_message"); })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(waitEnds(Answer::Refused, embassy));
    // No record ever arrived, so the table is still as empty as it was at opening. The count of 1
    // below shows that a refusal is not followed by a second try.
    EXPECT_TRUE(embassy->getTroops().empty());
    EXPECT_EQ(received("oe").size(), 1u);
}

TEST_F(EmbassyRoadTest, AnUnansweredRequestEndsItsWaitAfterThirtySecondsOfServerTime) {
    NewBuildingEmbassyLayer* embassy = openEmbassy(kUnanswered, kUnanswered);
    ASSERT_NE(embassy, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return received("oe").size() == 1; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(waitEnds(Answer::Unanswered, embassy));
    // Running out of time must not send the request again.
    EXPECT_EQ(received("oe").size(), 1u);
}

}  // namespace
