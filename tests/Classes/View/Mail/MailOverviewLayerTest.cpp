// The mail list screens over the main scene: the first page asked once per
// login and its wait (answer, refusal of its own request, time-out), the
// "more" row and its wait, the empty notice, the edit mode with its batch
// commands, the star, the search bar of the inbox and the screens a tapped
// mail opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Logic/Mail/MailManager.h"
#include "Plugin/SFSClient.h"
#include "MailStage.h"
#include "PictureFile.h"
#include "Data/Mail/MailListData.h"
#include "View/Mail/Alliance/MailAllianceInvitationLayer.h"
#include "View/Mail/Inbox/MailDetailLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailOverviewTableViewBaseLayer.h"
#include "View/Mail/MailReplyOverviewLayer.h"
#include "View/Mail/Report/NewMailReportLayer.h"
#include "View/Mail/System/MailSystemRewardLayer.h"
#include "View/Mail/Tutorial/MailTutorialLayer.h"
#include "2d/Sprite.h"
#include "View/Widget/Mail/MailOverviewCommandWidget.h"
#include "View/Widget/Mail/MailOverviewItemWidget.h"
#include "2d/ColorLayer.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Row = MailOverviewItemWidget;

// Builds one mail as a page answer carries it. The sender id and the reply_id derive from the mail
// id, so each mail has its own sender and its own thread unless a test says otherwise. Mails start
// unread, with viewed 0.
ValueMap mailOf(int id, int type, int subType, const std::string& ownerName, int date, ValueMap extra = {}) {
    ValueMap mail{{"id", id},        {"type", type},   {"subtype", subType}, {"ownername", ownerName},
                  {"owner", "lord-" + std::to_string(id)}, {"topic", "Topic " + std::to_string(id)},
                  {"message", "Body"}, {"datatime", date}, {"reply_id", id}, {"viewed", 0}};
    // Written last and by key, so an extra replaces a default instead of adding a second entry:
    // with {"reply_id", 77} mail 500 goes out with reply_id 77, not 500.
    for (auto& entry : extra) mail[entry.first] = entry.second;
    return mail;
}

ValueVector listOf(const std::vector<ValueMap>& mails) {
    ValueVector list;
    for (const ValueMap& mail : mails) list.emplace_back(mail);
    return list;
}

// The helpers that answer for the server are static because the case tables below call them from
// lambdas that capture nothing. One that became a member of the instance would no longer compile
// there.
class MailOverviewLayerTest : public MailStage {
protected:
    // The command bar's buttons are looked up inside its named panel, not in the whole layout.
    // Names such as Image_14 also occur in the rows' letter views, so the root of the search
    // decides which control is tapped.
    static engine::Widget* panelOf(MailOverviewCommandWidget* bar) {
        return ui_get_child_widget(bar->getLayout(), bar->getPanelName());
    }
    // Opens the list of one box the way the tests need it: the type is set first, since
    // updateMails works for the type the screen holds, then the screen is shown and two frames
    // run. A test that expects the first page request finds it already recorded on return.
    MailOverviewLayer* open(MailType type) {
        MailOverviewLayer* screen = scene->getMailOverviewLayer();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // stand in a function that returns a pointer. The null check after it ends the helper by
        // hand.
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        screen->setMailType(type);
        screen->updateMails();
        scene->showMailOverviewLayer();
        frames();
        return screen;
    }
    // The server's page of the box.
    static void page(int type, const std::vector<ValueMap>& mails, int total) {
        // The answer's code is the request's with an "e" in front: glbnt is answered by eglbnt.
        // The total may exceed the list, and that is what brings up the "more" row: 20 mails of 45
        // show it, 3 of 3 do not.
        receive("eglbnt", {{"type", type}, {"list", Value(listOf(mails))}, {"count", total}});
    }
    // Ids rise while dates fall by 10, so the first id is the newest mail: inboxOf(20) runs from
    // id 100 dated 5000 to id 119 dated 4810. A second page needs another firstId, or its ids
    // would collide with those of the first.
    static std::vector<ValueMap> inboxOf(int count, int firstId = 100) {
        std::vector<ValueMap> mails;
        for (int i = 0; i < count; ++i) {
            mails.push_back(mailOf(firstId + i, 1, 1, i % 2 == 0 ? "Rook" : "rook", 5000 - i * 10));
        }
        return mails;
    }
    static MailOverviewTableViewBaseLayer* table(MailOverviewBaseLayer* screen) { return screen->getTableViewLayer(); }
    // Searches only the rows the table currently has on view, so a mail that is in the list but
    // scrolled away gives nullptr. Scroll to it first. The "more" row is found the same way, by
    // passing LOAD_MORE as the id.
    static Row* rowOf(MailOverviewBaseLayer* screen, int mailId) {
        for (const auto& entry : table(screen)->getVisibleItems()) {
            auto* row = dynamic_cast<Row*>(entry.second);
            if (row != nullptr && row->getMailId() == mailId) return row;
        }
        return nullptr;
    }
    // Filters the requests by code, but takeSent empties the whole record: requests of other codes
    // are dropped too, and a second call sees only what was sent after the first.
    std::vector<std::string> sentWith(const std::string& code) {
        std::vector<std::string> out;
        for (const std::string& line : takeSent()) {
            // The space after the code makes the match exact. Without it "ld" would also pick up
            // "lda {type:4}", and "la" any longer code that begins with it.
            if (line.rfind(code + " ", 0) == 0) out.push_back(line);
        }
        return out;
    }
    // A refusal comes under the same code as the success would, told apart by its status fields.
    // It names neither a box nor any mails, so whoever waits has to know from its own state that
    // the refusal is meant for it.
    static void refuse(const std::string& answer) {
        receive(answer, {{"response_status", 400}, {"response_c", 3}});
    }
};

