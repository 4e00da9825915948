// The compose screen over the main scene: the three kinds of mail and what
// each sends ("wl", "lre", "wal") with its bookmarks, the checks before a
// send, every end of the send's wait (success closes; refusal, code 69 and
// the time-out keep the text), the name check, the quoted answered mail and
// the back button's question.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Plugin/SFSClient.h"
#include "../MailStage.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/World/TileMapBookmark.h"
#include "PictureFile.h"
#include "View/Mail/Inbox/MailAddLordLayer.h"
#include "View/Mail/Inbox/MailWriteAttachmentLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "2d/Sprite.h"
#include "ui/EditBox.h"
#include "ui/ScrollView.h"

namespace {

using N = MailWriteLayer::Names;

// Each test opens the compose screen through the scene, fills its boxes and taps send, then plays
// the server by delivering an answer or by moving the clock. What the screen did is read from
// three places: the requests sent, the alerts recorded and the screen found under its tag. Taking
// the sent requests also empties their log, so tests take once before the tap they look at. The
// screen object belongs to the scene and is reached again after closing, so state from an earlier
// case can matter.
class MailWriteLayerTest : public MailStage {
protected:
    // Mail 12 belongs to thread 5 and mail 14 to none (0), which decides between the "lre" and
    // "wl" requests for an answer. The backslash before the apostrophe in mail 12 is part of the
    // stored text.
    void SetUp() override {
        MailStage::SetUp();
        // 5 March 2016, 09:07:02 UTC.
        storeInbox({wireMail(12, 5, "lord-3", "Rook", "Supplies", "Send wood, it\\'s late", 1457168822),
                    wireMail(14, 0, "lord-4", "Wren", "Hello", "Hi")});
    }
    // Null when the compose screen is not open, which is how the tests tell that it closed.
    MailWriteLayer* compose() const { return dynamic_cast<MailWriteLayer*>(screenAt(screen_tag::kMailWriteLayer)); }
    // The kind and the mail are set before the screen is shown. A new mail or an alliance mail has
    // no original and passes 0. A missing layer is recorded as a failure and returned as null.
    MailWriteLayer* open(MailWriteLayer::EMWLWriteMailType type, int mailId) {
        MailWriteLayer* layer = scene->getMailWriteLayer();
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) return nullptr;
        layer->setOriginalMail(type, mailId);
        scene->showMailWriteLayer();
        frames();
        return layer;
    }
    // The text is set directly, without the return key, so no name check goes out and a count of
    // requests after it sees the send alone.
    static void fill(MailWriteLayer* layer, const std::string& to, const std::string& subject,
                     const std::string& body) {
        layer->getRecipientBox()->setText(to);
        layer->getSubjectBox()->setText(subject);
        layer->getBodyBox()->setText(body);
    }
    void sendTap(MailWriteLayer* layer) { tap(layer->getHeader(), N::kSend); }
    // The coordinates differ from one bookmark to the next, so a request's text shows which of
    // them it carries.
    static void bookmark(int64_t id, int x, int y) {
        auto mark = std::make_shared<TileMapBookmark>();
        mark->setId(id);
        mark->setX(x);
        mark->setY(y);
        mark->setServerId(1);
        mark->setName("camp");
        mark->setType(TileMapBookmark::Star);
        WorldDataManager::getInstance()->addTileMapBookmark(mark, TileMapBookmark::SourceAdd);
    }
    // Only the mail requests, without the bookmark and read traffic.
    std::vector<std::string> mailSent() {
        // Lines that match no code are dropped for good, because taking them has already emptied
        // the log. A second call returns only what was sent in between.
        std::vector<std::string> out;
        for (const std::string& line : takeSent()) {
            for (const char* code : {"wl ", "lre ", "wal ", "cn "}) {
                // Searching backwards from position 0 can only match at the start, so this is a
                // prefix test. The blank in each code keeps a longer code with the same beginning
                // out.
                if (line.rfind(code, 0) == 0) out.push_back(line);
            }
        }
        return out;
    }
};

