// The chat's message list on its own: the newest hundred of a long channel,
// a reader at the newest row kept there as messages come (a line sent and its
// reply in view), a reader scrolled up kept in place, the newest shown when
// the keyboard opens, the alliance card's tap, and a row resized by its
// translation switch.

#include "View/Chat/ChatTableViewLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ChatStage.h"
#include "Constants/DeviceConstants.h"
#include "Constants/GameLookupUtils.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Chat/ChatLayer.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace chat_test {
namespace {

class ChatListTest : public ChatStage {
protected:
    ChatTableViewLayer* openWorld() {
        ChatLayer* screen = scene->getChatLayer();
        if (screen == nullptr) return nullptr;
        screen->updateChannel(ChatLayer::WORLD);
        scene->showChatLayer();
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        step(1.0f / 60, 2);
        return screen->peekWorldChannelLayer();
    }
    static void arrive(const std::vector<ValueMap>& messages) { deliver("egcml", chatList(0, messages)); }
    // Player messages with the ids from..to, oldest first.
    static std::vector<ValueMap> numbered(int from, int to) {
        std::vector<ValueMap> out;
        for (int id = from; id <= to; ++id) {
            out.push_back(message(std::to_string(id), "u1", "line " + std::to_string(id)));
        }
        return out;
    }
    // The shown row of the message, or null.
    static ChatTableCellWidget* rowOf(ChatTableViewLayer* list, int64_t id) {
        for (engine::Node* cell : list->getTableView()->getContainer()->getChildren()) {
            auto* row = dynamic_cast<ChatTableCellWidget*>(cell->getChildByTag(TableViewLayer::kItemTag));
            if (row != nullptr && row->getMessageData() != nullptr && row->getMessageData()->getId() == id) return row;
        }
        return nullptr;
    }
    // The message's row lies wholly inside the list's view.
    static bool whollyInView(ChatTableViewLayer* list, int64_t id) {
        ChatTableCellWidget* row = rowOf(list, id);
        if (row == nullptr) return false;
        engine::TableView* table = list->getTableView();
        const float viewBottom = table->convertToWorldSpace(engine::Vec2()).y;
        const float viewTop = viewBottom + table->getViewSize().height;
        const float bottom = row->convertToWorldSpace(engine::Vec2()).y;
        const float top = bottom + row->getContentSize().height;
        return bottom >= viewBottom - 0.5f && top <= viewTop + 0.5f;
    }
    // Where the message's row stands on the screen; NaN when it is not shown.
    static float screenY(ChatTableViewLayer* list, int64_t id) {
        ChatTableCellWidget* row = rowOf(list, id);
        return row != nullptr ? row->convertToWorldSpace(engine::Vec2()).y : std::numeric_limits<float>::quiet_NaN();
    }
};

TEST_F(ChatListTest, ALongChannelShowsItsNewestHundred) {
    arrive(numbered(1, 150));
    ChatTableViewLayer* list = openWorld();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRows().size(), ChatTableViewLayer::kMaxRows);
    EXPECT_EQ(list->getRows().front()->getId(), 150);
    EXPECT_EQ(list->getRows().back()->getId(), 51);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTableView()), 100);
}

TEST_F(ChatListTest, AReaderAtTheNewestStaysThereAReaderScrolledUpKeepsPlaceAndTheKeyboardShowsTheNewest) {
    arrive(numbered(1, 30));
    ChatTableViewLayer* list = openWorld();
    ASSERT_NE(list, nullptr);
    // Opened on the newest.
    ASSERT_TRUE(whollyInView(list, 30));
    arrive(numbered(31, 31));
    EXPECT_EQ(list->getRows().front()->getId(), 31);
    EXPECT_TRUE(whollyInView(list, 31));
    // Scrolled up to older rows, the reader keeps them where they are.
    list->setContentOffset(engine::Vec2(0, list->getContentOffset().y - 900));
    step();
    const float before = screenY(list, 20);
    ASSERT_FALSE(std::isnan(before));
    ASSERT_FALSE(whollyInView(list, 31));
    arrive(numbered(32, 32));
    EXPECT_EQ(list->getRows().front()->getId(), 32);
    EXPECT_FLOAT_EQ(screenY(list, 20), before);
    EXPECT_FALSE(whollyInView(list, 32));
    engine::NotificationCenter::getInstance().postNotification("ui_keyboard_did_show", nullptr);
    step();
    EXPECT_TRUE(whollyInView(list, 32));
}

