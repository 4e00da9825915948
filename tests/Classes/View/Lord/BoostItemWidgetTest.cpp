/*
 * Tests one list row that is reused for titles, items and tips. A make function fills an Info,
 * updateInfo() lays the row out for it, and the tests read the result back from the row's widgets.
 * A row keeps state between updates, so the order of updates within a test matters: a change of
 * type drops the former layout, while a second item works on the layout already there. A row
 * width, where one is wanted, is set before the first update.
 */
#include <string>

#include "LordStage.h"
#include "View/Lord/BoostItemWidget.h"

namespace {

using namespace lord_test;
using Type = BoostItemWidget::Type;

class BoostItemWidgetTest : public LordStage {
protected:
    // The scene holds the row, so the returned pointer is good for as long as the scene lives.
    BoostItemWidget* row() {
        BoostItemWidget* widget = BoostItemWidget::create();
        scene->addChild(widget);
        return widget;
    }
};

TEST_F(BoostItemWidgetTest, HeightsComeFromTheTypeAlone) {
    const struct {
        int type;
        float height;
    } cases[] = {{0, 52}, {1, 40}, {2, 35}, {3, 35}, {4, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(BoostItemWidget::getHeight(static_cast<Type>(c.type)), c.height) << c.type;
    }
    const BoostItemWidget::Info plain;
    EXPECT_EQ(plain.type, Type::ValueItem);
    EXPECT_TRUE(plain.name.empty() && plain.value.empty() && plain.panel.empty());
    EXPECT_FALSE(plain.shaded);
}

TEST_F(BoostItemWidgetTest, AReusedRowShowsOnlyTheLayoutAndPanelOfItsNewType) {
    BoostItemWidget* widget = row();
    widget->updateInfo(BoostItemWidget::makeTitle("160011", "Panel_2"));
    ASSERT_NE(widget->getTitleWidget(), nullptr);
    EXPECT_FALSE(shown(widget->getTitleWidget(), "Panel_1"));
    EXPECT_EQ(textOf(ui_get_child_widget(widget->getTitleWidget(), "Panel_2"), "Label_name"), text("160011"));

    // The same row turns from a title into an item: the title layout has to be gone, not just
    // hidden, or its text would remain behind the item.
    widget->updateInfo(BoostItemWidget::makeItem("160108", "+0%", "Panel_1", true));
    EXPECT_EQ(widget->getTitleWidget(), nullptr);
    engine::Widget* item = widget->getItemWidget();
    ASSERT_NE(item, nullptr);
    for (const char* panel : {"Panel_2", "Panel_3", "Panel_4"}) EXPECT_FALSE(shown(item, panel)) << panel;
    engine::Widget* panel = ui_get_child_widget(item, "Panel_1");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(textOf(panel, "Label_7"), text("160108"));
    EXPECT_EQ(textOf(panel, "Label_8"), "+0%");  // never looked up
    // The last argument chooses the background: true shows Image_2 and false shows Image_1, with
    // the other one hidden.
    EXPECT_TRUE(shown(panel, "Image_2"));
    EXPECT_FALSE(shown(panel, "Image_1"));
    EXPECT_FLOAT_EQ(widget->getContentSize().height, item->getContentSize().height);

    // The panel pointer from the first item is read again, which works because a second item keeps
    // the item layout.
    widget->updateInfo(BoostItemWidget::makeItem("160109", "3", "Panel_1", false));
    EXPECT_TRUE(shown(panel, "Image_1"));
    EXPECT_FALSE(shown(panel, "Image_2"));

    widget->updateInfo(BoostItemWidget::makeTip("A ready sentence."));
    EXPECT_EQ(widget->getItemWidget(), nullptr);
    ASSERT_NE(widget->getTipWidget(), nullptr);
    // A tip shows its text as given, whereas names such as "160011" are looked up.
    EXPECT_EQ(textOf(widget->getTipWidget(), "Label_name"), "A ready sentence.");
}

// A list whose cells are narrower than the screen lays each row to its width:
// backgrounds and values end inside the cell; a title shows only its panel's text.
TEST_F(BoostItemWidgetTest, ARowLaidToANarrowCellKeepsItsPartsInsideIt) {
    constexpr float kWidth = 556;
    BoostItemWidget* widget = row();
    widget->setRowWidth(kWidth);
    for (const char* panelName : {"Panel_1", "Panel_4"}) {
        widget->updateInfo(BoostItemWidget::makeItem("160108", "+12.5%", panelName, true));
        engine::Widget* panel = ui_get_child_widget(widget->getItemWidget(), panelName);
        EXPECT_FLOAT_EQ(widget->getContentSize().width, kWidth) << panelName;
        EXPECT_FLOAT_EQ(panel->getContentSize().width, kWidth) << panelName;
        EXPECT_FLOAT_EQ(ui_get_child_widget(panel, "Image_2")->getContentSize().width, kWidth) << panelName;
        engine::Text* value = ui_get_child_text(panel, "Label_8");
        // Finds the right edge for whichever anchor the label has: with anchor 1 it is x itself,
        // with anchor 0 it is x plus the width. It must not pass 556 - 20 = 536.
        const float right = value->getPositionX() + (1 - value->getAnchorPoint().x) * value->getContentSize().width;
        EXPECT_LE(right, kWidth - 20) << panelName;
        EXPECT_GT(value->getPositionX() - value->getContentSize().width, kWidth / 2) << panelName;
    }
    widget->updateInfo(BoostItemWidget::makeTitle("160303", "Panel_1"));
    engine::Widget* title = widget->getTitleWidget();
    EXPECT_LE(widget->getContentSize().width, kWidth);
    // The layout has a Label_name of its own besides the one in the panel. If both were visible,
    // the title would be drawn twice.
    EXPECT_FALSE(title->getChildByName("Label_name")->isVisible()) << "the panel holds the title";
    EXPECT_EQ(textOf(ui_get_child_widget(title, "Panel_1"), "Label_name"), text("160303"));

    // Rows of a full-screen list keep the layouts' own width.
    BoostItemWidget* wide = row();
    wide->updateInfo(BoostItemWidget::makeItem("160108", "+12.5%", "Panel_1", true));
    EXPECT_FLOAT_EQ(wide->getContentSize().width, 640);
}

TEST_F(BoostItemWidgetTest, AnItemLeavesTheValueLabelAndAnUnknownTypeChangesNothing) {
    BoostItemWidget* widget = row();
    widget->updateInfo(BoostItemWidget::makeItem("160108", "42", "Panel_1", false));
    // This form takes no value, so the label still shows the "42" of the item before. Whoever
    // reuses a row this way has to expect the old value.
    widget->updateInfo(BoostItemWidget::makeItem("160007", "Panel_1", false));
    engine::Widget* panel = ui_get_child_widget(widget->getItemWidget(), "Panel_1");
    EXPECT_EQ(textOf(panel, "Label_7"), text("160007"));
    EXPECT_EQ(textOf(panel, "Label_8"), "42");
    BoostItemWidget::Info odd;
    odd.type = static_cast<Type>(4);
    // Comparing the dumps before and after covers the row's widgets as a whole, not just a few
    // chosen labels.
    const std::string before = widget->dump();
    widget->updateInfo(odd);
    EXPECT_EQ(widget->dump(), before);
}

}  // namespace
