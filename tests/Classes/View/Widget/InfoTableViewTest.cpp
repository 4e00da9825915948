/*
 * Checks how two table panels lay themselves out from the data given to updateTable. Each test
 * creates a table, fills it one or more times and reads back the sizes, row positions, texts and
 * visibility through the frame widget and the rows or icons. Later fills in the same test run on a
 * table that already holds content, so they also show that the old rows or icons are dropped.
 * Heights grow with the number of rows, and the expected numbers in the tests follow from one
 * another.
 */
#include "View/Widget/InfoTableView.h"

#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "WidgetStage.h"
#include "ui/Text.h"

namespace {

// Adds two helpers to the stage: one reads a label by name, the other feeds language texts in
// through a file.
class InfoTableViewTest : public WidgetStage {
protected:
    // Gives a marker for an absent label, so a wrong name shows up as a failed text comparison and
    // not as a null access.
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text == nullptr ? "<none>" : text->getString();
    }
    // The stage's engine reset empties the texts again.
    static void loadTexts(const std::string& text) {
        // The texts travel through a real file in the writable folder, because loadPath takes a
        // path. If the write fails, the assertion leaves only this helper and the calling test
        // runs on.
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string path = files.getWritablePath() + "info_table_test.properties";
        ASSERT_TRUE(files.writeStringToFile(text, path));
        LanguageConfig::getInstance()->loadPath(path);
    }
};

TEST_F(InfoTableViewTest, PairsStackFromTheTopAndSizeThePanel) {
    InfoTableView* table = InfoTableView::create();
    ASSERT_NE(table, nullptr);
    scene_->addChild(table);
    // The title before any fill; this test loads no texts.
    EXPECT_EQ(textOf(table->getFrameWidget(), "text_name"), "100297");
    EXPECT_FALSE(ui_get_child_widget(table->getFrameWidget(), "button_use")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(table->getRowTemplates(), "panel_row_2_0")->isVisible());
    table->updateTable("title", std::vector<std::pair<std::string, std::string>>{{"a1", "a2"}, {"b1", "b2"}, {"c1", "c2"}});
    // The height is 82 plus 42 for each row: three rows give 82 + 126 = 208. The title panel below
    // sits on top of the rows, at y 3 * 42 = 126.
    EXPECT_EQ(table->getContentSize(), engine::Size(640, 208));
    EXPECT_EQ(table->getFrameWidget()->getContentSize(), engine::Size(640, 208));
    EXPECT_EQ(ui_get_child_widget(table->getFrameWidget(), "Panel_2")->getPosition(), engine::Vec2(9, 126));
    EXPECT_EQ(textOf(table->getFrameWidget(), "text_name"), "title");
    ASSERT_EQ(table->getRows().size(), 3u);
    // The first pair is the highest: row i of n stands at (n - 1 - i) * 42, so 84, 42 and 0 for
    // three rows.
    const float ys[] = {84, 42, 0};
    const char* firsts[] = {"a1", "b1", "c1"};
    for (int i = 0; i < 3; ++i) {
        engine::Widget* row = table->getRows()[i];
        EXPECT_EQ(row->getParent(), table);
        EXPECT_TRUE(row->isVisible());
        EXPECT_EQ(row->getPosition(), engine::Vec2(10, ys[i]));
        EXPECT_EQ(textOf(row, "text_1"), firsts[i]);
        EXPECT_TRUE(ui_get_child_widget(row, "text_2")->isVisible());
    }
    // A second fill replaces the rows of the first.
    table->updateTable("t", std::vector<std::tuple<std::string, std::string, std::string>>{{"x", "y", "z"}});
    // The three pair rows are gone. The one new row and two other children make three; with the
    // old rows left in, there would be six.
    ASSERT_EQ(table->getRows().size(), 1u);
    EXPECT_EQ(table->getChildrenCount(), 3u);
    EXPECT_EQ(textOf(table->getRows()[0], "text_3"), "z");
    EXPECT_FALSE(ui_get_child_widget(table->getRows()[0], "icon_1")->isVisible());
    // A row of three texts is as high as a row of pairs: 82 + 42 = 124.
    EXPECT_EQ(table->getContentSize(), engine::Size(640, 124));
}

TEST_F(InfoTableViewTest, EmptyListAndLongText) {
    InfoTableView* table = InfoTableView::create();
    ASSERT_NE(table, nullptr);
    // The element type is spelled out because updateTable has overloads for pairs, for triples and
    // for one text. With no rows only the base height of 82 remains.
    table->updateTable("t", std::vector<std::pair<std::string, std::string>>{});
    EXPECT_EQ(table->getContentSize(), engine::Size(640, 82));
    EXPECT_TRUE(table->getRows().empty());
    // Puts a row in first, so that the long text after it has something to clear.
    table->updateTable("t", std::vector<std::pair<std::string, std::string>>{{"a", "b"}});
    table->updateTable("t2", "long");
    EXPECT_TRUE(table->getRows().empty());
    // The long text has a height of its own that does not follow the row formula.
    EXPECT_EQ(table->getContentSize(), engine::Size(640, 740));
    EXPECT_FALSE(table->getRowTemplates()->isVisible());
    EXPECT_EQ(textOf(table->getFrameWidget(), "text_1"), "long");
    EXPECT_TRUE(ui_get_child_widget(table->getFrameWidget(), "text_1")->isVisible());
}

TEST_F(InfoTableViewTest, IconsGetTheirNumbersAndTheGridSizesThePanel) {
    // Makes "2" a key with a translation, so that a number wrongly sent through the language
    // lookup would read "two".
    loadTexts("2=two\n");
    IconTableView* table = IconTableView::create();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getContentSize(), engine::Size(640, 260));
    // Six icons are one more than a line of five holds, which forces the second line. The last
    // number is above a thousand to bring out the short form.
    table->updateTable("icons", {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"}, {1, 2, 3, 4, 5, 1234});
    ASSERT_EQ(table->getIcons().size(), 6u);
    EXPECT_EQ(textOf(table->getFrameWidget(), "text_name"), "icons");
    EXPECT_TRUE(table->getIcons()[5]->isVisible());
    EXPECT_EQ(table->getIcons()[5]->getLocalZOrder(), 600);
    EXPECT_EQ(textOf(table->getIcons()[0], "text_num"), "1");
    EXPECT_EQ(textOf(table->getIcons()[1], "text_num"), "2");  // though "2" is a text key
    // 1234 / 1000 is 1.234, shown with two decimals.
    EXPECT_EQ(textOf(table->getIcons()[5], "text_num"), "1.23K");
    // The table and its frame have to grow together, from 260 before the fill to 410 with two
    // lines.
    EXPECT_EQ(table->getContentSize().height, table->getFrameWidget()->getContentSize().height);
    EXPECT_EQ(table->getContentSize().height, 410);  // two rows of five
    // Lists of different lengths: the images drive, a missing number is blank.
    table->updateTable("icons", {"a.png", "b.png"}, {7});
    ASSERT_EQ(table->getIcons().size(), 2u);
    EXPECT_EQ(textOf(table->getIcons()[0], "text_num"), "7");
    EXPECT_EQ(textOf(table->getIcons()[1], "text_num"), "");
}

}  // namespace
