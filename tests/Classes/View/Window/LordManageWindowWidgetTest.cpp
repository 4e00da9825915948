// The lord manage window shown through the popup host and answered by taps
// through the scene's touch chain: block with its confirmation, unblock, the
// full blacklist, a missing profile, and the request spinner's end.
#include "View/Window/LordManageWindowWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "Config/ConfigController.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "HostedWindowStage.h"
#include "LogCapture.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "View/Chat/ChatCommandWidget.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "core/Touch.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using N = LordManageWindowWidget::Names;

// Plays the block and unblock flow from the player's tap to the server's answer. A test fills the
// profile cache and the blacklist, opens the window with open() or askToBlock(), taps, and reads
// the requests that the recording transport kept; answer() then feeds a server message back in and
// runs the frame that handles it. Profiles, blacklist and configuration live in singletons, so
// they are set before the window is opened, and the blacklist is emptied again in TearDown. What
// comes out is seen in the window stack, in posted and in spinning().
class LordManageWindowWidgetTest : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        // Replaces the paths the base class has just set. They are tried in order, so a file in
        // winmore wins over one of the same name in the alert or general fixtures.
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(KC_TEST_FIXTURES) + "/winmore", alertFixtures(), fixtures()});
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/winmore/texts.properties");
        transport.connected = true;
        transport.user = true;
        // From here on requests land in the recorder, where sent() shows them.
        transportStandIn_.put(&transport);
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_NE(UserManager::getInstance(), nullptr);
        // Observed through the constant but compared with the literal "ui_chat_blacklist_updated"
        // below, so changing the constant's value fails a test.
        observe(chat_command::kBlacklistUpdated);
        // The spinner's picture.
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
            "33567.png");
    }
    void TearDown() override {
        transportStandIn_.end();
        // GameUser outlives the test. An entry for "u9" left behind would make the next test's
        // window offer "Unblock" instead of "Block". The cached profiles are not cleared here, so
        // a test that needs a player without one must use another id.
        GameUser::getInstance()->updateBlacklistDatas({{"blacklist", ValueVector{}}});
        HostedWindowStage::TearDown();
    }

    // The profile of the player "u9" in the cache.
    static void profile(const std::string& shortName, const std::string& nickname) {
        // Adding "u9" again replaces the names held for it, which the test with several names
        // relies on.
        GameUser::getInstance()->addLordInfo(
            {{"target_id", "u9"}, {"nickname", nickname}, {"alliance_shortname", shortName}});
    }
    static void blacklist(std::initializer_list<std::pair<int, const char*>> entries) {
        ValueVector list;
        // The two numbers of an entry have different uses: black_uid is the player who is looked
        // up, id is the entry's own number, which an unblock request sends. {41, "u9"} is found by
        // "u9" and removed by 41.
        for (const auto& e : entries) list.emplace_back(ValueMap{{"id", e.first}, {"black_uid", e.second}});
        GameUser::getInstance()->updateBlacklistDatas({{"blacklist", list}});
    }
    // The limit is the table's value 1 (column k2) of "max_num_1".
    static void blacklistLimit(int limit) {
        TableDatabaseFile file;
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><database><table name=\"data_config\">"
                               "<row id=\"max_num_1\" k1=\"0\" k2=\"" +
                               std::to_string(limit) + "\"/></table></database>"));
        // The configuration is read again while the file object is still in scope.
        ConfigController::getInstance()->loadConfig();
    }

    LordManageWindowWidget* open(const std::string& target = "u9") {
        LordManageWindowWidget* window = LordManageWindowWidget::create(target);
        WindowController::getInstance()->showWindow(window);
        // One frame for the host before anything is tapped.
        step();
        return window;
    }
    // The window opened on "u9" and its block button tapped: the confirmation
    // on top, or null.
    CommonConfirmWindowWidget* askToBlock() {
        LordManageWindowWidget* window = open();
        if (window == nullptr) return nullptr;
        tapOn(child(window, N::kBlockButton));
        // Null also when something other than a confirmation came up, such as the alert for a
        // missing profile.
        return top<CommonConfirmWindowWidget>();
    }
    engine::Widget* child(LordManageWindowWidget* window, const char* name) {
        return ui_get_child_widget(window->getLayout(), name);
    }
    static std::string title(engine::Widget* button) {
        auto* b = dynamic_cast<engine::Button*>(button);
        return b == nullptr ? "<none>" : b->getTitleText();
    }
    template <typename W>
    W* top() {
        // back() on an empty vector is undefined, hence the check; the cast gives null for a
        // window of another type.
        return stack().empty() ? nullptr : dynamic_cast<W*>(stack().back());
    }
    bool spinning() const { return RequestingSprite::hasRequestingSprite(popup); }
    // One server message through the registry, then the frame that runs it.
    void answer(const std::string& code, const ValueMap& params) {
        // An answer's code is the request's with an "e" in front: "ab" is answered by "eab" and
        // "db" by "edb".
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        step();
    }
    std::vector<std::string> sentCodes() const {
        std::vector<std::string> codes;
        for (const auto& request : transport.sent()) codes.push_back(request.getCommand());
        return codes;
    }

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
};

