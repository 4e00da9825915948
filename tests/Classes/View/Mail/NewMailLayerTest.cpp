// The mail main screen opened by the bottom menu's mail action: the seven
// categories with their unread counts from the overview answer, the title
// row, a tap on a category opening its list, the gather reports marked read
// and opened on their own page, the write and close buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MailStage.h"
#include "PictureFile.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/NewMailLayer.h"
#include "View/Mail/NewMailListLayer.h"
#include "View/Menu/UIMenuTopLayer.h"

namespace {

using N = NewMailListLayer::Names;

// Every test here reaches the mail screen the way a player does, through the scene's bottom menu
// entry, and gets its unread counts only when it feeds an overview answer itself.
class NewMailLayerTest : public MailStage {
protected:
    // Looks the screen up by its tag after the frames have run. A missing or wrong layer is only a
    // non-fatal failure here and null is returned, so a caller that goes on to use the pointer
    // needs its own ASSERT.
    NewMailLayer* openMail() {
        scene->showMailLayerFromBottom();
        frames();
        auto* mail = dynamic_cast<NewMailLayer*>(screenAt(screen_tag::kNewMailLayer));
        EXPECT_NE(mail, nullptr);
        return mail;
    }
    // Feeds one complete overview answer. Only three counts vary. Alliance and official stay at 0,
    // system at 1 and gather reports at 2, so a test that checks one of those rows must expect
    // these numbers.
    static void overview(int inbox, int reports, int saved) {
        receive("eglo", {{"inbox", inbox}, {"battle_report", reports}, {"alliance", 0}, {"system", 1},
                         {"official", 0}, {"saved", saved}, {"gather_report", 2}});
    }
    engine::Widget* row(NewMailLayer* mail, MailType type) const { return mail->getList()->getRow(type); }
};

TEST_F(NewMailLayerTest, TheCategoriesShowTheirCountsAndRefreshOnEveryOverview) {
    NewMailLayer* mail = openMail();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(textOf(mail->getHeader(), "Label_5"), "Mail");
    EXPECT_TRUE(shown(mail->getHeader(), "Button_14"));
    for (const char* hidden : {"Button_4", "Button_12", "Button_13", "Button_15", "Panel_7"}) {
        EXPECT_FALSE(shown(mail->getHeader(), hidden)) << hidden;
    }
    struct Case {
        MailType type;
        const char* title;
    };
    const Case titles[] = {{kMailTypeInbox, "Inbox"},          {kMailTypeBattleReport, "Battle Reports"},
                           {kMailTypeAlliance, "Alliance"},    {kMailTypeSystem, "System"},
                           {kMailTypeOfficial, "Official"},    {kMailTypeSaved, "Saved"},
                           {kMailTypeGatherReport, "Gathering Reports"}};
    // Starts above any real position so that the first row passes. After that each row must lie
    // strictly below the one before it, which makes the order of the table the order on screen.
    float above = 1e9f;
    for (const Case& c : titles) {
        SCOPED_TRACE(c.title);
        engine::Widget* r = row(mail, c.type);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(textOf(r, N::kTitle), c.title);
        EXPECT_FALSE(shown(r, N::kCount)) << "no count before the overview";
        EXPECT_LT(r->getPosition().y, above) << "stacked from the top";
        above = r->getPosition().y;
    }
    EXPECT_FLOAT_EQ(row(mail, kMailTypeSaved)->getPosition().y - row(mail, kMailTypeGatherReport)->getPosition().y,
                    115 + 40)
        << "the title row sits between the saved mails and the gather reports";
    EXPECT_TRUE(sceneShows(mail, "Reports"));

    // The text is compared only when the count is visible, so the "0" of the first case is never
    // checked against the label.
    struct Count {
        int inbox;
        const char* shownText;
        bool visible;
    };
    // 99 is the last number shown as it is and 100 the first to become "99+". 250 shows that
    // larger counts stay at the same text.
    const Count counts[] = {{0, "0", false}, {99, "99", true}, {100, "99+", true}, {250, "99+", true}};
    for (const Count& c : counts) {
        SCOPED_TRACE(c.inbox);
        // The screen stays open through the loop, so each pass proves that a new answer updates
        // rows already built. Battle reports at 3 and saved at 0 are the controls: one count must
        // stay shown, the other hidden.
        overview(c.inbox, 3, 0);
        engine::Widget* inbox = row(mail, kMailTypeInbox);
        EXPECT_EQ(shown(inbox, N::kCount), c.visible);
        EXPECT_EQ(shown(inbox, N::kCountBack), c.visible);
        if (c.visible) { EXPECT_EQ(textOf(inbox, N::kCount), c.shownText); }
        EXPECT_EQ(textOf(row(mail, kMailTypeBattleReport), N::kCount), "3");
        EXPECT_FALSE(shown(row(mail, kMailTypeSaved), N::kCount));
    }
}

TEST_F(NewMailLayerTest, ACategoryOpensItsListAndTheGatherReportsAreReadFirst) {
    NewMailLayer* mail = openMail();
    tap(row(mail, kMailTypeAlliance), N::kTapArea);
    auto* list = dynamic_cast<MailOverviewLayer*>(screenAt(screen_tag::kMailOverviewLayer));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getMailType(), kMailTypeAlliance);
    // The list has to be gone before the gather tap, because the end of the test expects no list
    // layer under this tag.
    scene->closeMailOverviewLayer();
    frames();