TEST_F(MailWriteLayerTest, TheFormIsBuiltOnceWithItsBoxesAndHeader) {
    MailWriteLayer* layer = open(MailWriteLayer::NEW_MAIL, 0);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getHeader(), nullptr);
    ASSERT_NE(layer->getForm(), nullptr);
    EXPECT_EQ(textOf(layer->getHeader(), N::kTitle), "Write Mail");
    for (const char* hidden : {"Button_4", "Panel_7", "Button_12", "Button_13", "Button_14"}) {
        EXPECT_FALSE(shown(layer->getHeader(), hidden)) << hidden;
    }
    EXPECT_TRUE(shown(layer->getHeader(), N::kSend));
    EXPECT_TRUE(shown(layer->getForm(), N::kPick));
    for (engine::EditBox* box : {layer->getRecipientBox(), layer->getSubjectBox(), layer->getBodyBox()}) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getMaxLength(), 500);
        EXPECT_EQ(box->getReturnType(), engine::EditBox::ReturnType::Done);
        EXPECT_EQ(box->getInputFlag(), engine::EditBox::InputFlag::InitialCapsSentence);
    }
    // Only the body takes several lines; the recipient is held to one.
    EXPECT_EQ(layer->getBodyBox()->getInputMode(), engine::EditBox::InputMode::Any);
    EXPECT_EQ(layer->getRecipientBox()->getInputMode(), engine::EditBox::InputMode::SingleLine);
    // A new mail starts with one blank recipient, which is not the same as an empty list.
    EXPECT_EQ(layer->getReceiveLordInfo(), (MailWriteLayer::Recipients{{"", ""}}));
    engine::EditBox* first = layer->getRecipientBox();
    // The pair is id first, then name, and the box shows the name.
    layer->setReceiveLordInfo({{"lord-9", "Ash"}});
    EXPECT_EQ(layer->getRecipientBox(), first) << "the form is not built twice";
    EXPECT_EQ(first->getText(), "Ash");
}

