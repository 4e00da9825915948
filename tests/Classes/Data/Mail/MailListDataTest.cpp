// The mails of one box or thread: merging pages and single mails, the one
// sort order, neighbours, removal and the bulk marks.

#include "Data/Mail/MailListData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

ValueMap mail(int id, int time, ValueMap extra = {}) {
    extra["id"] = id;
    extra["datatime"] = time;
    return extra;
}

std::vector<int> ids(const MailListData& list) { return list.getMailIds(); }

TEST(MailListDataTest, APageIsMergedByIdAndSortedNewestFirst) {
    MailListData list;
    EXPECT_EQ(list.getFirstMailId(), 0);
    EXPECT_EQ(list.getLastMailId(), 0);
    EXPECT_TRUE(ids(list).empty());
    EXPECT_TRUE(list.isFirstRequestData());
    list.addDatas(ValueVector{Value(mail(1, 100)), Value(mail(2, 300)), Value("not a mail"), Value(ValueMap{{"topic", "no id"}}),
                              Value(mail(3, 200)), Value(mail(4, -5)), Value(mail(5, 0))});
    EXPECT_EQ(ids(list), (std::vector<int>{2, 3, 1, 5, 4}));
    EXPECT_EQ(list.getFirstMailId(), 2);
    EXPECT_EQ(list.getLastMailId(), 4);
    EXPECT_EQ(list.getNumTotalMails(), 0);
}

// The same page twice, and a page holding one id twice: one record per id,
// updated in place so a screen holding it sees the change.
TEST(MailListDataTest, AHeldIdIsUpdatedInPlaceNeverDuplicated) {
    MailListData list;
    list.addDatas(ValueVector{Value(mail(7, 100, {{"topic", "old"}})), Value(mail(8, 200))});
    const std::shared_ptr<MailData> held = list.getMailData(7);
    ASSERT_NE(held, nullptr);
    list.addData(mail(7, 900, {{"topic", "new"}}));
    EXPECT_EQ(held->getTopic(), "new");
    EXPECT_EQ(ids(list), (std::vector<int>{8, 7})) << "not sorted by a single merge";
    list.addDatas(ValueVector{Value(mail(7, 900, {{"topic", "first"}})), Value(mail(7, 950, {{"message", "second"}}))});
    EXPECT_EQ(list.getMailData(7), held);
    EXPECT_EQ(held->getTopic(), "first");
    EXPECT_EQ(held->getMessage(), "second");
    EXPECT_EQ(ids(list), (std::vector<int>{7, 8})) << "the page's sort moves it";
}

TEST(MailListDataTest, AMailObjectReplacesTheHeldRecordOfItsId) {
    MailListData list;
    list.addDataAndSort(mail(7, 100));
    const std::shared_ptr<MailData> old = list.getMailData(7);
    auto replacement = std::make_shared<MailData>();
    replacement->fromValueMap(mail(7, 500, {{"topic", "replaced"}}));
    list.addDataAndSort(replacement);
    list.addDataAndSort(std::shared_ptr<MailData>());
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.getMailData(7), replacement);
    EXPECT_NE(list.getMailData(7), old);
}

// In a box a reply of a thread of several shows as a folder; in the thread
// no message does.
TEST(MailListDataTest, ABoxShowsAThreadOfSeveralAsAFolderAndAThreadShowsNone) {
    const ValueMap reply = mail(9, 100, {{"reply_id", 4}, {"group_size", 3}});
    const ValueMap single = mail(10, 100, {{"reply_id", 4}, {"group_size", 1}});
    MailListData box;
    MailReplyListData thread;
    box.addDatas(ValueVector{Value(reply), Value(single)});
    thread.addDatas(ValueVector{Value(reply), Value(single)});
    EXPECT_TRUE(box.getMailData(9)->isFolderShowing());
    EXPECT_FALSE(box.getMailData(10)->isFolderShowing());
    EXPECT_FALSE(thread.getMailData(9)->isFolderShowing());
    EXPECT_FALSE(thread.getMailData(10)->isFolderShowing());
}

TEST(MailListDataTest, NeighboursLookupsAndSubsets) {
    MailListData list;
    list.addDatas(ValueVector{Value(mail(1, 300, {{"subtype", 4}, {"reply_id", 1}})),
                              Value(mail(2, 200, {{"subtype", 7}, {"reply_id", 9}})),
                              Value(mail(3, 100, {{"subtype", 4}, {"reply_id", 9}}))});
    struct Case {
        int id;
        int prev, next;
    };
    const Case cases[] = {{1, 0, 2}, {2, 1, 3}, {3, 2, 0}, {99, 0, 0}};
    for (const Case& c : cases) {
        const auto prev = list.getPrevMailData(c.id);
        const auto next = list.getNextMailData(c.id);
        EXPECT_EQ(prev ? prev->getId() : 0, c.prev) << c.id;
        EXPECT_EQ(next ? next->getId() : 0, c.next) << c.id;
    }
    EXPECT_EQ(list.getMailDataByReplyId(9)->getId(), 2);
    EXPECT_EQ(list.getMailDataByReplyId(5), nullptr);
    EXPECT_EQ(list.getMailData(99), nullptr);
    const auto reports = list.getMailSubType(4);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]->getId(), 1);
    EXPECT_EQ(reports[1]->getId(), 3);
    MailListData one;
    one.addDataAndSort(mail(5, 1));
    EXPECT_EQ(one.getPrevMailData(5), nullptr);
    EXPECT_EQ(one.getNextMailData(5), nullptr);
}

TEST(MailListDataTest, RemovalsTakeOnlyHeldMailsAndKeepTheTotal) {
    MailListData list;
    list.setNumTotalMails(40);
    list.addDatas(ValueVector{Value(mail(1, 300)), Value(mail(2, 200, {{"reply_id", 8}})), Value(mail(3, 100)),
                              Value(mail(4, 50, {{"reply_id", 8}}))});
    list.removeDatas({99, 3});
    EXPECT_EQ(ids(list), (std::vector<int>{1, 2, 4}));
    list.removeDataByReplyId(8);
    EXPECT_EQ(ids(list), (std::vector<int>{1, 4}));
    list.removeData(77);
    list.removeDataByReplyId(77);
    EXPECT_EQ(ids(list), (std::vector<int>{1, 4}));
    EXPECT_EQ(list.getNumTotalMails(), 40);
    list.removeAllDatas();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.getNumTotalMails(), 40);
}

TEST(MailListDataTest, ReadMarksSkipFolderRowsSavedMarksDoNot) {
    MailListData list;
    list.addDatas(ValueVector{Value(mail(1, 300, {{"viewed", 0}})),
                              Value(mail(2, 200, {{"viewed", 0}, {"reply_id", 9}, {"group_size", 2}, {"archived", 1}}))});
    list.markAllMailsAsRead(true);
    EXPECT_EQ(list.getMailData(1)->getViewed(), 1);
    EXPECT_EQ(list.getMailData(2)->getViewed(), 0);
    list.markAllMailsAsSaved(false);
    EXPECT_EQ(list.getMailData(1)->getArchived(), 0);
    EXPECT_EQ(list.getMailData(2)->getArchived(), 0);
    list.markAllMailsAsSaved(true);
    list.markAllMailsAsRead(false);
    EXPECT_EQ(list.getMailData(1)->getViewed(), 0);
    EXPECT_EQ(list.getMailData(2)->getArchived(), 1);
}

}  // namespace
