// The chat data: one record per message id, kept as first read, the items
// dropped by type and alliance, the filtered copy, and the chat list answer.

#include "Data/Chat/ChatDataManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "LogCapture.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The sender's uid is "u" plus the id, so item("1", ...) comes from "u1". The blacklist case
// relies on this.
ValueMap item(const std::string& id, const std::string& text) {
    return {{"id", Value(id)}, {"uid", Value("u" + id)}, {"message", Value(text)}};
}

// The alliance id, the blacklist and the global switches live in singletons that outlast a test,
// so the fixture puts them back after each case.
class ChatDataManagerTest : public StageTest {
protected:
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        GameUser::getInstance()->updateBlacklistDatas({{"blacklist", ValueVector{}}});
        GlobalData::purge();
    }
    ChatDataManager& chat() { return *ChatDataManager::getInstance(); }
};

TEST_F(ChatDataManagerTest, TheFirstItemOfAnIdFillsTheRecordAndLaterOnesChangeNothing) {
    chat().addWorldMessageData(item("5", "first"));
    // The second item differs in both text and type, to show that neither reaches the record
    // already stored.
    ValueMap again = item("5", "second");
    again["type"] = Value(2);
    chat().addWorldMessageData(again);
    ASSERT_EQ(chat().getWorldMessageDatas().size(), 1u);
    EXPECT_EQ(chat().getWorldMessageData(5)->getMessage(), "first");
    EXPECT_EQ(chat().getWorldMessageData(5)->getType(), 0);
    // Only in the world map.
    EXPECT_EQ(chat().getAllianceMessageData(5), nullptr);
}

TEST_F(ChatDataManagerTest, ItemsWithoutIdOrOfTypeFourAreDroppedAndTheKingdomTitleGetsItsOwnRecord) {
    chat().addWorldMessageData({{"message", Value("no id")}});
    ValueMap invalid = item("6", "x");
    // MessageData::isValidMessage also refuses type 4.
    invalid["type"] = Value(4);
    chat().addWorldMessageData(invalid);
    EXPECT_TRUE(chat().getWorldMessageDatas().empty());
    ValueMap title = item("7", "");
    // The local id alone picks the record's class here, as the item carries no type. Item 8 lacks
    // it and becomes a plain record.
    title["local_id"] = Value("203601");
    chat().addWorldMessageData(title);
    chat().addWorldMessageData(item("8", "plain"));
    EXPECT_NE(dynamic_cast<KingdomTitleMessageData*>(chat().getWorldMessageData(7).get()), nullptr);
    EXPECT_EQ(dynamic_cast<KingdomTitleMessageData*>(chat().getWorldMessageData(8).get()), nullptr);
}

TEST_F(ChatDataManagerTest, AnAllianceItemOfAnotherAllianceIsDroppedAndOneWithoutAllianceKept) {
    AllianceDataManager::getInstance()->setAllianceId("a1");
    ValueMap ours = item("1", "ours");
    ours["a_id"] = Value("a1");
    ValueMap theirs = item("2", "theirs");
    theirs["a_id"] = Value("a2");
    chat().addAllianceMessageData(ours);
    chat().addAllianceMessageData(theirs);
    // An item that names no alliance cannot be matched against "a1" and is kept.
    chat().addAllianceMessageData(item("3", "none"));
    EXPECT_NE(chat().getAllianceMessageData(1), nullptr);
    EXPECT_EQ(chat().getAllianceMessageData(2), nullptr);
    EXPECT_NE(chat().getAllianceMessageData(3), nullptr);
    chat().clearAllianceMessageDatas();
    EXPECT_TRUE(chat().getAllianceMessageDatas().empty());
}

