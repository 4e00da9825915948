// The alliance profile in a running main scene: the fetch under a spinner and
// the answer that fills the panel (only the one for the alliance shown), the
// join button by the player's membership and applications, join and apply by
// taps with the application limit, every wait ended by its answer, a refusal
// or 30 seconds, the shortcuts, the description band and the join window's
// return.

#include <functional>
#include <string>
#include <vector>

#include "../../Join/AllianceListStage.h"
#include "Constants/ResponseConstants.h"
#include "Logic/Alliance/Handler/GetAllianceInfoHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "Data/Alliance/AllianceComment.h"
#include "View/NewAlliance/Comment/NewAllianceCommentLayer.h"
#include "View/NewAlliance/Comment/NewAllianceCommentWidget.h"
#include "View/NewAlliance/Manage/AllianceManageMemberLayer.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryLayer.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/Sprite.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace {

using Q = stagefixture::WidgetQueries;

// Drives the alliance profile in a running scene, with the server's side played by hand.
// openProfile leaves the screen waiting for its record, answerInfo delivers one, and shownProfile
// does both for tests that start from a filled panel. Requests pile up until takeSent hands them
// over and empties the list, so a test must take the fetch's request before it counts those of a
// tap.
class AllianceProfileTest : public AllianceListStage {
protected:
    // The stage's "max_num" allows 5 pending applications ("k3").
    // The record the server sends for the alliance.
    static ValueMap record(const std::string& id, int open) {
        ValueMap map = alliance(id, open, "AB");
        map["name"] = Value("North");
        map["leader"] = Value("lord-9");
        map["leader_nickname"] = Value("B100061");  // a nickname that is also a text key
        map["power"] = Value(1234567);
        map["member"] = Value(42);
        map["gift_level"] = Value(4);
        map["slogan"] = Value("Hold fast");
        // Empty by default, so the description falls back to its placeholder; tests about the
        // description put in their own text.
        map["announcement"] = Value("");
        // The three banner values differ, so a picture taken from the wrong one is noticed:
        // Image_16 must come out as flag_icon5, the value of banner3.
        map["banner1"] = Value(2);
        map["banner2"] = Value(3);
        map["banner3"] = Value(5);
        return map;
    }
    // Null when no profile is on the scene, which tests also use to check that it has closed.
    AllianceManageProfileLayer* profile() const {
        return dynamic_cast<AllianceManageProfileLayer*>(screenAt(screen_tag::kAllianceManageProfileLayer));
    }
    // Opens the profile of the alliance as every opener does.
    AllianceManageProfileLayer* openProfile(const std::string& id) {
        AllianceManageProfileLayer* screen = scene->getAllianceManageProfileLayer();
        // A gtest ASSERT can't be used in a function that returns a value, so the failure is
        // recorded here and null returned; callers assert on the result themselves.
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        // This call is what sends the fetch; showing the screen afterwards adds no second request.
        screen->updateAllianceProfile(id);
        scene->showAllianceManageProfileLayer();
        frames();
        return screen;
    }
    // Calls the handler directly, past the command dispatch. The id inside the map decides whether
    // the screen takes the answer, so a test can also deliver a record the screen did not ask for.
    void answerInfo(const ValueMap& alliance) {
        GetAllianceInfoHandler::getInstance()->handle({{"alliance", Value(alliance)}});
        frames();
    }
    AllianceManageProfileLayer* shownProfile(const ValueMap& alliance) {
        AllianceManageProfileLayer* screen = openProfile(alliance.at("id").asString());
        // Drops the fetch's request, so that the next takeSent holds just what the test itself
        // caused.
        takeSent();
        answerInfo(alliance);
        return screen;
    }
    // Makes the player a member of the given alliance; after resetAllData and without this call he
    // counts as having none.
    static void inAlliance(const std::string& id) {
        AllianceDataManager::getInstance()->addMemberInfo({{"id", "lord-1"}, {"alliance_id", id}, {"privilege", 1}});
    }
    // Builds applications to made-up alliances, plus one to a named alliance if given. For example
    // (5, "a7") yields ids 100 to 104 for x0 to x4 and id 99 for a7, six in all; (0, "a7") yields
    // the one for a7 alone.
    static void pendingApplications(int count, const std::string& also = "") {
        std::vector<std::pair<int, std::string>> pending;
        for (int i = 0; i < count; ++i) pending.emplace_back(100 + i, "x" + std::to_string(i));
        if (!also.empty()) pending.emplace_back(99, also);
        AllianceDataManager::getInstance()->addMyApplicants(applicants(pending).at("alliance_applicant").asValueVector());
    }
    // Looks the screen up anew at each call and does not test for null, so the profile must be
    // open.
    engine::Widget* panel() const { return profile()->getProfilePanel(); }
    // An answer as the game server sends it, through the dispatch.
    void answerAs(const std::string& code, const ValueMap& params) {
        // The command picks the request being answered: "egai" is the refusal of the profile's
        // fetch, "eja" that of the join.
        ExtensionHandler::getInstance()->handle({{"cmd", Value(code)}, {"params", Value(params)}});
        frames();
    }
};

