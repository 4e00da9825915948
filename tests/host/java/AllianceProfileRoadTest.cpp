// The alliance profile and the blacklists on the whole road: the profile of
// any alliance comes from the scripted game server and a player without an
// alliance joins an open one ("ja") or applies to one that needs it ("aja");
// the blacklist screens list, unblock and block players and alliances. Each
// wait ends on the server's answer, on its refusal, or 30 s after a request
// it never answers, and its control works again. The test thread plays both
// the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Constants/ui/text.h"
#include "Controller/AllianceController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Mail/MailManager.h"
#include "ScriptedGameServer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistItemWidget.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistLayer.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistSearchLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "core/Clock.h"
#include "ui/Button.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

#include "../../Classes/View/NewAlliance/Manage/Blacklist/BlacklistRows.h"
#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// An answer object with no "reply" entry: the server takes the request and sends nothing back, so
// the wait it started can end by time alone.
constexpr const char* kUnanswered = "{}";

// Builds the answer to the profile request "gai". The id is filled in from the request's own
// alliance_id, so one record serves whichever alliance is asked for. The argument goes in as a
// bare JSON number: record(0) gives "is_open": 0, an alliance that takes applications, and
// record(1) gives one that can be joined at once.
std::string record(int open) {
    return R"({"reply": [{"cmd": "egai", "params": {"response_status": 200, "alliance": {"id": "${param.alliance_id}",
 "name": "Iron Riders", "short_name": "IR", "leader": "lord-60", "leader_nickname": "B100061", "power": 1234567,
 "member": 42, "gift_level": 3, "language": "en", "slogan": "Hold fast", "announcement": "We ride at dawn.",
 "is_open": )" + std::to_string(open) + R"(, "banner1": 2, "banner2": 3, "banner3": 4}}}]})";
}

// The server's answer to the command in the way asked: accepted with the
// given params, refused with status 400, or never.
std::string answerOf(Answer answer, const std::string& answerCode, const std::string& acceptedParams) {
    // Both real answers come 250 ms after the request, which leaves room for the checks made while
    // it is still out, such as isRemoving() right after the tap.
    switch (answer) {
        case Answer::Accepted:
            // The params are spliced in as they are after the status and a comma, so the caller
            // passes bare JSON members without outer braces. An empty text would leave a trailing
            // comma and break the JSON.
            return R"({"reply": [{"cmd": ")" + answerCode + R"(", "params": {"response_status": 200, )" +
                   acceptedParams + R"(}, "delay_ms": 250}]})";
        case Answer::Refused:
            return R"({"reply": [{"cmd": ")" + answerCode + R"(", "params": {"response_status": 400, "response_c": 7}, "delay_ms": 250}]})";
        case Answer::Unanswered:
            return kUnanswered;
    }
    // Reached by no listed answer; it gives the function a result on the path past the switch.
    return kUnanswered;
}

// The server's answer to each command the tests vary. By default the profile is answered with an
// open alliance and the others stay unanswered, so a test sets just the ones it is about.
struct Answers {
    std::string gai = record(1);
    std::string ja = kUnanswered;
    std::string aja = kUnanswered;
    std::string rablbu = kUnanswered;
    std::string aablbu = kUnanswered;
    std::string aablba = kUnanswered;
};

// Fills the session fixture with the answers. Each placeholder is matched together with its
// quotes, so a JSON string turns into a JSON object: "@JA@" with its quotes becomes {} by default.
// Matching the bare name would leave the object inside a string.
std::string session(const Answers& a) {
    std::string text = road::fixture("alliance_profile/session.json");
    for (const auto& [placeholder, with] : std::vector<std::pair<std::string, std::string>>{
             {"\"@GAI@\"", a.gai}, {"\"@JA@\"", a.ja}, {"\"@AJA@\"", a.aja}, {"\"@RABLBU@\"", a.rablbu},
             {"\"@AABLBU@\"", a.aablbu}, {"\"@AABLBA@\"", a.aablba}}) {
        text = road::replaced(text, placeholder, with);
    }
    return road::withJoinZoneAnswer(text);
}

