// The mail data: the counts by type as the mail overview sets them, the
// player search results, the boxes with their reply threads and saved
// copies, the contact pages and the battle report pages.

#include "Data/Mail/MailDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "LogCapture.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Drives the one process-wide mail store through its public calls and compares what it holds
// afterwards as short text rows. The small helpers build mail maps and loose records, and turn a
// box or a thread into one string, so a table row can state a whole expected state. Because the
// store outlives each test, MailStoreTest resets it on both sides, while the plain tests before it
// that change the store reset it themselves. Within a test the calls build on each other, so their
// order matters: boxes are filled first, then their threads, then the operation under test runs.
MailDataManager& store() { return *MailDataManager::getInstance(); }

// A reply id of 0 is replaced by the mail's own id, so mail(10, 100) carries reply_id 10 and
// starts its own thread. A map without a reply id can't be built here and has to be written by
// hand. Keys of the same name in extra are overwritten.
ValueMap mail(int id, int time, int replyId = 0, ValueMap extra = {}) {
    extra["id"] = id;
    extra["datatime"] = time;
    extra["reply_id"] = replyId == 0 ? id : replyId;
    return extra;
}

// Gives a record the store has never seen, so a test can tell by pointer whether the store kept
// this object or a copy, and whether a removal matches by id.
std::shared_ptr<MailData> record(const ValueMap& map) {
    auto m = std::make_shared<MailData>();
    m->fromValueMap(map);
    return m;
}

// "id:size" of each mail of a list, in order; "none" for no list.
std::string rows(const std::shared_ptr<MailListData>& list) {
    // A missing list and an emptied one must read differently: null gives "none", a held list
    // without mails gives "". The removal tests rely on this to tell a thread never filed from one
    // that lost its last mail.
    if (list == nullptr) return "none";
    std::string out;
    for (const auto& m : list->getMails()) {
        out += (out.empty() ? "" : " ") + std::to_string(m->getId()) + ":" + std::to_string(m->getMessageSize());
        // A mail shown as a folder gets an f behind its size, so "2:4f" is mail 2 standing for a
        // thread of 4.
        if (m->isFolderShowing()) out += "f";
    }
    return out;
}
std::string box(MailType type) { return rows(store().getMailListData(type)); }
std::string thread(MailType type, int replyId) { return rows(store().getMailReplyListData(type, replyId)); }

class MailStoreTest : public ::testing::Test {
protected:
    // Tests outside this fixture use the same store, so a reset only afterwards would not protect
    // the first test from what they did.
    void SetUp() override { store().resetAllData(); }
    void TearDown() override { store().resetAllData(); }
};

TEST(MailDataManagerTest, SevenTypesKeepTheirCountAndANegativeCountIsLoggedAndKept) {
    MailDataManager* mail = MailDataManager::getInstance();
    ASSERT_NE(mail, nullptr);
    // Type 8 lies just past the last type, 7, and 0 just before the first: the write is dropped
    // and both read as 0.
    mail->setMailCount(8, 3);
    EXPECT_EQ(mail->getMailCount(8), 0);
    EXPECT_EQ(mail->getMailCount(0), 0);
    mail->setMailCount(7, 4);
    EXPECT_EQ(mail->getMailCount(7), 4);
    // Created only now, so that the lines it holds come from the negative count and not from the
    // earlier calls.
    LogCapture logs;
    mail->setMailCount(1, -1);
    EXPECT_EQ(mail->getMailCount(1), -1);
    EXPECT_FALSE(logs.lines().empty());
    mail->resetAllData();
    EXPECT_EQ(mail->getMailCount(1), 0);
    EXPECT_EQ(mail->getMailCount(7), 0);
}

