// The use-all result window: its title, header total and item lines.
#include <gtest/gtest.h>

#include <string>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ItemController.h"
#include "ItemStage.h"
#include "View/Item/ItemUseAllSuccessWindow.h"
#include "View/MainScene.h"
#include "ui/ImageView.h"
#include "ui/TableView.h"
#include "ui/Text.h"

namespace item_test {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The answers are built as maps and handed straight to the scene, so no request or transport takes
// part. The window is then found on top of the popup stack and its labels are read by widget name.
class UseAllWindowTest : public ItemStage {
protected:
    static ValueMap reply(int itemId, const ValueVector& lines) {
        return {{"item_id", itemId}, {"reward_content", ValueMap{{"item_array", lines}}}};
    }
    static ValueMap line(int id, int count) { return {{"id", id}, {"nums", count}}; }
    static std::string text(engine::Widget* root, const char* name) {
        engine::Text* label = ui_get_child_text(root, name);
        return label != nullptr ? label->getString() : "<none>";
    }
};

TEST_F(UseAllWindowTest, TheAnswerOpensTheWindowWithTheTotalAndOneLinePerItem) {
    items({{1}, {2}, {3}});
    // Item 3 gets a text, item 1 does not and shows its key "name_1" as the title.
    texts("name_3=Third\n");
    scene->showUseAllSuccessWindow(reply(1, {line(2, 5), line(3, 1200)}));
    step();
    auto* window = top<ItemUseAllSuccessWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(window->getWindowWidget(), "Label_1"), "name_1");
    ASSERT_NE(window->getHeaderWidget(), nullptr);
    // The total is 5 + 1200 and is written without grouping, "1205", while the item line below
    // groups its count as "1,200".
    EXPECT_EQ(text(window->getHeaderWidget(), "Label_name"), textOf("W60009", {"1205"}));
    ItemUseAllSuccessItemsWidget* list = window->getItemsWidget();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemLines().size(), 2u);
    // The line is built by hand: index 1 is the second entry, item 3.
    engine::Widget* second = list->createItem();
    list->updateItem(second, 1);
    EXPECT_EQ(text(second, "Label_name"), textOf("900303", {"Third", "1,200"}));
    EXPECT_FALSE(ui_get_child_widget(second, "Image_lv")->isVisible());
    tapOn(ui_get_child_widget(window->getWindowWidget(), "Button_4"));
    step();
    EXPECT_EQ(top<ItemUseAllSuccessWindow>(), nullptr);
}

TEST_F(UseAllWindowTest, IncompleteAnswersShowLittleOrNothing) {
    items({{1}});
    struct Case {
        const char* label;
        ValueMap answer;
        bool window;
        bool header;
        std::string total;
    };
    // A missing key opens nothing. An item without a rule opens the frame but no header. A reward
    // without a usable item array counts as empty and gives the total 0.
    const Case cases[] = {
        {"no item id", {{"reward_content", ValueMap()}}, false, false, ""},
        {"no reward", {{"item_id", 1}}, false, false, ""},
        {"an unknown item: the frame only", reply(99, {line(1, 2)}), true, false, ""},
        {"a reward without items", {{"item_id", 1}, {"reward_content", ValueMap{{"wood", 100}}}}, true, true, "0"},
        {"a reward that is no map", {{"item_id", 1}, {"reward_content", "x"}}, true, true, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        scene->showUseAllSuccessWindow(c.answer);
        step();
        auto* window = top<ItemUseAllSuccessWindow>();
        ASSERT_EQ(window != nullptr, c.window);
        if (window == nullptr) continue;
        ASSERT_EQ(window->getHeaderWidget() != nullptr, c.header);
        if (c.header) {
            EXPECT_EQ(text(window->getHeaderWidget(), "Label_name"), textOf("W60009", {c.total}));
            EXPECT_TRUE(window->getItemsWidget()->getItemLines().empty());
        }
        // Closed so that top<>() in the next case cannot find this window.
        closeAll();
    }
}

}  // namespace
}  // namespace item_test