// Each test runs once for each kind of answer. SetUp logs in on the default answers and opens the
// main scene; a test then swaps in its own answers with answerWith() before it opens a screen.
class AllianceProfileRoadTest : public road::RoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    void SetUp() override {
        // The clock is set by hand so that a test can step over the 30 s limit without waiting for
        // it. It starts at the present time, and TearDown gives the system clock back.
        engine::Clock::useManualClock(client_timestamp());
        startAccount("road-alliance-profile-1");
        openView("alliance-profile-road");
        useShippedLayouts();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.addSearchPath(files.getWritablePath(), true);
        // At most three applications waiting.
        ASSERT_TRUE(tables.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="data_config">
    <row id="max_num" k1="0" k2="0" k3="3"/>
  </table>
</database>
)"));
        // Loaded after the table is written, so that the limit of three applications is among the
        // values read.
        ConfigManager::getInstance()->loadConfig();
        LanguageConfig::getInstance()->clearStringMap();
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
        // The mail logic answers the player search by name, as the session start makes it.
        ASSERT_NE(MailManager::getInstance(), nullptr);
        // The joined message, as the controller loader starts it.
        AllianceController::getInstance();
        // Alliance data is a singleton shared by the tests of this process. It is emptied before
        // the login, so a membership left by an earlier test can't make this player look like a
        // member.
        AllianceDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(session(Answers{})));
        // Sets the offset between server and device so that device time plus offset gives
        // kServerNow at this moment.
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        MailDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }
    // Replaces the whole scenario on the running server, so the text is a full session again and
    // not just the changed answers. The server's record of received requests lives on through the
    // change; the tests that count requests over two passes rely on that. It asserts fatally, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void answerWith(const Answers& answers) {
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(session(answers), error)) << error;
        server_.setScenario(scenario);
    }
    // The end of a wait as the server took its request; with no answer the
    // clock moves past the 30 s.
    static void endOfWaitOn(Answer answer, const std::function<bool()>& ended) {
        // The step for the unanswered case moves two times by the same amount: the manual engine
        // clock in milliseconds and the road's own time in seconds. 31 s is one second past the
        // limit, so the timeout is due whichever of them a wait is measured by.
        endOfWait(answer, ended, [] {
            engine::Clock::advance(31000);
            passTime(std::chrono::seconds(31));
        });
    }

    // The alert the answer brought, closed by its button; false when none shows.
    bool closeAlert() {
        CommonAlertWindowWidget* alert = shownOnPopup<CommonAlertWindowWidget>();
        if (alert == nullptr) return false;
        tapOn(alert->getOkButton());
        return shownOnPopup<CommonAlertWindowWidget>() == nullptr;
    }

    // Looks the layer up on the scene by its tag, so null means that it is not shown;
    // closeProfile() waits for just that.
    AllianceManageProfileLayer* profile() const {
        return dynamic_cast<AllianceManageProfileLayer*>(scene->getChildByTag(screen_tag::kAllianceManageProfileLayer));
    }
    // Asks for the profile first, then shows the layer and runs one short frame. The caller gets
    // the screen with its fetch still out and has to wait on isWaiting(). A function that returns
    // a value can't use ASSERT, hence the EXPECT followed by an early return of null.
    AllianceManageProfileLayer* openProfile(const std::string& id) {
        AllianceManageProfileLayer* screen = scene->getAllianceManageProfileLayer();
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        screen->updateAllianceProfile(id);
        scene->showAllianceManageProfileLayer();
        engine::Director::getInstance().step(0.02f);
        return screen;
    }
    // Pumps until the layer has left the scene, so that the next pass does not open a profile
    // while the old one is still there.
    void closeProfile() {
        scene->closeAllianceManageProfileLayer();
        ASSERT_TRUE(pumpUntil([&] { return profile() == nullptr; }));
    }
    static std::string textOf(engine::Widget* root, const std::string& name) { return blacklist_rows::textOf(root, name); }
    static std::vector<AllianceBlacklistItemWidget*> rowsOf(TableViewLayer* list) { return blacklist_rows::rowsOf(list); }
    static std::vector<std::string> namesOf(TableViewLayer* list) { return blacklist_rows::namesOf(list); }

    // Held by the fixture, so the written table file object lasts as long as the test that uses
    // it.
    TableDatabaseFile tables;
};

}  // namespace

