// The hero screens and the comment conversation on the whole road, over the
// scripted game server and the Java host: a hero asked for with "ghi" and
// drawn, its wait ending on the record, the refusal or the time-out, with
// the level-up push "pgl" opening its window; a dead hero revived with "rhe"
// (answered or refused) and a new one recruited with "rher"; a
// wall's session asked for with "gucs" and a comment written with "wuc"
// (taken and pushed back, refused with its text kept, or unanswered).
#include <gtest/gtest.h>

#include "View/RequestWait.h"

#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "Controller/HeroController.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Village.h"
#include "HostControl.h"
#include "RoadStage.h"
#include "View/CommonPopupLayer.h"
#include "View/Lord/HeroPopupWindowWidget.h"
#include "View/Lord/Hero/HeroHeadsLayer.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "View/Lord/Hero/HeroUpdateWindow.h"
#include "View/Lord/Hero/ReviveHeroWindowWidget.h"
#include "View/Lord/UserComment/WriteUserCommentLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "core/Director.h"
#include "ui/Button.h"
#include "ui/TextField.h"

namespace {

// The answer echoes the id asked for, so it fits whichever hero the screen requested. The level-up
// push follows 30 ms later. The screen shows the numbers grouped: exp 4200 as "4,200" and
// add_power 1200 as "+1,200".
const char* const kHero =
    R"({"reply": [{"cmd": "eghi", "params": {"target_id": "${param.target_id}", "status": 0, "hero_name": "Aldric",)"
    R"( "hero_head": 1, "level": 12, "exp": 4200, "exp_max": 9000}},)"
    R"( {"cmd": "pgl", "params": {"level": 12, "add_power": 1200, "add_skill_point": 1, "hero_head": 1}, "delay_ms": 30}]})";
const char* const kRevived =
    R"({"reply": [{"cmd": "erhe", "params": {"target_id": "lord-7", "status": 0, "hero_name": "Aldric", "level": 12}}]})";
// The acceptance and the comment itself arrive separately: "ewuc" ends the wait, and 20 ms later
// "pucs" brings the comment with id 83, its text and wall taken from the request.
const char* const kWritten = R"({"reply": [{"cmd": "ewuc", "params": {"flag": true}}, {"cmd": "pucs", "params":)"
                             R"( {"sync_type": "ADD", "comment_uid": "${param.target_uid}", "comment_id": 83, "comment_item":)"
                             R"( {"id": 83, "server_id": 3, "sender_uid": "lord-7", "sender_server_id": 3, "nickname": "Me",)"
                             R"( "content": "${param.comment}", "comment_time": 1699999000000}}, "delay_ms": 20}]})";
// One refusal serves several requests; @CMD@ is filled with the answer's command, such as "eghi"
// or "ewuc".
const char* const kRefused = R"({"reply": [{"cmd": "@CMD@", "params": {"response_status": 400, "response_c": 7}}]})";
// An entry without a reply: the request reaches the server but nothing comes back, so only the
// time-out can end the wait.
const char* const kUnanswered = "{}";

std::string refusal(const std::string& answer) { return road::replaced(kRefused, "@CMD@", answer); }

// Any answer that is neither accepted nor refused falls through to the silent entry.
std::string pick(road::Answer answer, const std::string& accepted, const std::string& refused) {
    return answer == road::Answer::Accepted ? accepted : answer == road::Answer::Refused ? refused : kUnanswered;
}

// The placeholders are replaced together with their quotes, so a JSON object takes the place of a
// string and the session stays valid JSON.
std::string sessionWith(const std::string& ghi, const std::string& rhe, const std::string& wuc) {
    std::string text = road::fixture("hero_screens/session.json");
    text = road::replaced(text, "\"@GHI@\"", ghi);
    text = road::replaced(text, "\"@RHE@\"", rhe);
    text = road::replaced(text, "\"@WUC@\"", wuc);
    return road::withJoinZoneAnswer(text);
}

// The tests share one login and change the server's answers between rounds with answerWith().
// Screens are looked up among the scene's children and windows on its popup layer, both by type,
// so a round has to remove what it opened or the next lookup may find the old one.
class HeroScreensRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-hero-screens-1");
        openView("hero-screens-road");
        useShippedLayouts();
        // Emptied first, so texts left by an earlier test cannot mix with the shipped ones.
        LanguageConfig::getInstance()->clearStringMap();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) +
                                                "/../../../../assets/language/en.properties");
        ASSERT_NO_FATAL_FAILURE(logInOn(sessionWith(kHero, kRevived, kWritten)));
        // The difference that, added to the client's time, gives kServerNow; the revival times in
        // the tests are set around that same moment.
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    // Swaps the scenario on the running server, so the player stays logged in between rounds. The
    // assertion ends only this method, hence the callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void answerWith(const std::string& ghi, const std::string& rhe, const std::string& wuc) {
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(sessionWith(ghi, rhe, wuc), error)) << error;
        server_.setScenario(scenario);
    }
    // Searches the scene's direct children only and keeps the last match, the one added latest in
    // child order; null when there is none.
    template <typename Screen>
    Screen* opened() const {
        Screen* found = nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* screen = dynamic_cast<Screen*>(child)) found = screen;
        }
        return found;
    }
    // Unlike opened(), this returns the first match, in the order of the popup layer's list, or
    // null.
    template <typename Window>
    Window* window() const {
        for (AbstractWindowWidget* shown : scene->getPopupLayer()->getWindows()) {
            if (auto* found = dynamic_cast<Window*>(shown)) return found;
        }
        return nullptr;
    }
    // Moves the time by the full request time-out, so a wait without an answer runs out without
    // the test really waiting.
    static void passFrameTime() { passTime(std::chrono::milliseconds(RequestWait::kTimeoutMs)); }
    static void frames() {
        engine::Director::getInstance().step(0.02f);
        engine::Director::getInstance().step(0.02f);
    }
};

