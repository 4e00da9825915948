// The mail list row over the shipped layouts: the "more" row, the player
// mail's fill (sender, title and body as written, star, attachment, unread
// mark, thread count, time), a reused row that keeps nothing of its last
// mail, the check box and star taps, and the translation notification.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../Mail/MailStage.h"
#include "View/Widget/Mail/MailOverviewItemWidget.h"
#include "ui/Button.h"

namespace {

using N = MailOverviewItemWidget::Names;
using Row = MailOverviewItemWidget;

class MailOverviewItemWidgetTest : public MailStage {
protected:
    void SetUp() override {
        MailStage::SetUp();
        row = Row::create();
        ASSERT_NE(row, nullptr);
        row->setPosition(engine::Vec2(0, 400));
        scene->addChild(row, 5000);
        row->onMailClicked = [this](Row*, int id) { taps.push_back("mail " + std::to_string(id)); };
        row->onMailCheckBoxClicked = [this](int id, bool on) { taps.push_back("check " + std::to_string(id) + (on ? " on" : " off")); };
        row->onMailStarClicked = [this](int id, bool was) { taps.push_back("star " + std::to_string(id) + (was ? " saved" : " unsaved")); };
        row->onMoreButtonClicked = [this](engine::Widget*) { taps.push_back("more"); };
    }
    static engine::ValueMap letter(int id, std::initializer_list<std::pair<const std::string, engine::Value>> extra) {
        engine::ValueMap mail = wireMail(id, id, "lord-3", "Rook", "Topic", "Body", 0);
        mail["subtype"] = 1;
        for (const auto& entry : extra) mail[entry.first] = entry.second;
        return mail;
    }
    engine::Widget* view() const { return row->getLetterView(); }
    bool tapWidget(const char* name) {
        return tapOn(ui_get_child_widget(view(), name), [this](engine::Touch* t) { return row->onClick(t); });
    }
    Row* row = nullptr;
    std::vector<std::string> taps;
};

TEST_F(MailOverviewItemWidgetTest, TheMoreRowShowsOnlyItsButton) {
    row->updateItem(kMailTypeInbox, Row::LOAD_MORE, 0, false);
    EXPECT_FALSE(view()->isVisible());
    ASSERT_TRUE(row->getMoreView()->isVisible());
    EXPECT_EQ(titleOf(row->getMoreView(), N::kMore), "More");
    EXPECT_TRUE(tapOn(ui_get_child_widget(row->getMoreView(), N::kMore), [this](engine::Touch* t) { return row->onClick(t); }));
    EXPECT_EQ(taps, std::vector<std::string>{"more"});
}

TEST_F(MailOverviewItemWidgetTest, APlayerMailFillsItsLinesAsWritten) {
    struct Case {
        const char* label;
        engine::ValueMap mail;
        bool lastLevel;
        std::string sender, title, body;
        bool unread, saved, attachment, count;
    };
    const engine::Value gift("{\"gold\":5}");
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
        storeInbox({c.mail});
        row->updateItem(kMailTypeInbox, c.mail.at("id").asInt(), 0, c.lastLevel);
        EXPECT_EQ(textOf(view(), N::kSender), c.sender);
        EXPECT_EQ(textOf(view(), N::kTitle), c.title);
        EXPECT_EQ(textOf(view(), N::kThirdLine), c.body);
        EXPECT_EQ(shown(view(), N::kUnread), c.unread);
        EXPECT_EQ(shown(view(), N::kSavedStar), c.saved);
        EXPECT_EQ(shown(view(), N::kStar), !c.saved);
        EXPECT_EQ(shown(view(), N::kAttachment), c.attachment);
        EXPECT_EQ(shown(view(), N::kCount), c.count);
        EXPECT_EQ(shown(view(), N::kCountMark), c.count);
        if (c.count) EXPECT_EQ(textOf(view(), N::kCount), "3");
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
    storeInbox({letter(10, {{"group_size", 3}}), letter(11, {{"subtype", 7}})});
    row->updateItem(kMailTypeInbox, 10, 0, false);
    ASSERT_EQ(textOf(view(), N::kSender), "Rook");
    row->updateItem(kMailTypeInbox, 11, 0, false);
    EXPECT_EQ(textOf(view(), N::kSender), "");
    EXPECT_EQ(textOf(view(), N::kTitle), "");
    EXPECT_EQ(textOf(view(), N::kThirdLine), "");
    EXPECT_FALSE(shown(view(), N::kHead));
    EXPECT_FALSE(shown(view(), N::kCount));
    row->updateItem(kMailTypeInbox, 10, 0, false);
    row->updateItem(kMailTypeInbox, 99, 0, false);
    EXPECT_EQ(textOf(view(), N::kSender), "Rook") << "a mail the store lacks leaves the row";
}

TEST_F(MailOverviewItemWidgetTest, StarsReportTheirStateAndSelectionTapsOnlyCheck) {
    storeInbox({letter(10, {})});
    row->updateItem(kMailTypeInbox, 10, 0, false);
    EXPECT_TRUE(tapWidget(N::kStar));
    EXPECT_TRUE(shown(view(), N::kSavedStar));
    EXPECT_TRUE(tapWidget(N::kSavedStar));
    EXPECT_TRUE(tapWidget(N::kTitle));
    EXPECT_EQ(taps, (std::vector<std::string>{"star 10 unsaved", "star 10 saved", "mail 10"}));
    taps.clear();
    row->showCheckBox(true, false, false);
    EXPECT_TRUE(shown(view(), N::kCheckBox));
    EXPECT_FLOAT_EQ(ui_get_child_widget(view(), N::kContent)->getPosition().x, 60);
    EXPECT_TRUE(tapWidget(N::kStar));
    EXPECT_TRUE(tapWidget(N::kTitle));
    EXPECT_EQ(taps, (std::vector<std::string>{"check 10 on", "check 10 off"}));
    EXPECT_FALSE(row->isChecked());
    row->showCheckBox(false, true, false);
    EXPECT_FALSE(shown(view(), N::kCheckBox));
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
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData(kMailTypeInbox, 10, 0);
    ASSERT_NE(mail, nullptr);
    mail->setTranslateShowing(false);
    row->updateItem(kMailTypeInbox, 10, 0, false);
    ASSERT_EQ(textOf(view(), N::kTitle), "Topic");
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
    engine::ValueMap folder = letter(12, {{"reply_id", 40}, {"group_size", 2}});
    storeInbox({folder});
    auto mail = MailDataManager::getInstance()->getMailData(kMailTypeInbox, 12, 0);
    ASSERT_NE(mail, nullptr);
    mail->setFolderShowing(true);
    row->updateItem(kMailTypeInbox, 12, 0, false);
    EXPECT_TRUE(shown(view(), N::kUnread)) << "without its thread the folder's own flag counts";
    MailDataManager::getInstance()->addMailListData(
        kMailTypeInbox, 40,
        engine::ValueVector{engine::Value(letter(41, {{"reply_id", 40}, {"viewed", 1}})),
                            engine::Value(letter(42, {{"reply_id", 40}, {"viewed", 1}}))},
        2);
    row->updateItem();
    EXPECT_FALSE(shown(view(), N::kUnread));
}

}  // namespace
