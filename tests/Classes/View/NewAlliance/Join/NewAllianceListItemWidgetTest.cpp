// The alliance rows and the list base under the find tab: what a row shows,
// its join button following the applications, a profile tap, a join, an
// application and a withdrawal sent one at a time, and each end of their
// wait (success, refusal, 30 seconds) leaving the buttons usable.

#include <functional>
#include <string>
#include <vector>

#include "AllianceListStage.h"
#include "Controller/AllianceController.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Alliance/Handler/GetAllianceInfoHandler.h"
#include "Logic/Notices.h"
#include "Plugin/SFSClient.h"
#include "View/RequestWait.h"
#include "Plugin/ExtensionHandler.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "core/Clock.h"
#include "ui/Button.h"

namespace {

class AllianceListRows : public AllianceListStage {
protected:
    // The find tab showing a first page of an open and a closed alliance.
    NewAllianceJoinListLayer* openList(ValueMap extra = {}) {
        if (openSearch() == nullptr) return nullptr;
        takeSent();
        ValueMap answer = page(0, 2, 20, {alliance("a1", 1), alliance("a2", 0, "")});
        for (auto& entry : extra) answer[entry.first] = entry.second;
        answerList(answer);
        return search->getAllianceList();
    }
    engine::Widget* button(const std::string& id, const char* name) {
        NewAllianceListItemWidget* row = rowOf(search->getAllianceList(), id);
        return row != nullptr ? ui_get_child_widget(row->getLayout(), name) : nullptr;
    }
};

TEST_F(AllianceListRows, ARowShowsTheAllianceWithRawNames) {
    NewAllianceJoinListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    NewAllianceListItemWidget* row = rowOf(list, "a1");
    ASSERT_NE(row, nullptr);
    engine::Widget* layout = row->getLayout();
    using Q = stagefixture::WidgetQueries;
    struct Case {
        const char* name;
        std::string shown;
    };
    for (const Case& c : {Case{"Label_12", "12/50"}, Case{"Label_15", "9,876,543"}, Case{"Label_16", "1,234,567"},
                          Case{"Label_21", "(IR)Name a1"},
                          Case{"Label_13", game::ui::getText("135004", std::vector<std::string>{"3"})},
                          Case{"Label_20", game::ui::getText("135045", std::vector<std::string>{"lord_a1"})}}) {
        EXPECT_EQ(Q::textOf(layout, c.name), c.shown) << c.name;
    }
    EXPECT_TRUE(sceneShows(row, "come in"));
    EXPECT_EQ(Q::titleOf(layout, "Button_3"), text("B100090"));
    // Without a short name the name shows alone.
    EXPECT_EQ(Q::textOf(rowOf(list, "a2")->getLayout(), "Label_21"), "Name a2");
    EXPECT_EQ(NewAllianceListBaseLayer::getMaxPage(0, 0), 1);
    EXPECT_EQ(NewAllianceListBaseLayer::getMaxPage(0, 20), 0);
    EXPECT_EQ(NewAllianceListBaseLayer::getMaxPage(41, 20), 3);
}

TEST_F(AllianceListRows, TheJoinButtonFollowsTheApplications) {
    struct Case {
        const char* label;
        bool inAlliance;
        std::vector<std::pair<int, std::string>> pending;
        const char* id;
        bool visible, bright;
        const char* title;
    };
    const Case cases[] = {
        {"open alliance", false, {}, "a1", true, true, "B100061"},
        {"closed alliance", false, {}, "a2", true, true, "B100062"},
        {"applied", false, {{7, "a2"}}, "a2", true, false, "B100188"},
        {"in an alliance", true, {}, "a1", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AllianceDataManager::getInstance()->resetAllData();
        if (c.inAlliance) joinAlliance(5, 1, 1, 1);
        ASSERT_NE(openList(applicants(c.pending)), nullptr);
        auto* join = dynamic_cast<engine::Button*>(button(c.id, "Button_4"));
        ASSERT_NE(join, nullptr);
        EXPECT_EQ(join->isVisible(), c.visible);
        if (!c.visible) continue;
        EXPECT_EQ(join->isBright(), c.bright);
        EXPECT_EQ(stagefixture::WidgetQueries::titleOf(rowOf(search->getAllianceList(), c.id)->getLayout(), "Button_4"),
                  text(c.title));
        scene->closeNewAllianceSearchLayer();
        frames();
    }
}

TEST_F(AllianceListRows, AProfileTapOpensTheAlliancesProfile) {
    ASSERT_NE(openList(), nullptr);
    tap(rowOf(search->getAllianceList(), "a2")->getLayout(), "Button_3");
    AllianceManageProfileLayer* profile = scene->getAllianceManageProfileLayer();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getProfileAllianceId(), "a2");
    // The profile fetches the row's alliance.
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "gai");
    EXPECT_EQ(sent[0].second.at("alliance_id").asString(), "a2");
}