    // One unread report is put straight into the data manager, so the tap finds something to mark
    // without a list answer having to arrive first.
    MailDataManager::getInstance()->addMailListData(
        kMailTypeGatherReport, engine::ValueVector{engine::Value(engine::ValueMap{{"id", 70}, {"viewed", 0}})}, 1);
    // Drops what was sent so far, so that the next comparison holds only what the tap sends.
    takeSent();
    tap(row(mail, kMailTypeGatherReport), N::kTapArea);
    // The whole list of sent messages is compared: the tap sends this one message for type 7 and
    // nothing besides it.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"lra {type:7}"});
    // No answer has been fed in since the tap, so the record is marked read locally, without
    // waiting for the server.
    EXPECT_EQ(MailDataManager::getInstance()->getMailData_(70)->getViewed(), 1);
    EXPECT_NE(screenAt(screen_tag::kMailReportResourceGatherLayer), nullptr);
    EXPECT_EQ(screenAt(screen_tag::kMailOverviewLayer), nullptr);
}

TEST_F(NewMailLayerTest, WriteOpensANewMailAndCloseLeaves) {
    NewMailLayer* mail = openMail();
    tap(mail->getHeader(), "Button_14");
    auto* compose = dynamic_cast<MailWriteLayer*>(screenAt(screen_tag::kMailWriteLayer));
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(compose->getWriteType(), MailWriteLayer::NEW_MAIL);
    // The compose screen is closed first so that the next tap goes to the mail screen's own header
    // with nothing opened above it.
    scene->closeMailWriteLayer();
    frames();
    tap(mail->getHeader(), "Button_3");
    frames();
    EXPECT_EQ(screenAt(screen_tag::kNewMailLayer), nullptr);
}

TEST_F(NewMailLayerTest, TheHeaderTakesTheTitleBarsPlaceWithAnEntryOfItsOwn) {
    // A title left on the bar by a screen below: the mail header takes the bar's place.
    UIMenuTopLayer::addUIMenu("stale", true, false);
    UIMenuTopLayer* bar = scene->getUIMenuTopLayer();
    ASSERT_NE(bar, nullptr);
    // Counted after the stale entry went in, so the one extra entry expected below can only come
    // from opening the mail screen.
    const std::size_t entries = bar->getMenuStack().size();
    NewMailLayer* mail = openMail();
    ASSERT_NE(mail, nullptr);
    ASSERT_EQ(bar->getMenuStack().size(), entries + 1);
    // The mail screen pushes an entry that asks for no bar instead of changing the entry below it.
    EXPECT_FALSE(bar->getMenuStack().back().showBar);
    EXPECT_FALSE(bar->isVisible()) << "no bar over the header";
    tap(mail->getHeader(), "Button_3");
    frames();
    EXPECT_EQ(screenAt(screen_tag::kNewMailLayer), nullptr);
    EXPECT_FALSE(bar->isVisible()) << "the city shows no title bar";
}

// Draws a one-digit, a two-digit and a three-digit count together. Apart from the check inside
// openMail nothing is asserted; the result is the picture.
TEST_F(NewMailLayerTest, PictureOfTheCategories) {
    openMail();
    overview(12, 3, 140);
    frames();
    picture_file::write(scene, "KC_MAIL_CATEGORIES_PICTURE", "mail_categories");
}

}  // namespace