TEST_F(MailOverviewLayerTest, TheFirstOpeningAsksForTheFirstPageAndShowsItOnTheAnswer) {
    // A pushed mail already in the box: the first opening still asks.
    storeInbox({wireMail(90, 90, "lord-9", "Pushed", "P", "p", 9000)});
    MailOverviewLayer* screen = open(kMailTypeInbox);
    ASSERT_NE(screen, nullptr);
    // Comparing the whole vector also proves that a single request went out. The last_mail_id is 0
    // although mail 90 is held, so the first page is asked from the top and not from below the
    // pushed mail.
    EXPECT_EQ(sentWith("glbnt"), std::vector<std::string>{"glbnt {last_mail_id:0,type:1}"});
    EXPECT_TRUE(screen->isWaiting());
    EXPECT_NE(screen->getSpinner(), nullptr);
    EXPECT_TRUE(screen->getDimLayer()->isVisible());
    EXPECT_EQ(textOf(screen->getMainLayout(), "Label_5"), "Inbox");
    EXPECT_TRUE(shown(screen->getMainLayout(), "Button_13"));
    EXPECT_FALSE(shown(screen->getMainLayout(), "Button_12"));

    page(1, inboxOf(20), 22);
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getSpinner(), nullptr);
    EXPECT_FALSE(screen->getDimLayer()->isVisible());
    ASSERT_NE(table(screen), nullptr);
    const std::vector<int>& ids = table(screen)->getRowIds();
    ASSERT_EQ(ids.size(), 22u) << "20 mails, the pushed one, and the more row";
    EXPECT_EQ(ids.front(), 90) << "newest first";
    EXPECT_EQ(ids.back(), Row::LOAD_MORE);
    // Index 21 is the last of the 22 rows, the "more" row, which is lower than a mail row such as
    // index 0.
    EXPECT_FLOAT_EQ(table(screen)->tableCellSizeForIndex(nullptr, 21).height, 70);
    EXPECT_FLOAT_EQ(table(screen)->tableCellSizeForIndex(nullptr, 0).height, 115);
    EXPECT_FALSE(screen->getEmptyNotice()->isVisible());

    // Opened again with mails held: shown at once, nothing asked.
    scene->closeMailOverviewLayer();
    frames();
    screen = open(kMailTypeInbox);
    EXPECT_TRUE(sentWith("glbnt").empty());
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(table(screen)->getRowIds().size(), 22u);
}

