// The chat's text-measure cache forwards the chat data's updates only while
// it is switched on, measuring the messages first.

#include "View/Chat/ChatUIManager.h"

#include <gtest/gtest.h>

#include "Data/Chat/ChatDataManager.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

class ChatUIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](void* object) { forwarded.push_back(object); }, ChatUIManager::kMessageInfoUpdated);
    }
    void TearDown() override {
        ChatUIManager::getInstance()->setEnabled(false);
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }
    std::vector<void*> forwarded;
};

TEST_F(ChatUIManagerTest, WhileOnTheUpdateIsMeasuredAndForwardedWithItsObjectAndWhileOffNot) {
    ChatDataManager::getInstance()->addWorldMessageData(
        {{"id", engine::Value("1")}, {"message", engine::Value("four")}});
    engine::ValueMap answer;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification(ChatUIManager::kMessageUpdated, &answer);
    EXPECT_TRUE(forwarded.empty());

    ChatUIManager::getInstance()->setEnabled(true);
    centre.postNotification(ChatUIManager::kMessageUpdated, &answer);
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(forwarded[0], &answer);
    const engine::Size measured = ChatDataManager::getInstance()->getWorldMessageData(1)->getMessageSize();
    EXPECT_GT(measured.width, 0);
    EXPECT_GT(measured.height, 0);

    ChatUIManager::getInstance()->setEnabled(false);
    centre.postNotification(ChatUIManager::kMessageUpdated, &answer);
    EXPECT_EQ(forwarded.size(), 1u);
}

}  // namespace
