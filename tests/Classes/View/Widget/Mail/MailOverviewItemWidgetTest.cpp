// The mail list row over the shipped layouts: the "more" row, the player
// mail's fill (sender, title and body as written, star, attachment, unread
// mark, thread count, time), a reused row that keeps nothing of its last
// mail, the check box and star taps, and the translation notification.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../Config/TableDatabaseFile.h"
#include "../../Mail/MailStage.h"
#include "Config/ConfigManager.h"
#include "Config/Mail/MailDesc.h"
#include "Plugin/RapidJSONUtil.h"
#include "ScreenCheck.h"
#include "View/Widget/Mail/MailOverviewItemWidget.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

namespace {

using N = MailOverviewItemWidget::Names;
using Row = MailOverviewItemWidget;

// Holds one row on the mail stage and logs its callbacks as texts. The tests store mails first and
// then fill the row by id, since updateItem is given no mail, only the key to find it.
class MailOverviewItemWidgetTest : public MailStage {
protected:
    void SetUp() override {
        MailStage::SetUp();
        row = Row::create();
        ASSERT_NE(row, nullptr);
        row->setPosition(engine::Vec2(0, 400));
        scene->addChild(row, 5000);
        // Each callback leaves its own word with the id and the state it was given. For the star
        // that state is the one before the tap: tapping an unsaved star logs "unsaved".
        row->onMailClicked = [this](Row*, int id) { taps.push_back("mail " + std::to_string(id)); };
        row->onMailCheckBoxClicked = [this](int id, bool on) { taps.push_back("check " + std::to_string(id) + (on ? " on" : " off")); };
        row->onMailStarClicked = [this](int id, bool was) { taps.push_back("star " + std::to_string(id) + (was ? " saved" : " unsaved")); };
        row->onMoreButtonClicked = [this](engine::Widget*) { taps.push_back("more"); };
    }
    // Starts from a plain letter of subtype 1 and lays the extra entries over it. They are applied
    // last, so they can replace a default as well: a test below passes its own subtype.
    static engine::ValueMap letter(int id, std::initializer_list<std::pair<const std::string, engine::Value>> extra) {
        engine::ValueMap mail = wireMail(id, id, "lord-3", "Rook", "Topic", "Body", 0);
        mail["subtype"] = 1;
        for (const auto& entry : extra) mail[entry.first] = entry.second;
        return mail;
    }
    engine::Widget* view() const { return row->getLetterView(); }
    // Taps a widget of the letter view by name and returns whether the row took the tap.
    bool tapWidget(const char* name) {
        return tapOn(ui_get_child_widget(view(), name), [this](engine::Touch* t) { return row->onClick(t); });
    }
    Row* row = nullptr;
    std::vector<std::string> taps;
};

TEST_F(MailOverviewItemWidgetTest, TheMoreRowShowsOnlyItsButton) {
    // LOAD_MORE goes in where a mail id would, and makes the row show its button in place of a
    // letter.
    row->updateItem(kMailTypeInbox, Row::LOAD_MORE, 0, false);
    EXPECT_FALSE(view()->isVisible());
    ASSERT_TRUE(row->getMoreView()->isVisible());
    EXPECT_EQ(titleOf(row->getMoreView(), N::kMore), "More");
    EXPECT_TRUE(tapOn(ui_get_child_widget(row->getMoreView(), N::kMore), [this](engine::Touch* t) { return row->onClick(t); }));
    EXPECT_EQ(taps, std::vector<std::string>{"more"});
}

TEST_F(MailOverviewItemWidgetTest, APlayerMailFillsItsLinesAsWritten) {
    // The four flags are the visibility expected of the unread mark, the saved star, the
    // attachment and the thread count.
    struct Case {
        const char* label;
        engine::ValueMap mail;
        bool lastLevel;
        std::string sender, title, body;
        bool unread, saved, attachment, count;
    };
    const engine::Value gift("{\"gold\":5}");
    // The cases differ from the plain letter in a few fields each. Texts that look like language
    // keys, such as "B100033", must appear unchanged, and the backslash before the quote is
    // dropped, so "it\'s" reads "it's". An attachment shows only until it is collected, and a
    // thread of three shows its count only in the outer list, not when lastLevel is true.
    const Case cases[] = {
        {"unread, alliance tag, key-like texts", letter(10, {{"owner_a_shortname", "ABC"}, {"topic", "B100033"}, {"message", "A200036 it\\'s"}}),
         false, "(ABC)Rook", "B100033", "A200036 it's", true, false, false, false},
        {"read and saved with an attachment", letter(11, {{"viewed", 1}, {"archived", 1}, {"attachment", gift}}), false,
         "Rook", "Topic", "Body", false, true, true, false},
        {"a collected attachment", letter(12, {{"viewed", 1}, {"attachment", gift}, {"attached", 1}}), false, "Rook",
         "Topic", "Body", false, false, false, false},
        {"a thread of three", letter(13, {{"viewed", 1}, {"group_size", 3}}), false, "Rook", "Topic", "Body", false,
         false, false, true},
        {"a thread of three in its own list", letter(14, {{"viewed", 1}, {"group_size", 3}}), true, "Rook", "Topic",
         "Body", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The row finds the mail in the store by its id, so storing has to come before the fill.
        storeInbox({c.mail});
        row->updateItem(kMailTypeInbox, c.mail.at("id").asInt(), 0, c.lastLevel);
        EXPECT_EQ(textOf(view(), N::kSender), c.sender);
        EXPECT_EQ(textOf(view(), N::kTitle), c.title);
        EXPECT_EQ(textOf(view(), N::kThirdLine), c.body);
        EXPECT_EQ(shown(view(), N::kUnread), c.unread);
        // The two stars exclude each other: one for a saved mail, the other for one that is not.
        EXPECT_EQ(shown(view(), N::kSavedStar), c.saved);
        EXPECT_EQ(shown(view(), N::kStar), !c.saved);
        EXPECT_EQ(shown(view(), N::kAttachment), c.attachment);
        EXPECT_EQ(shown(view(), N::kCount), c.count);
        EXPECT_EQ(shown(view(), N::kCountMark), c.count);
        if (c.count) { EXPECT_EQ(textOf(view(), N::kCount), "3"); }
        EXPECT_EQ(textOf(view(), N::kTime), "") << "a date of 0 shows no time";
    }
    // The sender line makes room for the unread mark.
    storeInbox({letter(20, {})});
    row->updateItem(kMailTypeInbox, 20, 0, false);
    const float unreadX = ui_get_child_widget(view(), N::kSender)->getPosition().x;
    storeInbox({letter(21, {{"viewed", 1}})});
    row->updateItem(kMailTypeInbox, 21, 0, false);
    EXPECT_FLOAT_EQ(unreadX - ui_get_child_widget(view(), N::kSender)->getPosition().x, 25);
}

TEST_F(MailOverviewItemWidgetTest, AReusedRowKeepsNothingOfItsLastMailAndAGoneMailChangesNothing) {
    // The second letter has subtype 7, for which this box fills no lines. Whatever shows after it
    // could only be left over from the first.
    storeInbox({letter(10, {{"group_size", 3}}), letter(11, {{"subtype", 7}})});
    row->updateItem(kMailTypeInbox, 10, 0, false);
    ASSERT_EQ(textOf(view(), N::kSender), "Rook");
    row->updateItem(kMailTypeInbox, 11, 0, false);
    EXPECT_EQ(textOf(view(), N::kSender), "");
    EXPECT_EQ(textOf(view(), N::kTitle), "");
    EXPECT_EQ(textOf(view(), N::kThirdLine), "");
    EXPECT_FALSE(shown(view(), N::kHead));
    EXPECT_FALSE(shown(view(), N::kCount));
    // Mail 10 is filled again so that the row has content when the unknown id 99 arrives.
    row->updateItem(kMailTypeInbox, 10, 0, false);
    row->updateItem(kMailTypeInbox, 99, 0, false);
    EXPECT_EQ(textOf(view(), N::kSender), "Rook") << "a mail the store lacks leaves the row";
}

TEST_F(MailOverviewItemWidgetTest, StarsReportTheirStateAndSelectionTapsOnlyCheck) {
    storeInbox({letter(10, {})});
    row->updateItem(kMailTypeInbox, 10, 0, false);
    // The star changes at once on the tap, with no answer awaited, so the next tap already finds
    // the saved star.
    EXPECT_TRUE(tapWidget(N::kStar));
    EXPECT_TRUE(shown(view(), N::kSavedStar));
    EXPECT_TRUE(tapWidget(N::kSavedStar));
    EXPECT_TRUE(tapWidget(N::kTitle));
    EXPECT_EQ(taps, (std::vector<std::string>{"star 10 unsaved", "star 10 saved", "mail 10"}));
    taps.clear();
    // The arguments are whether to show the box, whether to slide and whether it starts ticked.
    // Without the slide the content stands at its shifted place of 60 right away.
    row->showCheckBox(true, false, false);
    EXPECT_TRUE(shown(view(), N::kCheckBox));
    EXPECT_FLOAT_EQ(ui_get_child_widget(view(), N::kContent)->getPosition().x, 60);
    // While the box is shown, a tap on the star or the title only switches the tick. The log
    // therefore holds "check" entries and no "star" or "mail".
    EXPECT_TRUE(tapWidget(N::kStar));
    EXPECT_TRUE(tapWidget(N::kTitle));
    EXPECT_EQ(taps, (std::vector<std::string>{"check 10 on", "check 10 off"}));
    EXPECT_FALSE(row->isChecked());
    row->showCheckBox(false, true, false);
    EXPECT_FALSE(shown(view(), N::kCheckBox));
    // Hiding with the slide removes the box at once, but the content needs some frames to get back
    // to 0.
    frames(20);
    EXPECT_FLOAT_EQ(ui_get_child_widget(view(), N::kContent)->getPosition().x, 0);
    row->showCheckBox(true, true, true);
    EXPECT_FALSE(shown(view(), N::kCheckBox)) << "the box shows once the slide ends";
    frames(20);
    EXPECT_TRUE(shown(view(), N::kCheckBox));
    EXPECT_TRUE(shown(view(), N::kTick));
}

TEST_F(MailOverviewItemWidgetTest, ATranslationOfItsOwnMailSwitchesTheTexts) {
    storeInbox({letter(10, {{"translate_topic", "Thema"}, {"translate_message", "Text"}})});
    // The row reads this same record, so a flag set on it here is seen at the row's next fill.
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData(kMailTypeInbox, 10, 0);
    ASSERT_NE(mail, nullptr);
    mail->setTranslateShowing(false);
    row->updateItem(kMailTypeInbox, 10, 0, false);
    ASSERT_EQ(textOf(view(), N::kTitle), "Topic");
    // The flag is already on, but nothing has told the row yet. The notification for mail 11 must
    // leave the title alone, which shows that the row compares the id before it fills itself
    // again.
    mail->setTranslateShowing(true);
    engine::ValueMap other{{"id", 11}};
    engine::NotificationCenter::getInstance().postNotification(Row::kTranslateChanged, &other);
    EXPECT_EQ(textOf(view(), N::kTitle), "Topic");
    engine::ValueMap own{{"id", 10}};
    engine::NotificationCenter::getInstance().postNotification(Row::kTranslateChanged, &own);
    EXPECT_EQ(textOf(view(), N::kTitle), "Thema");
    EXPECT_EQ(textOf(view(), N::kThirdLine), "Text");
}

TEST_F(MailOverviewItemWidgetTest, AFolderIsReadOnlyWhenEveryMessageOfItsThreadIs) {
    // The folder mail stays unread throughout. When its mark goes out at the end, that can only
    // come from the messages of its thread.
    engine::ValueMap folder = letter(12, {{"reply_id", 40}, {"group_size", 2}});
    storeInbox({folder});
    auto mail = MailDataManager::getInstance()->getMailData(kMailTypeInbox, 12, 0);
    ASSERT_NE(mail, nullptr);
    mail->setFolderShowing(true);
    row->updateItem(kMailTypeInbox, 12, 0, false);
    EXPECT_TRUE(shown(view(), N::kUnread)) << "without its thread the folder's own flag counts";
    // Stores the thread under its reply id 40, the one the folder carries. Both messages are
    // viewed.
    MailDataManager::getInstance()->addMailListData(
        kMailTypeInbox, 40,
        engine::ValueVector{engine::Value(letter(41, {{"reply_id", 40}, {"viewed", 1}})),
                            engine::Value(letter(42, {{"reply_id", 40}, {"viewed", 1}}))},
        2);
    // Without arguments the row fills itself again from the mail it already shows.
    row->updateItem();
    EXPECT_FALSE(shown(view(), N::kUnread));
}

// A mail of a box as the server sends it, with its params as JSON text.
engine::ValueMap boxMail(int id, int type, int subType, const std::string& params,
                         std::initializer_list<std::pair<const std::string, engine::Value>> extra = {}) {
    // The values are chosen to be told apart in the texts: a scout report reads "K:7" from
    // target_sid, a failed march reads "K:8" from owner_sid, and x 1023 reads "1,023".
    engine::ValueMap mail{{"id", id},          {"type", type},         {"subtype", subType},  {"reply_id", id},
                          {"ownername", "Rook"}, {"owner", "lord-3"},   {"topic", "Topic"},    {"message", "Body"},
                          {"params", params},  {"target_sid", 7},      {"owner_sid", 8},      {"x", 1023},
                          {"y", 12},           {"viewed", 1},          {"datatime", 0}};
    // Applied last, so an extra entry replaces a default, as the alliance letter does with its
    // topic and message.
    for (const auto& entry : extra) mail[entry.first] = entry.second;
    return mail;
}

// Adds what the rows of the other boxes need: frames for the head images and two mail templates.
class MailRowFillsTest : public MailOverviewItemWidgetTest {
protected:
    void SetUp() override {
        MailOverviewItemWidgetTest::SetUp();
        // One small texture serves all heads. The test compares only the frame's name, so the
        // picture does not matter.
        engine::Texture* texture = engine::Texture::createWithSize("heads", 8, 8);
        for (const char* head : {"mail_battle_1", "mail_battle_2", "mail_battle_4", "mail_battle_5", "mail_battle_6",
                                 "mail_battle_7", "mail_league_1", "lord_corvane_head"}) {
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 8, 8)), std::string(head) + ".png");
        }
        // The table store has no setter: the templates go into the registry's own map.
        auto& templates = const_cast<MailDescMap&>(ConfigManager::getInstance()->getMailDescs());
        // Sender and title are language keys, not texts: template 501 shows as "Event Reward" and
        // "Notice". Its content holds {0} twice to show how many of them get replaced.
        for (const auto& t : {std::make_tuple(501, "130302", "130301", "Rank {0} and {0}"),
                              std::make_tuple(502, "131400", "130901", "")}) {
            auto* desc = new MailDesc();
            desc->setId(std::get<0>(t));
            desc->setSender(std::get<1>(t));
            desc->setTitle(std::get<2>(t));
            desc->setContent(std::get<3>(t));
            templates[desc->getId()] = desc;
            // The map holds a plain pointer to an object made with new, so the fixture keeps its
            // own list to delete them by.
            added.push_back(desc);
        }
    }
    // Each template leaves the registry before it is deleted, because the id is read from the
    // object and the registry outlives the test. Otherwise a later test could find a pointer to
    // freed memory.
    void TearDown() override {
        auto& templates = const_cast<MailDescMap&>(ConfigManager::getInstance()->getMailDescs());
        for (MailDesc* desc : added) {
            templates.erase(desc->getId());
            delete desc;
        }
        MailOverviewItemWidgetTest::TearDown();
    }
    // Puts the mail into the box named by its own type and fills the row from there, so a case
    // chooses its box through the type alone.
    void show(const engine::ValueMap& mail) {
        const int type = mail.at("type").asInt();
        engine::ValueVector list{engine::Value(mail)};
        MailDataManager::getInstance()->addMailListData(static_cast<MailType>(type), list, 1);
        row->updateItem(static_cast<MailType>(type), mail.at("id").asInt(), 0, false);
    }
    // Tells a hidden line from a visible one without text, which the cases expect as different
    // results.
    std::string line(const char* name) const { return shown(view(), name) ? textOf(view(), name) : "(hidden)"; }
    std::vector<MailDesc*> added;
};

