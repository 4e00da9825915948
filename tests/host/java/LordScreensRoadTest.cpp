// The lord profile and the comment wall on the whole road, over the scripted
// game server and the Java host: another player's profile asked for with
// "gu" and drawn, its wait ending on the record, the refusal or the
// time-out; the own headline sent with "muhl"; the player's wall paged with
// "gucl", followed and let go with "suc" 0 and 1, and the own comment deleted
// with "duc" (answered, refused or unanswered).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "HostControl.h"
#include "RoadStage.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "View/Lord/UserComment/UserCommentWidget.h"
#include "View/RequestWait.h"
#include "core/Director.h"
#include "ui/Text.h"

namespace {

// The placeholder echoes the id the request asked for. The values are picked for their display
// form: 1234567 must show as 1,234,567, and the short name KNG must stand before the nickname as
// (KNG)Ann.
const char* const kProfile =
    R"({"reply": [{"cmd": "egu", "params": {"target_id": "${param.target_id}", "nickname": "Ann", "server_id": 5,)"
    R"( "aid": "a9", "alliance_shortname": "KNG", "power": 1234567, "statistics": {"kills": 4321}}}]})";
const char* const kProfileRefused = R"({"reply": [{"cmd": "egu", "params": {"response_status": 400, "response_c": 7}}]})";
// Echoes both ids of the request, so the list can match the answer to the comment it asked to
// delete.
const char* const kDeleted =
    R"({"reply": [{"cmd": "educ", "params": {"comment_id": "${param.comment_id}", "comment_uid": "${param.comment_uid}"}}]})";
const char* const kDeleteRefused = R"({"reply": [{"cmd": "educ", "params": {"response_status": 400, "response_c": 7}}]})";
// Holds no reply list, so nothing comes back and only the time-out can end the wait.
const char* const kUnanswered = "{}";

// The markers are replaced together with their quotes, so each answer lands in the session as a
// JSON object and not as a string.
std::string sessionWith(const std::string& gu, const std::string& duc) {
    return road::withJoinZoneAnswer(road::replaced(
        road::replaced(road::fixture("lord_screens/session.json"), "\"@GU@\"", gu), "\"@DUC@\"", duc));
}

// Turns the kind of answer into its script; whatever is neither accepted nor refused gets the
// silent one.
const char* pick(road::Answer answer, const char* accepted, const char* refused) {
    return answer == road::Answer::Accepted ? accepted : answer == road::Answer::Refused ? refused : kUnanswered;
}

class LordScreensRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-lord-screens-1");
        openView("lord-screens-road");
        useShippedLayouts();
        // The string map is emptied before the shipped English texts are loaded, so no strings
        // from an earlier test remain among them.
        LanguageConfig::getInstance()->clearStringMap();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) +
                                                "/../../../../assets/language/en.properties");
        ASSERT_NO_FATAL_FAILURE(logInOn(sessionWith(kProfile, kDeleted)));
        // Chosen so that the client's clock plus the difference gives kServerNow: a client at 1000
        // and a server at 5000 would get 4000. It is set before the main scene opens.
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        RoadTest::TearDown();
        // GameUser is a singleton, so the lord a test puts in it would otherwise still be there
        // for the next one.
        GameUser::getInstance()->resetAllData();
    }
    // Replaces the server's whole scenario while the session stays logged in, which is why both
    // answers have to be given even when only one changes. A failed ASSERT returns only from this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void answerWith(const std::string& gu, const std::string& duc) {
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(sessionWith(gu, duc), error)) << error;
        server_.setScenario(scenario);
    }
    NewLordInfoLayer* profile() const { return scene->getNewLordInfoLayer(); }
    // Opens a profile as any player line does.
    void openProfile(const std::string& id) {
        NewLordInfoLayer* screen = profile();
        ASSERT_NE(screen, nullptr);
        screen->updateLordInfo(id);
        scene->showNewLordInfoLayer();
    }
    // Passes the time-out in one long frame instead of waiting for real: a limit of 30000 ms gives
    // a step of 31 s, one second beyond it.
    static void passFrameTime() { engine::Director::getInstance().step((RequestWait::kTimeoutMs / 1000.0f) + 1); }
};

TEST_F(LordScreensRoadTest, AnotherPlayersProfileIsAskedForAndEachWaitEnds) {
    const road::Answer answers[] = {road::Answer::Accepted, road::Answer::Refused, road::Answer::Unanswered};
    for (road::Answer answer : answers) {
        SCOPED_TRACE(road::answerName(answer));
        ASSERT_NO_FATAL_FAILURE(answerWith(pick(answer, kProfile, kProfileRefused), kDeleted));
        // The server keeps requests from earlier rounds, so each round looks for exactly one more
        // than it started with.
        const std::size_t before = received("gu").size();
        ASSERT_NO_FATAL_FAILURE(openProfile("p1"));
        NewLordInfoLayer* screen = profile();
        // Before the pump brings the answer in: a quick answer may end the wait
        // in the frames that deliver the request.
        EXPECT_TRUE(screen->getMaskLayer()->isVisible());
        ASSERT_TRUE(pumpUntil([&] { return received("gu").size() == before + 1; })) << HostControl::posted();
        EXPECT_EQ(received("gu").back().at("target_id").asString(), "p1");
        // The helper gets the awaited condition and a way to let time pass; the unanswered round
        // needs the latter, as no reply will end its wait.
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, [&] { return !screen->isRequestingLordInfo(); }, passFrameTime));
        EXPECT_EQ(screen->getLordInfoSpinner(), nullptr);
        EXPECT_FALSE(screen->getMaskLayer()->isVisible());
        if (answer == road::Answer::Accepted) {
            ASSERT_TRUE(pumpUntil([&] { return screen->isProfileReady(); })) << HostControl::posted();
            const std::string dump = screen->dump();
            for (const char* shown : {"(KNG)Ann", "1,234,567", "4,321"})
                EXPECT_NE(dump.find(shown), std::string::npos) << shown;
        }
        // The next round opens the same screen again, so this one is closed and two short frames
        // run first.
        scene->closeNewLordInfoLayer();
        engine::Director::getInstance().step(0.02f);
        engine::Director::getInstance().step(0.02f);
    }
}