TEST_P(AllianceProfileRoadTest, AnyAlliancesProfileIsFetchedAndItsWaitEndsOnEveryAnswer) {
    Answers answers;
    answers.gai = answerOf(GetParam(), "egai", R"("alliance": {"id": "${param.alliance_id}", "name": "B100062",
 "short_name": "", "leader_nickname": "Sigrun", "power": 1234567, "member": 42, "is_open": 1})");
    ASSERT_NO_FATAL_FAILURE(answerWith(answers));
    AllianceManageProfileLayer* screen = openProfile("a9");
    ASSERT_NE(screen, nullptr);
    // isWaiting() has to turn false on all three roads: by the answer, by the refusal and by the
    // timeout.
    ASSERT_NO_FATAL_FAILURE(endOfWaitOn(GetParam(), [&] { return !screen->isWaiting(); }));
    // Exactly one fetch: showing the layer after updateAllianceProfile() must not ask a second
    // time.
    ASSERT_EQ(received("gai").size(), 1u);
    EXPECT_EQ(received("gai")[0].at("alliance_id").asString(), "a9");
    if (GetParam() == Answer::Accepted) {
        EXPECT_TRUE(screen->getProfilePanel()->isVisible());
        // The name is shown as sent, though it is also a text key.
        EXPECT_EQ(textOf(screen->getProfilePanel(), "Label_17"), "B100062");
        EXPECT_EQ(textOf(screen->getProfilePanel(), "Label_6"), "1,234,567");
        EXPECT_EQ(textOf(screen->getProfilePanel(), "Label_7"), "Sigrun");
    } else {
        // Without a record there is nothing to show, so the panel stays hidden after a refusal or
        // a timeout.
        EXPECT_FALSE(screen->getProfilePanel()->isVisible());
        // The screen takes a new fetch.
        screen->updateAllianceProfile("a9");
        // A second "gai" at the server proves that the first wait was really released: a screen
        // still holding it would not have sent again. The answer to this one is not awaited.
        ASSERT_TRUE(pumpUntil([&] { return received("gai").size() == 2u; })) << HostControl::posted();
    }
}

TEST_P(AllianceProfileRoadTest, APlayerWithoutAnAllianceJoinsOrAppliesFromTheProfile) {
    struct Case {
        const char* label;
        int open;
        const char* code;
    };
    // Totals over both passes, because the server's record is not emptied between them.
    std::size_t joins = 0;
    std::size_t applications = 0;
    // The number in open does three jobs: it is the is_open flag of the record, it picks the
    // expected command, and it is what the pass adds to the join count.
    for (const Case& c : {Case{"apply", 0, "aja"}, Case{"join", 1, "ja"}}) {
        SCOPED_TRACE(c.label);
        Answers answers;
        answers.gai = record(c.open);
        answers.ja = answerOf(GetParam(), "eja", R"("alliance_info": {"id": "a9", "name": "Iron Riders",
 "short_name": "IR"}, "alliance_member_info": {"id": "lord-7", "alliance_id": "a9", "privilege": 1})");
        answers.aja = answerOf(GetParam(), "eaja",
                               R"("alliance_applicant": [{"id": 5, "uid": "lord-7", "alliance_id": "a9"}])");
        ASSERT_NO_FATAL_FAILURE(answerWith(answers));
        AllianceManageProfileLayer* screen = openProfile("a9");
        ASSERT_NE(screen, nullptr);
        // The profile itself is answered in all three runs, so that the answer under test falls on
        // the join or the application alone.
        ASSERT_TRUE(pumpUntil([&] { return !screen->isWaiting(); })) << HostControl::posted();
        engine::Button* join = screen->getJoinButton();
        ASSERT_TRUE(join->isVisible());
        EXPECT_TRUE(join->isBright());
        ASSERT_NO_FATAL_FAILURE(tapOn(screen->getProfilePanel(), "Button_join"));
        ASSERT_NO_FATAL_FAILURE(tapOn(screen->getProfilePanel(), "Button_join"));  // dimmed: not taken
        // The sprite on the button marks the wait. It goes away however the request ends.
        ASSERT_NO_FATAL_FAILURE(endOfWaitOn(GetParam(), [&] { return !RequestingSprite::hasRequestingSprite(join); }));
        // The total grows inside the check; EXPECT_EQ evaluates each argument once, so it grows
        // once. The apply pass expects 0 joins and 1 application, the join pass 1 join and still 1
        // application. The second tap on the dimmed button would show here as one too many.
        EXPECT_EQ(received("ja").size(), joins += c.open);
        EXPECT_EQ(received("aja").size(), applications += 1 - c.open);
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(received(c.code).empty());
        EXPECT_EQ(received(c.code).back().at("alliance_id").asString(), "a9");
        // A join from the profile answers no invitation, so the letter id goes out as 0.
        if (c.open == 1) { EXPECT_EQ(received("ja").back().at("from_invited_letter_id").asInt(), 0); }
        const bool accepted = GetParam() == Answer::Accepted;
        if (c.open == 0) {
            // An application made leaves the button dimmed as pending; otherwise it works again.
            EXPECT_EQ(join->isBright(), !accepted);
            EXPECT_EQ(join->getTitleText(), game::ui::getText(accepted ? "B100188" : "B100062"));
        } else {
            // Membership follows the server's word: after a refusal or a timeout the player must
            // still have no alliance.
            EXPECT_EQ(AllianceDataManager::getInstance()->hasAlliance(), accepted);
            if (!accepted) { EXPECT_TRUE(join->isBright()); }
            if (accepted) {
                // The joined message's button brings up the alliance home over the profile.
                ASSERT_TRUE(closeAlert());
                ASSERT_TRUE(pumpUntil([&] { return scene->getChildByTag(screen_tag::kNewAllianceLayer) != nullptr; }))
                    << HostControl::posted();
                EXPECT_NE(profile(), nullptr);
                // Closed first, so that the profile below is again what closeProfile() has to take
                // away.
                scene->closeNewAllianceLayer();
            }
        }
        ASSERT_NO_FATAL_FAILURE(closeProfile());
        // Drops the application or membership this pass made; the next pass needs a player with no
        // alliance and nothing pending.
        AllianceDataManager::getInstance()->resetAllData();
    }
}