TEST_F(ChatDataManagerTest, WithoutAnAllianceOnlyItemsThatNameNoneAreKeptAndTypeDefaultsToZero) {
    struct Case {
        const char* name;
        const char* allianceId;  // null: no "a_id"
        bool kept;
    };
    // A null leaves the key out, while an empty string sends it with no value; both count as
    // naming no alliance.
    const Case cases[] = {{"no alliance named", nullptr, true}, {"empty alliance", "", true}, {"an alliance", "a1", false}};
    int64_t id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh id, from 21 to 23, because the store is not cleared in between
        // and a known id would be ignored.
        ValueMap entry = item(std::to_string(++id), c.name);
        if (c.allianceId != nullptr) entry["a_id"] = Value(c.allianceId);
        chat().addAllianceMessageData(entry);
        const auto stored = chat().getAllianceMessageData(id);
        EXPECT_EQ(stored != nullptr, c.kept);
        if (stored != nullptr) {
            EXPECT_EQ(stored->getType(), 0);
        }
        // Whether kept or dropped, the item must not turn up in the world channel.
        EXPECT_EQ(chat().getWorldMessageData(id), nullptr);
    }
}

TEST_F(ChatDataManagerTest, TheResetEmptiesBothChannelsAndClearingAnEmptyOneKeepsItEmpty) {
    {
        // Captures the log only for this block: clearing channels that are already empty must
        // write nothing.
        LogCapture logs;
        chat().clearWorldMessageDatas();
        chat().clearAllianceMessageDatas();
        EXPECT_TRUE(chat().getWorldMessageDatas().empty());
        EXPECT_TRUE(logs.lines().empty());
    }
    chat().addWorldMessageData(item("31", "w"));
    chat().addAllianceMessageData(item("32", "a"));
    const auto kept = chat().getWorldMessageData(31);
    // The chat store is not called directly; resetting the user's data has to reach both channels.
    GameUser::getInstance()->resetAllData();
    EXPECT_TRUE(chat().getWorldMessageDatas().empty());
    EXPECT_TRUE(chat().getAllianceMessageDatas().empty());
    // The screens' references outlive the store's.
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getMessage(), "w");
}

TEST_F(ChatDataManagerTest, TheFilterDropsBlockedSendersAndAllianceCardsUnlessTheSwitchIsOn) {
    // Blocks "u1", the sender of item 1. That message stays stored, since the filter works on a
    // copy.
    GameUser::getInstance()->updateBlacklistDatas(
        {{"blacklist", ValueVector{Value(ValueMap{{"id", Value(1)}, {"black_uid", Value("u1")}})}}});
    chat().addWorldMessageData(item("1", "blocked"));
    ValueMap card = item("2", "card");
    // Type 2 is the alliance card, which shows only with the switch on. The results are therefore
    // {3} and {2, 3}, with item 1 missing from both.
    card["type"] = Value(2);
    chat().addWorldMessageData(card);
    chat().addWorldMessageData(item("3", "kept"));
    struct Case {
        const char* fixture;
        std::vector<int64_t> ids;
    };
    for (const Case& c : {Case{"switches_off", {3}}, Case{"switches_on", {2, 3}}}) {
        SCOPED_TRACE(c.fixture);
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/config/" + c.fixture + "/"});
        // Purging after the path change makes the next read take its switches from the new folder,
        // not from values already loaded.
        GlobalData::purge();
        std::vector<int64_t> ids;
        for (const auto& entry : ChatDataManager::getFilteredMessage(chat().getWorldMessageDatas()))
            ids.push_back(entry.first);
        EXPECT_EQ(ids, c.ids);
    }
}