TEST_F(LordScreensRoadTest, TheOwnHeadlineIsSentAndShown) {
    // Makes lord-7 the player's own lord, so the profile opened below is the own one, whose
    // headline can be edited.
    GameUser::getInstance()->addLordInfo({{"target_id", engine::Value("lord-7")}, {"nickname", engine::Value("Me")}});
    ASSERT_NO_FATAL_FAILURE(answerWith(R"({"reply": [{"cmd": "egu", "params": {"target_id": "lord-7", "nickname": "Me"}}]})",
                                       kDeleted));
    ASSERT_NO_FATAL_FAILURE(openProfile("lord-7"));
    NewLordInfoLayer* screen = profile();
    ASSERT_TRUE(pumpUntil([&] { return screen->isProfileReady(); })) << HostControl::posted();
    // Calls the handler for finished text directly, without going through an edit box.
    screen->onCompleteEdit("Hold the line");
    ASSERT_TRUE(pumpUntil([&] { return !received("muhl").empty(); }));
    EXPECT_EQ(received("muhl").back().at("headlines").asString(), "Hold the line");
    // The request reaching the server doesn't mean its answer is back, so the stored headline is
    // read only after the wait has ended.
    ASSERT_TRUE(pumpUntil([&] { return !screen->isRequestingHeadline(); })) << HostControl::posted();
    EXPECT_EQ(GameUser::getInstance()->getLordInfo()->getHeadLines(), "Hold the line");
}

TEST_F(LordScreensRoadTest, TheWallIsPagedFollowedAndTheOwnCommentDeleted) {
    ASSERT_NO_FATAL_FAILURE(openProfile("p1"));
    NewLordInfoLayer* screen = profile();
    ASSERT_TRUE(pumpUntil([&] { return screen->isProfileReady(); })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(tapOn(screen->getProfileWidget(), "Button_18"));
    UserCommentLayer* wall = nullptr;
    // The lambda sets wall through its capture on each try, so the pointer is usable once the pump
    // succeeds. All three conditions are needed: the layer exists, its list exists, and both
    // comments have arrived.
    ASSERT_TRUE(pumpUntil([&] {
        wall = dynamic_cast<UserCommentLayer*>(scene->getChildByTag(1620));
        return wall != nullptr && wall->getTableViewLayer() != nullptr &&
               wall->getTableViewLayer()->getCommentIds().size() == 2;
    })) << HostControl::posted();
    ASSERT_FALSE(received("gucl").empty());
    // A last comment time of 0 asks for the first page.
    EXPECT_EQ(received("gucl").front().at("last_comment_time").asInt64(), 0);
    ASSERT_TRUE(pumpUntil([&] { return !received("suc").empty(); }));
    EXPECT_EQ(received("suc").front().at("subscribe_type").asInt(), 0);
    UserCommentTableViewLayer* list = wall->getTableViewLayer();
    EXPECT_EQ(list->getCommentIds().front(), 72);  // newest first

    // The accepted answer comes last because it removes comment 72, which the refused and
    // unanswered rounds still need.
    const road::Answer answers[] = {road::Answer::Refused, road::Answer::Unanswered, road::Answer::Accepted};
    for (road::Answer answer : answers) {
        SCOPED_TRACE(road::answerName(answer));
        ASSERT_NO_FATAL_FAILURE(answerWith(kProfile, pick(answer, kDeleted, kDeleteRefused)));
        const std::size_t before = received("duc").size();
        list->onDeleteClicked(72, 3);
        ASSERT_TRUE(pumpUntil([&] { return received("duc").size() == before + 1; })) << HostControl::posted();
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, [&] { return !list->isDeletingComment(); }, [] {
            engine::Director::getInstance().step((RequestWait::kTimeoutMs / 1000.0f) + 1);
        }));
        EXPECT_FALSE(list->getMaskLayer()->isVisible());
    }
    // Of the comments 72 and 71 only 71 is left. The list may change some frames after the wait
    // ends, hence the pump.
    ASSERT_TRUE(pumpUntil([&] { return list->getCommentIds() == std::vector<int32_t>{71}; }));
    // The wall belongs to p1, whose profile was opened at the start, and the delete request has to
    // name that owner.
    EXPECT_EQ(received("duc").back().at("comment_uid").asString(), "p1");
    scene->closeUserCommentLayer();
    // The first "suc" was the subscription with type 0; closing the layer must add a second one
    // with type 1.
    ASSERT_TRUE(pumpUntil([&] { return received("suc").size() >= 2; }));
    EXPECT_EQ(received("suc").back().at("subscribe_type").asInt(), 1);
}

}  // namespace