// The fetch's wait ends only on the refusal of its own request: another
// request's refusal, or a record's refusal that names no request, leaves it
// waiting with its spinner, and the screen still takes its own answer.
TEST_F(AllianceProfileTest, OnlyTheRefusalOfItsOwnFetchEndsTheWait) {
    AllianceManageProfileLayer* screen = openProfile("a7");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(takeSent().size(), 1u);
    // The same refusal serves for the foreign request and for the fetch's own, so the command is
    // the one thing that tells them apart.
    const ValueMap refusal{{"response_status", Value(400)}, {"error_code", Value(3)}};
    struct Other {
        const char* label;
        std::function<void()> post;
    };
    const std::vector<Other> others = {
        {"another request refused", [&] { answerAs("egaml", refusal); }},
        {"another request's user data refused",
         [&] { answerAs("eas", {{"response_status", Value(300)}}); }},
        {"a record's refusal naming no request",
         [] {
             // The notification gets a pointer to this local map, which is valid only until the
             // lambda returns.
             engine::ValueMap bare{{"errorCode", Value(7)}};
             engine::NotificationCenter::getInstance().postNotification("ui_get_alliance_info_error", &bare);
         }},
    };
    for (const Other& other : others) {
        SCOPED_TRACE(other.label);
        other.post();
        frames();
        EXPECT_TRUE(screen->isWaiting());
        // Asking for another alliance while the wait holds must send nothing. This shows the wait
        // from its effect, not just from the flag.
        screen->updateAllianceProfile("a8");
        EXPECT_TRUE(takeSent().empty());
    }
    answerAs("egai", refusal);
    EXPECT_FALSE(screen->isWaiting());
    // The spinner sits among the screen's children at this z-order, so no child may be left there
    // once the wait is over.
    for (engine::Node* child : screen->getChildren()) EXPECT_NE(child->getLocalZOrder(), 2147473647);
    EXPECT_FALSE(screen->getProfilePanel()->isVisible());
    // It asks again, and its answer fills the panel.
    screen->updateAllianceProfile("a7");
    EXPECT_EQ(takeSent().size(), 1u);
    answerInfo(record("a7", 1));
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_TRUE(screen->getProfilePanel()->isVisible());
}