TEST_F(MailWriteLayerTest, EachKindOfMailSendsItsRequestWithTheBookmarksStillHeld) {
    struct Case {
        const char* label;
        MailWriteLayer::EMWLWriteMailType type;
        int mailId;
        MailWriteLayer::Recipients picked;  // a picker's choice, none when empty
        std::string sent;
    };
    // No bookmark is attached in the table's cases, yet the parameter is still sent, with an empty
    // list.
    const std::string params = "params:{favorite:[]}";
    // The expected texts list their keys alphabetically. An answer stays in the thread only while
    // its recipient is the mail's sender: with lord-9 in place of lord-3, mail 12 goes out as a
    // new "wl". Mail 14 has thread 0 and so goes out as "wl" even to its own sender.
    const Case cases[] = {
        {"a new mail", MailWriteLayer::NEW_MAIL, 0, {},
         "wl {message:\"Body\"," + params + ",target_nickname:\"Ash\",topic:\"Topic\"}"},
        {"an answer in the sender's thread", MailWriteLayer::REPLY_MAIL, 12, {},
         "lre {message:\"Body\",original_mail_id:12," + params + ",reply_id:5,topic:\"Topic\"}"},
        {"an answer to another lord chosen since", MailWriteLayer::REPLY_MAIL, 12, {{"lord-9", "Ash"}},
         "wl {message:\"Body\"," + params + ",target_nickname:\"Ash\",topic:\"Topic\"}"},
        {"an answer to a mail of no thread", MailWriteLayer::REPLY_MAIL, 14, {},
         "wl {message:\"Body\"," + params + ",target_nickname:\"Wren\",topic:\"Topic\"}"},
        {"an alliance mail", MailWriteLayer::ALLIANCE_MAIL, 0, {},
         "wal {message:\"Body\"," + params + ",topic:\"Topic\"}"},
    };
    // The alliance case needs both records: the membership points to a42, and a42 supplies the
    // name for the recipient line. With neither, the send is refused for want of a recipient.
    AllianceDataManager::getInstance()->addMemberInfo({{"id", "lord-7"}, {"alliance_id", "a42"}});
    AllianceDataManager::getInstance()->addAlianceData({{"id", "a42"}, {"name", "Wolves"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MailWriteLayer* layer = open(c.type, c.mailId);
        ASSERT_NE(layer, nullptr);
        if (!c.picked.empty()) layer->setReceiveLordInfo(c.picked);
        // The other kinds fill the recipient themselves, from the answered mail, the picker's
        // choice or the alliance.
        if (c.type == MailWriteLayer::NEW_MAIL) layer->getRecipientBox()->setText("Ash");
        layer->getSubjectBox()->setText("Topic");
        layer->getBodyBox()->setText("Body");
        // Drops what opening the screen sent, so the check sees the tap's request alone.
        takeSent();
        sendTap(layer);
        EXPECT_EQ(mailSent(), std::vector<std::string>{c.sent});
        EXPECT_TRUE(layer->isSending());
        // An answer's code is the request's code with "e" before it. The answer must match the
        // request in flight, and "lre" is told from "wl" by the expected text. An empty answer
        // carries no error and counts as success.
        receive(c.type == MailWriteLayer::ALLIANCE_MAIL ? "ewal" : c.sent.rfind("lre", 0) == 0 ? "elre" : "ewl",
                {});
        frames();
        EXPECT_EQ(compose(), nullptr) << "the answer closes the screen";
    }

    bookmark(101, 3, 4);
    bookmark(102, 5, 6);
    MailWriteLayer* layer = open(MailWriteLayer::NEW_MAIL, 0);
    layer->setBookmarkInfo({101, 102});
    // The bookmark goes after its id was handed over, so the screen still holds {101, 102}. The
    // send has to look the ids up again and leave out 101, whose y is 4.
    WorldDataManager::getInstance()->removeTileMapBookmark(101);
    fill(layer, "Ash", "Topic", "Body");
    takeSent();
    sendTap(layer);
    const std::vector<std::string> sent = mailSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("favorite:[{"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("y:6"), std::string::npos) << "the bookmark still held goes";
    EXPECT_EQ(sent[0].find("y:4"), std::string::npos) << "the removed one does not";
}

TEST_F(MailWriteLayerTest, EmptyLinesAreRefusedWithTheirAlertsAndNothingIsSent) {
    struct Case {
        const char* to;
        const char* subject;
        const char* body;
        // Null marks a case that is sent.
        const char* alert;
    };
    const Case cases[] = {
        {"", "Topic", "Body", "W300024/W300025/B100033"},
        {"Ash", "", "Body", "A200036/W203021/B100033"},
        {"Ash", "Topic", "", "A200036/W203021/B100033"},
        {"Ash", "   ", "Body", nullptr},  // blanks are text
    };
    // One screen serves all the cases, so the case that is sent has to stay last: its request is
    // never answered, and a pending send would block the next tap.
    MailWriteLayer* layer = open(MailWriteLayer::NEW_MAIL, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.to) + "|" + c.subject + "|" + c.body);
        alerts.clear();
        takeSent();
        fill(layer, c.to, c.subject, c.body);
        sendTap(layer);
        if (c.alert != nullptr) {
            // Comparing the whole list also proves that a refused send raises one alert and not
            // one for each problem.
            EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
            EXPECT_TRUE(mailSent().empty());
            EXPECT_FALSE(layer->isSending());
        } else {
            EXPECT_TRUE(alerts.empty());
            EXPECT_EQ(mailSent().size(), 1u);
        }
    }
}

TEST_F(MailWriteLayerTest, AnAnswerWithoutItsMailOrARecipientSendsNothing) {
    // Mail 99 is not in the inbox. The screen opens with an empty subject, and even with all lines
    // filled the send is dropped without an alert, unlike the missing recipient below.
    MailWriteLayer* gone = open(MailWriteLayer::REPLY_MAIL, 99);
    EXPECT_EQ(gone->getSubjectBox()->getText(), "");
    fill(gone, "Ash", "Topic", "Body");
    alerts.clear();
    sendTap(gone);
    EXPECT_TRUE(mailSent().empty());
    EXPECT_FALSE(gone->isSending());
    EXPECT_TRUE(alerts.empty());
    scene->closeMailWriteLayer();
    frames();

    MailWriteLayer* layer = open(MailWriteLayer::REPLY_MAIL, 12);
    layer->setReceiveLordInfo({});  // a picker confirmed without a choice
    // For an answer the chosen recipient decides, not the text in the box. For a new mail the
    // typed name is enough.
    fill(layer, "Rook", "Topic", "Body");
    takeSent();
    alerts.clear();
    sendTap(layer);
    EXPECT_TRUE(mailSent().empty());
    EXPECT_FALSE(layer->isSending());
    // The box still shows a name, but nobody is chosen: the player is told.
    EXPECT_EQ(alerts, std::vector<std::string>{"W300024/W300025/B100033"});
}