TEST_F(AllianceListRows, JoiningAnOpenAllianceSendsOnceAndGoesHomeAfterTheMessage) {
    NewAllianceJoinListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    tap(rowOf(list, "a1")->getLayout(), "Button_4");
    EXPECT_TRUE(list->isRequestPending());
    tap(rowOf(list, "a1")->getLayout(), "Button_4");  // ignored while waiting
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "ja");
    EXPECT_EQ(sent[0].second.at("alliance_id").asString(), "a1");
    EXPECT_TRUE(list->isRequestPending());
    // The join answered, then the message about it confirmed.
    AllianceDataManager* store = AllianceDataManager::getInstance();
    store->addMemberInfo({{"id", "lord-1"}, {"alliance_id", "a1"}, {"privilege", 1}});
    store->addAlianceData(alliance("a1", 1));
    engine::NotificationCenter::getInstance().postNotification(AllianceController::kMainReopen, nullptr);
    frames();
    EXPECT_NE(screenAt(screen_tag::kNewAllianceLayer), nullptr);
}

// The join's own answer ends the wait, whatever the answer carries: without
// the alliance's record no joined message follows, and the list takes taps
// again; with it the move home still follows the message.
TEST_F(AllianceListRows, TheJoinsAnswerEndsTheWaitAndHomeFollowsTheMessage) {
    struct Case {
        const char* label;
        bool withRecord;
    };
    for (const Case& c : {Case{"no alliance record", false}, Case{"alliance record", true}}) {
        SCOPED_TRACE(c.label);
        AllianceDataManager::getInstance()->resetAllData();
        NewAllianceJoinListLayer* list = openList();
        ASSERT_NE(list, nullptr);
        tap(rowOf(list, "a1")->getLayout(), "Button_4");
        ASSERT_EQ(sentCodes(), std::vector<std::string>{"ja"});
        ValueMap joined;
        if (c.withRecord) {
            joined["alliance_info"] = alliance("a1", 1);
            joined["alliance_member_info"] = ValueMap{{"id", "lord-1"}, {"alliance_id", "a1"}, {"privilege", 1}};
        }
        JoinAllianceHandler::getInstance()->handle(joined);
        frames();
        EXPECT_FALSE(list->isRequestPending());
        EXPECT_FALSE(rowOf(list, "a1")->hasRequestingSprite());
        if (!c.withRecord) {
            // No message, so no move home: an application from the list goes out.
            takeSent();
            tap(rowOf(list, "a2")->getLayout(), "Button_4");
            EXPECT_EQ(sentCodes(), std::vector<std::string>{"aja"});
            EXPECT_TRUE(list->isRequestPending());
        } else {
            engine::NotificationCenter::getInstance().postNotification(AllianceController::kMainReopen, nullptr);
            frames();
            EXPECT_NE(screenAt(screen_tag::kNewAllianceLayer), nullptr);
        }
        scene->closeNewAllianceSearchLayer();
        scene->closeNewAllianceLayer();
        frames();
    }
}