TEST_F(AllianceProfileTest, TheFetchWaitsUnderASpinnerAndOnlyItsOwnAnswerFillsThePanel) {
    AllianceManageProfileLayer* screen = openProfile("a7");
    ASSERT_NE(screen, nullptr);
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "gai");
    EXPECT_EQ(sent[0].second.at("alliance_id").asString(), "a7");
    EXPECT_TRUE(screen->isWaiting());
    EXPECT_FALSE(screen->getProfilePanel()->isVisible());
    EXPECT_FALSE(screen->getDescriptionLayer()->isVisible());
    // The spinner has no accessor and is recognised by its z-order; if the child found there were
    // not a sprite, the cast would give null and the assertion below would fail.
    const engine::Sprite* spinner = nullptr;
    for (engine::Node* child : screen->getChildren()) {
        if (child->getLocalZOrder() == 2147473647) spinner = dynamic_cast<engine::Sprite*>(child);
    }
    ASSERT_NE(spinner, nullptr);
    const float angle = spinner->getRotation();
    // One frame is enough to tell a turning spinner from a still picture.
    frames(1);
    EXPECT_NE(spinner->getRotation(), angle);
    // A second opening while the first waits sends nothing.
    screen->updateAllianceProfile("a8");
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(screen->getProfileAllianceId(), "a7");

    // The home's own fetch is answered first: the profile keeps waiting.
    answerInfo(record("a42", 1));
    EXPECT_TRUE(screen->isWaiting());
    EXPECT_FALSE(screen->getProfilePanel()->isVisible());

    answerInfo(record("a7", 1));
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_TRUE(screen->getProfilePanel()->isVisible());
    EXPECT_TRUE(screen->getDescriptionLayer()->isVisible());
    struct Case {
        const char* name;
        std::string shown;
    };
    // Power is grouped in thousands, 1234567 becoming 1,234,567. The leader's nickname must stay
    // "B100061" although a text exists under that key, and the gift level 4 is put into the text
    // 135204.
    for (const Case& c : {Case{"Label_3", text("135201")}, Case{"Label_4", text("135202")},
                          Case{"Label_5", text("135203")}, Case{"Label_6", "1,234,567"}, Case{"Label_7", "B100061"},
                          Case{"Label_8", "42"}, Case{"Label_17", "(AB)North"},
                          Case{"Label_19", game::ui::getText("135204", std::vector<std::string>{"4"})}}) {
        EXPECT_EQ(Q::textOf(panel(), c.name), c.shown) << c.name;
    }
    EXPECT_NE(Q::textOf(panel(), "Label_20").find("English"), std::string::npos) << Q::textOf(panel(), "Label_20");
    EXPECT_EQ(pictureOf(panel(), "Image_16"), frame("flag_icon5"));
    // The slogan is looked for anywhere on the screen, not in a particular label.
    EXPECT_TRUE(sceneShows(screen, "Hold fast"));
    // Every spinner is gone.
    for (engine::Node* child : screen->getChildren()) EXPECT_NE(child->getLocalZOrder(), 2147473647);
}

TEST_F(AllianceProfileTest, NamesShowRawAndAnEmptyShortNameOrDescriptionHaveTheirForms) {
    ValueMap plain = record("a7", 1);
    // Without a short name the brackets go as well: the label reads just the name, not "()"
    // followed by it.
    plain["short_name"] = Value("");
    plain["name"] = Value("135201");  // a name that is also a text key
    AllianceManageProfileLayer* screen = shownProfile(plain);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Q::textOf(panel(), "Label_17"), "135201");
    // The description has a Label_6 of its own; the one in the profile panel holds the power, so
    // the lookup must start from the description's widget.
    auto* description = dynamic_cast<engine::Text*>(
        ui_get_child_widget(screen->getDescriptionLayer()->getDescriptionWidget(), "Label_6"));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->getString(), text("135206"));
}

TEST_F(AllianceProfileTest, ALongDescriptionScrollsOverItsLengthAndAShortOneDoesNot) {
    struct Case {
        const char* label;
        int words;
        bool scrolls;
    };
    for (const Case& c : {Case{"short", 3, false}, Case{"long", 900, true}}) {
        SCOPED_TRACE(c.label);
        ValueMap map = record("a7", 1);
        std::string words;
        // Numbered words make a text of any length: 3 of them stay within the screen's height, 900
        // go well beyond it.
        for (int i = 0; i < c.words; ++i) words += "word" + std::to_string(i) + " ";
        map["announcement"] = Value(words);
        AllianceManageProfileLayer* screen = shownProfile(map);
        ASSERT_NE(screen, nullptr);
        AllianceProfileDescriptionScrollLayer* layer = screen->getDescriptionLayer();
        // Goes into the failure message alone; the check compares the content with the full screen
        // height.
        const float band = layer->getScrollView()->getContentSize().height;
        const float content = layer->getActualHeight();
        EXPECT_EQ(content > kHeight, c.scrolls) << content << " band " << band;
        // The borders are fixed and must not depend on the text's length: 85 at the bottom, and at
        // the top the resource menu plus 275.
        EXPECT_FLOAT_EQ(layer->getBottomBorder(), 85);
        EXPECT_FLOAT_EQ(layer->getTopBorder(), getUIResourceMenuHeight() + 275);
        scene->closeAllianceManageProfileLayer();
        frames();
    }
}