TEST_F(MailOverviewLayerTest, TheFirstPageWaitEndsOnItsAnswerItsOwnRefusalOrTheTimeOut) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // Each ending runs against a waiting screen of box 4. The first one answers with a list of
    // type 1 under another code, so neither the code nor the box has to match for a list answer to
    // end the wait. A refusal is treated more strictly, as the egcl check in the loop shows.
    const Case cases[] = {
        {"answer of any list", [] { receive("eglg", {{"type", 1}, {"reply_id", 7}, {"list", Value(ValueVector{})}}); }},
        {"refusal of its request", [] { refuse("eglbnt"); }},
        {"time-out", [] {
             // The manual clock jumps the whole limit in one step, and the frames after it let the
             // screen run its update and notice.
             engine::Clock::advance(RequestWait::kTimeoutMs);
             frames();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A connection of its own: the last case's page request awaits no answer on it.
        SFSClient::getInstance()->disconnect();
        // Puts the store back to its state before the first opening. Without it the next round
        // would find the first page already asked, and the assertion that the screen waits would
        // fail.
        MailDataManager::getInstance()->resetAllData();
        MailOverviewLayer* screen = open(kMailTypeSystem);
        ASSERT_TRUE(screen->isWaiting());
        refuse("egcl");  // another request's refusal leaves the wait
        EXPECT_TRUE(screen->isWaiting());
        c.end();
        EXPECT_FALSE(screen->isWaiting());
        EXPECT_FALSE(screen->getDimLayer()->isVisible());
        // All three endings leave the box without mails, the answer because its list is empty, so
        // the notice has to appear after each.
        EXPECT_TRUE(screen->getEmptyNotice()->isVisible());
        EXPECT_EQ(textOf(screen->getEmptyNotice(), "Label_name"), "No mail here yet.");
        scene->closeMailOverviewLayer();
        frames();
        // The result is dropped on purpose: the call empties the record before the next round.
        takeSent();
    }
}

// The server answers the first page under another "type" than asked (the
// last mail's id, say): that answer is still the request's, and the refusal
// of each later first page ends its own wait.
TEST_F(MailOverviewLayerTest, APageAnsweredUnderAnotherTypeLeavesEachLaterRefusalItsOwn) {
    // A connection of its own: nothing sent before awaits an answer.
    SFSClient::getInstance()->disconnect();
    MailDataManager::getInstance()->resetAllData();
    MailOverviewLayer* screen = open(kMailTypeSystem);
    ASSERT_TRUE(screen->isWaiting());
    // The request was for box 4 and the answer says 0. If it were not matched to that request, an
    // entry would stay behind as awaiting, and the refusals below could be taken for that older
    // request's.
    receive("eglbnt", {{"type", 0}, {"list", Value(ValueVector{})}, {"count", 0}});
    scene->closeMailOverviewLayer();
    frames();
    // Several rounds, because one leftover entry would shift each later refusal by one request,
    // which a single opening might not reveal.
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        MailDataManager::getInstance()->resetAllData();
        screen = open(kMailTypeSystem);
        ASSERT_TRUE(screen->isWaiting());
        refuse("eglbnt");
        EXPECT_FALSE(screen->isWaiting());
        scene->closeMailOverviewLayer();
        frames();
    }
    // No page request may be left over at the end: the first was settled by the mismatched answer,
    // the other three by their refusals.
    EXPECT_TRUE(SentRecord::awaiting("eglbnt").empty());
}