TEST(MailDataManagerTest, SearchResultsAreReplacedWholeSkipOtherElementsAndGoWithAReset) {
    MailDataManager* mail = MailDataManager::getInstance();
    mail->addUserSearchResults(
        engine::ValueVector{engine::ValueMap{{"user_id", "lord-1"}}, engine::ValueMap{{"user_id", "lord-2"}}});
    // The second call drops lord-1 and lord-2, and the bare string is skipped rather than stored
    // as an empty player, which leaves lord-4 alone at index 0.
    mail->addUserSearchResults(engine::ValueVector{engine::Value("lord-3"), engine::ValueMap{{"user_id", "lord-4"}}});
    ASSERT_EQ(mail->getUserSearchResults().size(), 1u);
    EXPECT_EQ(mail->getUserSearchResults()[0]->getUserId(), "lord-4");
    mail->resetUserSearchResults();
    EXPECT_TRUE(mail->getUserSearchResults().empty());
    // Filled again because the list was just emptied; otherwise the check after resetAllData would
    // pass without the reset doing anything.
    mail->addUserSearchResults(engine::ValueVector{engine::ValueMap{{"user_id", "lord-5"}}});
    mail->resetAllData();
    EXPECT_TRUE(mail->getUserSearchResults().empty());
}

// Every key of a found player, and the two questions the rows ask of it.
TEST(MailDataManagerTest, AFoundPlayerReadsEveryKeyAndTellsWhetherItMayBeInvitedOrBlocked) {
    // Power and kills are above the 32-bit range, so reading them through an int would fail the
    // comparisons below.
    const UserSearchResult full(engine::ValueMap{{"user_id", "lord-9"},
                                                 {"server_id", 3},
                                                 {"nickname", "Kim"},
                                                 {"headlines", "Hi"},
                                                 {"alliance_id", "a7"},
                                                 {"alliance_shortname", "ABC"},
                                                 {"head", 4},
                                                 {"stronghold_lv", 12},
                                                 {"power", 5000000000LL},
                                                 {"kills", 6000000000LL},
                                                 {"invited_id", 0},
                                                 {"black_id", 2}});
    EXPECT_EQ(full.getUserId(), "lord-9");
    EXPECT_EQ(full.getServerId(), 3);
    EXPECT_EQ(full.getNickname(), "Kim");
    EXPECT_EQ(full.getHeadlines(), "Hi");
    EXPECT_EQ(full.getAllianceShortName(), "ABC");
    EXPECT_EQ(full.getHead(), 4);
    EXPECT_EQ(full.getLevel(), 12);
    EXPECT_EQ(full.getPower(), 5000000000LL);
    EXPECT_EQ(full.getKills(), 6000000000LL);
    // black_id is 2 here, and a non-zero one rules out blocking; the empty map at the end of the
    // test has none and may be blocked.
    EXPECT_FALSE(full.canBlock());
    struct Case {
        engine::ValueMap map;
        bool invitable;
    };
    // A player may be invited when the alliance id is empty or missing and the invited id is not
    // positive: -1 and 0 pass, 8 does not, and "a7" fails with no invited id at all.
    const Case cases[] = {
        {{}, true},
        {{{"invited_id", -1}}, true},
        {{{"invited_id", 8}}, false},
        {{{"alliance_id", "a7"}}, false},
        {{{"alliance_id", ""}, {"invited_id", 0}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(UserSearchResult(c.map).canInvited(), c.invitable);
    EXPECT_TRUE(UserSearchResult(engine::ValueMap{}).canBlock());
}

}  // namespace

namespace {

// A pushed mail: a plain copy unless it is a reply meeting its thread's
// entry, which moves into the thread with that entry.
TEST_F(MailStoreTest, APushedMailIsFiledByTheThreadRules) {
    // Both mails are their own thread and carry no group_size, so they show size 0 and no thread
    // exists yet.
    store().addMailListData(kMailTypeInbox, ValueVector{Value(mail(10, 100)), Value(mail(20, 50))}, 2);
    struct Case {
        const char* what;
        ValueMap pushed;
        std::string inbox;
        std::string thread10;
    };
    // The rows run in order on one store, each starting from what the last one left. Reply 11
    // finds entry 10 in the box: 10 leaves the box for thread 10, 11 joins it there and takes its
    // place in the box as 11:2. Reply 12 then replaces 11 and shows 3, the number of mails now in
    // the thread, though its own map has no group_size. Reply 31 names thread 77, which has no
    // entry in the box, so it is filed like a new mail.
    const Case cases[] = {
        {"no type", mail(30, 400, 0, {}), "10:0 20:0", "none"},
        {"a type out of range", mail(30, 400, 0, {{"type", 9}}), "10:0 20:0", "none"},
        {"a new mail", mail(30, 400, 0, {{"type", 1}}), "30:0 10:0 20:0", "none"},
        {"a reply without its thread's entry", mail(31, 300, 77, {{"type", 1}, {"group_size", 2}}),
         "30:0 31:2 10:0 20:0", "none"},
        {"a reply meeting its thread's entry", mail(11, 500, 10, {{"type", 1}, {"group_size", 2}}),
         "11:2 30:0 31:2 20:0", "11:0 10:0"},
        {"the next reply of that thread", mail(12, 600, 10, {{"type", 1}}), "12:3 30:0 31:2 20:0", "12:0 11:0 10:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().addMailDataAndSort(c.pushed);
        EXPECT_EQ(box(kMailTypeInbox), c.inbox);
        EXPECT_EQ(thread(kMailTypeInbox, 10), c.thread10);
    }
    // The box holds copies; the thread the caller's record.
    const auto reply = record(mail(13, 700, 10));
    store().addMailDataAndSort(kMailTypeInbox, reply);
    // The thread keeps the very object passed in while the box gets another one, so a change made
    // to one of them does not appear in the other.
    EXPECT_EQ(store().getMailReplyListData(kMailTypeInbox, 10)->getMailData(13), reply);
    EXPECT_NE(store().getMailListData(kMailTypeInbox)->getMailData(13), reply);
    store().addMailDataAndSort(kMailTypeInbox, std::shared_ptr<MailData>());
    // The null record added nothing: 13 took the place of 12, and 30, 31 and 20 are still there.
    EXPECT_EQ(store().getMailListData(kMailTypeInbox)->size(), 4u);
}

TEST_F(MailStoreTest, MailsWithoutAReplyIdAreEachTheirOwnThread) {
    // Written by hand because mail() would fill in a reply id. All three share reply id 0, and if
    // that counted as a thread, 41 would meet 40 and pull it out of the box.
    for (int id : {40, 41, 42}) store().addMailDataAndSort({{"id", id}, {"datatime", id * 10}, {"type", 1}});
    EXPECT_EQ(box(kMailTypeInbox), "42:0 41:0 40:0");
    EXPECT_EQ(thread(kMailTypeInbox, 0), "none");
    // Taking one out leaves the others.
    store().removeMailData(kMailTypeInbox, store().getMailListData(kMailTypeInbox)->getMailData(41));
    EXPECT_EQ(box(kMailTypeInbox), "42:0 40:0");
}

TEST_F(MailStoreTest, PagesOfABoxAndOfAThreadAreMergedWithTheirTotals) {
    // Mail 1 is its own thread; mail 2 answers 5 in a thread of 4 and so becomes a folder in a
    // box.
    const ValueVector page{Value(mail(1, 100, 0, {{"topic", "a"}})), Value(mail(2, 200, 5, {{"group_size", 4}}))};
    store().addMailListData(kMailTypeAlliance, page, 30);
    // Held across the second page to show that the page updates this same record, so its topic
    // turns from "a" to "b".
    const auto first = store().getMailListData(kMailTypeAlliance)->getMailData(1);
    store().addMailListData(kMailTypeAlliance, ValueVector{Value(mail(1, 100, 0, {{"topic", "b"}}))}, 31);
    EXPECT_EQ(box(kMailTypeAlliance), "2:4f 1:0");
    EXPECT_EQ(first->getTopic(), "b");
    // The total is the one sent with the latest page, 31, not the sum of 30 and 31.
    EXPECT_EQ(store().getMailListData(kMailTypeAlliance)->getNumTotalMails(), 31);
    store().addMailListData(kMailTypeAlliance, 5, page, 2);
    // The same mail 2 has no f here, since folders are shown in boxes and not inside a thread.
    EXPECT_EQ(thread(kMailTypeAlliance, 5), "2:4 1:0");
    EXPECT_EQ(store().getMailReplyListData(kMailTypeAlliance, 5)->getNumTotalMails(), 2);
    EXPECT_EQ(store().getMailReplyListData(kMailTypeAlliance, 6), nullptr);
    EXPECT_EQ(store().getMailListData(kMailTypeSystem), nullptr);
    // Type 0 is no box: the page is dropped and no list is made for it.
    store().addMailListData(static_cast<MailType>(0), page, 1);
    EXPECT_EQ(store().getMailListData(static_cast<MailType>(0)), nullptr);
}

TEST_F(MailStoreTest, LookupsSearchBoxesThenThreadsAndADeleteTakesTheFirstOfEach) {
    // The overlaps are the point of this set: 1 is in the inbox and the saved box, 2 in the inbox
    // and thread 9, 4 in threads 9 and 8, and 3 only in the saved box.
    store().addMailListData(kMailTypeInbox, ValueVector{Value(mail(1, 100)), Value(mail(2, 90, 9))}, 2);
    store().addMailListData(kMailTypeSaved, ValueVector{Value(mail(1, 100)), Value(mail(3, 80))}, 2);
    store().addMailListData(kMailTypeInbox, 9, ValueVector{Value(mail(2, 90, 9)), Value(mail(4, 70, 9))}, 2);
    store().addMailListData(kMailTypeInbox, 8, ValueVector{Value(mail(4, 70, 8))}, 1);
    struct Case {
        int id, replyId;
        bool inList, inThreads;
    };
    // With reply id 0 the lookup stays in the box, so 4/0 finds nothing although two threads hold
    // mail 4. 4/1 finds it although there is no thread 1: the reply id opens the search through
    // the threads but does not pick one.
    const Case cases[] = {{2, 0, true, false}, {2, 2, true, false}, {4, 1, false, true}, {4, 0, false, false}, {5, 9, false, false}};
    for (const Case& c : cases) {
        const auto found = store().getMailData(kMailTypeInbox, c.id, c.replyId);
        EXPECT_EQ(found != nullptr, c.inList || c.inThreads) << c.id << "/" << c.replyId;
    }
    EXPECT_EQ(store().getMailData_(3), store().getMailListData(kMailTypeSaved)->getMailData(3));
    // Thread 9 was filed before thread 8, yet the record of 8 is returned, so the threads are
    // searched by reply id and not by the order they arrived in.
    EXPECT_EQ(store().getMailData_(4), store().getMailReplyListData(kMailTypeInbox, 8)->getMailData(4));
    EXPECT_EQ(store().getMailData_(99), nullptr);

    // Only the first box holding the id loses it: the inbox, while the saved copy of 1 stays.
    store().removeMailData(1);
    EXPECT_EQ(box(kMailTypeInbox), "2:0");
    EXPECT_EQ(box(kMailTypeSaved), "1:0 3:0");
    // The same rule among threads: 8 gives up mail 4 and stays as an empty thread, 9 keeps its
    // own.
    store().removeMailData(4);
    EXPECT_EQ(thread(kMailTypeInbox, 8), "");
    EXPECT_EQ(thread(kMailTypeInbox, 9), "2:0 4:0");
    store().removeMailData(2);
    EXPECT_EQ(box(kMailTypeInbox), "");
    EXPECT_EQ(thread(kMailTypeInbox, 9), "4:0") << "a list and a thread each lose it";
}

// Taking a mail out of a box: a plain mail, a folder with its thread, and a
// reply held in the box, the thread, both or neither.
TEST_F(MailStoreTest, TakingAMailOutOfABoxFollowsItsThread) {
    struct Case {
        const char* what;
        ValueVector list;
        ValueVector threadMails;
        ValueMap taken;
        std::string box;
        std::string thread;
    };
    const ValueMap folder = mail(5, 300, 2, {{"group_size", 3}});
    // In the row with a reply in both, 6 leaves the box and the thread, 4 is the newest left and
    // becomes the box entry, and its size is set to 2 for the mails 4 and 2. When only the thread
    // held the reply, the box entry 9 stays and its size drops to 1. When only the box held it,
    // the entry goes and nothing from the thread replaces it. A reply held nowhere removes
    // nothing, but entry 7 still gets the thread's size, 2.
    const Case cases[] = {
        {"a plain mail", {Value(mail(1, 100)), Value(mail(3, 50))}, {}, mail(1, 100), "3:0", "none"},
        {"a folder", {Value(folder), Value(mail(3, 50))}, {Value(mail(5, 300, 2)), Value(mail(4, 200, 2))}, folder, "3:0", ""},
        {"a reply in both: the thread's newest stands in",
         {Value(mail(6, 400, 2))},
         {Value(mail(6, 400, 2)), Value(mail(4, 200, 2)), Value(mail(2, 100, 2))},
         mail(6, 400, 2),
         "4:2",
         "4:2 2:0"},
        {"a reply in the thread only", {Value(mail(9, 900, 2))}, {Value(mail(6, 400, 2)), Value(mail(4, 200, 2))},
         mail(6, 400, 2), "9:1", "4:0"},
        {"a reply in the box only", {Value(mail(6, 400, 2)), Value(mail(3, 50))}, {Value(mail(4, 200, 2))}, mail(6, 400, 2),
         "3:0", "4:0"},
        {"a reply held nowhere", {Value(mail(7, 400, 2))}, {Value(mail(4, 200, 2)), Value(mail(2, 100, 2))},
         mail(6, 400, 2), "7:2", "4:0 2:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from an empty store, unlike the pushed mails above, whose rows build on
        // each other.
        store().resetAllData();
        store().addMailListData(kMailTypeInbox, c.list, 0);
        // Skipped for the plain mail, which expects "none", a thread that was never filed.
        if (!c.threadMails.empty()) store().addMailListData(kMailTypeInbox, 2, c.threadMails, 0);
        // The record passed is a fresh one that the store does not hold, so the mail must be found
        // by its id and not by its pointer.
        store().removeMailData(kMailTypeInbox, record(c.taken));
        EXPECT_EQ(box(kMailTypeInbox), c.box);
        EXPECT_EQ(thread(kMailTypeInbox, 2), c.thread);
    }
    // Removing from a box that was never filled must not create it, and a null record is ignored.
    store().removeMailData(kMailTypeSystem, record(mail(1, 1)));
    store().removeMailData(kMailTypeInbox, std::shared_ptr<MailData>());
    EXPECT_EQ(store().getMailListData(kMailTypeSystem), nullptr);
}

// The save star on a folder marks its thread and files a copy in the saved
// box, which keeps the inbox type; clearing it undoes both.
TEST_F(MailStoreTest, SavingAndUnsavingAFolderMarksItsThreadAndFilesTheSavedCopy) {
    // The type is in the map because the saved copy is expected to keep it; a page filed under the
    // inbox is not relied on to set it.
    store().addMailListData(kMailTypeInbox, ValueVector{Value(mail(5, 300, 2, {{"type", 1}, {"group_size", 2}}))}, 1);
    store().addMailListData(kMailTypeInbox, 2, ValueVector{Value(mail(5, 300, 2)), Value(mail(2, 100, 2))}, 2);
    const auto folder = store().getMailListData(kMailTypeInbox)->getMailData(5);
    ASSERT_NE(folder, nullptr);
    store().saveMail(folder);
    EXPECT_EQ(folder->getArchived(), 1);
    for (const auto& m : store().getMailReplyListData(kMailTypeInbox, 2)->getMails()) EXPECT_EQ(m->getArchived(), 1);
    // No f follows the size, so the copy in the saved box is not marked as a shown folder.
    EXPECT_EQ(box(kMailTypeSaved), "5:2");
    const auto copy = store().getMailListData(kMailTypeSaved)->getMailData(5);
    EXPECT_NE(copy, folder);
    EXPECT_EQ(copy->getType(), kMailTypeInbox);

    // Gives the saved box a thread of its own, so that clearing the star has to empty this as well
    // as the row in the box.
    store().addMailListData(kMailTypeSaved, 2, ValueVector{Value(mail(2, 100, 2))}, 1);
    // The inbox record is passed, not the saved copy, so the saved one must be found through the
    // ids.
    store().cancelSaveMail(folder);
    EXPECT_EQ(folder->getArchived(), 0);
    for (const auto& m : store().getMailReplyListData(kMailTypeInbox, 2)->getMails()) EXPECT_EQ(m->getArchived(), 0);
    EXPECT_EQ(box(kMailTypeSaved), "");
    EXPECT_EQ(thread(kMailTypeSaved, 2), "") << "the emptied thread stays";
    store().saveMail(nullptr);
    store().cancelSaveMail(nullptr);
}

TEST_F(MailStoreTest, ContactPagesByTypeAndOneSharedEmptySetForTheOthers) {
    // Types without pages get one shared empty object instead of null. Anything written into it
    // would show up under both 4 and 5.
    ContactPageData* none = store().getContactPageData(4);
    EXPECT_EQ(none, store().getContactPageData(5));
    EXPECT_TRUE(none->getPages().empty());
    // A map without a type is dropped and not read as type 0, which is a real type, as the next
    // call shows.
    store().addContactPageData({{"page", 0}, {"list", ValueVector{Value(ValueMap{{"target_uid", "x"}})}}});
    EXPECT_TRUE(store().getContactPages().empty()) << "no type, nothing stored";
    store().addContactPageData({{"type", 0}, {"page", 0}, {"list", ValueVector{Value(ValueMap{{"target_uid", "x"}})}}});
    ASSERT_EQ(store().getContactPageData(0)->getPage(0).size(), 1u);
    EXPECT_EQ(store().getContactPageData(0)->getPage(0)[0]->getOwnerId(), "x");
}

// A detail window holding the pages across the account's reset keeps
// reading them; the store has new empty ones, and every store is emptied.
TEST_F(MailStoreTest, AResetEmptiesEveryStoreAndHeldDetailPagesStayReadable) {
    // Each store gets something first, so that the empty checks after the reset prove that it was
    // cleared.
    store().addMailListData(kMailTypeInbox, ValueVector{Value(mail(1, 1))}, 1);
    store().addMailListData(kMailTypeInbox, 1, ValueVector{Value(mail(1, 1))}, 1);
    store().addContactPageData({{"type", 0}, {"list", ValueVector{}}});
    store().setMailCount(kMailTypeSystem, 3);
    store().addUserSearchResults(ValueVector{Value(ValueMap{{"user_id", "lord-1"}})});
    // Copies the shared pointer, which keeps this object alive once the store has let go of it.
    const std::shared_ptr<BattleReportDetailPageData> window = store().getBattleReportDetailPageData();
    window->fromValueMap({{"page", 0}, {"detail_list", ValueVector{Value(ValueMap{{"uid", "lord-4"}})}}});
    // A reference into the held object: it stays valid only if the reset neither frees nor clears
    // those pages.
    const BattleReportDetailPageData::RecordList& shown = window->getPage(0);
    // Goes through the account's reset rather than the store's own, which shows that the one
    // reaches the other.
    GameUser::getInstance()->resetAllData();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getUserId(), "lord-4");
    // The reset puts a new object in place instead of emptying the old one, which is why the
    // window above still reads lord-4.
    EXPECT_NE(store().getBattleReportDetailPageData(), window);
    EXPECT_FALSE(store().getBattleReportDetailPageData()->hasPage(0));
    for (int type = kFirstMailType; type <= kLastMailType; ++type) {
        EXPECT_EQ(store().getMailListData(static_cast<MailType>(type)), nullptr);
        EXPECT_EQ(store().getMailCount(type), 0);
    }
    EXPECT_EQ(store().getMailReplyListData(kMailTypeInbox, 1), nullptr);
    EXPECT_TRUE(store().getContactPages().empty());
    EXPECT_TRUE(store().getUserSearchResults().empty());
}

}  // namespace
