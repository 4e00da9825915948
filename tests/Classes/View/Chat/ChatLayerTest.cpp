// The chat screen over the main scene: opened on a channel it fills that
// channel's list from the measured chat data; the tabs switch lists; a text
// is checked and sent as "scm" under a spinner that the answer, the error
// answer or a time-out ends, a failed send keeping its text; the shown list
// follows the chat updates of its channel only; a tap on a message's head
// opens the command menu.

#include "View/Chat/ChatLayer.h"

#include <gtest/gtest.h>

#include "core/Engine.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "ChatStage.h"
#include "Constants/GameLookupUtils.h"
#include "PictureFile.h"
#include "Constants/DeviceConstants.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Chat/ChatCommandWidget.h"
#include "View/Chat/ChatTableViewLayer.h"
#include "View/Widget/TextFieldWrapper.h"
#include "2d/Image.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace chat_test {
namespace {

class ChatLayerTest : public ChatStage {
protected:
    ChatLayer* chat() { return scene->getChatLayer(); }
    // Opens the chat as the HUD's preview does, the sprite sheet loaded.
    ChatLayer* open(int channel) {
        ChatLayer* screen = chat();
        EXPECT_NE(screen, nullptr);
        screen->updateChannel(channel);
        scene->showChatLayer();
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        step(1.0f / 60, 2);
        return screen;
    }
    // Typing done on the host's text input.
    static void typeDone(const std::string& text) {
        ValueMap payload{{INPUT_TEXT_KEY, Value(text)}};
        engine::NotificationCenter::getInstance().postNotification(UI_INPUT_TEXT_DONE, &payload);
    }
    static void typing(const std::string& text) {
        ValueMap payload{{INPUT_TEXT_KEY, Value(text)}};
        engine::NotificationCenter::getInstance().postNotification(UI_INPUT_TEXT_UPDATED, &payload);
    }
    // Messages of a channel, measured by the cache as an answer would.
    static void arrive(int channel, const std::vector<ValueMap>& messages) { deliver("egcml", chatList(channel, messages)); }
    static std::vector<std::string> texts(ChatTableViewLayer* list) {
        std::vector<std::string> out;
        if (list == nullptr) return out;
        for (const auto& row : list->getRows()) out.push_back(row->getMessage());
        return out;
    }
};

TEST_F(ChatLayerTest, InAnAllianceTheWorldPreviewStillOpensTheWorldList) {
    AllianceDataManager::getInstance()->setAllianceId("a1");
    arrive(0, {message("11", "u1", "world one"), message("12", "u2", "world two")});
    ChatLayer* screen = chat();
    // Made while in an alliance, the screen starts on the alliance channel.
    EXPECT_EQ(screen->getChannel(), ChatLayer::ALLIANCE);
    open(ChatLayer::WORLD);
    EXPECT_EQ(screen->getChannel(), ChatLayer::WORLD);
    ASSERT_NE(screen->peekWorldChannelLayer(), nullptr);
    EXPECT_EQ(screen->peekAllianceChannelLayer(), nullptr);
    EXPECT_TRUE(seen(screen->peekWorldChannelLayer()));
    // Newest first.
    EXPECT_EQ(texts(screen->peekWorldChannelLayer()), (std::vector<std::string>{"world two", "world one"}));
    EXPECT_EQ(screen->getTabBar()->getPositionY(), kViewHeight - getUIResourceMenuHeight() - ChatLayer::chatTabButtonHeight);
}

TEST_F(ChatLayerTest, TheTabsSwitchListsAndWithoutAllianceTheAllianceTabOffersToJoinOne) {
    ChatLayer* screen = open(ChatLayer::WORLD);
    std::vector<ValueMap> events;
    record("ui_default_chat_channel_changed", &events);
    stagefixture::Touches touches(kViewHeight);
    // The shown channel's tab: only the event.
    EXPECT_TRUE(screen->onClick(touches.onNode(screen->getWorldTab())));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("channel").asInt(), 0);
    // No alliance: no event, no switch, and the benefit window on a later frame.
    EXPECT_TRUE(screen->onClick(touches.onNode(screen->getAllianceTab())));
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(screen->getChannel(), ChatLayer::WORLD);
    EXPECT_FALSE(scene->isChildWindowShowing());
    step(1.0f / 60, 2);
    EXPECT_TRUE(scene->isChildWindowShowing());
    scene->closeUILayers();
    step();