// A join or a page answer of the wrong shape is refused by its handler: the
// wait ends and the list takes taps and pages again.
TEST_F(AllianceListRows, AMalformedAnswerEndsTheWaitItAnswers) {
    NewAllianceJoinListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    tap(rowOf(list, "a1")->getLayout(), "Button_4");
    ASSERT_EQ(sentCodes(), std::vector<std::string>{"ja"});
    JoinAllianceHandler::getInstance()->handle({{"alliance_info", Value("a1")}});
    frames();
    EXPECT_FALSE(list->isRequestPending());
    EXPECT_FALSE(rowOf(list, "a1")->hasRequestingSprite());
    tap(rowOf(list, "a1")->getLayout(), "Button_4");
    EXPECT_EQ(sentCodes(), std::vector<std::string>{"ja"});

    list->refreshFirstPage();
    ASSERT_EQ(sentCodes(), std::vector<std::string>{"gal"});
    ASSERT_TRUE(list->isPageLoading());
    answerList({{"page", Value("first")}, {"alliance_list", Value(ValueVector{})}});
    EXPECT_FALSE(list->isPageLoading());
    EXPECT_EQ(list->getPageWaitingSprite(), nullptr);
    list->refreshFirstPage();
    EXPECT_EQ(sentCodes(), std::vector<std::string>{"gal"});
}

TEST_F(AllianceListRows, ApplyingAndWithdrawingFollowTheAnswers) {
    NewAllianceJoinListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    tap(rowOf(list, "a2")->getLayout(), "Button_4");
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "aja");
    EXPECT_EQ(list->getAppliedAllianceId(), "a2");
    ApplyJoinAllianceHandler::getInstance()->handle(applicants({{31, "a2"}}));
    frames();
    EXPECT_FALSE(list->isRequestPending());
    // The message names the alliance raw; the applications are asked again.
    EXPECT_TRUE(sceneShows(scene, game::ui::getText("W400003", std::vector<std::string>{"Name a2"})));
    EXPECT_EQ(sentCodes(), std::vector<std::string>{"gaabs"});
    auto* join = dynamic_cast<engine::Button*>(button("a2", "Button_4"));
    ASSERT_NE(join, nullptr);
    EXPECT_FALSE(join->isBright());
    EXPECT_EQ(stagefixture::WidgetQueries::titleOf(rowOf(list, "a2")->getLayout(), "Button_4"), text("B100188"));
    // The dimmed button withdraws the application (the alert still covers
    // the screen, so the tap goes to the list itself).
    stagefixture::Touches touches(kHeight);
    EXPECT_TRUE(list->onClick(touches.on(rowOf(list, "a2")->getLayout(), "Button_4")));
    sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "caja");
    EXPECT_EQ(sent[0].second.at("applicant_id").asInt(), 31);
}

TEST_F(AllianceListRows, TheApplicationLimitWarnsAndSendsNothing) {
    struct Case {
        int pending;
        bool sent;
    };
    for (const Case& c : {Case{5, true}, Case{6, false}}) {
        SCOPED_TRACE(c.pending);
        std::vector<std::pair<int, std::string>> pending;
        for (int i = 0; i < c.pending; ++i) pending.emplace_back(100 + i, "x" + std::to_string(i));
        AllianceDataManager::getInstance()->resetAllData();
        NewAllianceJoinListLayer* list = openList(applicants(pending));
        ASSERT_NE(list, nullptr);
        tap(rowOf(list, "a2")->getLayout(), "Button_4");
        EXPECT_EQ(sentCodes().size(), c.sent ? 1u : 0u);
        EXPECT_EQ(sceneShows(scene, game::ui::getText("W100014", std::vector<std::string>{"5"})), !c.sent);
        scene->closeNewAllianceSearchLayer();
        frames();
    }
}

TEST_F(AllianceListRows, ARefusalOrThirtySecondsEndTheWaitAndTheButtonWorksAgain) {
    struct Case {
        const char* label;
        const char* refusal;  // null: no answer, the clock runs out
    };
    for (const Case& c : {Case{"refused", notice::kUiJoinAllianceError}, Case{"no answer", nullptr}}) {
        SCOPED_TRACE(c.label);
        NewAllianceJoinListLayer* list = openList();
        ASSERT_NE(list, nullptr);
        tap(rowOf(list, "a1")->getLayout(), "Button_4");
        ASSERT_EQ(sentCodes().size(), 1u);
        if (c.refusal != nullptr) {
            engine::NotificationCenter::getInstance().postNotification(c.refusal, nullptr);
        } else {
            engine::Clock::advance(29000);
            frames();
            EXPECT_TRUE(list->isRequestPending());
            engine::Clock::advance(2000);
        }
        frames();
        EXPECT_FALSE(list->isRequestPending());
        EXPECT_FALSE(rowOf(list, "a1")->hasRequestingSprite());
        tap(rowOf(list, "a1")->getLayout(), "Button_4");
        EXPECT_EQ(sentCodes(), std::vector<std::string>{"ja"});
        scene->closeNewAllianceSearchLayer();
        frames();
    }
}

