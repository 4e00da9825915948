// The bottom bar's chat preview: the reload from the server a second after
// the bar is built, the last two messages of each channel, the waits that end
// on the answer, an error or the time-out, the channel sign and the taps.

#include "MenuBottomStage.h"
#include "Plugin/ExtensionHandler.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Constants/ui/text.h"
#include "Constants/ResponseConstants.h"
#include "View/Chat/ChatLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/PageView.h"

namespace bottom_test {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Builds one chat entry as the server sends it. The uid is "u" plus the id, so message "52" comes
// from sender "u52"; the blacklist and own-message tests rely on that match. The timestamp is the
// same everywhere, so the expected order of the lines rests on the order in the list.
ValueMap message(const std::string& id, const std::string& nickname, const std::string& text,
                 const std::string& shortName = "") {
    return {{"id", Value(id)},           {"uid", Value("u" + id)},          {"nickname", Value(nickname)},
            {"message", Value(text)},    {"a_shortname", Value(shortName)}, {"timestamp", Value("100")}};
}

// Wraps messages as the params of an "egcml" answer. An empty vector gives an empty list, which
// still counts as an answer to the request.
ValueMap chatList(int channel, const std::vector<ValueMap>& messages) {
    ValueVector list;
    for (const ValueMap& m : messages) list.emplace_back(m);
    return {{"chat_channel", Value(channel)}, {"chat_list", Value(list)}};
}

// Reads the preview through the bar's own lines. Channel 0 is the world and 1 the alliance; index
// 0 is the first line of a page and 1 the second.
class MenuBottomChatTest : public BottomStage {
protected:
    engine::Text* line(int channel, int index) { return bar()->getLine(channel, index); }
    // What the line shows, or "<hidden>".
    std::string shown(int channel, int index) {
        // A line that does not exist must not pass for a hidden one, so it gets its own word.
        engine::Text* text = line(channel, index);
        if (text == nullptr) return "<none>";
        return text->isVisible() ? text->getString() : "<hidden>";
    }
    // The spinner on the chat panel stands for a running reload; the tests use it to tell waiting
    // from finished.
    bool spinning() { return RequestingSprite::hasRequestingSprite(bar()->getChatPanel()); }
    // The one-second timer of the bar's set-up.
    void waitForFirstRequest() {
        // Three steps of half a second make 1.5 seconds, enough to pass the one-second timer. The
        // request is then out and unanswered, so each test that calls this starts inside a wait.
        step(0.5f, 3);
        ASSERT_TRUE(spinning());
    }
    // Each sign is a pair of images. These two helpers look at their own pair alone, so a test
    // that needs the other sign gone has to check that as well.
    bool signOnAlliance() { return child("Image_6")->isVisible() && child("Image_5")->isVisible(); }
    bool signOnWorld() { return child("Image_4")->isVisible() && child("Image_7")->isVisible(); }
};

TEST_F(MenuBottomChatTest, ASecondAfterSetUpTheWorldIsAskedForAndTheAnswerShowsItsLastTwoMessages) {
    EXPECT_TRUE(chatRequests().empty());
    waitForFirstRequest();
    // The player has no alliance here, so channel 1 is not asked for.
    EXPECT_EQ(chatRequests(), std::vector<int>{0});
    EXPECT_EQ(shown(0, 0), "<hidden>");
    // Three messages for two lines: "11" drops out, and "12" stands above "13", older before
    // newer.
    deliver("egcml", chatList(0, {message("11", "Ann", "one"), message("12", "Bob", "two"),
                                  message("13", "Cid", "three", "ABC")}));
    EXPECT_FALSE(spinning());
    EXPECT_EQ(shown(0, 0), "Bob: two");
    EXPECT_EQ(shown(0, 1), "(ABC)Cid: three");
    // Without an alliance the alliance page invites the player to join one.
    EXPECT_EQ(shown(1, 0), game::ui::getText("202204"));
    EXPECT_EQ(shown(1, 1), "<hidden>");
    EXPECT_EQ(bar()->getCurrentChannel(), 0);
    EXPECT_TRUE(signOnWorld());
}

TEST_F(MenuBottomChatTest, OneMessageTakesTheFirstLineAndTheSecondStaysHidden) {
    waitForFirstRequest();
    // The spaces around the text are trimmed before it is joined to the name.
    deliver("egcml", chatList(0, {message("21", "Ann", "  hi  ")}));
    EXPECT_EQ(shown(0, 0), "Ann: hi");
    EXPECT_EQ(shown(0, 1), "<hidden>");
}

TEST_F(MenuBottomChatTest, InAnAllianceEachLoginAsksForBothChannelsAndTheAlliancePageComesFirst) {
    waitForFirstRequest();
    deliver("egcml", chatList(0, {message("30", "Old", "gone")}));
    // The id is set before the login notice, because the notice decides by it whether the alliance
    // channel is asked for too.
    AllianceDataManager::getInstance()->setAllianceId("a1");
    engine::NotificationCenter::getInstance().postNotification("loading_user_login_ok");
    ASSERT_TRUE(spinning());
    // The first 0 is the set-up's request; the login adds 0 and then 1.
    EXPECT_EQ(chatRequests(), (std::vector<int>{0, 0, 1}));
    // A second login while the wait runs asks nothing more.
    engine::NotificationCenter::getInstance().postNotification("loading_user_login_ok");
    EXPECT_EQ(chatRequests(), (std::vector<int>{0, 0, 1}));
    // The two alliance messages differ in a_id. The player is in "a1", so the one from "a2" must
    // be left out although it arrived in the alliance channel.
    ValueMap ours = message("31", "Dan", "rally");
    ours["a_id"] = Value("a1");
    ValueMap theirs = message("32", "Eve", "spy");
    theirs["a_id"] = Value("a2");
    // Each channel gets its own answer, the alliance's first, so the result does not hang on the
    // order of the requests.
    deliver("egcml", chatList(1, {ours, theirs}));
    deliver("egcml", chatList(0, {message("33", "Fay", "hello")}));
    EXPECT_EQ(shown(1, 0), "Dan: rally");
    EXPECT_EQ(shown(1, 1), "<hidden>");
    // Both channels were emptied before the requests.
    EXPECT_EQ(shown(0, 0), "Fay: hello");
    // "Old: gone" from the first answer would stand beside Fay's line if the world channel had
    // kept its messages.
    EXPECT_EQ(shown(0, 1), "<hidden>");
    EXPECT_EQ(bar()->getCurrentChannel(), 1);
    EXPECT_EQ(bar()->getChatPageView()->getCurrentPageIndex(), 1);
    EXPECT_TRUE(signOnAlliance());
}

// Both cases run on the same bar one after the other, so the second also shows that a wait that
// ended badly leaves the bar able to start a new one.
TEST_F(MenuBottomChatTest, AReloadEndsOnTheAnswerAnErrorOrTheTimeOutAndTheLinesComeBack) {
    waitForFirstRequest();
    deliver("egcml", chatList(0, {message("41", "Ann", "kept")}));
    ASSERT_EQ(shown(0, 0), "Ann: kept");
    AllianceDataManager::getInstance()->setAllianceId("a1");
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // The error carries the chat request's own code. The time-out case sends no answer and lets 31
    // seconds pass in steps of one.
    const Case cases[] = {
        {"error", [] { deliver("egcml", {{"response_status", Value(500)}}); }},
        {"time-out", [] { step(1.0f, 31); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::NotificationCenter::getInstance().postNotification("ui_join_alliance_ok");
        ASSERT_TRUE(spinning());
        // All lines hide during a wait, even those of a channel that is not being reloaded.
        EXPECT_EQ(shown(0, 0), "<hidden>");
        c.end();
        EXPECT_FALSE(spinning());
        // The world channel was not reloaded: it shows again.
        EXPECT_EQ(shown(0, 0), "Ann: kept");
        // The alliance channel has received no message, and a member gets no invitation to join,
        // so its first line stays empty even though its page is the current one.
        EXPECT_EQ(shown(1, 0), "<hidden>");
        EXPECT_EQ(bar()->getCurrentChannel(), 1);
    }
    // Joining asks for the alliance channel alone: 0 from the set-up, then one 1 for each case.
    EXPECT_EQ(chatRequests(), (std::vector<int>{0, 1, 1}));
}

TEST_F(MenuBottomChatTest, TheErrorOfAnotherRequestLeavesTheReloadSpinning) {
    waitForFirstRequest();
    deliver("egcml", chatList(0, {message("41", "Ann", "kept")}));
    AllianceDataManager::getInstance()->setAllianceId("a1");
    engine::NotificationCenter::getInstance().postNotification("ui_join_alliance_ok");
    ASSERT_TRUE(spinning());
    // These codes fail with the same status 500 as the real error below, so it is the code of the
    // answer that decides whether the wait ends.
    for (const char* other : {"ebu", "ecah", "esd"}) {
        deliver(other, {{"response_status", Value(500)}});
        EXPECT_TRUE(spinning()) << other;
    }
    deliver("egcml", {{"response_status", Value(500)}});
    EXPECT_FALSE(spinning());
    EXPECT_EQ(shown(0, 0), "Ann: kept");
}

// The set-up's request is left unanswered on purpose: the join notice then arrives during its
// wait, and the list of requests must stay at the single 0.
TEST_F(MenuBottomChatTest, JoiningWhileAReloadRunsAsksNothingMore) {
    waitForFirstRequest();
    AllianceDataManager::getInstance()->setAllianceId("a1");
    engine::NotificationCenter::getInstance().postNotification("ui_join_alliance_ok");
    EXPECT_EQ(chatRequests(), std::vector<int>{0});
}

TEST_F(MenuBottomChatTest, OnlyAGrantedLeaveReloadsTheWorldChannel) {
    // The "eqa" answers below need the alliance handlers, which have to be registered before the
    // first of them is delivered.
    registerAllianceResponses(*ExtensionHandler::getInstance());
    waitForFirstRequest();
    deliver("egcml", chatList(0, {message("51", "Ann", "kept")}));
    AllianceDataManager::getInstance()->setAllianceId("a1");
    // A refused leave must change nothing: no wait, no request, the same line and the same
    // membership.
    deliver("eqa", {{"flag", Value(false)}});
    EXPECT_FALSE(spinning());
    EXPECT_EQ(chatRequests(), std::vector<int>{0});
    EXPECT_EQ(shown(0, 0), "Ann: kept");
    EXPECT_TRUE(AllianceDataManager::getInstance()->hasAlliance());

    deliver("eqa", {{"flag", Value(true)}});
    EXPECT_TRUE(spinning());
    // After a granted leave the player has no alliance, so the second request is for channel 0 and
    // not for 1.
    EXPECT_EQ(chatRequests(), (std::vector<int>{0, 0}));
    EXPECT_FALSE(AllianceDataManager::getInstance()->hasAlliance());
}

TEST_F(MenuBottomChatTest, BlockedSendersAndAllianceCardsStayOutAndEscapedApostrophesArePlain) {
    // "u52" is the uid that message("52", ...) carries. The list is filled before the answer
    // arrives.
    GameUser::getInstance()->updateBlacklistDatas(
        {{"blacklist", ValueVector{Value(ValueMap{{"id", Value(1)}, {"black_uid", Value("u52")}})}}});
    waitForFirstRequest();
    ValueMap card = message("53", "Gus", "card");
    // Type 2 marks the alliance card, here and in the preview line test below.
    card["type"] = Value(2);
    // The C++ literal holds one real backslash before the apostrophe, and the preview drops it. Of
    // the three messages one is left, so the second line has nothing to show.
    deliver("egcml", chatList(0, {message("51", "Hal", "it\\'s me"), message("52", "Ivy", "blocked"), card}));
    EXPECT_EQ(shown(0, 0), "Hal: it's me");
    EXPECT_EQ(shown(0, 1), "<hidden>");
}

TEST_F(MenuBottomChatTest, ALongLineIsCutToOneLineWithAnEllipsis) {
    waitForFirstRequest();
    deliver("egcml", chatList(0, {message("61", "Jo", std::string(200, 'x'))}));
    const std::string text = shown(0, 0);
    // This must stop the test on a short text: size() is unsigned, so size() - 3 would wrap round
    // for fewer than three characters.
    ASSERT_GT(text.size(), 3u);
    EXPECT_EQ(text.substr(text.size() - 3), "...");
    // The uncut line would have 204 characters, "Jo: " and 200 letters. The bound shows that the
    // text was really shortened and not just given dots at its end.
    EXPECT_LT(text.size(), 100u);
}

TEST_F(MenuBottomChatTest, TheDefaultChannelNoticeAndASwipeTurnThePageAndTheSign) {
    waitForFirstRequest();
    // An empty answer ends the wait and leaves both lines without messages, so the page turns
    // below start from a bar at rest.
    deliver("egcml", chatList(0, {}));
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    ValueMap alliance{{"channel", Value(1)}};
    centre.postNotification("ui_default_chat_channel_changed", &alliance);
    EXPECT_EQ(bar()->getCurrentChannel(), 1);
    EXPECT_EQ(bar()->getChatPageView()->getCurrentPageIndex(), 1);
    EXPECT_TRUE(signOnAlliance());
    EXPECT_FALSE(child("Image_4")->isVisible());
    // Without the key nothing changes.
    ValueMap none;
    centre.postNotification("ui_default_chat_channel_changed", &none);
    EXPECT_EQ(bar()->getCurrentChannel(), 1);
    // A channel that is neither 0 nor 1 falls back to the world, which also turns the page back
    // before the swipe.
    ValueMap other{{"channel", Value(7)}};
    centre.postNotification("ui_default_chat_channel_changed", &other);
    EXPECT_EQ(bar()->getCurrentChannel(), 0);
    EXPECT_TRUE(signOnWorld());
    EXPECT_FALSE(child("Image_6")->isVisible());
    // A swipe to the left ends on the alliance page.
    view->drag(engine::ViewPoint{500, kViewHeight - 145}, engine::ViewPoint{100, kViewHeight - 145}, 8, 0.02f);
    // Ten steps of a tenth of a second let the page finish its move after the finger lifts; the
    // channel and the sign are read after that.
    step(0.1f, 10);
    EXPECT_EQ(bar()->getChatPageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(bar()->getCurrentChannel(), 1);
    EXPECT_TRUE(signOnAlliance());
}

TEST_F(MenuBottomChatTest, ATapOnThePagesOpensTheChatOnItsChannelButWithoutAllianceNotTheAlliancePage) {
    stagefixture::Touches touches(kViewHeight);
    engine::PageView* pages = bar()->getChatPageView();
    // The open chat screen's channel, or -1.
    auto openChannel = [this] {
        // A chat screen that was opened before may still exist while hidden, so being found by its
        // tag is not enough.
        auto* chat = dynamic_cast<ChatLayer*>(scene->getChildByTag(screen_tag::kChatLayer));
        return chat != nullptr && chat->isVisible() ? chat->getChannel() : -1;
    };
    struct Case {
        const char* name;
        long page;
        bool inAlliance;
        int channel;
    };
    const Case cases[] = {
        {"world", 0, false, 0},
        {"alliance page in an alliance", 1, true, 1},
        {"alliance page without alliance", 1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceDataManager::getInstance()->setAllianceId(c.inAlliance ? "a1" : "");
        pages->setCurrentPageIndex(c.page);
        // The tap counts as taken in all three cases, also when no chat opens.
        EXPECT_TRUE(layer()->onClick(touches.at(engine::Vec2(320, 145))));
        step(1.0f / 60, 2);
        EXPECT_EQ(openChannel(), c.channel);
        // The screen of one case has to be closed before the next, or its channel would be read
        // again there.
        scene->closeUILayers();
        step();
    }
    // Without an alliance the join-alliance benefit window opened instead.
    EXPECT_TRUE(scene->isChildWindowShowing());
}

// Sends the tap through the view instead of calling onClick, so the way from the touch to the
// layer is covered too.
TEST_F(MenuBottomChatTest, AFingerOnTheWorldPageOpensTheChat) {
    waitForFirstRequest();
    deliver("egcml", chatList(0, {message("81", "Kim", "tap me")}));
    tapAt(320, 145);
    step(1.0f / 60, 2);
    auto* chat = dynamic_cast<ChatLayer*>(scene->getChildByTag(screen_tag::kChatLayer));
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(chat->getChannel(), 0);
}

TEST_F(MenuBottomChatTest, ThePreviewLineJoinsSenderAndTrimmedTextAndFallsBackToTheTextAlone) {
    struct Case {
        const char* name;
        ValueMap item;
        bool self;
        std::string line;
    };
    // Message "71" is used twice: with the player's id set to "u71" it is their own and keeps its
    // original text, otherwise the translation replaces it.
    ValueMap translated = message("71", "Tom", "bonjour", "ABC");
    translated["translated_message"] = Value("hello");
    ValueMap card = message("72", "Tom", "card");
    card["type"] = Value(2);
    // A card shows a fixed text in place of its message. The byte 0xff never occurs in valid
    // UTF-8, so that name cannot be joined and the text stands alone.
    const Case cases[] = {
        {"alliance tag", message("73", "Tom", " hi ", "ABC"), false, "(ABC)Tom: hi"},
        {"no tag", message("74", "Tom", " hi "), false, "Tom: hi"},
        {"translation", translated, false, "(ABC)Tom: hello"},
        {"own message", translated, true, "(ABC)Tom: bonjour"},
        {"alliance card", card, false, "Tom: " + game::ui::getText("202207")},
        {"not text", message("75", "T\xff", "hi"), false, "hi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageData data;
        // The player's id is set before the message is read, so that it is in place however early
        // the sender is compared with it.
        GameUser::getInstance()->setId(c.self ? "u71" : "");
        data.fromValueMap(c.item);
        EXPECT_EQ(MenuBottomWidget::previewLine(&data), c.line);
    }
    // No message gives an empty line rather than a crash.
    EXPECT_EQ(MenuBottomWidget::previewLine(nullptr), "");
}

}  // namespace
}  // namespace bottom_test
