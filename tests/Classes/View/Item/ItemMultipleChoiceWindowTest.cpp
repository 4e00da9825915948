// The choose-one chest by taps: marking within the chest's choice count,
// the counter, folding, and OK with its request and its answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Config/Reward/RewardContent.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ItemController.h"
#include "ItemStage.h"
#include "View/Item/ItemMultipleChoiceWindow.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/Text.h"

namespace item_test {
namespace {

using engine::ValueMap;
using engine::ValueVector;

constexpr int kChest = 70;

// The chest and its reward items are registered under made-up ids, so each test picks its own
// choice count and list length.
class ChestWindowTest : public ItemStage {
protected:
    // The chest's choice count goes into para2. Rewards get item ids 1 to rewards and amounts of
    // 1000 times the id, so the row at position p holds item p + 1: position 1 is item 2 with
    // 2,000.
    ItemMultipleChoiceWindow* open(int choices, int rewards) {
        ItemConfig::addItemConfig({{"id", kChest}, {"type", 7}, {"para2", choices}});
        ItemDesc::addItemDesc({{"id", kChest}, {"name", "chest"}});
        ValueVector lines;
        for (int i = 1; i <= rewards; ++i) {
            // Only the id is given; the other columns take the defaults of Item.
            items({{i}});
            lines.push_back(ValueMap{{"id", i}, {"nums", i * 1000}});
        }
        ItemController::getInstance()->showMultipleChoiceWindow(
            ItemDesc::getItemDesc(kChest), ItemConfig::getItemConfig(kChest),
            RewardContent::getRewardContent({{"item_array", lines}}));
        step();
        return top<ItemMultipleChoiceWindow>();
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the position is
    // printed to tell which mark had no row.
    void mark(ItemMultipleChoiceWindow* window, int position) {
        ItemMultipleChoiceItemWidget* row = window->getItemsWidget()->rowAt(position);
        ASSERT_NE(row, nullptr) << position;
        tapOn(ui_get_child_widget(row->getRootWidget(), "Image_xzkuang"));
        step();
    }
    // Entries with the value 0 are rows whose mark was taken off again, so they are skipped. The
    // result follows the map's own order, which the tests expect to be ascending by position.
    std::vector<int> marked(ItemMultipleChoiceWindow* window) const {
        std::vector<int> out;
        for (const auto& [position, on] : window->getItemsWidget()->getSelectedMap())
            if (on != 0) out.push_back(position);
        return out;
    }
    static std::string text(engine::Widget* root, const char* name) {
        engine::Text* label = ui_get_child_text(root, name);
        return label != nullptr ? label->getString() : "<none>";
    }
    void ok(ItemMultipleChoiceWindow* window) {
        tapOn(ui_get_child_widget(window->getRootWidget(), "Button_ok"));
        step();
    }
};

TEST_F(ChestWindowTest, ASingleChoiceMovesItsMarkAndOkSendsIt) {
    texts("name_2=Second\n");
    ItemMultipleChoiceWindow* window = open(1, 3);
    ASSERT_NE(window, nullptr);
    // The second number of the counter is the count of rewards (3), not the count of choices (1).
    EXPECT_EQ(text(window->getRootWidget(), "Label_s"), textOf("900300", {"0", "3"}));
    EXPECT_EQ(text(window->getItemsWidget()->rowAt(1)->getRootWidget(), "Label_name"),
              textOf("900303", {"Second", "2,000"}));
    mark(window, 0);
    // With one choice allowed, a second mark replaces the first and raises no alert, unlike a
    // chest with several choices.
    mark(window, 2);
    EXPECT_EQ(marked(window), std::vector<int>{2});
    EXPECT_FALSE(ui_get_child_widget(window->getItemsWidget()->rowAt(0)->getRootWidget(), "Image_xz")->isVisible());
    EXPECT_EQ(text(window->getRootWidget(), "Label_s"), textOf("900300", {"1", "3"}));
    ok(window);
    ASSERT_EQ(commands(), std::vector<std::string>{"ui"});
    const ValueMap params = lastParams("ui");
    EXPECT_EQ(params.at("item_id").asInt(), kChest);
    const ValueVector selected = params.at("item_params").asValueMap().at("selected").asValueVector();
    ASSERT_EQ(selected.size(), 1u);
    // The request carries zero-based row positions, not item ids: 2 stands for the third row,
    // which holds item 3.
    EXPECT_EQ(selected[0].asInt(), 2);
    // A second OK while the first waits sends nothing.
    ok(window);
    EXPECT_EQ(commands().size(), 1u);
    post("ui_use_item_ok");
    step(1.0f / 60, 3);
    EXPECT_EQ(top<ItemMultipleChoiceWindow>(), nullptr);
}

TEST_F(ChestWindowTest, MarksStopAtTheChoiceCountAndOkNeedsThemAll) {
    ItemMultipleChoiceWindow* window = open(3, 4);
    ASSERT_NE(window, nullptr);
    // No row is marked yet and three are needed, so OK must send nothing.
    ok(window);
    EXPECT_TRUE(commands().empty());
    mark(window, 3);
    mark(window, 0);
    mark(window, 2);
    // Positions 3, 0 and 2 have used up the three choices, so this fourth mark is turned down with
    // the alert and the earlier ones stay.
    mark(window, 1);
    EXPECT_EQ(marked(window), (std::vector<int>{0, 2, 3}));
    EXPECT_NE(shown().find(textOf("W60016", {"3"})), std::string::npos) << shown();
    // The alert stands over the chest, which stays shown.
    ASSERT_GE(stack().size(), 2u);
    EXPECT_EQ(stack()[stack().size() - 2], window);
    EXPECT_TRUE(window->isVisible());
    closeAll();
}

TEST_F(ChestWindowTest, ARefusedUseFreesOkAndKeepsTheMarks) {
    ItemMultipleChoiceWindow* window = open(2, 2);
    mark(window, 1);
    mark(window, 0);
    ok(window);
    ASSERT_EQ(commands().size(), 1u);
    const ValueVector selected = lastParams("ui").at("item_params").asValueMap().at("selected").asValueVector();
    ASSERT_EQ(selected.size(), 2u);
    // The rows were tapped as 1, then 0, but they are sent in ascending position, not in the order
    // of the taps.
    EXPECT_EQ(selected[0].asInt(), 0);
    EXPECT_EQ(selected[1].asInt(), 1);
    engine::Widget* button = ui_get_child_widget(window->getRootWidget(), "Button_ok");
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(button));
    refuse("ui");
    step(1.0f / 60, 2);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
    EXPECT_EQ(top<ItemMultipleChoiceWindow>(), window);
    EXPECT_EQ(marked(window), (std::vector<int>{0, 1}));
    // The marks survived the refusal, so OK can send again at once, which makes two requests in
    // all.
    ok(window);
    EXPECT_EQ(commands().size(), 2u);
    closeAll();
}

}  // namespace
}  // namespace item_test