TEST_P(AllianceProfileRoadTest, BlockedPlayersAreListedAndUnblocked) {
    Answers answers;
    // The accepted answer carries the page as it stands after the removal: player 32 is left and
    // 31 is gone. The nickname beside the list is the unblocked player's.
    answers.rablbu = answerOf(GetParam(), "erablbu", R"("page": 0, "item_count": 1, "per_page_limit": 20,
 "black_nickname": "Ragna", "list": [{"id": 32, "user_id": "lord-32", "nickname": "B100154", "head": 3, "power": 900}])");
    ASSERT_NO_FATAL_FAILURE(answerWith(answers));
    // Makes the player a member on the device alone, with no join request.
    AllianceDataManager::getInstance()->setAllianceId("a1");
    scene->showAllianceBlacklistLayer();
    auto* blacklist = dynamic_cast<AllianceBlacklistLayer*>(scene->getChildByTag(screen_tag::kAllianceBlacklistLayer));
    ASSERT_NE(blacklist, nullptr);
    AllianceBlacklistTableViewLayer* users = blacklist->getUserList();
    ASSERT_NE(users, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !users->isLoading(); })) << HostControl::posted();
    ASSERT_EQ(received("gablbu").size(), 1u);
    // A player with an alliance has its short name in brackets before the name; one without has
    // the bare name.
    EXPECT_EQ(namesOf(users), (std::vector<std::string>{"(IR)Ragna", "B100154"}));

    AllianceBlacklistItemWidget* first = rowsOf(users).at(0);
    ASSERT_NO_FATAL_FAILURE(tapOn(first->getRowLayout(), "Button_4"));
    EXPECT_TRUE(users->isRemoving());
    // Tapped while the first removal is still out. It must send nothing, which the count of one
    // "rablbu" below confirms.
    ASSERT_NO_FATAL_FAILURE(tapOn(rowsOf(users).at(1)->getRowLayout(), "Button_4"));  // one at a time
    ASSERT_NO_FATAL_FAILURE(endOfWaitOn(GetParam(), [&] { return !users->isRemoving(); }));
    ASSERT_EQ(received("rablbu").size(), 1u);
    EXPECT_EQ(received("rablbu")[0].at("id").asInt(), 31);
    EXPECT_EQ(received("rablbu")[0].at("page").asInt(), 0);
    if (GetParam() == Answer::Accepted) {
        EXPECT_EQ(namesOf(users), std::vector<std::string>{"B100154"});
        // The unblocked player's alert, closed.
        EXPECT_TRUE(closeAlert());
    } else {
        // The row leaves the list on the server's answer and not on the tap, so after a refusal or
        // a timeout both players are still listed.
        EXPECT_EQ(namesOf(users).size(), 2u);
        EXPECT_TRUE(rowsOf(users).at(0)->getButton()->isBright());
    }

    // The alliances tab asks for its own page once.
    ASSERT_NO_FATAL_FAILURE(tapOn(blacklist->getTabBar(), "Panel_11"));
    AllianceBlacklistTableViewLayer* alliances = blacklist->getAllianceList();
    ASSERT_NE(alliances, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !alliances->isLoading(); })) << HostControl::posted();
    EXPECT_EQ(namesOf(alliances), std::vector<std::string>{"(WO)Wolves"});
    ASSERT_NO_FATAL_FAILURE(tapOn(blacklist->getTabBar(), "Panel_10"));
    ASSERT_NO_FATAL_FAILURE(tapOn(blacklist->getTabBar(), "Panel_11"));
    // Going to the players and back does not fetch again: the alliances' page was asked for when
    // their tab was first opened.
    EXPECT_EQ(received("gablba").size(), 1u);
}