TEST_F(MailWriteLayerTest, TheWaitBlocksASecondSendAndEndsOnRefusalOrTimeOutWithTheTextKept) {
    struct Case {
        const char* label;
        int code;  // 0: no answer at all
        // What the end of the wait has to show: code 69 raises an alert, while another code and
        // the time-out end it silently.
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"refused for a blocked sender", 69, {"W600010/W600011/B100033"}},
        {"refused otherwise", 7, {}},
        {"never answered", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A connection of its own: the last case's send awaits no answer on it.
        SFSClient::getInstance()->disconnect();
        alerts.clear();
        MailWriteLayer* layer = open(MailWriteLayer::NEW_MAIL, 0);
        fill(layer, "Ash", "Topic", "Body");
        takeSent();
        sendTap(layer);
        ASSERT_TRUE(layer->isSending());
        engine::Sprite* spinner = layer->getSpinner();
        ASSERT_NE(spinner, nullptr);
        EXPECT_EQ(spinner->getParent(), layer);
        EXPECT_EQ(spinner->getLocalZOrder(), 2147473647);
        EXPECT_FLOAT_EQ(spinner->getPosition().x, layer->getContentSize().width / 2);
        // The log is not taken between the two taps, so the count of one covers both.
        sendTap(layer);
        EXPECT_EQ(mailSent().size(), 1u) << "a pending send blocks a second";
        if (c.code != 0) {
            // Status 400 makes the answer a refusal, and the second field carries the code that
            // picks the alert.
            receive("ewl", {{"response_status", 400}, {"response_c", c.code}});
        } else {
            // The limit is 30 seconds: after 29 the send is still pending, and one more second
            // ends it. A frame has to run after each step, because moving the clock alone does not
            // make the screen look at it.
            engine::Clock::advance(29 * 1000);
            frames(1);
            EXPECT_TRUE(layer->isSending());
            engine::Clock::advance(1000);
            frames(1);
        }
        EXPECT_FALSE(layer->isSending());
        EXPECT_EQ(layer->getSpinner(), nullptr);
        EXPECT_EQ(alerts, c.alerts);
        // Answered, so that the next tap reaches the screen.
        while (alerts.pressTop()) {
        }
        frames();
        ASSERT_EQ(compose(), layer) << "the screen stays open";
        EXPECT_EQ(layer->getBodyBox()->getText(), "Body");
        // A send that goes out again proves that the wait is really over and not just its spinner
        // gone.
        sendTap(layer);
        EXPECT_EQ(mailSent().size(), 1u) << "and sends again";
        scene->closeMailWriteLayer();
        frames();
    }
}

TEST_F(MailWriteLayerTest, AnAnswerNobodyWaitsForChangesNothing) {
    MailWriteLayer* layer = open(MailWriteLayer::NEW_MAIL, 0);
    // With a send pending, the first answer would close the screen and the second would raise the
    // alert for code 69. With none pending, both must pass unnoticed.
    receive("ewl", {});
    receive("ewl", {{"response_status", 400}, {"response_c", 69}});
    frames();
    EXPECT_EQ(compose(), layer);
    EXPECT_TRUE(alerts.empty());
    // Posted directly, as if a name check had found the name free. No check is running, so neither
    // the mark nor the alert may appear.
    engine::ValueMap answer{{"flag", true}};
    engine::NotificationCenter::getInstance().postNotification("ui_username_checked", &answer);
    EXPECT_FALSE(shown(layer->getForm(), N::kNameFree));
    EXPECT_TRUE(alerts.empty());
}

