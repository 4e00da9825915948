// The casino on the whole road: the events request "gcin", a draw "cre", a
// chest pick "ccc" and the claim "ccr" go from the screens through the
// building manager, the game-server client, the Android transport and the
// Java host's TCP connection to the scripted game server, whose answers (taken,
// refused, or none) end the screens' waits. The test thread plays both the
// worker pump and the GL thread; the client's clock is stepped by hand.
#include <gtest/gtest.h>

#include <string>

#include "2d/SkeletonNode.h"
#include "Config/Casino/CasinoDesc.h"
#include "Data/Building/CasinoData.h"
#include "HostControl.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Building/Casino/BuildingCasinoLayer.h"
#include "View/Building/Casino/CasinoChestWindows.h"
#include "View/Building/Casino/CasinoLotteryLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// Position row 12 belongs to building 102700, the casino; openCasino opens its screen with the
// same number 12.
constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1"/>
    <row id="100001" type="100000" level="2" build="" time="0" num="1"/>
    <row id="102700" type="102700" level="1" build="" time="30" num="1"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD"/>
    <row id="102700" name="N_CASINO"/>
  </table>
  <table name="building_position_des">
    <row id="1" building="100000" lock="1"/>
    <row id="12" building="102700" lock="1"/>
  </table>
</database>
)";

// Event 101 always open with one free draw; at times its chest is full (10 of 10).
std::string casinoItem(int times, int chestStatus, const char* firstBox) {
    // firstBox is pasted in as raw JSON, so it must be a complete object; the other two boxes stay
    // at type 0. With times 3 the chest stands at 3 of 10, with times 10 it is full.
    return R"({"id": 101, "type": 0, "status": 0, "model": 0, "name": "205310", "description": "205311",
      "cost_basic": 100, "times": )" + std::to_string(times) + R"(, "times_max": 10,
      "chest": {"status": )" + std::to_string(chestStatus) + R"(, "content": [)" + firstBox +
           R"(, {"type": 0}, {"type": 0}]}})";
}
// Chips are keyed by the event's id: 1,500 for event 101, well above its basic cost of 100. The
// one free draw is what makes the tapped draw a free one.
const char* const kUser = R"({"chips": {"101": 1500}, "free_times": 1, "next_free_timestamp": 1700003600000})";

// The answer to "gcin" is named "egcin"; the other answers take the same leading "e". The chest
// status is 0 here, so events(10) gives a chest that is full but not yet opened.
std::string events(int times) {
    return R"({"reply": [{"cmd": "egcin", "params": {"response_status": 200, "casino_list": [)" +
           casinoItem(times, 0, R"({"type": 0})") + R"(], "user_casino": )" + kUser + "}}]}";
}
// One step on from events(3): the count is now 4 of 10, and the single reward is what the draw
// test finds in getRewards().
std::string drawn() {
    return R"({"reply": [{"cmd": "ecre", "params": {"response_status": 200, "casino_item": )" +
           casinoItem(4, 0, R"({"type": 0})") + R"(, "reward_content": {"wood": 5000}, "user_casino": )" + kUser +
           "}}]}";
}
// The pick turns the chest's status from 0 to 1 and fills its first box. It carries the event
// alone, without the user's chips.
std::string picked() {
    return R"({"reply": [{"cmd": "eccc", "params": {"response_status": 200, "casino_item": )" +
           casinoItem(10, 1, R"({"type": 1, "reward_content": {"food": 3000}})") + "}}]}";
}
// The chest full and opened (status 1): its first box holds 3,000 food.
std::string fullChest() {
    // Differs from events(10) in the chest's status, which lets the claim test begin at the claim
    // without a pick first.
    return R"({"reply": [{"cmd": "egcin", "params": {"response_status": 200, "casino_list": [)" +
           casinoItem(10, 1, R"({"type": 1, "reward_content": {"food": 3000}})") + R"(], "user_casino": )" + kUser +
           "}}]}";
}
// The claim gives the box's reward and a new, empty chest.
std::string claimed() {
    // The event returns with its count back at 0, which the claim test reads from CasinoDesc
    // afterwards.
    return R"({"reply": [{"cmd": "eccr", "params": {"response_status": 200, "casino_list": [)" +
           casinoItem(0, 0, R"({"type": 0})") + R"(], "user_casino": )" + kUser +
           R"(, "casino_chest_reward": [{"type": 1, "reward_content": {"food": 3000}}]}}]})";
}
// The code is the answer's name, such as "egcin", not the request's: the client has to match the
// refusal to the screen that waits for it.
std::string refused(const char* code) {
    return std::string(R"({"reply": [{"cmd": ")") + code + R"(", "params": {"response_status": 500, "error_code": 7}}]})";
}
// An entry without a "reply" lets the server take the request and send nothing back.
const char* const kUnanswered = "{}";

class CasinoRoadTest : public road::CityRoadStage {
protected:
    void SetUp() override {
        startCity("road-casino-1", kDatabase, "casino-road");
        // From here the clock moves only through Clock::advance, so a wait cannot run out while
        // the test is merely slow. It starts at the client's present time to avoid a jump.
        engine::Clock::useManualClock(client_timestamp());
    }
    // The casino data, the user and the clock are shared by the whole process, so each is put back
    // for the next test. The real clock returns last, after the city has been taken down.
    void TearDown() override {
        CasinoData::resetCasinoData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }
    static std::string scenario(const std::string& gcin, const std::string& cre, const std::string& ccc,
                                const std::string& ccr = kUnanswered) {
        // The quotes around a placeholder are replaced along with it, so the answer lands in the
        // scenario as a JSON object and not as a string.
        std::string text = road::replaced(road::fixture("casino/city.json"), "\"@GCIN@\"", gcin);
        text = road::replaced(text, "\"@CRE@\"", cre);
        text = road::replaced(text, "\"@CCC@\"", ccc);
        return road::replaced(text, "\"@CCR@\"", ccr);
    }
    BuildingCasinoLayer* openCasino(const std::string& text) {
        BuildingCasinoLayer* casino = openCityScreen<BuildingCasinoLayer>(text, 12);
        if (casino == nullptr) return nullptr;
        // Posted by hand, so that the screen gets its image event without waiting for a loader.
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        return casino;
    }
    // A wait lasts as long as its host carries a requesting sprite. With no answer only time can
    // end it, hence the step of 31,000 on the manual clock.
    static void waitEnds(Answer answer, engine::Node* host) {
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, [host] { return !RequestingSprite::hasRequestingSprite(host); },
                                          [] { engine::Clock::advance(31000); }));
    }
    // Looked up anew on each call, and null while no lottery is open.
    CasinoLotteryLayer* lottery() const { return dynamic_cast<CasinoLotteryLayer*>(scene->getChildByTag(1755)); }
};