TEST_F(AllianceProfileTest, TheJoinButtonFollowsMembershipAndApplications) {
    struct Case {
        const char* label;
        const char* member;   // the player's alliance, or null
        int open;
        bool applied;
        bool visible;
        const char* caption;
        bool bright;
    };
    // Membership outweighs the rest: a player in any alliance, this one or another, gets no
    // button. Without one, open decides between joining and applying, and an application already
    // made to this alliance dims the button under its own caption.
    const Case cases[] = {{"own alliance", "a7", 1, false, false, "", false},
                          {"another alliance's member", "a42", 1, false, false, "", false},
                          {"open", nullptr, 1, false, true, "B100061", true},
                          {"needs an application", nullptr, 0, false, true, "B100062", true},
                          {"application pending", nullptr, 0, true, true, "B100188", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from empty player data, and membership and applications are in place
        // before the record arrives and fills the panel.
        AllianceDataManager::getInstance()->resetAllData();
        if (c.member != nullptr) inAlliance(c.member);
        if (c.applied) pendingApplications(0, "a7");
        AllianceManageProfileLayer* screen = shownProfile(record("a7", c.open));
        ASSERT_NE(screen, nullptr);
        engine::Button* join = screen->getJoinButton();
        ASSERT_NE(join, nullptr);
        EXPECT_EQ(join->isVisible(), c.visible);
        // Caption and brightness are left unchecked for a hidden button; their entries in the
        // table are fillers.
        if (c.visible) {
            EXPECT_EQ(Q::titleOf(panel(), "Button_join"), text(c.caption));
            EXPECT_EQ(join->isBright(), c.bright);
        }
        // The panel is the same for the own alliance and any other.
        EXPECT_EQ(Q::textOf(panel(), "Label_17"), "(AB)North");
        scene->closeAllianceManageProfileLayer();
        frames();
    }
}

TEST_F(AllianceProfileTest, JoiningAnOpenAllianceSendsOnceAndTheJoinBringsUpTheHome) {
    AllianceManageProfileLayer* screen = shownProfile(record("a7", 1));
    ASSERT_NE(screen, nullptr);
    tap(panel(), "Button_join");
    tap(panel(), "Button_join");  // the dimmed button takes no second tap
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "ja");
    EXPECT_EQ(sent[0].second.at("alliance_id").asString(), "a7");
    // A join started from the profile rests on no invitation letter, so the id sent is 0.
    EXPECT_EQ(sent[0].second.at("from_invited_letter_id").asInt(), 0);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(screen->getJoinButton()));
    // Joined, then the message confirmed: the home comes up over the profile.
    inAlliance("a7");
    JoinAllianceHandler::getInstance()->handle({{"alliance_info", Value(record("a7", 1))}});
    frames();
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(screen->getJoinButton()));
    engine::NotificationCenter::getInstance().postNotification("ui_alliance_main_ui_reopen");
    frames();
    EXPECT_NE(screenAt(screen_tag::kNewAllianceLayer), nullptr);
    // The profile is not closed by the join; it stays on the scene beneath the home.
    EXPECT_NE(profile(), nullptr);
}

TEST_F(AllianceProfileTest, ApplyingRespectsTheLimitAndLeavesThePendingLook) {
    struct Case {
        int pending;
        bool sent;
    };
    // The two sides of the limit of 5: with 5 applications pending one more still goes out, with 6
    // the tap sends nothing and the message naming the limit appears.
    for (const Case& c : {Case{5, true}, Case{6, false}}) {
        SCOPED_TRACE(c.pending);
        AllianceDataManager::getInstance()->resetAllData();
        pendingApplications(c.pending);
        // With open at 0 the same button sends "aja", the application, instead of "ja", the join.
        AllianceManageProfileLayer* screen = shownProfile(record("a7", 0));
        ASSERT_NE(screen, nullptr);
        tap(panel(), "Button_join");
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(sceneShows(scene, game::ui::getText("W100014", std::vector<std::string>{"5"})), !c.sent);
        if (c.sent) {
            EXPECT_EQ(sent[0].first, "aja");
            EXPECT_EQ(sent[0].second.at("alliance_id").asString(), "a7");
            // The application to a7 joins the player's data before the answer is handled, since
            // the pending look depends on a7 being among his applications.
            pendingApplications(c.pending, "a7");
            ApplyJoinAllianceHandler::getInstance()->handle(applicants({{31, "a7"}}));
            frames();
            EXPECT_EQ(Q::titleOf(panel(), "Button_join"), text("B100188"));
            EXPECT_FALSE(screen->getJoinButton()->isBright());
            EXPECT_FALSE(RequestingSprite::hasRequestingSprite(screen->getJoinButton()));
        }
        scene->closeAllianceManageProfileLayer();
        frames();
    }
}