TEST_F(LordManageWindowWidgetTest, TheWindowOffersToBlockAPlayerNotOnTheBlacklist) {
    profile("TAG", "Bob");
    LordManageWindowWidget* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(top<LordManageWindowWidget>(), window);
    EXPECT_FLOAT_EQ(window->getMaskOpacity(), 127.5f);
    EXPECT_EQ(window->getContentSize(), engine::Size(520, 320));
    EXPECT_TRUE(child(window, N::kActions)->isVisible());
    EXPECT_FALSE(child(window, N::kSecondPanel)->isVisible());
    EXPECT_FALSE(child(window, N::kThirdPanel)->isVisible());
    EXPECT_EQ(ui_get_child_text(window->getLayout(), N::kLabel)->getString(), "Manage player");
    EXPECT_EQ(title(child(window, N::kBlockButton)), "Block");
    EXPECT_EQ(title(child(window, N::kSpareButton)), "Report");
    // The second button is shown but greyed; a later test taps it and nothing happens.
    EXPECT_FALSE(child(window, N::kSpareButton)->isBright());
}

TEST_F(LordManageWindowWidgetTest, BlockingAsksFirstNamingThePlayerAsTheirOwnText) {
    // The short name is put in brackets before the nickname and left out, brackets included, when
    // there is none: "TAG" and "Bob" give "(TAG)Bob".
    const struct {
        const char* shortName;
        const char* nickname;
        const char* content;
    } cases[] = {
        {"TAG", "Bob", "Block (TAG)Bob?"},
        {"", "Bob", "Block Bob?"},
        // A name that makes the message a text key (of a text that would
        // grow the window), or holds a "|", is shown as it is.
        {"", "Tricky", "Block Tricky?"},
        {"a|b", "x|y", "Block (a|b)x|y?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        profile(c.shortName, c.nickname);
        LordManageWindowWidget* window = open();
        ASSERT_NE(window, nullptr);
        tapOn(child(window, N::kBlockButton));
        auto* confirmation = top<CommonConfirmWindowWidget>();
        ASSERT_NE(confirmation, nullptr);
        EXPECT_EQ(stack().size(), 1u);  // the lord window is gone
        EXPECT_EQ(ui_get_child_text(confirmation->getRootWidget(), "Label_Title")->getString(), "Block player");
        EXPECT_EQ(ui_get_child_text(confirmation->getRootWidget(), "Label_text")->getString(), c.content);
        // Each message fits the layout's text: the window keeps its layout height.
        EXPECT_EQ(confirmation->getRootWidget()->getContentSize().height, 340);
        // The tap on the block button only asks; nothing may go out before the player agrees.
        EXPECT_TRUE(transport.sent().empty());
        // The left answer is cancel. It also empties the stack, so the next case starts from a
        // fresh window.
        tapOn(confirmation->getLeftButton());
        EXPECT_TRUE(stack().empty());
        EXPECT_TRUE(transport.sent().empty());
        EXPECT_FALSE(spinning());
    }
}

TEST_F(LordManageWindowWidgetTest, AConfirmedBlockSendsTheAddAndTheSpinnerEndsOnTheAnswer) {
    profile("TAG", "Bob");
    CommonConfirmWindowWidget* confirmation = askToBlock();
    ASSERT_NE(confirmation, nullptr);
    tapOn(confirmation->getRightButton());
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].getCommand(), "ab");
    // Blocking names the player by id, as there is no blacklist entry yet whose number could be
    // sent.
    EXPECT_EQ(transport.sent()[0].getParams(), (ValueMap{{"black_uid", "u9"}}));
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(spinning());

    // Two seconds of waiting, well inside the spinner's thirty, so it is the answer that ends it
    // and not the time limit.
    step(1.0f, 2);
    // The answer carries the new blacklist, from which GameUser learns about "u9"; the chat
    // refresh is posted as well.
    answer("eab", {{"blacklist", ValueVector{Value(ValueMap{{"id", 41}, {"black_uid", "u9"}})}}});
    EXPECT_FALSE(spinning());
    EXPECT_EQ(posted, std::vector<std::string>{"ui_chat_blacklist_updated"});
    EXPECT_TRUE(GameUser::getInstance()->isInBlacklist("u9"));

    // Opened again, the window offers to unblock.
    LordManageWindowWidget* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(title(child(window, N::kBlockButton)), "Unblock");
}

