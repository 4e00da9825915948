// The sections of a report body: each leaves its content size at what its
// section needs, tables place their rows 60 apart from the top with the last
// at 17 and show only their last fill, counts and levels turn into their
// texts, the lists grow by their lines, icons show 35 wide, and a lord text
// sizes its block.
#include "View/Widget/Mail/MailReportWidgets.h"

#include <gtest/gtest.h>

#include "../../Mail/MailStage.h"
#include "Constants/ui/ui.h"
#include "ui/Text.h"

namespace {

// Builds each report widget, fills it with small hand-made data and compares the resulting layout
// and label texts with exact numbers. Labels are found by node name below a widget's root, while
// rows and lines come from the widget's own getters, so a check covers both what the widget
// recorded and what it shows. Several tests refill one widget, because a fill has to replace the
// one before it rather than add to it. The stage supplies the scene; widgets that are only
// measured are never added to it.
class MailReportWidgetsTest : public MailStage {
protected:
    // A label that isn't found yields a visible marker instead of a null dereference, so a wrong
    // node name fails as an ordinary text mismatch.
    static std::string textOf(engine::Widget* root, const std::string& name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : "<missing>";
    }
    // Keeps the order of the rows, so comparing the result checks order and position together.
    static std::vector<float> ys(const std::vector<engine::Widget*>& rows) {
        std::vector<float> out;
        for (engine::Widget* row : rows) out.push_back(row->getPosition().y);
        return out;
    }
};

TEST_F(MailReportWidgetsTest, TroopAndLevelTexts) {
    // Zero and negative counts give an empty text, even when approximate; the tilde appears only
    // before a count that is shown.
    struct Case {
        int count;
        bool approximate;
        std::string text;
    } const cases[] = {{0, true, ""}, {-3, false, ""}, {20, false, "20"}, {1500, true, "~1,500"}, {1234567, false, "1,234,567"}};
    for (const Case& c : cases) EXPECT_EQ(getTroopText(c.count, c.approximate), c.text) << c.count;
    EXPECT_EQ(getLevelText(12), "LV.12");
    EXPECT_EQ(getLevelText(1234), "LV.1,234");
    // Unlike a troop count, a level of zero still has a text.
    EXPECT_EQ(getLevelText(0), "LV.0");
}

TEST_F(MailReportWidgetsTest, TheNumberTablePlacesItsRowsFromTheTopAndGrows) {
    // Row i of n stands at 17 + 60 * (n - 1 - i), so three rows give 137, 77 and 17. The height is
    // 60 + 60 * n, or 240 for three, but an empty table keeps the 120 of a single row.
    struct Case {
        std::size_t rows;
        std::vector<float> ys;
        float height;
    } const cases[] = {{0, {}, 120}, {1, {17}, 120}, {3, {137, 77, 17}, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        MailReportRowTextNumWidget* table = MailReportRowTextNumWidget::create();
        ASSERT_NE(table, nullptr);
        scene->addChild(table);
        ReportTextRows rows;
        for (std::size_t i = 0; i < c.rows; ++i) rows.emplace_back("Row " + std::to_string(i), "v");
        table->updateWidget("Title", "Value", rows);
        EXPECT_EQ(ys(table->getRows()), c.ys);
        EXPECT_EQ(table->getContentSize().height, c.height);
        EXPECT_EQ(table->getRoot()->getContentSize().height, c.height);
        EXPECT_EQ(textOf(table->getRoot(), "Label_4"), "Value");
        table->removeFromParent();
    }
}

TEST_F(MailReportWidgetsTest, CountRowsSumIntoTheHeaderAndARefillReplacesTheRows) {
    MailReportRowTextNumWidget* table = MailReportRowTextNumWidget::create();
    scene->addChild(table);
    table->updateWidget("Troops", ReportCountRows{{"Infantry", 1500, true}, {"Archers", 0, false}, {"Riders", 20, false}});
    ASSERT_EQ(table->getRows().size(), 3u);
    // 1500 + 0 + 20; the sum carries no tilde although one of its counts is approximate.
    EXPECT_EQ(textOf(table->getRoot(), "Label_4"), "1,520");
    EXPECT_EQ(textOf(table->getRows()[0], "Label_8"), "~1,500");
    // A zero count blanks the label but its row keeps its place.
    EXPECT_EQ(textOf(table->getRows()[1], "Label_8"), "");
    EXPECT_EQ(textOf(table->getRows()[2], "Label_8"), "20");

    // Counts near the top of their range sum past it.
    table->updateWidget("Troops", ReportCountRows{{"Infantry", 2000000000, false}, {"Archers", 2000000000, false}});
    EXPECT_EQ(textOf(table->getRoot(), "Label_4"), "4,000,000,000");

    table->updateWidgetLevel("Lords", ReportLevelRows{{"Bob", 0}, {"Ann", 12}});
    ASSERT_EQ(table->getRows().size(), 2u) << "only the last fill's rows";
    // The root's children are counted as well, since rows of the earlier fills could be gone from
    // getRows() and still hang in the tree.
    EXPECT_EQ(table->getRoot()->getChildren().size(), 2u + 2u) << "header texts and two rows";
    EXPECT_EQ(textOf(table->getRows()[0], "Label_8"), "LV.0");
    EXPECT_EQ(textOf(table->getRoot(), "Label_4"), "LV.12");
    // With a text handed in between title and rows, level 0 leaves its label blank, where the call
    // without it gave LV.0.
    table->updateWidgetLevel("Lords", "", ReportLevelRows{{"Bob", 0}});
    EXPECT_EQ(textOf(table->getRows()[0], "Label_8"), "");
}

TEST_F(MailReportWidgetsTest, InfosTakeTheirHeightByTheNumberOfLines) {
    // The height doesn't simply rise with the lines: two take 145, while three go back to 118 with
    // the second label still shown.
    struct Case {
        std::vector<std::string> lines;
        float height;
        bool secondShown;
    } const cases[] = {{{"one"}, 118, false}, {{"one", "two"}, 145, true}, {{"a", "b", "c"}, 118, true}};
    for (const Case& c : cases) {
        MailReportInfosWidget* infos = MailReportInfosWidget::create();
        infos->updateInfos("Camp", c.lines);
        EXPECT_EQ(infos->getContentSize().height, c.height) << c.lines.size();
        EXPECT_EQ(ui_get_child_text(infos->getRoot(), "Label_6")->isVisible(), c.secondShown);
    }
}

TEST_F(MailReportWidgetsTest, ListsGrowByTheirLinesAndIconsShow35Wide) {
    NewMailReportResourceWidget* resources = NewMailReportResourceWidget::create();
    scene->addChild(resources);
    resources->updateResource({"130503", "130504"}, {{"icon_wood", "900401", "+1,234"},
                                                     {"icon_iron", "900402", "+5"},
                                                     {"icon_food", "900403", "+0"}});
    // Resource lines stand 45 apart, 17 + 2 * 45 = 107, where troop lines stand 60 apart, 17 + 3 *
    // 60 = 197. Both lists end 103 above their first line's position: 210 and 300.
    EXPECT_EQ(ys(resources->getLines()), (std::vector<float>{107, 62, 17}));
    EXPECT_EQ(resources->getContentSize(), engine::Size(640, 210));
    EXPECT_EQ(textOf(resources->getLines()[0], "Label_8"), "+1,234") << "the count as handed in";
    // Half scale makes 35 out of a picture 70 wide, so this number depends on the icon's own size.
    EXPECT_EQ(ui_get_child_widget(resources->getLines()[0], "Image_6")->getScale(), 0.5f);

    NewMailReportTroopsWidget* troops = NewMailReportTroopsWidget::create();
    scene->addChild(troops);
    std::vector<engine::ValueMap> entries;
    for (int i = 0; i < 4; ++i) entries.push_back({{"name", "N" + std::to_string(i)}, {"info", std::to_string(i)}});
    troops->updateTroops({"130603", "130604"}, entries);
    EXPECT_EQ(ys(troops->getLines()), (std::vector<float>{197, 137, 77, 17}));
    EXPECT_EQ(troops->getContentSize(), engine::Size(640, 300));
    // An empty refill takes out all four lines, yet the heading is still set from the first key.
    troops->updateTroops({"130603", "130604"}, {});
    EXPECT_TRUE(troops->getLines().empty());
    EXPECT_EQ(textOf(troops->getRoot(), "Label_3"), LanguageConfig::getInstance()->getString("130603"));
}

TEST_F(MailReportWidgetsTest, APictureTitleThatIsNoKeyShowsAsHandedIn) {
    NewMailReportPictureWidget* picture = NewMailReportPictureWidget::create();
    picture->updatePicture("Victory at 12:1", "image_mail_1");
    EXPECT_EQ(textOf(picture->getRoot(), "Label_5"), "Victory at 12:1");
    picture->updatePicture("130500", "image_mail_10");
    // The expected text goes through the same lookup, so the check holds in whichever language is
    // loaded.
    EXPECT_EQ(textOf(picture->getRoot(), "Label_5"), LanguageConfig::getInstance()->getString("130500"));
}

TEST_F(MailReportWidgetsTest, ALordTextSizesItsBlockAndTheNameShowsAsWritten) {
    MailReportLordInfoWidget* lord = MailReportLordInfoWidget::create();
    // Both heights must be read before the update, which changes them.
    const float base = lord->getContentSize().height;
    const float label = ui_get_child_text(lord->getRoot(), "Label_6")->getContentSize().height;
    lord->updateWidget("head_1", "130500", "Short");
    const float measured = ui_get_child_text(lord->getRoot(), "Label_6")->getTextRenderInfo().height;
    // The block changes by the difference between the measured text and the label's old height:
    // with a base of 200, a label of 30 and a text of 50 it would become 220.
    EXPECT_EQ(lord->getContentSize().height, base + measured - label);
    EXPECT_EQ(textOf(lord->getRoot(), "Label_4"), "130500") << "a player's name is never a text key";
}

}  // namespace