TEST_F(ChatListTest, TheLineSentFromTheNewestRowAndItsReplyComeIntoView) {
    arrive(numbered(1, 30));
    ChatTableViewLayer* list = openWorld();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(whollyInView(list, 30));
    ValueMap typed{{INPUT_TEXT_KEY, Value("on my way")}};
    engine::NotificationCenter::getInstance().postNotification(UI_INPUT_TEXT_DONE, &typed);
    ASSERT_TRUE(scene->getChatLayer()->isPending());
    deliver("escm", chatList(0, {message("31", kPlayer, "on my way")}));
    EXPECT_TRUE(whollyInView(list, 31)) << "the player's own line";
    arrive({message("32", "u2", "see you there")});
    EXPECT_TRUE(whollyInView(list, 31));
    EXPECT_TRUE(whollyInView(list, 32)) << "the reply";
}

TEST_F(ChatListTest, OnlyATapOnTheAllianceCardOpensTheAlliancesProfile) {
    if (!isNewAllianceCard()) GTEST_SKIP() << "cards are off";
    ValueMap card = message("64", "u4", "", "Lea");
    card["type"] = Value(MessageData::kAllianceCard);
    card["local_params"] = Value(R"([{"id":"a9","name":"Lions","short_name":"LI","member":12,"member_max":50}])");
    arrive({card});
    ChatTableViewLayer* list = openWorld();
    ASSERT_NE(list, nullptr);
    ChatTableCellWidget* row = rowOf(list, 64);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getAllianceCardWidget(), nullptr);
    stagefixture::Touches touches(kViewHeight);
    // Beside the card: the tap is used, nothing opens.
    const engine::Vec2 corner = row->convertToWorldSpace(engine::Vec2(2, 2));
    EXPECT_TRUE(list->onClick(touches.at(corner)));
    AllianceManageProfileLayer* profile = scene->getAllianceManageProfileLayer();
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(profile->isVisible() && profile->getParent() != nullptr && profile->getProfileAllianceId() == "a9");
    EXPECT_TRUE(list->onClick(touches.onNode(row->getAllianceCardWidget())));
    step();
    EXPECT_EQ(profile->getProfileAllianceId(), "a9");
    EXPECT_TRUE(profile->isVisible());
}

TEST_F(ChatListTest, TheTranslationSwitchResizesItsRowBothWays) {
    std::vector<ValueMap> messages = numbered(1, 20);
    messages.back()["translated_message"] = Value("We come tomorrow, with the whole host and every wagon we hold.");
    messages.back()["language"] = Value("de");
    arrive(messages);
    ChatTableViewLayer* list = openWorld();
    ASSERT_NE(list, nullptr);
    std::shared_ptr<MessageData> shown = ChatDataManager::getInstance()->getWorldMessageData(20);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(list->getRows().front()->getId(), 20);
    const float plain = ChatTableCellWidget::getWidgetHeight(shown->getMessageSize().height, false);
    const float translated = ChatTableCellWidget::getWidgetHeight(shown->getTranslatedMessageSize().height, true);
    ASSERT_NE(plain, translated);
    const bool first = shown->canShowTranslatedMessage();
    EXPECT_FLOAT_EQ(list->getRowHeight(0), first ? translated : plain);
    const float before = screenY(list, 19);
    list->onTranslateClicked(*shown);
    EXPECT_NE(shown->canShowTranslatedMessage(), first);
    EXPECT_FLOAT_EQ(list->getRowHeight(0), first ? plain : translated);
    // Read at the newest row, the list keeps that row whole at its foot: the older rows move by the change.
    EXPECT_TRUE(whollyInView(list, 20));
    EXPECT_FLOAT_EQ(screenY(list, 19), before + (first ? plain - translated : translated - plain));
    // Scrolled up so that the newest row is partly out of view, the reader's place stays.
    list->setContentOffset(engine::Vec2(0, list->getContentOffset().y - 60));
    step();
    ASSERT_FALSE(whollyInView(list, 20));
    const float older = screenY(list, 19);
    list->onTranslateClicked(*shown);
    EXPECT_FLOAT_EQ(list->getRowHeight(0), first ? translated : plain);
    EXPECT_FLOAT_EQ(screenY(list, 19), older);
}

}  // namespace
}  // namespace chat_test
