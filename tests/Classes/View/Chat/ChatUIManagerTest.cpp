// The chat's text-measure cache forwards the chat data's updates only while
// it is switched on, measuring what is unmeasured first: newest first, in
// batches of at most 100, cards at their fixed size, a wrong-length answer
// stored nowhere.

#include "View/Chat/ChatUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Data/Chat/ChatDataManager.h"
#include "Data/GameUser.h"
#include "Logic/User/UserManager.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"
#include "TextMeasureStandIn.h"

namespace {

using engine::Value;

// Checks the cache between two recorders: an observer that notes each forwarded notice, and a
// measurer that notes each batch and gives sizes easy to predict from the text. Tests add messages
// to the chat data, then either post the update notice, which passes through the on/off switch, or
// call doUpdateUI directly, which measures with the switch off. Results are read back from the
// stored messages and the two records. The chat data, the cache and the notification centre are
// singletons shared by all tests, so each test has to leave them reset.
class ChatUIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string assets = std::string(KC_TEST_FIXTURES) + "/../../../assets/";
        engine::FileUtils::getInstance().setSearchPaths({assets});
        LanguageConfig::getInstance()->loadPath(assets + "language/en.properties");
        ChatDataManager::getInstance()->resetAllData();
        // Keeps only the address, so a test can tell that the very object posted was passed on,
        // not a copy.
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](const engine::Notice& object) { forwarded.push_back(object.address()); },
            ChatUIManager::kMessageInfoUpdated);
        // Records each batch and answers with the text's length as its width.
        measure.put([this](const std::vector<std::string>& texts, const engine::TextStyle&) {
            batches.push_back(texts);
            engine::MultiTextRenderInfo out;
            for (const std::string& text : texts) {
                out.infos.push_back({static_cast<float>(text.size()), 30, 0});
            }
            // Leaves the answer one short of the texts asked for; the empty check is needed
            // because pop_back on an empty vector is undefined.
            if (shortAnswer && !out.infos.empty()) out.infos.pop_back();
            return out;
        });
    }
    void TearDown() override {
        // The measurer's lambda holds this fixture, so it is withdrawn before the fixture is
        // destroyed.
        measure.end();
        // The switch outlives the test, and the forwarding test expects to start with it off.
        ChatUIManager::getInstance()->setEnabled(false);
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        ChatDataManager::getInstance()->resetAllData();
    }
    static void add(int id, const std::string& text, int type = 0, const std::string& translated = "") {
        ChatDataManager::getInstance()->addWorldMessageData({{"id", Value(std::to_string(id))},
                                                             {"uid", Value("u")},
                                                             {"type", Value(type)},
                                                             {"message", Value(text)},
                                                             {"translated_message", Value(translated)}});
    }
    static std::shared_ptr<MessageData> world(int id) { return ChatDataManager::getInstance()->getWorldMessageData(id); }

    std::vector<const void*> forwarded;
    std::vector<std::vector<std::string>> batches;
    // Read at each measuring call, so a test can flip it between two updates.
    bool shortAnswer = false;
    TextMeasureStandIn measure;
};

TEST_F(ChatUIManagerTest, WhileOnTheUpdateIsMeasuredAndForwardedWithItsObjectAndWhileOffNot) {
    // Takes the recording measurer away, so the width of 48 below comes from the real text
    // measuring; the recorder would have given 4.
    measure.end();
    add(1, "four");
    engine::ValueMap answer;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification(UserManager::kMessageUpdated, &answer);
    EXPECT_TRUE(forwarded.empty());
    EXPECT_EQ(world(1)->getMessageSize(), engine::Size());

    ChatUIManager::getInstance()->setEnabled(true);
    centre.postNotification(UserManager::kMessageUpdated, &answer);
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(forwarded[0], &answer);
    // The cell's font (24) at its wrapping width: four letters on one line.
    EXPECT_EQ(world(1)->getMessageSize(), engine::Size(48, 30));
    EXPECT_GT(ChatUIManager::getInstance()->getTranslateDescWidth(), 0);

    ChatUIManager::getInstance()->setEnabled(false);
    centre.postNotification(UserManager::kMessageUpdated, &answer);
    EXPECT_EQ(forwarded.size(), 1u);
}

TEST_F(ChatUIManagerTest, ManyUnmeasuredMessagesAreMeasuredNewestFirstAHundredAnUpdate) {
    // From a blocked sender, so that the channel keeps all 250: it keeps what
    // its list can show, and the cache measures every message it holds.
    GameUser* user = GameUser::getInstance();
    // Blocks "u", the sender that add() gives every message.
    user->updateBlacklistDatas({{"blacklist", engine::ValueVector{Value(engine::ValueMap{{"id", 1}, {"black_uid", "u"}})}}});
    for (int id = 1; id <= 250; ++id) add(id, "m" + std::to_string(id));
    // Lifted before measuring; the list belongs to the shared user and TearDown does not restore
    // it.
    user->updateBlacklistDatas({{"blacklist", engine::ValueVector{}}});
    const std::size_t expected[] = {100, 100, 50};
    for (std::size_t pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        batches.clear();
        ChatUIManager::getInstance()->doUpdateUI();
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].size(), expected[pass]);
        // The passes start at m250, m150 and m50, each taking up where the last one ended.
        EXPECT_EQ(batches[0].front(), "m" + std::to_string(250 - 100 * pass));
    }
    // The oldest message comes last, in the third pass; "m1" has two characters, hence width 2.
    EXPECT_EQ(world(1)->getMessageSize(), engine::Size(2, 30));
    batches.clear();
    // With nothing left unmeasured, the measurer is not called at all, not even with an empty
    // batch.
    ChatUIManager::getInstance()->doUpdateUI();
    EXPECT_TRUE(batches.empty());
}

TEST_F(ChatUIManagerTest, CardsTakeTheirFixedSizeAndTranslationsAreMeasuredInTheSameUpdate) {
    add(1, "card", MessageData::kAllianceCard);
    add(2, "hola", MessageData::kNormal, "hello there");
    ChatUIManager::getInstance()->doUpdateUI();
    EXPECT_EQ(world(1)->getMessageSize(), engine::Size(440, 130));
    EXPECT_EQ(world(2)->getMessageSize(), engine::Size(4, 30));
    EXPECT_EQ(world(2)->getTranslatedMessageSize(), engine::Size(11, 30));
    // One batch for the originals and one for the translations; the card's text is in neither.
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0], std::vector<std::string>{"hola"});
    EXPECT_EQ(batches[1], std::vector<std::string>{"hello there"});
}

TEST_F(ChatUIManagerTest, AnAnswerOfTheWrongLengthStoresNothingAndTheTextsAreTriedAgain) {
    add(1, "a");
    add(2, "bb");
    shortAnswer = true;
    ChatUIManager::getInstance()->doUpdateUI();
    // Neither message gets a size, though one of the two answers was there; a partial answer is
    // dropped whole.
    EXPECT_EQ(world(1)->getMessageSize(), engine::Size());
    EXPECT_EQ(world(2)->getMessageSize(), engine::Size());
    shortAnswer = false;
    // The sizes are still zero, so both texts count as unmeasured and are asked for again.
    ChatUIManager::getInstance()->doUpdateUI();
    EXPECT_EQ(world(2)->getMessageSize(), engine::Size(2, 30));
}

}  // namespace