// The server's flag is true when no lord has the name, which for a mail is the bad outcome: it is
// the free name that raises the alert. The second name holds characters that look like a separator
// and a placeholder, and it has to come through the alert unchanged.
TEST_F(MailWriteLayerTest, TheRecipientsReturnKeyChecksTheNameOnceAndMarksTheAnswer) {
    struct Case {
        const char* name;
        bool free;
        bool taken;  // "Image_r"
        bool freeMark;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"Ash", false, true, false, {}},
        {"Nobody|{1}", true, false, true, {"W300084/No lord is named Nobody|{1}./B100033"}},
    };
    // The screen is kept between the cases, so the second also proves that the earlier mark is
    // taken away when the other one appears.
    MailWriteLayer* layer = open(MailWriteLayer::NEW_MAIL, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        takeSent();
        layer->getRecipientBox()->setText(c.name);
        layer->editBoxReturn(layer->getRecipientBox());
        // The first check is still unanswered, so this second return must add no request. The list
        // below holds just one.
        layer->editBoxReturn(layer->getRecipientBox());
        EXPECT_EQ(mailSent(), std::vector<std::string>{std::string("cn {nickname:\"") + c.name + "\"}"});
        layer->editBoxReturn(layer->getSubjectBox());
        EXPECT_TRUE(mailSent().empty()) << "other boxes check nothing";
        // The answer also frees the check; without it the next case's return key would send
        // nothing.
        receive("ecn", {{"flag", c.free}});
        EXPECT_FALSE(layer->isCheckingName());
        EXPECT_EQ(shown(layer->getForm(), N::kNameTaken), c.taken);
        EXPECT_EQ(shown(layer->getForm(), N::kNameFree), c.freeMark);
        EXPECT_EQ(alerts, c.alerts);
    }
    // An answer never sent frees the check after the time-out.
    layer->editBoxReturn(layer->getRecipientBox());
    engine::Clock::advance(30 * 1000);
    frames(1);
    EXPECT_FALSE(layer->isCheckingName());
}

TEST_F(MailWriteLayerTest, AnAnswerQuotesTheMailAsWrittenUnderTheForm) {
    // The header is in local time: fix the zone for the test, then give it back.
    const char* zone = std::getenv("TZ");
    // The text is copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string previous = zone != nullptr ? zone : "";
    // An unset variable and an empty one both give an empty copy, so this flag tells them apart
    // when the zone is restored.
    const bool hadZone = zone != nullptr;
    setenv("TZ", "UTC", 1);
    // The C library takes up the changed variable here, so later local times are in UTC.
    tzset();
    // The destructor gives the zone back on every way out, including the early return of a failed
    // ASSERT.
    struct Restore {
        std::string zone;
        bool had;
        ~Restore() {
            if (had) {
                setenv("TZ", zone.c_str(), 1);
            } else {
                unsetenv("TZ");
            }
            tzset();
        }
    } restore{previous, hadZone};
    std::tm day{};
    // Years count from 1900 and months from 0, so 116 and 2 mean March 2016.
    day.tm_year = 116;
    day.tm_mon = 2;
    day.tm_mday = 5;
    day.tm_hour = 9;
    day.tm_min = 7;
    day.tm_sec = 2;
    // Reads the fields as UTC and gives 1457168822, the time mail 12 carries.
    const int64_t stamp = static_cast<int64_t>(timegm(&day));
    // Day before month, a two-digit year and no leading zeros: 09:07:02 is written 9:7:2.
    EXPECT_EQ(MailWriteLayer::quotedHeader(stamp, "Rook"), "5/3/16 9:7:2,Rook:\n");

    // A player's texts that read like keys stay as written.
    storeInbox({wireMail(30, 30, "lord-3", "131600", "B100033", "A200036", static_cast<int>(stamp))});
    MailWriteLayer* layer = open(MailWriteLayer::REPLY_MAIL, 30);
    EXPECT_EQ(layer->getSubjectBox()->getText(), "B100033");
    EXPECT_EQ(layer->getRecipientBox()->getText(), "131600");
    ASSERT_NE(layer->getQuotedPanel(), nullptr);
    EXPECT_EQ(textOf(layer->getQuotedPanel(), N::kQuotedText), "5/3/16 9:7:2,131600:\nA200036");

    // Opened over the screen already showing mail 30, so the quote has to be replaced. Cutting
    // after the first line break leaves the body alone; if there were no break, npos + 1 wraps to
    // 0 and the whole text is compared.
    layer = open(MailWriteLayer::REPLY_MAIL, 12);
    EXPECT_EQ(textOf(layer->getQuotedPanel(), N::kQuotedText).substr(textOf(layer->getQuotedPanel(), N::kQuotedText).find('\n') + 1),
              "Send wood, it's late")
        << "escaped apostrophes are plain";
    auto* scroll = ui_get_child_scrollview(layer->getQuotedPanel(), N::kQuotedScroll);
    ASSERT_NE(scroll, nullptr);
    // The scrolled area may not be smaller than its window, even for a quote as short as this one.
    EXPECT_GE(scroll->getInnerContainerSize().height, scroll->getContentSize().height);
}