// Three rounds open the same hero's screen and differ only in how the server reacts. Whatever the
// reaction, the mask shown during the request must go away; the hero's data and the level-up
// window are expected only after acceptance.
TEST_F(HeroScreensRoadTest, AHeroIsAskedForEachWaitEndsAndTheLevelUpShowsItsWindow) {
    const road::Answer answers[] = {road::Answer::Refused, road::Answer::Unanswered, road::Answer::Accepted};
    for (road::Answer answer : answers) {
        SCOPED_TRACE(road::answerName(answer));
        ASSERT_NO_FATAL_FAILURE(answerWith(pick(answer, kHero, refusal("eghi")), kRevived, kWritten));
        // The received requests pile up over the rounds, so each round counts from here and
        // expects one more.
        const std::size_t before = received("ghi").size();
        HeroController::getInstance()->openHeroInfoLayer("p1");
        HeroInfoLayer* screen = opened<HeroInfoLayer>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->getMaskLayer()->isVisible());
        ASSERT_TRUE(pumpUntil([&] { return received("ghi").size() == before + 1; })) << HostControl::posted();
        EXPECT_EQ(received("ghi").back().at("target_id").asString(), "p1");
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, [&] { return !screen->isHeroRequestPending(); }, passFrameTime));
        EXPECT_FALSE(screen->getMaskLayer()->isVisible());
        if (answer == road::Answer::Accepted) {
            ASSERT_TRUE(pumpUntil([&] { return screen->isWidgetsReady(); })) << HostControl::posted();
            const std::string dump = screen->dump();
            for (const char* shown : {"Aldric", "4,200"}) EXPECT_NE(dump.find(shown), std::string::npos) << shown;
            // The push names the player's own hero: its level-up window opens.
            ASSERT_TRUE(pumpUntil([&] { return window<HeroUpdateWindow>() != nullptr; })) << HostControl::posted();
            // The window can be on the layer before its content is built, so the content is waited
            // for separately before its text is read.
            ASSERT_TRUE(pumpUntil([&] { return window<HeroUpdateWindow>()->getBottomWidget() != nullptr; }));
            EXPECT_NE(window<HeroUpdateWindow>()->getBottomWidget()->dump().find("+1,200"), std::string::npos);
        }
        // Clears the level-up window and the hero screen, so the next round's lookups cannot
        // return this round's.
        scene->getPopupLayer()->closeAllWindows();
        UIManager::getInstance()->closeLayer(screen);
        frames();
    }
}