TEST_F(LordManageWindowWidgetTest, UnblockingRemovesTheOneEntryAtOnceAndARefusalEndsTheSpinner) {
    profile("TAG", "Bob");
    blacklist({{40, "u1"}, {41, "u9"}});
    LordManageWindowWidget* window = open();
    ASSERT_NE(window, nullptr);
    tapOn(child(window, N::kBlockButton));
    EXPECT_TRUE(stack().empty());  // no confirmation
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].getCommand(), "db");
    // Only the number of the entry for "u9" is sent, as a list of one; entry 40 belongs to "u1"
    // and stays out.
    EXPECT_EQ(transport.sent()[0].getParams(), (ValueMap{{"ids", ValueVector{Value(41)}}}));
    EXPECT_TRUE(spinning());

    // The refusal of another request leaves the spinner; its own ends it.
    answer("eab", {{"response_status", 500}});
    EXPECT_TRUE(spinning());
    answer("edb", {{"response_status", 500}});
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(posted.empty());
    // A refusal brings no new list, so the player stays blocked and no chat refresh is posted.
    EXPECT_TRUE(GameUser::getInstance()->isInBlacklist("u9"));
}

TEST_F(LordManageWindowWidgetTest, TheSpinnerGivesUpAfterThirtySecondsWithoutAnAnswer) {
    profile("", "Bob");
    blacklist({{41, "u9"}});
    LordManageWindowWidget* window = open();
    ASSERT_NE(window, nullptr);
    tapOn(child(window, N::kBlockButton));
    ASSERT_TRUE(spinning());
    // After 29 seconds the spinner is still there; the two further steps take it to 31, past the
    // limit of 30.
    step(1.0f, 29);
    EXPECT_TRUE(spinning());
    step(1.0f, 2);
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(posted.empty());
    // A late answer finds no spinner and posts no chat refresh.
    answer("edb", {{"blacklist", ValueVector{}}});
    EXPECT_TRUE(posted.empty());
}