// The list shown again while a join waits keeps that row's spinner; the
// rows without one are refilled without asking to take one away.
TEST_F(AllianceListRows, AListShownAgainKeepsTheWaitingRowsSpinnerAndRemovesNoneThatIsNotThere) {
    std::vector<std::string> lines;
    engine::LogSink previous = engine::Log::setSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    NewAllianceJoinListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    list->onShow();
    tap(rowOf(list, "a1")->getLayout(), "Button_4");
    ASSERT_TRUE(rowOf(list, "a1")->hasRequestingSprite());
    list->onShow();
    frames();
    EXPECT_TRUE(list->isRequestPending());
    EXPECT_TRUE(rowOf(list, "a1")->hasRequestingSprite());
    EXPECT_FALSE(rowOf(list, "a2")->hasRequestingSprite());
    engine::NotificationCenter::getInstance().postNotification(notice::kUiJoinAllianceError, nullptr);
    frames();
    EXPECT_FALSE(rowOf(list, "a1")->hasRequestingSprite());
    engine::Log::setSink(previous);
    for (const std::string& line : lines) EXPECT_EQ(line.find("no child with tag"), std::string::npos) << line;
}

}  // namespace

namespace {

// Another screen's request refused by the server while a row's request waits.
class AllianceListRefusals : public AllianceListRows {
protected:
    // The server's refusal of the code, naming what the values name.
    void refuse(const std::string& code, ValueMap values = {}) {
        values["response_status"] = Value(400);
        ExtensionHandler::getInstance()->handle({{"cmd", Value(code)}, {"params", Value(values)}});
        frames();
    }
};

// The profile's application refused, or a join of another alliance refused:
// the row's join still waits, keeps its spinner and a tap sends nothing; its
// own refusal ends it.
TEST_F(AllianceListRefusals, AnotherRequestsRefusalLeavesTheRowsWaitStanding) {
    const struct {
        const char* label;
        const char* code;
        ValueMap names;
    } cases[] = {
        {"another command", "eaja", {{"alliance_id", Value("a2")}}},
        {"another command naming nothing", "ecaja", {}},
        {"the same command for another alliance", "eja", {{"alliance_id", Value("a9")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        NewAllianceJoinListLayer* list = openList();
        ASSERT_NE(list, nullptr);
        tap(rowOf(list, "a1")->getLayout(), "Button_4");
        ASSERT_EQ(sentCodes(), std::vector<std::string>{"ja"});
        refuse(c.code, c.names);
        EXPECT_TRUE(list->isRequestPending());
        EXPECT_TRUE(rowOf(list, "a1")->hasRequestingSprite());
        tap(rowOf(list, "a1")->getLayout(), "Button_4");
        tap(rowOf(list, "a2")->getLayout(), "Button_4");
        EXPECT_EQ(sentCodes(), std::vector<std::string>{}) << "a second request while the first is out";
        refuse("eja", {{"alliance_id", Value("a1")}});
        EXPECT_FALSE(list->isRequestPending());
        EXPECT_FALSE(rowOf(list, "a1")->hasRequestingSprite());
        scene->closeNewAllianceSearchLayer();
        scene->getPopupLayer()->closeAllWindows();
        frames();
    }
}

// The list's join and the profile's join of one alliance: a refusal that
// names none is the answer of the one sent first, the list's; the profile's
// still waits until the next.
TEST_F(AllianceListRefusals, ARefusalNamingNoneEndsTheRequestSentFirst) {
    NewAllianceJoinListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    tap(rowOf(list, "a1")->getLayout(), "Button_4");
    ASSERT_EQ(sentCodes(), std::vector<std::string>{"ja"});
    tap(rowOf(list, "a1")->getLayout(), "Button_3");
    AllianceManageProfileLayer* profile = scene->getAllianceManageProfileLayer();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->getJoinButton(), nullptr);
    ASSERT_EQ(sentCodes(), std::vector<std::string>{"gai"});
    GetAllianceInfoHandler::getInstance()->handle({{"alliance", Value(alliance("a1", 1))}});
    frames();
    tapNode(profile->getJoinButton());
    ASSERT_EQ(sentCodes(), std::vector<std::string>{"ja"});
    ASSERT_TRUE(RequestingSprite::hasRequestingSprite(profile->getJoinButton()));
    refuse("eja");
    EXPECT_FALSE(list->isRequestPending());
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(profile->getJoinButton()));
    refuse("eja");
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(profile->getJoinButton()));
}

// A request of the row's command that went earlier, with no wait or with a
// wait now gone, is answered first: its refusal or its answer, naming
// nothing, is that request's. The row's wait stands, a tap sends nothing
// while its request is out, and its own refusal ends it.
TEST_F(AllianceListRefusals, AnEarlierRequestsAnswerLeavesTheRowsLaterWaitStanding) {
    struct Case {
        const char* label;
        const char* row;   // the row's alliance: open sends "ja", closed "aja"
        const char* code;  // of the answers
        std::function<void(NewAllianceJoinListLayer*)> earlier;
        bool success;      // the earlier request's answer comes, not its refusal
    };
    const std::vector<Case> cases = {
        {"the recommendation window's join, with no wait", "a1", "eja",
         [](NewAllianceJoinListLayer*) { AllianceManager::getInstance()->doJoinAlliance("a9", 0); }, false},
        {"the recommendation window's application, answered", "a2", "eaja",
         [](NewAllianceJoinListLayer*) { AllianceManager::getInstance()->doApplyJoinAlliance("a9"); }, true},
        {"the row's own join, timed out 31 s before", "a1", "eja",
         [this](NewAllianceJoinListLayer* list) {
             tap(rowOf(list, "a1")->getLayout(), "Button_4");
             engine::Clock::advance(31000);
             frames();
             ASSERT_FALSE(list->isRequestPending());
         },
         false},
        {"the profile's join, the profile closed", "a1", "eja",
         [this](NewAllianceJoinListLayer* list) {
             tap(rowOf(list, "a1")->getLayout(), "Button_3");
             AllianceManageProfileLayer* profile = scene->getAllianceManageProfileLayer();
             ASSERT_NE(profile, nullptr);
             GetAllianceInfoHandler::getInstance()->handle({{"alliance", Value(alliance("a1", 1))}});
             frames();
             ASSERT_NE(profile->getJoinButton(), nullptr);
             tapNode(profile->getJoinButton());
             scene->closeAllianceManageProfileLayer();
             frames();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NewAllianceJoinListLayer* list = openList();
        ASSERT_NE(list, nullptr);
        c.earlier(list);
        ASSERT_FALSE(HasFatalFailure());
        const std::string command = std::string(c.code).substr(1);
        const std::vector<std::string> before = sentCodes();
        ASSERT_FALSE(before.empty());
        ASSERT_EQ(before.back(), command);
        tap(rowOf(list, c.row)->getLayout(), "Button_4");
        ASSERT_EQ(sentCodes(), std::vector<std::string>{command});
        if (c.success) {
            ExtensionHandler::getInstance()->handle(
                {{"cmd", Value(c.code)}, {"params", Value(applicants({{31, "a9"}}))}});
            frames();
        } else {
            refuse(c.code);
        }
        takeSent();
        EXPECT_TRUE(list->isRequestPending());
        EXPECT_TRUE(rowOf(list, c.row)->hasRequestingSprite());
        EXPECT_FALSE(sceneShows(scene, game::ui::getText("W400003", std::vector<std::string>{"Name a2"})))
            << "the applied window of the row's alliance";
        tap(rowOf(list, "a1")->getLayout(), "Button_4");
        tap(rowOf(list, "a2")->getLayout(), "Button_4");
        EXPECT_EQ(sentCodes(), std::vector<std::string>{}) << "a second request while the first is out";
        refuse(c.code);
        EXPECT_FALSE(list->isRequestPending());
        EXPECT_FALSE(rowOf(list, c.row)->hasRequestingSprite());
        scene->closeNewAllianceSearchLayer();
        scene->getPopupLayer()->closeAllWindows();
        AllianceDataManager::getInstance()->resetAllData();
        frames();
    }
}

// The row's join lost with the connection and the profile's join sent on the
// next: a refusal naming nothing there is the profile's, and the row's wait
// ends at its own time-out.
TEST_F(AllianceListRefusals, ARefusalOnTheNextConnectionIsNotOfARequestLostWithTheLast) {
    NewAllianceJoinListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    tap(rowOf(list, "a1")->getLayout(), "Button_4");
    ASSERT_EQ(sentCodes(), std::vector<std::string>{"ja"});
    const int64_t started = engine::Clock::steadyMillis();
    // The session logs in anew, on a new connection.
    SFSClient::getInstance()->logoutAndDisconnect();
    frames();
    ASSERT_TRUE(list->isRequestPending());
    tap(rowOf(list, "a1")->getLayout(), "Button_3");
    AllianceManageProfileLayer* profile = scene->getAllianceManageProfileLayer();
    ASSERT_NE(profile, nullptr);
    GetAllianceInfoHandler::getInstance()->handle({{"alliance", Value(alliance("a1", 1))}});
    frames();
    ASSERT_NE(profile->getJoinButton(), nullptr);
    takeSent();
    tapNode(profile->getJoinButton());
    ASSERT_EQ(sentCodes(), std::vector<std::string>{"ja"});
    ASSERT_TRUE(RequestingSprite::hasRequestingSprite(profile->getJoinButton()));
    refuse("eja");
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(profile->getJoinButton())) << "the profile's own refusal";
    EXPECT_TRUE(list->isRequestPending()) << "the lost request's wait";
    engine::Clock::advance(started + RequestWait::kTimeoutMs - engine::Clock::steadyMillis() - 1000);
    frames();
    EXPECT_TRUE(list->isRequestPending());
    engine::Clock::advance(1000);
    frames();
    EXPECT_FALSE(list->isRequestPending()) << "its time-out";
}

// A join waits while the table recycles its rows: no row of another alliance
// shows its spinner, and the asked row comes back with it.
TEST_F(AllianceListRows, TheRowSpinnerFollowsItsAllianceThroughRecycledRows) {
    ASSERT_NE(openSearch(), nullptr);
    std::vector<ValueMap> many;
    for (int i = 0; i < 20; ++i) many.push_back(alliance("m" + std::to_string(i), 1));
    answerList(page(0, 20, 20, many));
    NewAllianceJoinListLayer* list = search->getAllianceList();
    ASSERT_NE(list, nullptr);
    takeSent();
    tap(rowOf(list, "m0")->getLayout(), "Button_4");
    ASSERT_EQ(sentCodes(), std::vector<std::string>{"ja"});
    ASSERT_TRUE(rowOf(list, "m0")->hasRequestingSprite());
    const auto spinnersOnOthers = [&] {
        std::vector<std::string> others;
        for (int i = 1; i < 20; ++i) {
            const std::string id = "m" + std::to_string(i);
            NewAllianceListItemWidget* row = rowOf(list, id);
            if (row != nullptr && row->hasRequestingSprite()) others.push_back(id);
        }
        return others;
    };
    engine::TableView* table = list->getTableView();
    ASSERT_NE(table, nullptr);
    const engine::Vec2 top = table->getContentOffset();
    table->setContentOffset(engine::Vec2(0, top.y + 50000), false);
    frames();
    ASSERT_EQ(rowOf(list, "m0"), nullptr) << "the asked row was not recycled";
    EXPECT_EQ(spinnersOnOthers(), std::vector<std::string>{});
    table->setContentOffset(top, false);
    frames();
    ASSERT_NE(rowOf(list, "m0"), nullptr);
    EXPECT_TRUE(rowOf(list, "m0")->hasRequestingSprite());
    EXPECT_EQ(spinnersOnOthers(), std::vector<std::string>{});
    EXPECT_TRUE(list->isRequestPending());
}

}  // namespace