// Covers both ways out of death in one session: the revival, first refused and then accepted, and
// the recruiting of a new hero. The refusal has to come first, because the accepted revival sets
// the status to 0 and leaves no dead hero to revive.
TEST_F(HeroScreensRoadTest, ADeadHeroIsRevivedInTheWindowAndANewOneRecruited) {
    GameUser* user = GameUser::getInstance();
    user->getGeneral()->setStatus(3);
    // Places the server's present inside the revival: begun one second ago, ending in an hour
    // (3600 * 1000 ms).
    user->getGeneral()->setReviveStartTime(kServerNow - 1000);
    user->getGeneral()->setReviveEndTime(kServerNow + 3600 * 1000);
    // The button asks for a paid revival ("purchase" is true), so the city is given diamonds
    // beforehand.
    user->getVillage()->setDiamond(100000);
    // The window's spinner counts the client's own seconds; its time-out is the spinner's.
    const road::Answer answers[] = {road::Answer::Refused, road::Answer::Accepted};
    for (road::Answer answer : answers) {
        SCOPED_TRACE(road::answerName(answer));
        ASSERT_NO_FATAL_FAILURE(answerWith(kHero, pick(answer, kRevived, refusal("erhe")), kWritten));
        HeroController::getInstance()->showReviveHeroWindow();
        auto* revive = window<ReviveHeroWindowWidget>();
        ASSERT_NE(revive, nullptr);
        // The button is tapped through the view, so its layout must be visible first.
        ASSERT_TRUE(pumpUntil([&] { return revive->getLayout()->isVisible(); }));
        const std::size_t before = received("rhe").size();
        ASSERT_NO_FATAL_FAILURE(tapOn(revive->getSelectButton()));
        ASSERT_TRUE(pumpUntil([&] { return received("rhe").size() == before + 1; })) << HostControl::posted();
        EXPECT_TRUE(received("rhe").back().at("purchase").asBool());
        if (answer == road::Answer::Accepted) {
            // The revival closes the window.
            ASSERT_TRUE(pumpUntil([&] { return window<ReviveHeroWindowWidget>() == nullptr; })) << HostControl::posted();
            EXPECT_EQ(user->getGeneral()->getStatus(), 0);
        } else {
            // A refusal takes the spinner off the button but leaves the window open for another
            // try, so the test closes it itself before the next round.
            ASSERT_TRUE(pumpUntil([&] { return !RequestingSprite::hasRequestingSprite(revive->getSelectButton()); }))
                << HostControl::posted();
            EXPECT_NE(window<ReviveHeroWindowWidget>(), nullptr);
            scene->getPopupLayer()->closeAllWindows();
            frames();
        }
    }
    // Dead again: a new hero with the third portrait.
    user->getGeneral()->setStatus(4);
    HeroController::getInstance()->openHeroHeadsLayer(HeroHeadsLayer::RECRUIT, nullptr);
    HeroHeadsLayer* picker = opened<HeroHeadsLayer>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return picker->getItemsLayer() != nullptr; })) << HostControl::posted();
    // The 3 chosen here is the number expected as "head" in the "rher" request.
    picker->getItemsLayer()->selectHead(3, false);
    picker->doRecruit();
    HeroPopupWindowWidget* confirm = nullptr;
    // The popup layer may not exist yet on the first passes, so null counts as "not yet". The
    // lambda stores the window it finds in confirm, which is therefore set once the wait succeeds.
    ASSERT_TRUE(pumpUntil([&] {
        CommonPopupLayer* host = CommonPopupLayer::getPopupLayer();
        if (host == nullptr) return false;
        for (engine::Node* child : host->getChildren()) {
            if ((confirm = dynamic_cast<HeroPopupWindowWidget*>(child)) != nullptr) return true;
        }
        return false;
    }));
    confirm->onConfirm();  // the confirm button's action
    ASSERT_TRUE(pumpUntil([&] { return !received("rher").empty(); })) << HostControl::posted();
    EXPECT_EQ(received("rher").back().at("head").asInt(), 3);
    // Both halves matter: the recruited hero's screen must open and the portrait picker must be
    // gone.
    ASSERT_TRUE(pumpUntil([&] { return opened<HeroInfoLayer>() != nullptr && opened<HeroHeadsLayer>() == nullptr; }))
        << HostControl::posted();
}

// Loads the wall's two comments, then sends the same text three times. The accepted round comes
// last, so its push, with id 83, is what the final wait finds at the bottom of the conversation.
TEST_F(HeroScreensRoadTest, TheConversationIsLoadedAndACommentWrittenKeptOrPushedBack) {
    WriteUserCommentLayer* write = scene->getWriteUserCommentLayer();
    ASSERT_NE(write, nullptr);
    write->updateComments("p1", 5);
    scene->showWriteUserCommentLayer();
    // The table is created only along the way, so it is checked for null before its ids are
    // counted.
    ASSERT_TRUE(pumpUntil([&] {
        return write->getSessionTableViewLayer() != nullptr && write->getSessionTableViewLayer()->getCommentIds().size() == 2;
    })) << HostControl::posted();
    EXPECT_EQ(write->getSessionTableViewLayer()->getCommentIds().back(), 82);  // newest at the bottom
    EXPECT_FALSE(write->isLoadingSession());
    // Following the wall's pushes is the wall screen's, not the conversation's.
    EXPECT_TRUE(received("suc").empty());

    const road::Answer answers[] = {road::Answer::Refused, road::Answer::Unanswered, road::Answer::Accepted};
    for (road::Answer answer : answers) {
        SCOPED_TRACE(road::answerName(answer));
        ASSERT_NO_FATAL_FAILURE(answerWith(kHero, kRevived, pick(answer, kWritten, refusal("ewuc"))));
        const std::size_t before = received("wuc").size();
        // The text is put in the field as well as passed to the call, because the check at the end
        // of the round reads the field to see whether it was kept or cleared.
        write->getInputTextField()->setString("Onward");
        ASSERT_TRUE(write->doSendComment("Onward"));
        ASSERT_TRUE(pumpUntil([&] { return received("wuc").size() == before + 1; })) << HostControl::posted();
        EXPECT_EQ(received("wuc").back().at("comment").asString(), "Onward");
        EXPECT_EQ(received("wuc").back().at("target_uid").asString(), "p1");
        // The wait must end in each round; for the unanswered one the full time-out is passed.
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, [&] { return !write->isSendingComment(); }, [] {
            passTime(std::chrono::milliseconds(RequestWait::kTimeoutMs));
        }));
        // Only a comment taken leaves the field empty.
        EXPECT_EQ(write->getInputTextField()->getString(), answer == road::Answer::Accepted ? "" : "Onward");
    }
    // The push of the written comment brings it into the conversation.
    ASSERT_TRUE(pumpUntil([&] { return write->getSessionTableViewLayer()->getCommentIds().back() == 83; }))
        << HostControl::posted();
}

}  // namespace