TEST_F(AllianceProfileTest, EveryWaitEndsOnARefusalOrThirtySecondsAndItsControlWorksAgain) {
    struct Case {
        const char* label;
        bool fetch;           // the record's fetch, else the join
        const char* refusal;  // null: no answer, the clock runs out
    };
    // Both waits, the fetch's and the join's, are ended once by their own refusal and once by the
    // clock.
    const Case cases[] = {{"fetch refused", true, "egai"},
                          {"fetch unanswered", true, nullptr},
                          {"join refused", false, "eja"},
                          {"join unanswered", false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AllianceManageProfileLayer* screen = c.fetch ? openProfile("a7") : shownProfile(record("a7", 1));
        ASSERT_NE(screen, nullptr);
        if (!c.fetch) tap(panel(), "Button_join");
        // For the join cases shownProfile has already taken the fetch's request, so the one
        // counted here is the join.
        ASSERT_EQ(takeSent().size(), 1u);
        // The two waits show differently: the fetch by the screen's own flag, the join by a
        // spinner on its button.
        auto waiting = [&] {
            return c.fetch ? screen->isWaiting() : RequestingSprite::hasRequestingSprite(screen->getJoinButton());
        };
        if (c.refusal != nullptr) {
            answerAs(c.refusal, {{"response_status", Value(400)}, {"errorCode", Value(7)}});
        } else {
            // The clock counts milliseconds: at 29 seconds the wait must still hold, and 2 more
            // bring it to 31, past the limit of 30. Frames must run after each step for the screen
            // to notice the time.
            engine::Clock::advance(29000);
            frames();
            EXPECT_TRUE(waiting());
            engine::Clock::advance(2000);
            frames();
        }
        EXPECT_FALSE(waiting());
        // The control works again.
        if (c.fetch) {
            // A failed fetch leaves the panel hidden, as there is no record to show; a failed join
            // keeps the filled panel and gives the button its caption and brightness back.
            EXPECT_FALSE(screen->getProfilePanel()->isVisible());
            screen->updateAllianceProfile("a7");
        } else {
            EXPECT_TRUE(screen->getJoinButton()->isBright());
            EXPECT_EQ(Q::titleOf(panel(), "Button_join"), text("B100061"));
            tap(panel(), "Button_join");
        }
        // Exactly one new request shows that the ended wait no longer blocks its control.
        EXPECT_EQ(takeSent().size(), 1u);
        scene->closeAllianceManageProfileLayer();
        frames();
    }
}

TEST_F(AllianceProfileTest, TheShortcutsOpenTheirScreensForTheAllianceShown) {
    AllianceManageProfileLayer* screen = shownProfile(record("a7", 1));
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* button;
        int tag;
    };
    for (const Case& c : {Case{"Button_25", screen_tag::kNewAllianceCommentLayer},
                          Case{"Button_26", screen_tag::kAllianceManageMemberLayer},
                          Case{"Button_27", screen_tag::kNewAllianceSummaryLayer},
                          Case{"Button_28", screen_tag::kMailWriteLayer}}) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(Q::titleOf(panel(), c.button).empty(), false);
        // The screen opened by the previous button is left open, so the profile is brought up
        // again before the next tap. The checks after the loop need those screens still in the
        // scene.
        scene->showAllianceManageProfileLayer();
        frames();
        tap(panel(), c.button);
        EXPECT_NE(screenAt(c.tag), nullptr);
    }
    // The member management list is handed the alliance shown.
    auto* members = dynamic_cast<AllianceManageMemberLayer*>(screenAt(screen_tag::kAllianceManageMemberLayer));
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->getAllianceId(), "a7");
    auto* summary = dynamic_cast<NewAllianceSummaryLayer*>(screenAt(screen_tag::kNewAllianceSummaryLayer));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->getAllianceId(), "a7");
    auto* mail = dynamic_cast<MailWriteLayer*>(screenAt(screen_tag::kMailWriteLayer));
    ASSERT_NE(mail, nullptr);
    // The letter is addressed to one receiver, the leader, given by id and by the raw nickname,
    // which must not be turned into the text of the same key.
    ASSERT_EQ(mail->getReceiveLordInfo().size(), 1u);
    EXPECT_EQ(mail->getReceiveLordInfo()[0].first, "lord-9");
    EXPECT_EQ(mail->getReceiveLordInfo()[0].second, "B100061");
}