// A channel keeps what its list can show: the newest 100 messages that can be
// shown, whatever lies between them, and never grows without end.
TEST_F(ChatDataManagerTest, AChannelKeepsTheNewestMessagesItCanShowAndNoMore) {
    GameUser::getInstance()->updateBlacklistDatas(
        {{"blacklist", ValueVector{Value(ValueMap{{"id", Value(1)}, {"black_uid", Value("blocked")}})}}});
    // One flood of messages: how many are sent, which are from the blocked sender, how many must
    // show, and the most that may stay stored.
    struct Case {
        const char* what;
        int count;
        std::function<bool(int)> blocked;  // by the message's number from 1
        size_t shown;                      // the newest that the filter keeps, all held
        size_t heldAtMost;
    };
    const size_t rows = ChatDataManager::kShownMessages;
    // In the first case each run of 15 numbers has 8 blocked, so 150 messages hold 80 blocked and
    // 70 shown, and none may be dropped. In the third, 100 shown messages reach back over about
    // 200 numbers. In the last, 5800 blocked messages follow the 200 good ones, and the newest of
    // those must still be held.
    const std::vector<Case> cases = {
        {"150 messages, 80 of them blocked", 150, [](int n) { return n % 15 < 8; }, 70, 150},
        {"20,000 messages", 20000, [](int) { return false; }, rows, 2 * rows},
        {"every other one blocked", 1000, [](int n) { return n % 2 == 0; }, rows, 4 * rows},
        {"a flood of blocked senders after the rest", 6000, [](int n) { return n > 200; }, rows,
         ChatDataManager::kKeptMessages + rows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The numbers start from 1 again in each case, and an id still held would keep its old
        // record.
        chat().clearWorldMessageDatas();
        std::vector<int64_t> expected;
        for (int n = 1; n <= c.count; ++n) {
            ValueMap message = item(std::to_string(n), "m");
            if (c.blocked(n)) message["uid"] = Value("blocked");
            chat().addWorldMessageData(message);
        }
        // Walks back from the newest number, so the expected ids are in descending order, as the
        // call under test returns them.
        for (int n = c.count; n >= 1 && expected.size() < c.shown; --n)
            if (!c.blocked(n)) expected.push_back(n);
        std::vector<int64_t> newest;
        for (const auto& message : ChatDataManager::getNewestFilteredMessages(chat().getWorldMessageDatas(), rows))
            newest.push_back(message->getId());
        EXPECT_EQ(newest, expected);
        // An upper bound and not an exact size, which leaves the store free to trim in batches.
        EXPECT_LE(chat().getWorldMessageDatas().size(), c.heldAtMost);
        // The newest message is always there.
        EXPECT_NE(chat().getWorldMessageData(c.count), nullptr);
    }
    // Unblocked, the senders between the shown ones show again.
    GameUser::getInstance()->updateBlacklistDatas({{"blacklist", ValueVector{}}});
    // Works on what the last case left, where the newest held messages are from the blocked
    // sender. The filter looks at the blacklist when it is asked, so they count again without
    // being sent again.
    EXPECT_EQ(ChatDataManager::getNewestFilteredMessages(chat().getWorldMessageDatas(), rows).size(), rows);
}

TEST_F(ChatDataManagerTest, TheListAnswerFillsItsChannelAndAlwaysTellsTheScreens) {
    ASSERT_NE(UserManager::getInstance(), nullptr);
    int posts = 0;
    // The lambda holds posts by reference, so the observer must be removed before this test
    // returns.
    engine::NotificationCenter::getInstance().addObserver(
        this, [&posts](const engine::Notice&) { ++posts; }, "ui_message_updated");
    auto answer = [](const ValueMap& params) {
        // Sends the answer in by its command name, as a reply would come, then runs one frame
        // before the count is read.
        ExtensionHandler::getInstance()->handle({{"cmd", Value("egcml")}, {"params", Value(params)}});
        step(1.0f / 60);
    };
    // Channel 0 is the world and 1 the alliance. Channel 2 matches neither, so its item is stored
    // nowhere, yet the notice is still posted.
    answer({{"chat_channel", Value(0)}, {"chat_list", Value(ValueVector{Value(item("9", "w"))})}});
    answer({{"chat_channel", Value(1)}, {"chat_list", Value(ValueVector{Value(item("10", "a"))})}});
    answer({{"chat_channel", Value(2)}, {"chat_list", Value(ValueVector{Value(item("11", "x"))})}});
    EXPECT_EQ(posts, 3);
    // Without its list the answer is ignored.
    answer({{"chat_channel", Value(0)}});
    // Still 3: the answer without a list posts no notice either.
    EXPECT_EQ(posts, 3);
    EXPECT_NE(chat().getWorldMessageData(9), nullptr);
    EXPECT_NE(chat().getAllianceMessageData(10), nullptr);
    EXPECT_EQ(chat().getWorldMessageData(11), nullptr);
    EXPECT_EQ(chat().getAllianceMessageData(11), nullptr);
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

}  // namespace
