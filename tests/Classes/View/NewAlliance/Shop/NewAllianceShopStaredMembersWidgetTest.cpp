// Who starred a shop item, in the command panel's list and in the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "ShopStage.h"
#include "View/NewAlliance/Shop/NewAllianceShopStaredMembersWidget.h"
#include "ui/TableView.h"
#include "ui/Text.h"

namespace shop_test {
namespace {

using List = NewAllianceShopStaredMembersWidget;

// Reads back what a list has drawn. Each test fills the shop data through the stage, lets the
// widget rebuild its rows from it, then looks at the cells through these helpers.
class StaredMembersTest : public ShopStage {
protected:
    // The row widget of a drawn cell.
    static engine::Widget* rowOf(List* list, ssize_t index) {
        // The list is asked for the cell directly, as its table view would do, so no drawing pass
        // is needed. The row widget sits in the cell under tag 100; a missing cell or a child of
        // another type gives null, which callers must check before reading the row.
        engine::TableCell* cell = list->tableCellAtIndex(list->getTableView(), index);
        return cell != nullptr ? dynamic_cast<engine::Widget*>(cell->getChildByTag(100)) : nullptr;
    }
    // The found child is dereferenced unchecked, so the name must exist in the row's layout;
    // text() has the same rule.
    static bool visible(engine::Widget* row, const char* name) { return ui_get_child_widget(row, name)->isVisible(); }
    static std::string text(engine::Widget* row, const char* name) { return ui_get_child_text(row, name)->getString(); }
};

TEST_F(StaredMembersTest, TheNamesInTheirOrderOrOneLineForNobody) {
    // Item 700 has three names, 701 a record without names, and 702, used below, no record; the
    // last two must look alike. The name "{0}" has the form of a format placeholder, so it would
    // come out changed if names were passed through text formatting.
    starred({{700, {"Cy", "{0}", "Ann"}}, {701, {}}});
    struct Case {
        const char* name;
        int item;
        List::Container where;
        std::vector<std::string> names;
        float width;
    };
    const Case cases[] = {
        {"command, three names", 700, List::CONTAINER_COMMAND_WIDGET, {"Cy", "{0}", "Ann"}, 590},
        {"window, three names", 700, List::CONTAINER_WINDOW_WIDGET, {"Cy", "{0}", "Ann"}, 520},
        {"window, empty record", 701, List::CONTAINER_WINDOW_WIDGET, {}, 520},
        {"command, no record", 702, List::CONTAINER_COMMAND_WIDGET, {}, 590},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case keeps the width and rows of one container out of the next.
        List* list = List::create();
        scene_->addChild(list);
        list->updateStaredMembers(c.item, c.where);
        EXPECT_EQ(list->getTableView()->getViewSize().width, c.width);
        if (c.names.empty()) {
            // With nobody to show there is still one cell, and its entry carries index -1 instead
            // of a position.
            ASSERT_EQ(list->numberOfCellsInTableView(nullptr), 1);
            EXPECT_EQ(list->getMembers()[0].index, -1);
            engine::Widget* row = rowOf(list, 0);
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(visible(row, "Label_38"));
            EXPECT_EQ(text(row, "Label_38"), LanguageConfig::getInstance()->getString("135142"));
            EXPECT_FALSE(visible(row, "Label_37"));
            if (c.where == List::CONTAINER_WINDOW_WIDGET) { EXPECT_FALSE(visible(row, "Image_13")); }
            // The checks below expect as many cells as names, which would be 0 here against the
            // one cell drawn.
            continue;
        }
        ASSERT_EQ(list->numberOfCellsInTableView(nullptr), static_cast<ssize_t>(c.names.size()));
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            engine::Widget* row = rowOf(list, static_cast<ssize_t>(i));
            ASSERT_NE(row, nullptr);
            // Names are shown as written.
            EXPECT_EQ(text(row, "Label_37"), c.names[i]);
            EXPECT_TRUE(visible(row, "Label_37"));
            EXPECT_FALSE(visible(row, "Label_38"));
            if (c.where == List::CONTAINER_WINDOW_WIDGET) { EXPECT_TRUE(visible(row, "Image_13")); }
        }
    }
}

TEST_F(StaredMembersTest, AnUpdateReplacesTheTableView) {
    starred({{700, {"Ann"}}});
    List* list = List::create();
    scene_->addChild(list);
    list->updateStaredMembers(700, List::CONTAINER_COMMAND_WIDGET);
    engine::TableView* first = list->getTableView();
    // Keeps the old table alive past the update. Without it the parent check could read a freed
    // object, and a new table made at the same address would break the inequality check.
    first->retain();
    starred({{700, {"Ann", "Bob"}}});
    list->updateStaredMembers(700, List::CONTAINER_COMMAND_WIDGET);
    EXPECT_NE(list->getTableView(), first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(list->getTableView()->getParent(), list);
    EXPECT_EQ(list->numberOfCellsInTableView(nullptr), 2);
    // Balances the retain() above, after the last use of the old table.
    first->release();
    // Another container value gives no size.
    list->updateStaredMembers(700, 5);
    EXPECT_EQ(list->tableCellSizeForIndex(nullptr, 0).width, 0);
    EXPECT_EQ(list->createItem(), nullptr);
}

TEST_F(StaredMembersTest, TheWindowShowsTheItemAndClosesOnItsButtonOrOutside) {
    // Only 700 gets a description, which is what the last step relies on when it asks for 999.
    items({{700, 100, 1}});
    starred({{700, {"Ann", "Bob"}}});
    auto* window = NewAllianceShopStaredMembersWindowWidget::create();
    ASSERT_NE(window, nullptr);
    scene_->addChild(window);
    window->updateStaredMembers(700);
    engine::Widget* root = window->getRootWidget();
    EXPECT_EQ(ui_get_child_text(root, "Label_3")->getString(), LanguageConfig::getInstance()->getString("135140"));
    EXPECT_TRUE(ui_get_child_widget(root, "Panel_t6")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(root, "Panel_t1")->isVisible());
    EXPECT_EQ(window->getStaredMembersWidget()->getMembers().size(), 2u);
    EXPECT_EQ(window->getStaredMembersWidget()->getParent(), ui_get_child_widget(root, "Image_104"));

    // A touch on Image_502 must not close the window, while one on Button_4 must.
    EXPECT_FALSE(tapOn(ui_get_child_widget(root, "Image_502"),
                       [window](engine::Touch* t) { return window->isCanBeClosed(t); }));
    EXPECT_TRUE(tapOn(ui_get_child_widget(root, "Button_4"),
                      [window](engine::Touch* t) { return window->isCanBeClosed(t); }));
    // There is no widget to tap outside the window, so this touch is built by hand from
    // coordinates.
    engine::Touch outside;
    outside.setTouchInfo(0, engine::Vec2(630, 1130), engine::Vec2(630, 6));
    EXPECT_TRUE(window->isCanBeClosed(&outside));

    // An item without a description leaves the window as it was.
    window->updateStaredMembers(999);
    // Still the two names of 700. Item 999 has no stars either, so a list refreshed for it would
    // hold a single entry.
    EXPECT_EQ(window->getStaredMembersWidget()->getMembers().size(), 2u);
}

}  // namespace
}  // namespace shop_test