TEST_F(LordManageWindowWidgetTest, AFullBlacklistIsExplainedAndNothingIsSent) {
    // The limit is 2 and the list below holds two entries, so it counts as full as soon as the
    // limit is reached, not only when it is passed.
    blacklistLimit(2);
    profile("", "Bob");
    blacklist({{1, "a"}, {2, "b"}});
    CommonConfirmWindowWidget* confirmation = askToBlock();
    ASSERT_NE(confirmation, nullptr);
    // The limit is checked when the player agrees, not when the block button is tapped, so the
    // confirmation still comes up with a full list and the alert follows it.
    tapOn(confirmation->getRightButton());
    auto* alert = top<CommonAlertWindowWidget>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(ui_get_child_text(alert->getRootWidget(), "Label_Title")->getString(), "Blacklist full");
    EXPECT_EQ(ui_get_child_text(alert->getRootWidget(), "Label_text")->getString(), "Unblock someone first.");
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_FALSE(spinning());

    // One entry below the limit the add goes out.
    tapOn(alert->getOkButton());
    blacklist({{1, "a"}});
    confirmation = askToBlock();
    ASSERT_NE(confirmation, nullptr);
    tapOn(confirmation->getRightButton());
    // One code in the whole record also shows that the first attempt sent nothing.
    EXPECT_EQ(sentCodes(), std::vector<std::string>{"ab"});
}

TEST_F(LordManageWindowWidgetTest, WithoutACachedProfileAnAlertSaysSoAndNothingIsSent) {
    // The unblocked round has to come first, because the entry added for the second one stays in
    // the list. The second round shows that unblocking needs the cached profile too, although the
    // entry's number is known.
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        if (blocked) blacklist({{41, "u8"}});
        LordManageWindowWidget* window = open("u8");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(title(child(window, N::kBlockButton)), blocked ? "Unblock" : "Block");
        tapOn(child(window, N::kBlockButton));
        auto* alert = top<CommonAlertWindowWidget>();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(ui_get_child_text(alert->getRootWidget(), "Label_text")->getString(),
                  "This player's profile is not loaded yet.");
        // The alert has taken the lord window's place and is not stacked on top of it.
        EXPECT_EQ(stack().size(), 1u);
        EXPECT_TRUE(transport.sent().empty());
        EXPECT_FALSE(spinning());
        tapOn(alert->getOkButton());
        EXPECT_TRUE(stack().empty());
    }
}

TEST_F(LordManageWindowWidgetTest, OtherTapsOnTheWindowAreSwallowedAndTheCloseImageCloses) {
    profile("", "Bob");
    LordManageWindowWidget* window = open();
    ASSERT_NE(window, nullptr);
    tapOn(child(window, N::kSpareButton));
    tapOn(ui_get_child_widget(window->getLayout(), N::kLabel));
    // Neither the greyed button nor the label closes the window or sends anything.
    EXPECT_EQ(top<LordManageWindowWidget>(), window);
    EXPECT_TRUE(transport.sent().empty());
    tapOn(child(window, N::kClose));
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(transport.sent().empty());
}

TEST_F(LordManageWindowWidgetTest, WithoutThePopupLayerTheRequestStillGoesOut) {
    profile("", "Bob");
    // An entry for some other player must not turn the button into "Unblock": the window looks for
    // its own target, so askToBlock() still gets a confirmation.
    blacklist({{41, "u7"}});
    CommonConfirmWindowWidget* confirmation = askToBlock();
    ASSERT_NE(confirmation, nullptr);
    // The window host is gone from the scene by the time the player agrees.
    scene->setPopupLayer(nullptr);
    tapOn(confirmation->getRightButton());
    EXPECT_EQ(sentCodes(), std::vector<std::string>{"ab"});
    // The spinner needs the popup layer to sit in, the request does not: without the layer it is
    // sent and no spinner appears.
    EXPECT_FALSE(spinning());
}

TEST_F(LordManageWindowWidgetTest, WithoutItsLayoutNoWindowIsMade) {
    // Leaves out the winmore and alert folders, so the layout is not found and create returns null
    // after logging from its own source file.
    engine::FileUtils::getInstance().setSearchPaths({fixtures()});
    LogCapture log;
    EXPECT_EQ(LordManageWindowWidget::create("u9"), nullptr);
    EXPECT_TRUE(log.contains("LordManageWindowWidget.cpp"));
}

}  // namespace