    AllianceDataManager::getInstance()->setAllianceId("a1");
    screen = open(ChatLayer::WORLD);
    EXPECT_TRUE(screen->onClick(touches.onNode(screen->getAllianceTab())));
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    step();
    EXPECT_EQ(screen->getChannel(), ChatLayer::ALLIANCE);
    ASSERT_NE(screen->peekAllianceChannelLayer(), nullptr);
    EXPECT_TRUE(seen(screen->peekAllianceChannelLayer()));
    EXPECT_FALSE(screen->peekWorldChannelLayer()->isVisible());
    EXPECT_EQ(events.back().at("channel").asInt(), 1);
}

TEST_F(ChatLayerTest, AChatUpdateRefreshesTheShownChannelOnlyAndASwitchShowsTheOtherAsItWas) {
    AllianceDataManager::getInstance()->setAllianceId("a1");
    ChatLayer* screen = open(ChatLayer::WORLD);
    screen->updateChannel(ChatLayer::ALLIANCE);
    screen->updateChannel(ChatLayer::WORLD);
    ChatTableViewLayer* alliance = screen->peekAllianceChannelLayer();
    ASSERT_NE(alliance, nullptr);
    ValueMap ours = message("21", "u1", "rally");
    ours["a_id"] = Value("a1");
    arrive(1, {ours});
    EXPECT_TRUE(alliance->getRows().empty());
    arrive(0, {message("22", "u2", "hello")});
    EXPECT_EQ(texts(screen->peekWorldChannelLayer()), std::vector<std::string>{"hello"});
    // The tab shows the alliance list as it was; only updateChannel refills it.
    stagefixture::Touches touches(kViewHeight);
    screen->onClick(touches.onNode(screen->getAllianceTab()));
    EXPECT_TRUE(alliance->getRows().empty());
    screen->updateChannel(ChatLayer::ALLIANCE);
    EXPECT_EQ(texts(alliance), std::vector<std::string>{"rally"});
}

TEST_F(ChatLayerTest, ATextIsCheckedBeforeItIsSent) {
    open(ChatLayer::WORLD);
    std::vector<ValueMap> errors;
    record("ui_error_message", &errors);
    struct Case {
        const char* typed;
        const char* refusal;
    };
    const Case cases[] = {{"   ", "can't be empty"}, {"\t \t", "can't be empty"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeDone(c.typed);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.back().at("icon").asString(), "icon_tip0");
        EXPECT_EQ(errors.back().at("text").asString(), c.refusal);
    }
    EXPECT_TRUE(sent("scm").empty());
    EXPECT_FALSE(chat()->isPending());
}

TEST_F(ChatLayerTest, ASentMessageWaitsUnderASpinnerUntilItsAnswerAndShowsInTheList) {
    ChatLayer* screen = open(ChatLayer::WORLD);
    typing("hi there \xF0\x9F\x98\x80");
    EXPECT_EQ(ChatLayer::userInputString, "hi there \xF0\x9F\x98\x80");
    typeDone("  hi there \xF0\x9F\x98\x80 ");
    // Trimmed, emoji kept; the done action empties the input at once.
    EXPECT_EQ(sent("scm"), std::vector<std::string>{"chat_channel=0 chat_message=hi there \xF0\x9F\x98\x80 "});
    EXPECT_TRUE(screen->isPending());
    ASSERT_NE(screen->getSpinner(), nullptr);
    EXPECT_EQ(screen->getSpinner()->getParent(), screen->getSendButton());
    EXPECT_EQ(ChatLayer::userInputString, "");
    step();
    EXPECT_GT(screen->getSpinner()->getRotation(), 0);
    // A second send while the first waits goes nowhere.
    typeDone("again");
    EXPECT_EQ(sent("scm").size(), 1u);

    deliver("escm", chatList(0, {message("31", kPlayer, "hi there")}));
    EXPECT_FALSE(screen->isPending());
    EXPECT_EQ(screen->getSpinner(), nullptr);
    EXPECT_EQ(texts(screen->peekWorldChannelLayer()), std::vector<std::string>{"hi there"});
}

// The kept text is the running game's: a fresh engine starts with none.
TEST_F(ChatLayerTest, TheUnsentTextIsNotKeptIntoAFreshEngine) {
    open(ChatLayer::WORLD);
    typing("not sent");
    EXPECT_EQ(ChatLayer::userInputString, "not sent");
    engine::Engine::reset();
    EXPECT_EQ(ChatLayer::userInputString, "");
}

