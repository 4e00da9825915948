// The chat screen on the whole road: opened from the HUD's world preview over
// the scripted game server and the Java host, it lists the channel's own,
// other, system and card messages; a text typed on the host's edit box is
// checked, sent as "scm" and ends its wait on the echo, the refusal or the
// time-out, a failed text going back into the host's box; and a tapped
// message's menu copies to the host's clipboard and opens the sender's
// profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Data/Chat/ChatDataManager.h"
#include "DeviceControl.h"
#include "HostControl.h"
#include "RoadStage.h"
#include "View/Chat/ChatCommandWidget.h"
#include "Plugin/InputHelper.h"
#include "View/Chat/ChatLayer.h"
#include "View/Chat/ChatTableViewLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/MenuBottomWidget.h"
#include "core/Touch.h"
#include "ui/Button.h"
#include "ui/PageView.h"
#include "ui/Text.h"

namespace {

// Answer to a sent text, as a scenario entry: the "${param...}" marks stand for values of the
// request itself, so the echoed row carries whatever channel and text the test sent.
const char* const kEcho =
    R"({"reply": [{"cmd": "escm", "params": {"chat_channel": "${param.chat_channel}", "chat_list": [)"
    R"({"id": "601", "uid": "lord-7", "nickname": "Me", "message": "${param.chat_message}", "timestamp": "1700000010"}]}}]})";
const char* const kRefused = R"({"reply": [{"cmd": "escm", "params": {"response_status": 400, "response_c": 7}}]})";
// An entry without a "reply" leaves the request without an answer, so only the time-out can end
// the screen's wait.
const char* const kUnanswered = "{}";

// The mark is replaced together with its quotes: the fixture stays valid JSON with a plain string
// there, and the result holds an object. So `scm` must be the text of a whole JSON object.
std::string sessionWith(const std::string& scm) {
    return road::withJoinZoneAnswer(road::replaced(road::fixture("chat_screen/session.json"), "\"@SCM@\"", scm));
}

class ChatScreenRoadTest : public road::RoadStage {
protected:
    // The order matters: the chat store is emptied before the login can bring messages in, and the
    // main scene comes last, over a logged-in session. Each helper asserts inside itself, which
    // would end only the helper, hence the wrapping that ends the set-up too.
    void SetUp() override {
        startAccount("road-chat-screen-1");
        openView("chat-screen-road");
        useShippedLayouts();
        LanguageConfig::getInstance()->clearStringMap();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../../assets/language/en.properties");
        ChatDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(sessionWith(kEcho)));
        // The difference added to the device's time gives kServerNow, so the game's clock does not
        // depend on the day the test runs.
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        // The string is static: a text kept by a refused or unanswered send would otherwise still
        // be there in the next test.
        ChatLayer::userInputString.clear();
        ChatDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    // Replaces the server's whole scenario in the middle of a session. The rest of the session is
    // loaded again unchanged, so only the answer to "scm" differs for later sends.
    void answerSendsWith(const std::string& scm) {
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(sessionWith(scm), error)) << error;
        server_.setScenario(scenario);
    }
    ChatLayer* chat() const { return dynamic_cast<ChatLayer*>(scene->getChildByTag(210)); }
    // Null until the chat is open, so a wait can poll it from before the tap.
    ChatTableViewLayer* worldList() const { return chat() != nullptr ? chat()->peekWorldChannelLayer() : nullptr; }
    // Opens the chat from the HUD's world preview once the preview shows the channel.
    void openFromPreview() {
        MenuBottomWidget* bar = scene->getMenuBottomLayer()->getBottomWidget();
        ASSERT_NE(bar, nullptr);
        // The tap waits for a visible, non-empty first line, which shows that the world channel's
        // messages have reached the preview.
        ASSERT_TRUE(pumpUntil([&] {
            engine::Text* line = bar->getLine(0, 0);
            return line != nullptr && line->isVisible() && !line->getString().empty();
        })) << HostControl::posted();
        ASSERT_NO_FATAL_FAILURE(tapOn(static_cast<engine::Node*>(bar->getChatPageView())));
        ASSERT_TRUE(pumpUntil([&] { return worldList() != nullptr && worldList()->getRows().size() >= 3; }))
            << HostControl::posted();
    }
    // Keeps the list's own order; the send tests read front() as the newest message, and
    // openFromPreview has made sure there are rows.
    static std::vector<std::string> rowTexts(ChatTableViewLayer* list) {
        std::vector<std::string> out;
        for (const auto& row : list->getRows()) out.push_back(row->getMessage());
        return out;
    }
    // Types into the host's edit box, not into the layer, so the box must be open already. The
    // request goes out later, while the caller pumps.
    void typeAndSend(const std::string& text) {
        ASSERT_TRUE(DeviceControl::typeText(text));
        ASSERT_TRUE(DeviceControl::finishTyping());
    }
};