// The answer of the request under test; the other requests are answered as taken.
class CasinoAnswerRoadTest : public CasinoRoadTest, public ::testing::WithParamInterface<Answer> {
protected:
    // The code matters only for a refusal; the taken answer already contains its own name.
    static std::string answered(const std::string& taken, const char* code) {
        switch (GetParam()) {
            case Answer::Accepted: return taken;
            case Answer::Refused: return refused(code);
            case Answer::Unanswered: return kUnanswered;
        }
        // Reached only by a value outside the three enumerators.
        return kUnanswered;
    }
    // The casino's events answered, the event's lottery opened by its button.
    CasinoLotteryLayer* openLottery(const std::string& text) {
        // ASSERT macros cannot be used in a function that returns a value. Failures are recorded
        // with EXPECT and null is returned, on which the caller's own ASSERT_NE stops the test.
        BuildingCasinoLayer* casino = openCasino(text);
        if (casino == nullptr) return nullptr;
        EXPECT_TRUE(pumpUntil([&] { return casino->getRows().size() == 1; })) << HostControl::posted();
        // The wait above may have failed without leaving the function, and getRows()[0] needs a
        // row.
        if (casino->getRows().size() != 1) return nullptr;
        tapOn(casino->getRows()[0]->getRoot(), "Button_ok");
        EXPECT_TRUE(pumpUntil([&] { return lottery() != nullptr; }));
        return lottery();
    }
};

