// The mails of one box or thread: merging pages and single mails, the one
// sort order, neighbours, removal and the bulk marks.

#include "Data/Mail/MailListData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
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

// A mail object goes to its place by date whether the list was in order or
// not (a single merge leaves it unsorted).
TEST(MailListDataTest, AMailObjectTakesItsPlaceByDate) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> held;  // id, date, merged one by one without a sort
        int time;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"into the middle", {{1, 300}, {2, 100}}, 200, {1, 9, 2}},
        {"to the front", {{1, 300}, {2, 100}}, 400, {9, 1, 2}},
        {"to the end", {{1, 300}, {2, 100}}, -5, {1, 2, 9}},
        {"into an empty list", {}, 7, {9}},
        {"into a list out of order", {{2, 100}, {1, 300}}, 200, {1, 9, 2}},
        {"replacing its own id", {{1, 300}, {9, 250}, {2, 100}}, 50, {1, 2, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MailListData list;
        for (const auto& held : c.held) list.addData(mail(held.first, held.second));
        auto added = std::make_shared<MailData>();
        added->fromValueMap(mail(9, c.time));
        list.addDataAndSort(added);
        EXPECT_EQ(ids(list), c.order);
    }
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

// A mail that counts the reads of its id: the merge's lookups by id.
class CountedMail : public MailData {
public:
    explicit CountedMail(std::size_t& reads) : reads_(reads) {}
    int getId() const override {
        ++reads_;
        return MailData::getId();
    }

private:
    std::size_t& reads_;
};

// A page of thousands merged into a box of thousands looks each mail up by
// its id, not by walking the box: the reads of held ids stay a few per mail
// of the page, however full the box is.
TEST(MailListDataTest, AMergeReadsEachHeldIdAFewTimesNotOncePerMailOfThePage) {
    constexpr int kHeld = 2000;
    std::size_t reads = 0;
    MailListData list;
    std::vector<std::shared_ptr<MailData>> held;
    for (int id = 1; id <= kHeld; ++id) {
        auto record = std::make_shared<CountedMail>(reads);
        record->fromValueMap(mail(id, id));
        list.addDataAndSort(record);
        held.push_back(record);
    }
    ValueVector page;
    for (int id = kHeld; id >= 1; id -= 2) page.push_back(Value(mail(id, id, {{"topic", "again"}})));
    for (int id = kHeld + 1; id <= kHeld + 1000; ++id) page.push_back(Value(mail(id, id)));
    reads = 0;
    list.addDatas(page);
    EXPECT_LE(reads, 3 * page.size());
    EXPECT_EQ(list.size(), static_cast<std::size_t>(kHeld + 1000)) << "held ids updated, new ones appended";
    EXPECT_EQ(list.getMailData(kHeld), held.back());
    EXPECT_EQ(held.back()->getTopic(), "again");
    EXPECT_EQ(held[kHeld - 2]->getTopic(), "") << "not in the page";
    EXPECT_EQ(list.getFirstMailId(), kHeld + 1000);
}

// Whatever took a mail out or put another in its place, the next page finds
// what the list holds under the id now: the held record is updated, a mail
// that left comes back as a new record.
TEST(MailListDataTest, APageAfterRemovalsAndReplacementsFindsWhatTheListHoldsNow) {
    struct Case {
        const char* what;
        std::function<void(MailListData&)> change;
        bool sameRecord;  // the page updates the record held before the change
        bool replaced;    // the page updates the record put in by the change
    };
    auto replacement = std::make_shared<MailData>();
    const Case cases[] = {
        {"nothing", [](MailListData&) {}, true, false},
        {"removed by id", [](MailListData& l) { l.removeData(7); }, false, false},
        {"removed among others", [](MailListData& l) { l.removeDatas({99, 7, 8}); }, false, false},
        {"removed by reply id", [](MailListData& l) { l.removeDataByReplyId(70); }, false, false},
        {"all removed", [](MailListData& l) { l.removeAllDatas(); }, false, false},
        {"replaced by an object", [&](MailListData& l) {
             replacement->fromValueMap(mail(7, 50, {{"reply_id", 70}}));
             l.addDataAndSort(replacement);
         }, false, true},
        {"another id removed", [](MailListData& l) { l.removeData(8); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MailListData list;
        list.addDatas(ValueVector{Value(mail(7, 100, {{"reply_id", 70}})), Value(mail(8, 200))});
        const std::shared_ptr<MailData> before = list.getMailData(7);
        ASSERT_NE(before, nullptr);
        c.change(list);
        list.addDatas(ValueVector{Value(mail(7, 300, {{"topic", "page"}}))});
        const std::shared_ptr<MailData> now = list.getMailData(7);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->getTopic(), "page");
        EXPECT_EQ(now == before, c.sameRecord);
        EXPECT_EQ(now == replacement, c.replaced);
        const std::vector<int> held = ids(list);
        EXPECT_EQ(std::count(held.begin(), held.end(), 7), 1);
        EXPECT_EQ(list.getFirstMailId(), 7);
    }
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