TEST_F(ChatScreenRoadTest, ThePreviewOpensTheWorldChannelWithEveryKindOfMessage) {
    ASSERT_NO_FATAL_FAILURE(openFromPreview());
    ChatLayer* screen = chat();
    EXPECT_EQ(screen->getChannel(), ChatLayer::WORLD);
    EXPECT_TRUE(screen->isVisible());
    const std::vector<std::string> texts = rowTexts(worldList());
    ASSERT_GE(texts.size(), 3u);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "on my way"), texts.end());
    const std::string dump = screen->dump();
    for (const char* shown : {"meet at 12:300:400", "(KNG)Ann", "Leader: Herald", "on my way", "Me"})
        EXPECT_NE(dump.find(shown), std::string::npos) << shown << "\n" << dump;
    // The host's edit box stands in for the input panel.
    EXPECT_TRUE(DeviceControl::isEditBoxOpen());
}

TEST_F(ChatScreenRoadTest, ASentTextEndsItsWaitOnTheEchoTheRefusalOrTheTimeOut) {
    ASSERT_NO_FATAL_FAILURE(openFromPreview());
    ChatLayer* screen = chat();
    road::GlPosts errors({"ui_error_message"});
    // A text of blanks only is turned down before the network: the error notice is posted and the
    // server gets no "scm".
    ASSERT_NO_FATAL_FAILURE(typeAndSend("   "));
    ASSERT_TRUE(pumpUntil([&] { return errors.has("ui_error_message"); })) << HostControl::posted();
    EXPECT_TRUE(received("scm").empty());

    const road::Answer answers[] = {road::Answer::Accepted, road::Answer::Refused, road::Answer::Unanswered};
    for (road::Answer answer : answers) {
        SCOPED_TRACE(road::answerName(answer));
        const std::string text = std::string("hello ") + road::answerName(answer);
        ASSERT_NO_FATAL_FAILURE(answerSendsWith(answer == road::Answer::Accepted ? kEcho
                                                : answer == road::Answer::Refused ? kRefused
                                                                                   : kUnanswered));
        // The server's record grows over the rounds, so each round counts from its own start: 0 to
        // 1, 1 to 2, then 2 to 3.
        const std::size_t before = received("scm").size();
        ASSERT_NO_FATAL_FAILURE(typeAndSend(text));
        ASSERT_TRUE(pumpUntil([&] { return received("scm").size() == before + 1; })) << HostControl::posted();
        // An exact comparison: after a refusal the box holds the old text again, and any remains
        // of it in the next message would show here.
        EXPECT_EQ(received("scm").back().at("chat_message").asString(), text);
        // The last argument lets 30 seconds pass, for the answer that never comes.
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, [&] { return !screen->isPending(); },
                                          [] { passTime(std::chrono::seconds(30)); }));
        EXPECT_EQ(screen->getSpinner(), nullptr);
        if (answer == road::Answer::Accepted) {
            ASSERT_TRUE(pumpUntil([&] { return rowTexts(worldList()).front() == text; }));
            EXPECT_EQ(ChatLayer::userInputString, "");
        } else {
            // The text goes back into the host's box for another try.
            EXPECT_EQ(ChatLayer::userInputString, text);
            ASSERT_TRUE(pumpUntil([&] { return DeviceControl::editBoxText() == text; })) << DeviceControl::calls();
        }
    }
}