TEST_P(CasinoAnswerRoadTest, TheEventsWaitEndsOnTheAnswer) {
    // Only the first answer varies; the test never gets as far as a draw or a pick.
    BuildingCasinoLayer* casino = openCasino(scenario(answered(events(3), "egcin"), kUnanswered, kUnanswered));
    ASSERT_NE(casino, nullptr);
    // Opening the screen is enough to send the request; nothing is tapped.
    ASSERT_TRUE(pumpUntil([&] { return received("gcin").size() == 1; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(waitEnds(GetParam(), casino));
    // The mask must go whatever the answer, or the screen would stay blocked after a refusal or a
    // silence.
    EXPECT_FALSE(casino->getMask()->isVisible());
    EXPECT_EQ(casino->getRows().size(), GetParam() == Answer::Accepted ? 1u : 0u);
    // Still one: the end of the wait does not send the request again.
    EXPECT_EQ(received("gcin").size(), 1u);
}

TEST_P(CasinoAnswerRoadTest, AFreeDrawWaitEndsOnTheAnswer) {
    // The events are answered as taken in all three runs, since without a row there is no lottery
    // to open.
    CasinoLotteryLayer* screen = openLottery(scenario(events(3), answered(drawn(), "ecre"), kUnanswered));
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOn(screen->getSpinnerHost()));
    ASSERT_TRUE(pumpUntil([&] { return received("cre").size() == 1; })) << HostControl::posted();
    EXPECT_TRUE(received("cre")[0].at("is_free").asBool());
    ASSERT_NO_FATAL_FAILURE(waitEnds(GetParam(), screen->getSpinnerHost()));
    // The attack's animation is completed at once instead of being played out. There may be no
    // figure, hence the null check.
    if (screen->getFigure() != nullptr) screen->getFigure()->getAnimator()->completeCurrentMovement();
    // The rewards are counted only after the attack is over, and it has to end without an answer
    // too.
    ASSERT_TRUE(pumpUntil([&] { return !screen->isAttacking(); }));
    EXPECT_EQ(screen->getRewards().size(), GetParam() == Answer::Accepted ? 1u : 0u);
    EXPECT_EQ(received("cre").size(), 1u);
}

TEST_P(CasinoAnswerRoadTest, AChestPickWaitEndsOnTheAnswer) {
    // A full chest, 10 of 10, brings up the chest window by itself, so no draw is needed.
    CasinoLotteryLayer* screen = openLottery(scenario(events(10), kUnanswered, answered(picked(), "eccc")));
    ASSERT_NE(screen, nullptr);
    CasinoBasicChestWindow* chest = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        for (engine::Node* child : popup->getChildren()) {
            if (auto* w = dynamic_cast<CasinoBasicChestWindow*>(child)) chest = w;
        }
        return chest != nullptr;
    }));
    // Panel_11 is the first box, sent below as index 0.
    engine::Widget* box = ui_get_child_widget(chest->getRoot(), "Panel_11");
    ASSERT_NO_FATAL_FAILURE(tapOn(box));
    ASSERT_TRUE(pumpUntil([&] { return received("ccc").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("ccc")[0].at("casino_chest_index").asInt(), 0);
    // The wait sits on the tapped box, not on the lottery screen.
    ASSERT_NO_FATAL_FAILURE(waitEnds(GetParam(), box));
    // The claim button appears only when the pick was accepted.
    EXPECT_EQ(ui_get_child_widget(chest->getRoot(), "Button_ok")->isVisible(), GetParam() == Answer::Accepted);
    EXPECT_EQ(received("ccc").size(), 1u);
}

TEST_P(CasinoAnswerRoadTest, AChestClaimWaitEndsOnTheAnswer) {
    CasinoLotteryLayer* screen =
        openLottery(scenario(fullChest(), kUnanswered, kUnanswered, answered(claimed(), "eccr")));
    ASSERT_NE(screen, nullptr);
    // Searches the popup afresh each time: the window closes on the claim and may come back as
    // another object, so a kept pointer could dangle.
    const auto chestWindow = [this] {
        CasinoBasicChestWindow* found = nullptr;
        for (engine::Node* child : popup->getChildren()) {
            if (auto* w = dynamic_cast<CasinoBasicChestWindow*>(child)) found = w;
        }
        return found;
    };
    ASSERT_TRUE(pumpUntil([&] { return chestWindow() != nullptr; }));
    engine::Widget* claimButton = ui_get_child_widget(chestWindow()->getRoot(), "Button_ok");
    ASSERT_NE(claimButton, nullptr);
    ASSERT_TRUE(claimButton->isVisible());
    ASSERT_NO_FATAL_FAILURE(tapOn(claimButton));
    // The window has closed; the screen holds the wait and takes no draw meanwhile. An answer given at once can
    // come within the tap's own frames: then the wait has ended already.
    const bool endedInTheTap = !screen->isBusy();
    if (endedInTheTap) {
        // With no answer the wait can end only by the clock, which stands still during the tap.
        EXPECT_NE(GetParam(), Answer::Unanswered);
    } else {
        // Checked before pumping: a refusal read while pumping shows the chest again.
        EXPECT_EQ(chestWindow(), nullptr);
        // The draw asked for during the wait must not reach the server; the count of "cre"
        // requests below confirms that.
        EXPECT_TRUE(screen->requestReward(true));
    }
    ASSERT_TRUE(pumpUntil([&] { return received("ccr").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("ccr")[0].at("casino_id").asInt(), 101);
    // The window that was tapped is gone by now, so the wait is looked for on the screen's spinner
    // host.
    ASSERT_NO_FATAL_FAILURE(waitEnds(GetParam(), screen->getSpinnerHost()));
    EXPECT_EQ(received("ccr").size(), 1u);
    EXPECT_EQ(received("cre").size(), 0u);
    if (GetParam() == Answer::Accepted) {
        ASSERT_EQ(screen->getRewards().size(), 1u);
        // Down from the 10 of fullChest(): the accepted claim has replaced the event's data.
        EXPECT_EQ(CasinoDesc::getCasinoDesc(101)->getTimes(), 0);
        EXPECT_EQ(chestWindow(), nullptr);
    } else {
        // Refused or lost: nothing was given and the chest shows again to be claimed anew.
        EXPECT_TRUE(screen->getRewards().empty());
        ASSERT_TRUE(pumpUntil([&] { return chestWindow() != nullptr; }));
        EXPECT_TRUE(ui_get_child_widget(chestWindow()->getRoot(), "Button_ok")->isVisible());
    }
}

// Runs each of the four tests with the three answers, twelve runs in all, and ends each run's name
// with its answer.
INSTANTIATE_TEST_SUITE_P(Answers, CasinoAnswerRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