TEST_F(AllianceProfileTest, NothingAnswersBeforeTheRecordArrives) {
    AllianceManageProfileLayer* screen = openProfile("a7");
    ASSERT_NE(screen, nullptr);
    // Clears the fetch's request, so that the check at the end sees only what the clicks might
    // send.
    takeSent();
    stagefixture::Touches touches(kHeight);
    for (const char* name : {"Button_25", "Button_26", "Button_27", "Button_28", "Button_join"}) {
        // The panel is still hidden, so the clicks are handed straight to the handler; false means
        // the click was not taken.
        EXPECT_FALSE(screen->onClick(touches.on(screen->getProfilePanel(), name))) << name;
    }
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(AllianceProfileTest, OpenedFromTheJoinWindowItsGoingBringsTheWindowBack) {
    int shown = 0;
    // The counter is raised through this pointer each time the notification is posted, so it is
    // set back to 0 at the start of each round.
    count("ui_join_alliance_window_show", &shown);
    for (bool fromJoin : {false, true}) {
        SCOPED_TRACE(fromJoin);
        shown = 0;
        AllianceManageProfileLayer* screen = scene->getAllianceManageProfileLayer();
        ASSERT_NE(screen, nullptr);
        screen->updateAllianceProfile("a7");
        // Set before the screen is shown. Opening must not post the notification yet; closing
        // posts it once with the flag and not at all without it.
        screen->setFromJoinAlliance(fromJoin);
        scene->showAllianceManageProfileLayer();
        frames();
        EXPECT_EQ(shown, 0);
        // No record was delivered in this test, so the screen is closed while its fetch is still
        // waiting.
        scene->closeAllianceManageProfileLayer();
        frames();
        EXPECT_EQ(profile(), nullptr);
        EXPECT_EQ(shown, fromJoin ? 1 : 0);
    }
}

TEST_F(AllianceProfileTest, AWritersFlagOnTheCommentBoardOpensTheWritersAlliance) {
    auto comment = std::make_shared<AllianceComment>();
    comment->setId(5);
    comment->setUserId("u9");
    comment->setMessage("hello");
    comment->setMessageSize(engine::Size(100, 24));
    // The writer's alliance, a9, differs from the "board" id given to the row below, so opening
    // the wrong one of the two would be noticed.
    comment->setAllianceId("a9");
    comment->setAllianceName("Wolves");
    NewAllianceCommentWidget* row = NewAllianceCommentWidget::create();
    ASSERT_NE(row, nullptr);
    scene->addChild(row, 5000);
    row->updateAllianceComment("board", comment);
    // Discards whatever building the row may have sent; the single request counted at the end is
    // then the profile's fetch.
    takeSent();
    stagefixture::Touches touches(kHeight);
    EXPECT_TRUE(row->onClick(touches.on(row->getRowLayout(), NewAllianceCommentWidget::Names::kFlag)));
    frames();
    ASSERT_NE(profile(), nullptr);
    EXPECT_EQ(profile()->getProfileAllianceId(), "a9");
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "gai");
    EXPECT_EQ(sent[0].second.at("alliance_id").asString(), "a9");
}

}  // namespace