TEST_F(ChatScreenRoadTest, AMessagesMenuCopiesToTheHostsClipboardAndOpensTheSendersProfile) {
    ASSERT_NO_FATAL_FAILURE(openFromPreview());
    ChatLayer* screen = chat();
    std::shared_ptr<MessageData> ann = ChatDataManager::getInstance()->getWorldMessageData(501);
    ASSERT_NE(ann, nullptr);
    screen->updateCommand(*ann);
    ChatCommandWidget* menu = screen->getCommandWidget();
    ASSERT_NE(menu, nullptr);
    // The tile in the text comes first; the copy list copies what the player sees.
    EXPECT_EQ(menu->getCommands().front().id, ChatCommandInfo::GoToWorldMap);
    // Looks the button up at the time of the press, by the command id kept as its data index, so a
    // second press finds the buttons the menu shows after the first.
    auto button = [&](int id) -> engine::Button* {
        for (engine::Button* b : menu->getCommandButtons())
            if (b->getDataIndex() == id) return b;
        return nullptr;
    };
    // The screen passes each touch to its visible menu.
    auto press = [&](int id) {
        engine::Button* target = button(id);
        ASSERT_NE(target, nullptr) << id;
        engine::Touch touch;
        const engine::Vec2 at = middleOf(target);
        // Both points are the same spot with y counted from opposite edges: 100 from one edge is
        // kHeight - 100 from the other.
        touch.setTouchInfo(0, at, engine::Vec2(at.x, kHeight - at.y));
        EXPECT_TRUE(screen->onClick(&touch)) << id;
        engine::Director::getInstance().step(0.02f);
    };
    ASSERT_NO_FATAL_FAILURE(press(ChatCommandInfo::Copy));
    ASSERT_NO_FATAL_FAILURE(press(ChatCommandInfo::CopyMessage));
    ASSERT_TRUE(pumpUntil([&] { return DeviceControl::clipboard() == "meet at 12:300:400"; })) << DeviceControl::calls();
    EXPECT_FALSE(menu->isVisible());

    // Copying has hidden the menu, so it is opened again for the second path.
    screen->updateCommand(*ann);
    ASSERT_NO_FATAL_FAILURE(press(ChatCommandInfo::OtherInfo));
    ASSERT_NO_FATAL_FAILURE(press(ChatCommandInfo::Profile));
    // The profile layer may not exist yet right after the press, so the wait checks for null
    // before it asks whose profile it is.
    ASSERT_TRUE(pumpUntil([&] {
        auto* profile = scene->getNewLordInfoLayer();
        return profile != nullptr && profile->isVisible() && profile->getLordId() == "p1";
    }));
}

TEST_F(ChatScreenRoadTest, ALongLineGoesOutWholeThoughAnotherFieldsShortBoxIsStillOpen) {
    // Another field's box, with its short limit, was left open.
    InputHelper::openEditText("", 19);
    ASSERT_NO_FATAL_FAILURE(openFromPreview());
    EXPECT_EQ(DeviceControl::maxLength(), 500);
    // The phrase has 20 characters, so the loop stops after six at exactly 120, and the ending of
    // 13 makes 133: well over the other field's 19 and under the chat's 500. A limit left at 19
    // would cut the line.
    std::string line;
    while (line.size() < 120) line += "Riders at the ford, ";
    line += "who can help?";
    ASSERT_NO_FATAL_FAILURE(typeAndSend(line));
    ASSERT_TRUE(pumpUntil([&] { return !received("scm").empty(); })) << HostControl::posted();
    EXPECT_EQ(received("scm").back().at("chat_message").asString(), line);
    ASSERT_TRUE(pumpUntil([&] { return rowTexts(worldList()).front() == line; }));
    // The box opened again after the send keeps the limit.
    chat()->getInputWrapper()->openEditText();
    EXPECT_EQ(DeviceControl::maxLength(), 500);
}

}  // namespace