TEST_F(ChatLayerTest, ARefusedOrUnansweredSendEndsItsWaitAndKeepsTheText) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"refusal", [] { deliver("escm", {{"response_status", Value(500)}}); }},
        {"time-out", [] { step(1.0f, 31); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatLayer* screen = open(ChatLayer::WORLD);
        typeDone("keep me");
        ASSERT_TRUE(screen->isPending());
        c.end();
        EXPECT_FALSE(screen->isPending());
        EXPECT_EQ(screen->getSpinner(), nullptr);
        EXPECT_EQ(ChatLayer::userInputString, "keep me");
        EXPECT_EQ(screen->getInputField()->getString(), "keep me");
        scene->closeUILayers();
        step();
    }
}

TEST_F(ChatLayerTest, TheUnsentTextOutlivesTheScreen) {
    open(ChatLayer::WORLD);
    typing("draft");
    scene->closeChatLayer();
    step(1.0f / 60, 2);
    EXPECT_EQ(scene->getChildByTag(210), nullptr);
    ChatLayer* again = chat();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getInputField()->getString(), "draft");
    ChatLayer::userInputString.clear();
}

TEST_F(ChatLayerTest, ATapOnAMessagesHeadOpensTheMenuAndATapOutsideOnlyHidesIt) {
    arrive(0, {message("41", "u1", "tap me")});
    ChatLayer* screen = open(ChatLayer::WORLD);
    ChatTableViewLayer* list = screen->peekWorldChannelLayer();
    ASSERT_EQ(list->getRows().size(), 1u);
    auto* row = dynamic_cast<ChatTableCellWidget*>(list->getVisibleItems().empty()
                                                       ? nullptr
                                                       : list->getVisibleItems().begin()->second);
    if (row == nullptr) {
        for (engine::Node* cell : list->getTableView()->getContainer()->getChildren())
            row = dynamic_cast<ChatTableCellWidget*>(cell->getChildByTag(TableViewLayer::kItemTag));
    }
    ASSERT_NE(row, nullptr);
    stagefixture::Touches touches(kViewHeight);
    // The name opens nothing; the head opens the menu.
    EXPECT_FALSE(list->onClick(touches.on(row->getUserMessageWidget(), "Label_5")));
    EXPECT_EQ(screen->getCommandWidget(), nullptr);
    EXPECT_TRUE(list->onClick(touches.on(row->getUserMessageWidget(), "Image_3")));
    ASSERT_NE(screen->getCommandWidget(), nullptr);
    EXPECT_TRUE(screen->getCommandWidget()->isVisible());
    EXPECT_EQ(screen->getCommandWidget()->getMessageId(), 41);
    // A tap outside the menu only hides it.
    EXPECT_TRUE(screen->onClick(touches.at(engine::Vec2(320, 1000))));
    EXPECT_FALSE(screen->getCommandWidget()->isVisible());
}

TEST_F(ChatLayerTest, AMenuCommandTappedThroughTheViewRuns) {
    arrive(0, {message("42", "u1", "tap me")});
    ChatLayer* screen = open(ChatLayer::WORLD);
    std::shared_ptr<MessageData> record = ChatDataManager::getInstance()->getWorldMessageData(42);
    ASSERT_NE(record, nullptr);
    screen->updateCommand(*record);
    ChatCommandWidget* menu = screen->getCommandWidget();
    ASSERT_NE(menu, nullptr);
    engine::Button* copy = nullptr;
    for (engine::Button* button : menu->getCommandButtons()) {
        if (copy == nullptr && seen(button) && button->getDataIndex() == ChatCommandInfo::Copy) copy = button;
    }
    ASSERT_NE(copy, nullptr);
    // The buttons take no touch of their own: the tap reaches the screen, which runs the command.
    stagefixture::tapThroughView(view, kViewHeight, copy);
    step(1.0f / 60, 2);
    ASSERT_TRUE(menu->isVisible());
    ASSERT_FALSE(menu->getCommands().empty());
    EXPECT_EQ(menu->getCommands().front().id, ChatCommandInfo::CopyNickname) << "the copy list replaced the first";
}

TEST_F(ChatLayerTest, ABlacklistChangeHidesTheMenuAndDropsTheBlockedSendersMessages) {
    arrive(0, {message("51", "u1", "from one"), message("52", "u2", "from two")});
    ChatLayer* screen = open(ChatLayer::WORLD);
    auto message51 = ChatDataManager::getInstance()->getWorldMessageData(51);
    screen->updateCommand(*message51);
    GameUser::getInstance()->updateBlacklistDatas(
        {{"blacklist", ValueVector{Value(ValueMap{{"id", Value(3)}, {"black_uid", Value("u1")}})}}});
    engine::NotificationCenter::getInstance().postNotification(chat_command::kBlacklistUpdated);
    EXPECT_FALSE(screen->getCommandWidget()->isVisible());
    EXPECT_EQ(texts(screen->peekWorldChannelLayer()), std::vector<std::string>{"from two"});
}