TEST_F(MailRowFillsTest, EachBoxFillsItsSubtypesLinesAndHead) {
    // A null head, sender, title or third line means that the case does not check it.
    struct Case {
        const char* label;
        engine::ValueMap mail;
        const char* head;
        const char* sender;
        const char* title;
        const char* third;
    };
    // The battle carries its own server number, so its place reads "K:1,234" and not 7 or 8. The
    // attacker has an alliance tag and the defender has none, which gives "(ABC)Kim attacked Lee".
    const char* battle = R"({"contents":{"att":{"name":"Kim","a_shortname":"ABC"},"def":{"name":"Lee"}},"battle_locale_sid":1234})";
    // The second and third arguments of boxMail are the box and the subtype. Only the first {0} of
    // a template is replaced: rank 1500 gives "Rank 1,500 and {0}", and a missing rank counts as
    // 0. A bar inside a nickname stays part of the name, so "A|B" appears whole. The saved box,
    // type 6, fills a battle report just as box 2 does.
    const Case cases[] = {
        {"scout without tag", boxMail(1, 2, 7, R"({"nickname":"Name"})"), "mail_battle_1", "Scout Report K:7 X:1,023 Y:12",
         "Scouted Name", "Scouting succeeded."},
        {"scout with tag, unscouted", boxMail(2, 2, 7, R"({"nickname":"Name","a_shortname":"ABC","unscount":1})"),
         "mail_battle_1", "Scout Report K:7 X:1,023 Y:12", "Scouted (ABC)Name", "Scouting failed: the target was protected."},
        {"scouted", boxMail(3, 2, 9, "{}"), "mail_battle_2", "Scouted", "(hidden)", "Your city was scouted."},
        {"march failed", boxMail(4, 2, 11, "{}"), "mail_battle_4", "March Failed", "(hidden)",
         "The march to K:8 X:1,023 Y:12 failed."},
        {"battle on another server", boxMail(5, 2, 12, battle), "mail_battle_6", "Battle Report K:1,234 X:1,023 Y:12",
         "(ABC)Kim attacked Lee", nullptr},
        {"wounded", boxMail(6, 2, 16, "{}"), "mail_battle_5", "Wounded Troops", "Your wounded troops",
         "Some troops could not be healed."},
        {"monster critical", boxMail(7, 2, 24, R"({"cirt":2,"monster_cfg":{"name":"Wolf","level_monster":3}})"),
         "mail_battle_7", "Monster Attack K:8 X:1,023 Y:12", nullptr, "Critical strike!"},
        {"invitation", boxMail(8, 3, 3, "{}"), nullptr, "Alliance Invitation", "(hidden)",
         "An alliance invites you to join."},
        {"resource help, no tag", boxMail(9, 3, 5, "{}"), "mail_league_1", nullptr, "Resource Help",
         "Rook sent you resources."},
        {"alliance letter, key-like text", boxMail(10, 3, 23, "{}", {{"topic", "B100033"}, {"message", "A200036"}}),
         nullptr, "Rook", "B100033", "A200036"},
        {"event reward", boxMail(11, 4, 19, R"({"mailid":501})"), "lord_corvane_head", "Event Reward", "Notice",
         "(hidden)"},
        {"rank reward", boxMail(12, 4, 32, R"({"mailid":501,"rank":1500})"), "lord_corvane_head", "Event Reward",
         "Notice", "Rank 1,500 and {0}"},
        {"rank reward without rank", boxMail(13, 4, 20, R"({"mailid":501})"), "lord_corvane_head", "Event Reward",
         "Notice", "Rank 0 and {0}"},
        {"guide without template", boxMail(14, 4, 2, "{}"), "lord_corvane_head", "", "", ""},
        {"gift, name with a bar", boxMail(15, 4, 30, R"({"mailid":502,"nickname":"A|B"})"), "lord_corvane_head",
         "Alliance Invitation", "Scouted A|B", "Alliance Invitation"},
        {"update notice", boxMail(16, 5, 13, "{}"), "lord_corvane_head", "Update Notice", "Topic", "Body"},
        {"compensation", boxMail(17, 5, 14, "{}"), "lord_corvane_head", "Compensation", "Topic", "Body"},
        {"saved battle report", boxMail(18, 6, 12, battle), "mail_battle_6", "Battle Report K:1,234 X:1,023 Y:12",
         "(ABC)Kim attacked Lee", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        show(c.mail);
        if (c.head != nullptr) {
            // Ends the test if the head is missing, as the next lines use it.
            ASSERT_NE(ui_get_child_imageview(view(), N::kHead), nullptr);
            EXPECT_TRUE(shown(view(), N::kHead));
            // The frame's name is searched within the image's description, which is also printed
            // when it is not found.
            EXPECT_NE(ui_get_child_imageview(view(), N::kHead)->getImage().describe().find(c.head), std::string::npos)
                << ui_get_child_imageview(view(), N::kHead)->getImage().describe();
        }
        if (c.sender != nullptr) { EXPECT_EQ(line(N::kSender), c.sender); }
        if (c.title != nullptr) { EXPECT_EQ(line(N::kTitle), c.title); }
        if (c.third != nullptr) { EXPECT_EQ(line(N::kThirdLine), c.third); }
    }
}

TEST_F(MailRowFillsTest, ASubtypeItsBoxDoesNotKnowLeavesTheLinesEmpty) {
    // The three mails pair a box with a subtype that it has no lines for: 13 in box 2, 15 in box 5
    // and 4 in box 3.
    for (const auto& mail : {boxMail(30, 2, 13, "{}"), boxMail(31, 5, 15, "{}"), boxMail(32, 3, 4, "{}")}) {
        SCOPED_TRACE(mail.at("subtype").asInt());
        // Gives the row lines and a head to lose. The assertion after it makes sure they were
        // there, so that the empty lines below mean something.
        show(boxMail(29, 2, 16, "{}"));
        ASSERT_EQ(line(N::kSender), "Wounded Troops");
        show(mail);
        // Reads the text itself and not through line(), so an old text under a hidden label would
        // fail as well.
        EXPECT_EQ(textOf(view(), N::kSender), "");
        EXPECT_EQ(textOf(view(), N::kTitle), "");
        EXPECT_FALSE(shown(view(), N::kHead));
    }
}

// The sample account's boxes hold the kinds of mail their rows show: each
// mail gets its head and a line of its own.
TEST_F(MailRowFillsTest, EverySampleMailShowsInTheRowsOfItsBox) {
    receiveSampleMail();
    // Counts the rows checked. Empty boxes would pass the loops without a single check, so the end
    // asks for more than 20.
    int rows = 0;
    // The gathering box opens its report, not a list of rows.
    for (int type = kFirstMailType; type < kMailTypeGatherReport; ++type) {
        const auto box = MailDataManager::getInstance()->getMailListData(static_cast<MailType>(type));
        ASSERT_NE(box, nullptr) << type;
        for (const int id : box->getMailIds()) {
            SCOPED_TRACE("mail " + std::to_string(id));
            row->updateItem(static_cast<MailType>(type), id, 0, false);
            EXPECT_TRUE(shown(view(), N::kHead));
            // A system mail's lines come from the mail table, which this stage does not load.
            if (type != kMailTypeSystem) {
                // One of the two lines is enough, because some subtypes hide the title and others
                // carry their words there.
                EXPECT_TRUE(!textOf(view(), N::kSender).empty() || !textOf(view(), N::kTitle).empty());
            }
            ++rows;
        }
    }
    EXPECT_GT(rows, 20);
}

// With the shipped tables, each sample system mail's template names its
// sender and title: the row as drawn has no empty line.
TEST_F(MailOverviewItemWidgetTest, EverySampleSystemMailRowHasItsWordsWithTheShippedTables) {
    // Uses the tables themselves in place of the two templates made by hand, hence the plain row
    // fixture. They have to be loaded before loadConfig, and the object stays alive to the end of
    // the test.
    TableDatabaseFile tables;
    ASSERT_TRUE(tables.loadSample());
    ConfigManager::getInstance()->loadConfig();
    receiveSampleMail();
    const auto box = MailDataManager::getInstance()->getMailListData(kMailTypeSystem);
    ASSERT_NE(box, nullptr);
    // Without a mail the loop would check nothing and the test would still pass.
    EXPECT_FALSE(box->getMailIds().empty());
    for (const int id : box->getMailIds()) {
        SCOPED_TRACE("mail " + std::to_string(id));
        row->updateItem(kMailTypeSystem, id, 0, false);
        EXPECT_NE(textOf(view(), N::kSender), "");
        EXPECT_NE(textOf(view(), N::kTitle), "");
        // Checks the row as drawn, with the allowances made for the sample data. Comparing the
        // described text makes a failure print what was found.
        EXPECT_EQ(screen_check::describe(screen_check::check(row, {{}, screen_check::sampleAllowances()})), "");
    }
}

}  // namespace
