// The player mail screen and its command bar: the body as written, its
// height by the message, the translation switch, the attached positions
// saved as bookmarks once, and the bar's save, delete, reply and block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../MailStage.h"
#include "Config/ConfigManager.h"
#include "Data/Mail/MailListData.h"
#include "PictureFile.h"
#include "View/Mail/Inbox/MailDetailLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "View/Widget/Mail/MailMenuWidget.h"
#include "View/Widget/Mail/NewMailReportTitleWidget.h"
#include "ui/Text.h"

namespace {

using N = MailDetailScrollLayer::Names;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Tests store letters, open the screen on one of them and read its body, rows and bar through the
// screen's getters. Saved positions outlive a screen, so the fixture clears them around every
// test.
class MailDetailLayerTest : public MailStage {
protected:
    // The saved positions live in the shared ConfigManager. Clearing them before and after keeps
    // one test's bookmark from dimming a row in another.
    void SetUp() override {
        MailStage::SetUp();
        ConfigManager::getInstance()->resetMailAttachmentFavorites();
    }
    void TearDown() override {
        ConfigManager::getInstance()->resetMailAttachmentFavorites();
        MailStage::TearDown();
    }
    // A letter from lord-3 with an alliance tag and a subject whose quotes are escaped as on the
    // wire; the title must show them without the backslashes. Entries in extra are written last,
    // so they replace a default of the same key.
    static ValueMap letter(int id, const std::string& message, ValueMap extra = {}) {
        ValueMap mail = wireMail(id, id, "lord-3", "Rook", "Supplies \\'now\\'", message, 1457161622);
        mail["subtype"] = 1;
        mail["owner_a_shortname"] = "ABC";
        for (auto& entry : extra) mail[entry.first] = entry.second;
        return mail;
    }
    // The type names the list being browsed, which matters when an unsaved mail makes the screen
    // step on. The screen is filled before it is shown, so the mail has to be stored first.
    MailDetailLayer* open(int id, MailType type = kMailTypeInbox) {
        MailDetailLayer* screen = scene->getMailDetailLayer();
        EXPECT_NE(screen, nullptr);
        screen->updateUi(MailDataManager::getInstance()->getMailData_(id), type, kMailDataPlaceList);
        scene->showMailDetailLayer();
        frames();
        return screen;
    }
    static engine::Widget* bodyOf(MailDetailLayer* screen) { return screen->getBody()->getBodyLayout(); }
    // Builds the params text with count positions, each at its own x. With 3 they lie at x 10, 11
    // and 12, y 20, and are named Camp 0 to Camp 2, so row 1 is Camp 1 at (11, 20).
    static std::string favorites(int count) {
        std::string out = R"({"favorite":[)";
        for (int i = 0; i < count; ++i) {
            out += std::string(i > 0 ? "," : "") + R"({"server_id":1,"x":)" + std::to_string(10 + i) +
                   R"(,"y":20,"type":1,"tileType":4,"tileHead":0,"name":"Camp )" + std::to_string(i) + R"("})";
        }
        return out + "]}";
    }
};

TEST_F(MailDetailLayerTest, TheBodyShowsTheMailAsWrittenAndGrowsWithItsMessage) {
    struct Case {
        const char* label;
        std::string message;
        bool grows;
    };
    // The first message contains something that looks like a text key, to prove that a player's
    // words are not looked up. The second is long enough to wrap and make the body grow.
    const Case cases[] = {{"one line", "Short B100033", false},
                          {"many lines", std::string(400, 'w') + " end", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        storeInbox({letter(30, c.message)});
        MailDetailLayer* screen = open(30);
        engine::Widget* body = bodyOf(screen);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(textOf(body, N::kName), "(ABC)Rook");
        EXPECT_EQ(textOf(body, N::kMessage), c.message) << "a key-like text shows as written";
        EXPECT_EQ(textOf(screen->getTitle()->getLayout(), "Label_7"), "Supplies 'now'");
        EXPECT_EQ(textOf(screen->getMenu()->getLayout(), "Label_5"), "Mail");
        EXPECT_FALSE(shown(body, N::kTranslate)) << "no translation, no switch";
        engine::Text* message = ui_get_child_text(body, N::kMessage);
        const float h = message->getRenderedSize().height;
        // Up to a height of 30 the text fits the plain body. Beyond that the rest is added to the
        // body's 220 and the text moves down by half of it: a height of 90 gives 60 extra, a body
        // of 280 and a text y of -16.
        const float extra = h > 30 ? h - 30 : 0;
        EXPECT_EQ(extra > 0, c.grows);
        EXPECT_FLOAT_EQ(body->getContentSize().height, 220 + extra);
        EXPECT_FLOAT_EQ(message->getPosition().y, 14 - extra / 2);
        EXPECT_EQ(screen->getBody()->getCommandBar()->getBarType(), MailCommandWidget::kBarLetter);
        scene->closeMailDetailLayer();
        frames();
    }
}

TEST_F(MailDetailLayerTest, TheTranslationSwitchChangesTextTitleAndLayout) {
    // A mail carrying a translation opens on it.
    storeInbox({letter(31, "Hola", {{"translate_message", std::string(300, 'x') + " long"},
                                    {"translate_topic", "Supplies now"}, {"language", "es"}})});
    MailDetailLayer* screen = open(31);
    engine::Widget* body = bodyOf(screen);
    ASSERT_TRUE(shown(body, N::kTranslate));
    EXPECT_EQ(textOf(body, N::kMessage).substr(0, 3), "xxx");
    EXPECT_EQ(textOf(body, N::kVersion), "Translated from es");
    EXPECT_EQ(textOf(screen->getTitle()->getLayout(), "Label_7"), "Supplies now");
    // Remembers where the bar stands under the long translation, to compare it after each switch.
    const float barTranslated = screen->getBody()->getCommandBar()->getPosition().y;
    std::vector<int> notified;
    // Collects the mail id carried by each status notice, so the check below sees both who was
    // announced and how often.
    engine::NotificationCenter::getInstance().addObserver(
        this, [&](const engine::Notice& object) { notified.push_back(object.map()->at("id").asInt()); },
        "ui_mail_translate_status_changed");
    tap(body, N::kTranslateTap);
    // The switch is kept in the stored mail and not just on the screen.
    EXPECT_FALSE(MailDataManager::getInstance()->getMailData_(31)->isTranslateShowing());
    EXPECT_EQ(textOf(body, N::kMessage), "Hola");
    EXPECT_EQ(textOf(body, N::kVersion), "Original text");
    EXPECT_EQ(textOf(screen->getTitle()->getLayout(), "Label_7"), "Supplies 'now'");
    EXPECT_EQ(notified, std::vector<int>{31});
    // A larger y is higher up, so the bar must rise when the one-word original replaces the long
    // translation.
    EXPECT_GT(screen->getBody()->getCommandBar()->getPosition().y, barTranslated)
        << "the bar moves up by the shorter text";
    tap(body, N::kTranslateTap);
    EXPECT_EQ(textOf(body, N::kMessage).substr(0, 3), "xxx");
    // Switching back must restore the exact place; a layout that added up its shifts would drift
    // here.
    EXPECT_FLOAT_EQ(screen->getBody()->getCommandBar()->getPosition().y, barTranslated);
}

TEST_F(MailDetailLayerTest, AttachedPositionsAreRowsUnderTheBodyEachSavedOnce) {
    storeInbox({letter(32, "See these", {{"params", favorites(3)}})});
    MailDetailLayer* screen = open(32);
    const auto& rows = screen->getBody()->getAttachmentRows();
    ASSERT_EQ(rows.size(), 3u);
    const float bodyY = bodyOf(screen)->getPosition().y;
    // Rows hang below the body in steps of 90: the first at bodyY - 90, the third at bodyY - 270.
    // The bar has to come after the last of them.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_FLOAT_EQ(rows[i]->getPosition().y, bodyY - 90 * (i + 1));
    EXPECT_LT(screen->getBody()->getCommandBar()->getPosition().y, rows.back()->getPosition().y);
    EXPECT_EQ(textOf(rows[1], N::kRowName), "Camp 1");
    EXPECT_TRUE(bright(rows[1], N::kRowSave));
    takeSent();
    tap(rows[1], N::kRowSave);
    EXPECT_FALSE(bright(rows[1], N::kRowSave));
    // A bookmark is remembered by mail id together with its coordinates, here mail 32 at (11, 20),
    // which is why the neighbouring rows stay bright.
    EXPECT_TRUE(ConfigManager::getInstance()->isHaveMailAttachmentFavorites(32, 11, 20));
    tap(rows[1], N::kRowSave);
    EXPECT_TRUE(bright(rows[0], N::kRowSave)) << "per position";

    // Opened again: the saved one shows dimmed, the others bright.
    scene->closeMailDetailLayer();
    frames();
    // The rows are fetched again from the reopened screen, so the dimmed one must have got its
    // state from the stored bookmark.
    screen = open(32);
    EXPECT_FALSE(bright(screen->getBody()->getAttachmentRows()[1], N::kRowSave));
    EXPECT_TRUE(bright(screen->getBody()->getAttachmentRows()[2], N::kRowSave));
}

TEST_F(MailDetailLayerTest, TheCommandBarSavesDeletesRepliesAndBlocks) {
    storeInbox({letter(33, "Hi"), letter(34, "Hey")});
    MailDetailLayer* screen = open(33);
    MailCommandWidget* bar = screen->getBody()->getCommandBar();
    engine::Widget* panel = bar->currentPanel();
    ASSERT_NE(panel, nullptr);
    takeSent();
    // The same button saves and unsaves: the first tap sends "la", the second "lu". No answer is
    // fed in between, so the mark has to follow the tap itself.
    tap(panel, "Image_47");
    EXPECT_EQ(takeSent(), std::vector<std::string>{"la {ids:[33]}"});
    EXPECT_TRUE(shown(bar->getLayout(), "Image_48"));
    tap(panel, "Image_47");
    EXPECT_EQ(takeSent(), std::vector<std::string>{"lu {ids:[33]}"});
    EXPECT_FALSE(shown(bar->getLayout(), "Image_48"));

    // Blocking asks first and sends its request after the right button. The question shows the
    // name with the tag, while the request carries the sender's id.
    tap(panel, "Image_37");
    CommonConfirmWindowWidget* ask = confirmation();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(sceneShows(ask, "Block (ABC)Rook? You will no longer see their messages."));
    tapNode(ask->getRightButton());
    EXPECT_EQ(takeSent(), std::vector<std::string>{"ab {black_uid:\"lord-3\"}"});

    tap(panel, "Image_14");
    ask = confirmation();
    ASSERT_NE(ask, nullptr);
    tapNode(ask->getRightButton());
    // Confirming sends the delete request, but the screen stays until the server reports the
    // deletion.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"ld {ids:[33]}"});
    // A report that names mail 99 must leave the screen on mail 33 open; the next one, naming 33,
    // closes it.
    receive("eld", {{"ids", Value(ValueVector{Value(99)})}});
    EXPECT_NE(screenAt(screen_tag::kMailDetailLayer), nullptr) << "another mail's deletion";
    receive("eld", {{"ids", Value(ValueVector{Value(33)})}});
    EXPECT_EQ(screenAt(screen_tag::kMailDetailLayer), nullptr);

    // The first screen is gone with its mail, so the reply is tried on the second letter, and the
    // compose screen must carry id 34.
    screen = open(34);
    tap(screen->getBody()->getCommandBar()->currentPanel(), "Image_36");
    auto* compose = dynamic_cast<MailWriteLayer*>(screenAt(screen_tag::kMailWriteLayer));
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(compose->getWriteType(), MailWriteLayer::REPLY_MAIL);
    EXPECT_EQ(compose->getSourceMailId(), 34);
}

// The delete button either raises an alert or asks for confirmation, depending on the attachment
// and its collected flag. Nothing is sent in either case, because the confirmation is declined.
TEST_F(MailDetailLayerTest, AMailWithAnUncollectedRewardIsNotDeleted) {
    struct Case {
        const char* label;
        const char* attachment;
        // The collected flag as sent by the server: 0 is still to be collected, 1 is done. The
        // same gold is refused with 0 and can be deleted with 1.
        int attached;
        bool asks;
    };
    const Case cases[] = {{"gold not collected", "{\"gold\":5}", 0, false},
                          {"gold collected", "{\"gold\":5}", 1, true},
                          // The delete request would leave it out all the same: refused too.
                          {"only an empty item map", "{\"item\":{}}", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Alerts pile up over the cases, so they are cleared to let each case compare its own.
        alerts.clear();
        storeInbox({letter(35, "Gift", {{"attachment", c.attachment}, {"attached", c.attached}})});
        MailDetailLayer* screen = open(35);
        takeSent();
        tap(screen->getBody()->getCommandBar()->currentPanel(), "Image_14");
        EXPECT_EQ(confirmation() != nullptr, c.asks);
        if (!c.asks) {
            EXPECT_EQ(alerts, std::vector<std::string>{"A200036/W60013/B100033"});
        }
        // Declines with the left button where a question was asked. This also takes the window
        // away before the next case looks for one.
        if (CommonConfirmWindowWidget* ask = confirmation()) tapNode(ask->getLeftButton());
        EXPECT_TRUE(takeSent().empty());
        scene->closeMailDetailLayer();
        frames();
    }
}

TEST_F(MailDetailLayerTest, UnsavingWhileBrowsingTheSavedListStepsOn) {
    // The times set the order: mail 40 at 300 is newer than mail 41 at 200, so 41 is the one to
    // step to.
    storeInbox({letter(40, "a", {{"archived", 1}, {"datatime", 300}}), letter(41, "b", {{"archived", 1}, {"datatime", 200}})});
    // Puts both mails into the saved list, which is the list the screen browses below.
    for (int id : {40, 41}) MailDataManager::getInstance()->saveMail(MailDataManager::getInstance()->getMailData_(id));
    MailDetailLayer* screen = open(40, kMailTypeSaved);
    // Unsaving takes mail 40 out of the list being browsed, so the screen cannot stay on it and
    // moves to 41.
    tap(screen->getBody()->getCommandBar()->currentPanel(), "Image_47");
    EXPECT_EQ(screen->getMailId(), 41) << "on to the older mail";
    // The panel is fetched again because the screen now shows another mail. With 41 unsaved too
    // there is nothing left to step to, so the screen closes.
    tap(screen->getBody()->getCommandBar()->currentPanel(), "Image_47");
    EXPECT_EQ(screenAt(screen_tag::kMailDetailLayer), nullptr) << "the list held only that mail";
}

// Draws a letter with a longer message and two attached positions and hands the scene to the
// picture writer. Apart from the check in open() it expects nothing, so a changed look does not
// make it fail.
TEST_F(MailDetailLayerTest, PictureOfAPlayerMail) {
    storeInbox({letter(50, "The caravan leaves at dawn. Bring two hundred wood and guard the road to the "
                           "east gate.",
                       {{"params", favorites(2)}})});
    open(50);
    picture_file::write(scene, "KC_MAIL_PLAYER_MAIL_PICTURE", "mail_player_mail");
}

}  // namespace