TEST_F(ChatLayerTest, ANameWithAHashSuggestsARenameOncePerScreen) {
    GameUser::getInstance()->addLordInfo({{"target_id", Value(kPlayer)}, {"nickname", Value("Lord")}});
    ASSERT_NE(chat(), nullptr);
    step();
    EXPECT_FALSE(scene->isChildWindowShowing());
    scene->closeChatLayer();
    step(1.0f / 60, 2);

    GameUser::getInstance()->setUserName("Lord#1234");
    ASSERT_NE(chat(), nullptr);
    step();
    EXPECT_TRUE(scene->isChildWindowShowing());
}

TEST_F(ChatLayerTest, OwnOtherSystemAndCardMessagesShowInTheListAndThePicture) {
    ValueMap own = message("61", kPlayer, "I will bring the grain.", "Me");
    ValueMap other = message("62", "u2", "Wir kommen morgen.", "Kai");
    other["translated_message"] = Value("We come tomorrow.");
    other["language"] = Value("de");
    // A system message's text comes from its local id and parameters.
    ValueMap system = message("63", "system", "", "");
    system["type"] = Value(MessageData::kSystem);
    system["local_id"] = Value("136905");
    system["local_params"] = Value(R"(["Kai"])");
    ValueMap card = message("64", "u4", "", "Lea");
    card["type"] = Value(MessageData::kAllianceCard);
    card["local_params"] = Value(R"([{"id":"a9","name":"Lions","short_name":"LI","member":12,"member_max":50}])");
    arrive(0, {own, other, system, card});
    ChatDataManager::getInstance()->getWorldMessageData(62)->setShowTranslatedMessage(true);
    ChatLayer* screen = open(ChatLayer::WORLD);
    screen->peekWorldChannelLayer()->refresh();
    step();
    // Cards list only while their switch is on.
    const std::size_t rows = isNewAllianceCard() ? 4u : 3u;
    EXPECT_EQ(screen->peekWorldChannelLayer()->getRows().size(), rows);
    const std::string dump = screen->dump();
    for (const char* shown : {"I will bring the grain.", "We come tomorrow.", "Leader: Kai", "Kai", "Me"})
        EXPECT_NE(dump.find(shown), std::string::npos) << shown;
    EXPECT_NE(dump.find(game::ui::getText("202205", std::vector<std::string>{"de"})), std::string::npos);
    const engine::ScenePictureResult result = picture_file::write(scene, "KC_CHAT_PICTURE", "chat");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
}

// The first text widget below the node whose string holds the piece.
engine::Text* textHolding(engine::Node* node, const std::string& piece) {
    if (auto* text = dynamic_cast<engine::Text*>(node); text && text->getString().find(piece) != std::string::npos)
        return text;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Text* found = textHolding(child, piece)) return found;
    }
    return nullptr;
}

// The pixels of the scene's picture; empty when none was written.
std::vector<unsigned char> pixelsOf(engine::Node* scene, const std::string& path) {
    const engine::ScenePictureResult result = engine::writeScenePicture(scene, path);
    EXPECT_TRUE(result.written) << result.error;
    engine::Image* image = result.written ? engine::Image::createWithImageFile(path) : nullptr;
    std::vector<unsigned char> pixels;
    if (image != nullptr && image->getData() != nullptr)
        pixels.assign(image->getData(), image->getData() + image->getDataLen());
    std::remove(path.c_str());
    return pixels;
}

// A message holding a code point the font cannot draw (U+FFFF) is drawn with
// U+FFFD in its place, and the rest of the screen with it: the picture is the
// one of the same screen with U+FFFD in the message, the text after it, the
// other rows, the top bar and the tabs included.
TEST_F(ChatLayerTest, AMessageHoldingANoncharacterIsDrawnWholeWithTheRestOfTheScreen) {
    arrive(0, {message("71", "u2", "before \xEF\xBF\xBF after", "Kai"), message("72", "u3", "next one", "Lea")});
    open(ChatLayer::WORLD);
    step();
    engine::Text* text = textHolding(scene, "before ");
    ASSERT_NE(text, nullptr);
    const std::string path = ::testing::TempDir() + "chat_noncharacter." + std::to_string(getpid()) + ".png";
    const std::vector<unsigned char> drawn = pixelsOf(scene, path);
    ASSERT_FALSE(drawn.empty());
    text->setString("before \xEF\xBF\xBD after");
    EXPECT_TRUE(drawn == pixelsOf(scene, path));
}

}  // namespace
}  // namespace chat_test