TEST_F(MailWriteLayerTest, AnAllianceMailNamesTheAllianceInALockedRecipientLine) {
    struct Case {
        const char* shortName;
        bool member;
        const char* shown;
    };
    // An empty short name leaves out the brackets as well, and a player without an alliance gets
    // an empty line.
    const Case cases[] = {{"ABC", true, "(ABC)Wolves"}, {"", true, "Wolves"}, {"", false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Without the reset, the last case would still find the membership of the one before it.
        AllianceDataManager::getInstance()->resetAllData();
        if (c.member) {
            AllianceDataManager::getInstance()->addMemberInfo({{"id", "lord-7"}, {"alliance_id", "a42"}});
            AllianceDataManager::getInstance()->addAlianceData(
                {{"id", "a42"}, {"name", "Wolves"}, {"short_name", c.shortName}});
        }
        MailWriteLayer* layer = open(MailWriteLayer::ALLIANCE_MAIL, 0);
        EXPECT_EQ(layer->getRecipientBox()->getText(), c.shown);
        EXPECT_FALSE(layer->getRecipientBox()->isEnabled());
        EXPECT_FALSE(shown(layer->getForm(), N::kPick));
        alerts.clear();
        layer->getSubjectBox()->setText("Topic");
        layer->getBodyBox()->setText("Body");
        sendTap(layer);
        // Only the player without an alliance lacks a recipient; for a member the same tap sends
        // the mail.
        if (!c.member) { EXPECT_EQ(alerts, std::vector<std::string>{"W300024/W300025/B100033"}); }
        scene->closeMailWriteLayer();
        frames();
    }
}

TEST_F(MailWriteLayerTest, ThePickerAndBookmarkButtonsOpenTheirScreensWithTheState) {
    bookmark(7, 1, 2);
    bookmark(8, 3, 4);
    MailWriteLayer* layer = open(MailWriteLayer::NEW_MAIL, 0);
    layer->setBookmarkInfo({7, 8});
    tap(layer->getForm(), N::kPick);
    auto* picker = dynamic_cast<MailAddLordLayer*>(screenAt(screen_tag::kMailAddLordLayer));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getShowType(), 1);
    // The picker lies over the form, so it is closed before the next button is tapped.
    scene->closeMailAddLordLayer();
    frames();
    tap(layer->getForm(), N::kAttach);
    auto* attach = dynamic_cast<MailWriteAttachmentLayer*>(screenAt(screen_tag::kMailWriteAttachmentLayer));
    ASSERT_NE(attach, nullptr);
    // Both ids still have their bookmarks, so both arrive ticked.
    EXPECT_EQ(attach->getSelectInfoVector(), (std::vector<int64_t>{7, 8}));
}

TEST_F(MailWriteLayerTest, BackAsksFirstAndCancellingKeepsEverything) {
    MailWriteLayer* layer = open(MailWriteLayer::NEW_MAIL, 0);
    fill(layer, "Ash", "Topic", "Body");
    tap(layer->getHeader(), N::kBack);
    CommonConfirmWindowWidget* asked = confirmation();
    ASSERT_NE(asked, nullptr);
    // The left button cancels and the right one, used further down, leaves the screen.
    tapNode(asked->getLeftButton());
    frames();
    ASSERT_EQ(compose(), layer);
    EXPECT_EQ(layer->getBodyBox()->getText(), "Body");
    tap(layer->getHeader(), N::kBack);
    // The first question was closed by its answer, so the new one is fetched and the old pointer
    // is not used again.
    asked = confirmation();
    ASSERT_NE(asked, nullptr);
    tapNode(asked->getRightButton());
    frames();
    EXPECT_EQ(compose(), nullptr);
}

TEST_F(MailWriteLayerTest, PictureOfTheComposeScreen) {
    // An answer is drawn because it shows the quoted mail along with the form. The test only
    // writes the picture and compares it with nothing.
    MailWriteLayer* layer = open(MailWriteLayer::REPLY_MAIL, 12);
    layer->getBodyBox()->setText("The wood is on its way.");
    frames();
    picture_file::write(scene, "KC_MAIL_COMPOSE_PICTURE", "mail_compose");
}

}  // namespace