TEST_F(MailOverviewLayerTest, TheMoreRowAsksForTheNextPageOnceAndItsWaitEndsOnEveryAnswer) {
    MailOverviewLayer* screen = open(kMailTypeInbox);
    page(1, inboxOf(20), 45);
    takeSent();
    struct Case {
        const char* name;
        std::function<void()> end;
        size_t rowsAfter;
    };
    // The order matters. Refusal and time-out leave the 20 mails and the "more" row, 21 rows, and
    // so let the next round ask again. The answer comes last because it adds 20 mails: 40 and the
    // "more" row make 41, as 40 is still below the total of 45.
    const Case cases[] = {
        {"refusal", [] { refuse("eglbnt"); }, 21},
        {"time-out", [] {
             engine::Clock::advance(RequestWait::kTimeoutMs);
             frames();
         }, 21},
        {"answer", [] { page(1, inboxOf(20, 200), 45); }, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the tap, since the request must carry the value the list held when it was
        // asked, and the answering round changes the list.
        const int oldest = MailDataManager::getInstance()->getMailListData(kMailTypeInbox)->getLastMailId();
        // Scrolled to the end, where the more row is.
        engine::TableView* view = table(screen)->getTableView();
        view->setContentOffset(view->maxContainerOffset(), false);
        frames();
        Row* more = rowOf(screen, Row::LOAD_MORE);
        ASSERT_NE(more, nullptr);
        EXPECT_EQ(titleOf(more->getMoreView(), "Button_5"), "More");
        engine::Widget* button = ui_get_child_widget(more->getMoreView(), "Button_5");
        // Tapped twice in a row: the second tap falls into the wait of the first and must send
        // nothing, which the single expected line below checks.
        tapNode(button);
        tapNode(button);
        EXPECT_EQ(sentWith("glbnt"),
                  std::vector<std::string>{"glbnt {last_mail_id:" + std::to_string(oldest) + ",type:1}"});
        EXPECT_TRUE(table(screen)->isRequestingMore());
        // The category table's spinner stands still while it waits.
        ASSERT_NE(table(screen)->getSpinner(), nullptr);
        frames(3);
        EXPECT_EQ(table(screen)->getSpinner()->getRotation(), 0);
        c.end();
        EXPECT_FALSE(table(screen)->isRequestingMore());
        EXPECT_EQ(table(screen)->getSpinner(), nullptr);
        EXPECT_EQ(table(screen)->getRowIds().size(), c.rowsAfter);
    }
}

TEST_F(MailOverviewLayerTest, EditModeShowsTheCommandBarAndCheckBoxesAndSendsNothing) {
    MailOverviewLayer* screen = open(kMailTypeInbox);
    page(1, inboxOf(3), 3);
    takeSent();
    tap(screen->getMainLayout(), "Button_13");
    EXPECT_EQ(screen->getMode(), MailOverviewBaseLayer::EDIT);
    EXPECT_TRUE(screen->getCommandBar()->isVisible());
    EXPECT_TRUE(shown(screen->getMainLayout(), "Button_12"));
    frames(20);
    EXPECT_TRUE(shown(rowOf(screen, 100)->getLetterView(), "Image_9"));
    tap(screen->getMainLayout(), "Button_12");
    EXPECT_EQ(screen->getMode(), MailOverviewBaseLayer::BROWSE);
    EXPECT_FALSE(screen->getCommandBar()->isVisible());
    frames(20);
    EXPECT_FALSE(shown(rowOf(screen, 100)->getLetterView(), "Image_9"));
    // Requests that begin with gcml are let through here. Any other line in the record fails the
    // test and is printed.
    for (const std::string& line : takeSent()) EXPECT_EQ(line.rfind("gcml", 0), 0u) << line;
}

TEST_F(MailOverviewLayerTest, BatchDeleteSendsWhatItDropsAndCancelChangesNothing) {
    // An attachment with attached 0 is a reward not yet taken. This pair is what makes a delete by
    // single rows skip the mail.
    const ValueMap reward{{"attachment", R"({"gold":5})"}, {"attached", 0}};
    struct Case {
        const char* name;
        bool checkAll;
        bool confirm;
        const char* sent;
        std::vector<int> left;
    };
    // With "check all" the request names the box and no ids, and the list ends up empty, the
    // reward mail 301 included. With single rows 300 and 301 are checked, yet only 300 is sent and
    // dropped, while 302 stays because it was not checked.
    const Case cases[] = {
        {"check all", true, true, "lda {type:4}", {}},
        // 301 keeps its reward: the request leaves it out and so does the list.
        {"single rows", false, true, "ld {ids:[300]}", {301, 302}},
        {"cancelled", false, false, "", {300, 301, 302}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailDataManager::getInstance()->resetAllData();
        MailOverviewLayer* screen = open(kMailTypeSystem);
        page(4, {mailOf(300, 4, 19, "", 900), mailOf(301, 4, 19, "", 800, reward), mailOf(302, 4, 19, "", 700)}, 3);
        takeSent();
        tap(screen->getMainLayout(), "Button_13");
        frames(20);  // the check boxes slide in
        MailOverviewCommandWidget* bar = screen->getCommandBar();
        if (c.checkAll) {
            tap(panelOf(bar), "Image_14");
        } else {
            for (int id : {300, 301}) tapNode(rowOf(screen, id)->getLetterView());
        }
        tap(panelOf(bar), "Image_Delete");
        CommonConfirmWindowWidget* asked = confirmation();
        ASSERT_NE(asked, nullptr);
        // The right button confirms and the left one cancels.
        tapNode(c.confirm ? asked->getRightButton() : asked->getLeftButton());
        std::vector<std::string> sent;
        for (const std::string& line : takeSent()) {
            // No space after the code here, unlike in sentWith, so that both "ld" and "lda" are
            // caught, whichever form the case expects.
            if (line.rfind("ld", 0) == 0) sent.push_back(line);
        }
        if (*c.sent == '\0') {
            EXPECT_TRUE(sent.empty());
            // A cancelled delete stays in edit mode, so the user can go on choosing, while a
            // confirmed one returns to browsing.
            EXPECT_EQ(screen->getMode(), MailOverviewBaseLayer::EDIT);
        } else {
            EXPECT_EQ(sent, std::vector<std::string>{c.sent});
            EXPECT_EQ(screen->getMode(), MailOverviewBaseLayer::BROWSE);
        }
        EXPECT_EQ(MailDataManager::getInstance()->getMailListData(kMailTypeSystem)->getMailIds(), c.left);
        scene->closeMailOverviewLayer();
        frames();
    }
}

TEST_F(MailOverviewLayerTest, MarkAsReadAndCollectChangeTheRowsAsTheirRulesSay) {
    MailOverviewLayer* screen = open(kMailTypeSystem);
    const ValueMap reward{{"attachment", R"({"gold":5})"}, {"attached", 0}};
    page(4, {mailOf(400, 4, 19, "", 900, reward), mailOf(401, 4, 19, "", 800, reward)}, 2);
    takeSent();
    tap(screen->getMainLayout(), "Button_13");
    frames(20);
    tapNode(rowOf(screen, 400)->getLetterView());
    tap(panelOf(screen->getCommandBar()), "Image_12");
    EXPECT_EQ(sentWith("lr"), std::vector<std::string>{"lr {ids:[400]}"});
    // No answer has been received at this point: marking as read changes the held mail as soon as
    // the request is sent. Collecting, tested next, waits for its answer.
    EXPECT_EQ(MailDataManager::getInstance()->getMailData_(400)->getViewed(), 1);
    EXPECT_EQ(MailDataManager::getInstance()->getMailData_(401)->getViewed(), 0);
    EXPECT_EQ(screen->getMode(), MailOverviewBaseLayer::BROWSE);

    tap(screen->getMainLayout(), "Button_13");
    // With all rows checked the collect names the box instead of the ids, so the answer has to
    // mark both 400 and 401.
    tap(panelOf(screen->getCommandBar()), "Image_14");
    tap(panelOf(screen->getCommandBar()), "Image_11");
    EXPECT_EQ(sentWith("lgara"), std::vector<std::string>{"lgara {type:4}"});
    // Collected only on the answer.
    EXPECT_EQ(MailDataManager::getInstance()->getMailData_(400)->getAttached(), 0);
    EXPECT_TRUE(shown(rowOf(screen, 400)->getLetterView(), "Image_18"));
    receive("elgara", {{"type", 4}});
    EXPECT_EQ(MailDataManager::getInstance()->getMailData_(400)->getAttached(), 1);
    EXPECT_EQ(MailDataManager::getInstance()->getMailData_(401)->getAttached(), 1);
    EXPECT_FALSE(shown(rowOf(screen, 400)->getLetterView(), "Image_18"));
}

TEST_F(MailOverviewLayerTest, ACollectMarksItsMailsOnlyOnItsOwnAnswer) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Case> cases = {
        {"refused", [] { refuse("elgara"); }},
        {"timed out", [] {
             engine::Clock::advance(RequestWait::kTimeoutMs);
             frames();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailOverviewLayer* screen = open(kMailTypeSystem);
        const ValueMap reward{{"attachment", R"({"gold":5})"}, {"attached", 0}};
        page(4, {mailOf(410, 4, 19, "", 900, reward), mailOf(411, 4, 19, "", 800, reward)}, 2);
        takeSent();
        tap(screen->getMainLayout(), "Button_13");
        frames(20);
        tapNode(rowOf(screen, 410)->getLetterView());
        tap(panelOf(screen->getCommandBar()), "Image_11");
        ASSERT_EQ(sentWith("lgara"), std::vector<std::string>{"lgara {ids:[410]}"});
        // From here the collect of 410 counts as over. The success received next therefore finds
        // nothing waiting and leaves 410 with attached 0 and its reward image.
        c.end();
        // The success of a later collect of another screen marks nothing here.
        receive("elgara", {{"type", 4}});
        EXPECT_EQ(MailDataManager::getInstance()->getMailData_(410)->getAttached(), 0);
        EXPECT_EQ(MailDataManager::getInstance()->getMailData_(411)->getAttached(), 0);
        EXPECT_TRUE(shown(rowOf(screen, 410)->getLetterView(), "Image_18"));

        // Its own next collect is marked on its answer.
        tap(screen->getMainLayout(), "Button_13");
        frames(20);
        tapNode(rowOf(screen, 411)->getLetterView());
        tap(panelOf(screen->getCommandBar()), "Image_11");
        ASSERT_EQ(sentWith("lgara"), std::vector<std::string>{"lgara {ids:[411]}"});
        // An answer that names other mails is another screen's collect: nothing marked.
        MailManager::getInstance()->doGetAttachmentRewards({410});
        receive("elgara", {{"ids", ValueVector{Value(410)}}});
        EXPECT_EQ(MailDataManager::getInstance()->getMailData_(411)->getAttached(), 0);
        // An answer without ids is taken for the waiting collect. It marks only the mail that
        // collect asked for: 411 changes, and 410 stays untaken although it lies in the same box
        // 4.
        receive("elgara", {{"type", 4}});
        EXPECT_EQ(MailDataManager::getInstance()->getMailData_(410)->getAttached(), 0);
        EXPECT_EQ(MailDataManager::getInstance()->getMailData_(411)->getAttached(), 1);
        scene->closeMailOverviewLayer();
        frames();
        // The next round uses the same ids, so the taken mark on 411 must not survive into it.
        MailDataManager::getInstance()->resetAllData();
    }
}

// One collect at a time: a second one while the first waits sends nothing,
// the first's answer marks only its own mails, and a delete of the checked
// rows leaves out every mail whose reward was not taken.
TEST_F(MailOverviewLayerTest, ASecondCollectWhileTheFirstWaitsSendsNothing) {
    struct Case {
        const char* name;
        std::function<void()> end;
        int firstAttached;
        const char* deleted;
    };
    // The delete at the end checks all three rows. After a refusal both rewards are untaken, so
    // only 432 is sent. After an answer 430 is taken and goes with 432. Mail 431 is left out in
    // both cases, because its collect was never sent.
    const std::vector<Case> cases = {
        {"refused", [] { refuse("elgara"); }, 0, "ld {ids:[432]}"},
        {"answered", [] { receive("elgara", {{"type", 4}}); }, 1, "ld {ids:[430,432]}"},
    };
    const ValueMap reward{{"attachment", R"({"gold":5})"}, {"attached", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailDataManager::getInstance()->resetAllData();
        MailOverviewLayer* screen = open(kMailTypeSystem);
        page(4, {mailOf(430, 4, 19, "", 900, reward), mailOf(431, 4, 19, "", 800, reward), mailOf(432, 4, 19, "", 700)},
             3);
        takeSent();
        // Enters edit mode, checks one row and taps collect. The 20 frames are needed before the
        // row is tapped, so that its check box has slid in. It captures by reference and is called
        // only within the round that opened the screen.
        const auto collect = [&](int id) {
            tap(screen->getMainLayout(), "Button_13");
            frames(20);
            tapNode(rowOf(screen, id)->getLetterView());
            tap(panelOf(screen->getCommandBar()), "Image_11");
        };
        collect(430);
        ASSERT_EQ(sentWith("lgara"), std::vector<std::string>{"lgara {ids:[430]}"});
        // The first request has had no answer yet. Nothing may be sent for 431, and it must not
        // join the waiting collect either, which the attached value of 431 checks after the
        // ending.
        collect(431);
        EXPECT_TRUE(sentWith("lgara").empty());
        c.end();
        const MailDataManager* store = MailDataManager::getInstance();
        EXPECT_EQ(store->getMailData_(430)->getAttached(), c.firstAttached);
        EXPECT_EQ(store->getMailData_(431)->getAttached(), 0);

        tap(screen->getMainLayout(), "Button_13");
        frames(20);
        for (int id : {430, 431, 432}) tapNode(rowOf(screen, id)->getLetterView());
        tap(panelOf(screen->getCommandBar()), "Image_Delete");
        CommonConfirmWindowWidget* asked = confirmation();
        ASSERT_NE(asked, nullptr);
        tapNode(asked->getRightButton());
        EXPECT_EQ(sentWith("ld"), std::vector<std::string>{c.deleted});
        scene->closeMailOverviewLayer();
        frames();
    }
    MailDataManager::getInstance()->resetAllData();
}

TEST_F(MailOverviewLayerTest, TheStarSavesAndUnsaves) {
    MailOverviewLayer* screen = open(kMailTypeInbox);
    page(1, inboxOf(2), 2);
    takeSent();
    Row* row = rowOf(screen, 100);
    // In the letter view Image_13 saves the mail and Image_14 takes the save back. The archived
    // value follows each tap at once, with no answer received in between.
    tap(row->getLetterView(), "Image_13");
    EXPECT_EQ(sentWith("la"), std::vector<std::string>{"la {ids:[100]}"});
    EXPECT_EQ(MailDataManager::getInstance()->getMailData(kMailTypeInbox, 100, 0)->getArchived(), 1);
    ASSERT_NE(MailDataManager::getInstance()->getMailListData(kMailTypeSaved), nullptr);
    tap(row->getLetterView(), "Image_14");
    EXPECT_EQ(sentWith("lu"), std::vector<std::string>{"lu {ids:[100]}"});
    EXPECT_EQ(MailDataManager::getInstance()->getMailData(kMailTypeInbox, 100, 0)->getArchived(), 0);
}

TEST_F(MailOverviewLayerTest, TheSearchKeepsSendersHoldingTheTextInItsCase) {
    MailOverviewLayer* screen = open(kMailTypeInbox);
    // The four names cover the rule: for "Rook" the mails 1 and 3 match, 3 because the text may
    // stand inside a name, while 2 fails on its case and 4 has no such text. The total of 9 gives
    // the unfiltered list a "more" row, so its absence from the result means something.
    page(1, {mailOf(1, 1, 1, "Rook", 900), mailOf(2, 1, 1, "rook", 800), mailOf(3, 1, 1, "TheRooks", 700),
             mailOf(4, 1, 1, "Wren", 600)},
         9);
    engine::NotificationCenter::getInstance().postNotification("event_show_search");
    frames();
    ASSERT_NE(screen->getSearchBar(), nullptr);
    EXPECT_TRUE(screen->getSearchBar()->isVisible());
    EXPECT_EQ(titleOf(screen->getSearchBar(), "Button_3"), "Cancel") << "an empty field reads cancel";
    screen->getSearchField()->setString("Rook");
    // The text is set from code and not typed, so the test itself calls the update that turns the
    // button's title from "Cancel" to "Search".
    screen->updateTextField();
    EXPECT_EQ(titleOf(screen->getSearchBar(), "Button_3"), "Search");
    // The bar's button is hit-tested by the screen (the text field's wrapper holds the bar's own touches).
    engine::Widget* button = ui_get_child_widget(screen->getSearchBar(), "Button_3");
    const auto press = [&] { return tapOn(button, [screen](engine::Touch* t) { return screen->onClick(t); }); };
    EXPECT_TRUE(press());
    EXPECT_EQ(table(screen)->getRowIds(), (std::vector<int>{1, 3})) << "case kept, no more row";
    // A field holding only spaces counts as empty, so the press cancels and hides the bar. The
    // press goes by the field itself, since updateTextField is not called in between.
    screen->getSearchField()->setString("  ");
    EXPECT_TRUE(press());
    EXPECT_FALSE(screen->getSearchBar()->isVisible());

    // Only the inbox has the bar.
    scene->closeMailOverviewLayer();
    frames();
    screen = open(kMailTypeSystem);
    engine::NotificationCenter::getInstance().postNotification("event_show_search");
    EXPECT_EQ(screen->getSearchBar(), nullptr);
}

TEST_F(MailOverviewLayerTest, ATappedMailOpensTheScreenOfItsBoxAndSubtype) {
    struct Case {
        int type;
        int subType;
        int groupSize;
        int screenTag;  // 0: none opens
    };
    // Box and subtype decide together: subtype 23 opens the detail screen in box 3 and nothing in
    // box 4. For 1/1 the group size decides as well: 0 opens the mail itself, 2 the overview of
    // its replies.
    const Case cases[] = {
        {1, 1, 0, screen_tag::kMailDetailLayer},         {1, 1, 2, screen_tag::kMailReplyOverviewLayer},
        {2, 12, 0, screen_tag::kNewMailReportLayer},     {3, 3, 0, screen_tag::kMailAllianceInvitationLayer},
        {3, 6, 0, screen_tag::kNewMailReportLayer},      {3, 23, 0, screen_tag::kMailDetailLayer},
        {3, 4, 0, 0},                                    {4, 2, 0, screen_tag::kMailTutorialLayer},
        {4, 26, 0, screen_tag::kMailSystemRewardLayer},  {4, 23, 0, 0},
        {5, 14, 0, screen_tag::kMailSystemRewardLayer},  {6, 13, 0, screen_tag::kMailSystemRewardLayer},
        {6, 7, 0, screen_tag::kNewMailReportLayer},      {6, 28, 0, screen_tag::kMailTutorialLayer},
    };
    const int tags[] = {screen_tag::kMailDetailLayer,     screen_tag::kMailReplyOverviewLayer,
                        screen_tag::kNewMailReportLayer,  screen_tag::kMailAllianceInvitationLayer,
                        screen_tag::kMailTutorialLayer,   screen_tag::kMailSystemRewardLayer};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.subType));
        MailDataManager::getInstance()->resetAllData();
        MailOverviewLayer* screen = open(static_cast<MailType>(c.type));
        ValueMap extra{{"group_size", c.groupSize}};
        // A grouped mail gets a thread id that differs from its own id 500, so the two cannot be
        // mistaken for each other.
        if (c.groupSize > 0) extra["reply_id"] = 77;
        page(c.type, {mailOf(500, c.type, c.subType, "Rook", 900, extra)}, 1);
        takeSent();
        tapNode(rowOf(screen, 500)->getLetterView());
        EXPECT_EQ(sentWith("lr"), std::vector<std::string>{"lr {ids:[500]}"}) << "read whatever opens";
        for (int tag : tags) {
            // Compares two truths for each tag, so it fails both when the expected screen is
            // missing and when another one has opened. For a case with tag 0 none of the six
            // screens may be there.
            EXPECT_EQ(screenAt(tag) != nullptr, tag == c.screenTag) << tag;
        }
        // All six are closed without asking which one opened, and the list below them goes last,
        // so the next case starts from the bare scene.
        scene->closeMailDetailLayer();
        scene->closeNewMailReportLayer();
        scene->closeMailAllianceInvitationLayer();
        scene->closeMailTutorialLayer();
        scene->closeMailSystemRewardLayer();
        scene->closeMailReplyOverviewLayer();
        frames();
        scene->closeMailOverviewLayer();
        frames();
        takeSent();
    }
}

TEST_F(MailOverviewLayerTest, PictureOfTheInbox) {
    open(kMailTypeInbox);
    // The dates count back from 1000000, the value SetUp starts the manual clock with, so the ages
    // in the picture are the same on each run. Three mails of a total of 5 bring the "more" row
    // into it, and the third mail shows a group.
    page(1,
         {mailOf(1, 1, 1, "Rook", 1000000 - 120, {{"owner_a_shortname", "ABC"}}), mailOf(2, 1, 1, "Wren", 1000000 - 7200),
          mailOf(3, 1, 1, "Kim", 1000000 - 90000, {{"group_size", 3}, {"reply_id", 9}})},
         5);
    frames();
    picture_file::write(scene, "KC_MAIL_INBOX_PICTURE", "mail_inbox");
}

}  // namespace
