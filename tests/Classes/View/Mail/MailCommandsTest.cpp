// Stepping between the mails of a list: the screen each subtype opens and
// closes, which pairs share a screen, the neighbours at the ends of a list
// and of no list, and what a step sends and marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MailStage.h"
#include "Data/Mail/MailListData.h"
#include "View/Mail/Inbox/MailDetailLayer.h"
#include "View/Mail/MailCommands.h"
#include "View/Widget/Mail/MailMenuWidget.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// A mail as the server sends it, unread and with its own id as thread id. Tests vary only the
// subtype, which picks the screen, and the date.
ValueMap mailOf(int id, int subType, int date) {
    return {{"id", id},       {"type", 2},          {"subtype", subType}, {"reply_id", id},
            {"datatime", date}, {"ownername", "Rook"}, {"viewed", 0}};
}

// The record stands alone and is not added to the MailDataManager, so it suits checks that look at
// the mail itself and not at its list.
std::shared_ptr<MailData> record(int id, int subType) {
    auto mail = std::make_shared<MailData>();
    mail->fromValueMap(mailOf(id, subType, 1));
    return mail;
}

// Adds nothing to the stage; it only gives these tests a suite name of their own.
class MailCommandsTest : public MailStage {};

TEST_F(MailCommandsTest, TheTablesNameTheSameSubtypesAndSkipThoseWithoutAScreen) {
    const auto& open = MailCommands::openMailCommands();
    const auto& close = MailCommands::closeMailCommands();
    ASSERT_EQ(open.size(), close.size());
    // Together with the equal sizes this proves that both tables hold the same subtypes, so a
    // screen that can be opened can also be closed.
    for (const auto& entry : open) EXPECT_EQ(close.count(entry.first), 1u) << entry.first;
    // 0 and 35 lie just outside the range. The other five are gaps in it, which leaves 34 - 5 = 29
    // entries.
    for (int missing : {0, 4, 8, 15, 17, 18, 35}) EXPECT_EQ(open.count(missing), 0u) << missing;
    EXPECT_EQ(open.size(), 29u) << "1 to 34 but 4, 8, 15, 17 and 18";
}

TEST_F(MailCommandsTest, PresentationsAreSharedByReportsAndGuidesButNotRewards) {
    struct Case {
        int a, b;
        bool same;
    };
    // Sharing is not just equality: 12 and 24 differ and share a screen, while 19 does not share
    // one even with another 19.
    const Case cases[] = {{12, 24, true}, {12, 2, false}, {2, 30, true}, {19, 19, false}, {19, 20, false},
                          {13, 14, false}, {1, 23, false}, {3, 3, true}, {1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b));
        EXPECT_EQ(MailCommands::hasSamePresentation(record(1, c.a), record(2, c.b)), c.same);
    }
    EXPECT_FALSE(MailCommands::hasSamePresentation(nullptr, record(2, 12)));
}

TEST_F(MailCommandsTest, NeighboursFollowTheListOrderAndNoListHasNone) {
    // The middle mail has subtype 4, which has no screen. It still counts as a neighbour.
    ValueVector list{Value(mailOf(1, 12, 300)), Value(mailOf(2, 4, 200)), Value(mailOf(3, 24, 100))};
    MailDataManager::getInstance()->addMailListData(kMailTypeBattleReport, list, 3);
    MailCommands commands;
    EXPECT_EQ(commands.getPrevMail(), nullptr) << "no mail yet";
    // With no current mail there is nothing to close, and the call must cope with that.
    commands.closeCurrentLayer();
    const auto first = MailDataManager::getInstance()->getMailData_(1);
    commands.updateCommands(first, kMailTypeBattleReport, kMailDataPlaceList);
    EXPECT_EQ(commands.getPrevMail(), nullptr);
    ASSERT_NE(commands.getNextMail(), nullptr);
    EXPECT_EQ(commands.getNextMail()->getId(), 2);
    commands.updateCommands(nullptr, kMailTypeInbox, kMailDataPlaceThread);
    EXPECT_EQ(commands.getMailType(), kMailTypeBattleReport) << "a null mail changes nothing";
    // Mail 1 had a neighbour a moment ago; a place that names no list takes it away.
    commands.updateCommands(first, kMailTypeBattleReport, static_cast<MailDataPlace>(5));
    EXPECT_EQ(commands.getNextMail(), nullptr);

    // Stepping to a neighbour without a screen sends nothing.
    commands.updateCommands(MailDataManager::getInstance()->getMailData_(3), kMailTypeBattleReport, kMailDataPlaceList);
    takeSent();
    // The mail before 3 is 2, the one without a screen.
    commands.openPrevMail();
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(MailCommandsTest, StepsBetweenPlayerMailsReadTheNeighbourAndRefillTheScreen) {
    // A folder of two mails. It is dated 100 against 300 for mail 8, so it comes second in the
    // list.
    engine::ValueMap folder = wireMail(7, 40, "lord-5", "Wren", "Thread", "t", 100);
    folder["subtype"] = 1;
    folder["group_size"] = 2;
    engine::ValueMap first = wireMail(8, 8, "lord-3", "Rook", "One", "1", 300);
    first["subtype"] = 1;
    storeInbox({first, folder});
    MailDetailLayer* screen = scene->getMailDetailLayer();
    screen->updateUi(MailDataManager::getInstance()->getMailData_(8), kMailTypeInbox, kMailDataPlaceList);
    scene->showMailDetailLayer();
    frames();
    takeSent();
    // "Button_10" steps to the next mail and "Button_9" back to the previous one.
    tap(screen->getMenu()->getLayout(), "Button_10");
    EXPECT_EQ(takeSent(), std::vector<std::string>{"lr {ids:[7]}"});
    ASSERT_EQ(screenAt(screen_tag::kMailDetailLayer), screen) << "same kind: refilled in place";
    EXPECT_EQ(screen->getMailId(), 7);
    EXPECT_EQ(MailDataManager::getInstance()->getMailData_(7)->getViewed(), 0) << "a folder keeps its mark";
    EXPECT_FALSE(bright(screen->getMenu()->getLayout(), "Button_10"));
    tap(screen->getMenu()->getLayout(), "Button_10");
    EXPECT_TRUE(takeSent().empty()) << "a dimmed arrow does nothing";
    tap(screen->getMenu()->getLayout(), "Button_9");
    EXPECT_EQ(screen->getMailId(), 8);
    // A single mail is marked as read, unlike the folder above.
    EXPECT_EQ(MailDataManager::getInstance()->getMailData_(8)->getViewed(), 1);
}

TEST_F(MailCommandsTest, TheMenuTitleFollowsTheSubtype) {
    struct Case {
        int subType;
        const char* key;
    };
    // 8, 15 and 35, which have no screen, have no title either. Titles need not be unique: 2 and
    // 27 share one.
    const Case cases[] = {{1, "131502"}, {2, "130301"},  {3, "131402"},  {7, "130904"}, {8, ""},  {15, ""},
                          {23, "130400"}, {24, "131316"}, {26, "130302"}, {27, "130301"}, {35, ""}};
    for (const Case& c : cases) EXPECT_EQ(MailMenuWidget::getTitle(record(1, c.subType)), c.key) << c.subType;
    EXPECT_EQ(MailMenuWidget::getTitle(nullptr), "");
}

}  // namespace