TEST_P(AllianceProfileRoadTest, FoundPlayersAndAlliancesAreBlocked) {
    Answers answers;
    answers.aablbu = answerOf(GetParam(), "eaablbu", R"("success": true, "black_nickname": "Ragnarson")");
    answers.aablba = answerOf(GetParam(), "eaablba", R"("success": true, "black_alliance_name": "Rag Riders")");
    ASSERT_NO_FATAL_FAILURE(answerWith(answers));
    AllianceDataManager::getInstance()->setAllianceId("a1");
    scene->showAllianceBlacklistSearchLayer();
    auto* search =
        dynamic_cast<AllianceBlacklistSearchLayer*>(scene->getChildByTag(screen_tag::kAllianceBlacklistSearchLayer));
    ASSERT_NE(search, nullptr);
    // One tab of the search screen: the command that blocks, the parameter that carries the
    // blocked id, the rows the search must show, and the id behind the first of them.
    struct Case {
        bool users;
        const char* code;
        const char* key;
        std::vector<std::string> names;
        std::string blocked;
    };
    const Case cases[] = {{true, "aablbu", "black_uid", {"Ragnarson", "(NO)Ragnardottir"}, "lord-51"},
                          {false, "aablba", "black_alliance_id", {"(RI)Ragnar Riders"}, "a7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The screen opens on the players, so just the alliances need a tap on their tab.
        if (!c.users) { ASSERT_NO_FATAL_FAILURE(tapOn(search->getTabBar(), "Panel_11")); }
        AllianceBlacklistSearchTableViewLayer* list = c.users ? search->getUserList() : search->getAllianceList();
        ASSERT_NE(list, nullptr);
        // The spaces around the word are there on purpose: the requests checked at the end must
        // carry the trimmed "Ragnar".
        search->getSearchTextField()->setString("  Ragnar ");
        ASSERT_NO_FATAL_FAILURE(tapOn(search->getSearchWidget(), "Button_3"));
        ASSERT_TRUE(pumpUntil([&] { return !list->isSearching(); })) << HostControl::posted();
        EXPECT_EQ(namesOf(list), c.names);
        // Taken once after the search and read again after the block has ended, so the test relies
        // on the list keeping the same row widgets through a block.
        const std::vector<AllianceBlacklistItemWidget*> rows = rowsOf(list);
        if (c.users) {
            // The one already blocked has a dim button.
            EXPECT_FALSE(rows.at(1)->getButton()->isBright());
        }
        ASSERT_NO_FATAL_FAILURE(tapOnly(rows.at(0)->getRowLayout(), "Button_4"));
        EXPECT_TRUE(list->isBlocking());
        ASSERT_NO_FATAL_FAILURE(endOfWaitOn(GetParam(), [&] { return !list->isBlocking(); }));
        ASSERT_EQ(received(c.code).size(), 1u);
        EXPECT_EQ(received(c.code)[0].at(c.key).asString(), c.blocked);
        // Blocked, the button stays dim and an alert names the blocked; otherwise it takes another tap.
        EXPECT_EQ(rows.at(0)->getButton()->isBright(), GetParam() != Answer::Accepted);
        if (GetParam() == Answer::Accepted) { EXPECT_TRUE(closeAlert()); }
    }
    // Each tab searches with its own command, players with "subn" and alliances with "gal", and
    // each went out once. The flag marks the player search as one made for the blacklist.
    EXPECT_EQ(received("subn").size(), 1u);
    EXPECT_EQ(received("subn")[0].at("nickname").asString(), "Ragnar");
    EXPECT_TRUE(received("subn")[0].at("alliance_black_list_flag").asBool());
    ASSERT_EQ(received("gal").size(), 1u);
    EXPECT_EQ(received("gal")[0].at("keywords").asString(), "Ragnar");
}

// Three runs of each test; the name of the answer becomes part of the test's name, so a failure
// tells which ending broke.
INSTANTIATE_TEST_SUITE_P(Answers, AllianceProfileRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });
