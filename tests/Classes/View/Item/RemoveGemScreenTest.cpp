// The gem removal screen: the removal items of the gem's colour, the direct
// removal, and the waits that end on the equipment's update or a refusal.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <utility>
#include <vector>

#include "2d/Sprite.h"
#include "Config/Equipment/GemConfig.h"
#include "Constants/ui/ui.h"
#include "ItemStage.h"
#include "View/Item/GemAndUpgrade/RemoveGemItemsLayer.h"
#include "View/Item/GemAndUpgrade/RemoveGemLayer.h"
#include "View/MainScene.h"
#include "ui/Button.h"

namespace item_test {
namespace {

// Each test runs the screen on the stage's scene with gem configs for four colours and three
// removal items. It opens the screen for gem position 2 of equipment 7, then drives it with taps,
// posted notifications and clock time. A tap ends in the recorded command list, and a refusal, the
// timeout or a notification ends the wait. The items layer is fetched only after
// ui_item_list_updated has been posted, since the screen waits for that list first.
class RemoveGemScreenTest : public ItemStage {
protected:
    void SetUp() override {
        ItemStage::SetUp();
        // The tests find a gem by its colour through this sum: 300404 is the gem of colour 4,
        // 300407 that of colour 7.
        for (int colour : {0, 2, 4, 7}) GemConfig::addGemConfig({{"id", 300400 + colour}, {"color", colour}});
        items({{1050000}, {1050001}, {1050002}});
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        ItemStage::TearDown();
    }
    // Returns the screen past its first wait: the notification posted here ends the request for
    // the item list. A test that needs the state before that must make these calls itself.
    RemoveGemLayer* open(int gemId) {
        RemoveGemLayer* screen = scene->getRemoveGemLayer();
        screen->updateItems(7, 2, gemId);
        scene->showRemoveGemLayer();
        step();
        post("ui_item_list_updated");
        step();
        return screen;
    }
};

TEST_F(RemoveGemScreenTest, TheGemsColourDecidesWhichItemsWork) {
    using Items = std::vector<std::pair<int, bool>>;
    struct Case {
        int colour;
        Items items;
    };
    const Case cases[] = {
        {0, {{1050000, true}, {1050001, true}, {1050002, true}}},
        {2, {{1050000, false}, {1050001, true}, {1050002, true}}},
        {4, {{1050000, false}, {1050001, false}, {1050002, true}}},
        {7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        // The flag tells whether the item works on the colour. A higher colour turns off the
        // cheaper ids from the front, but colour 7 gives no entries at all instead of three false
        // ones.
        EXPECT_EQ(RemoveGemItemsLayer::getShownItems(300400 + c.colour), c.items);
    }
    // No config was added for gem 1, so an unknown gem has to give an empty list as well.
    EXPECT_TRUE(RemoveGemItemsLayer::getShownItems(1).empty());
    hold(1050002, 1);
    RemoveGemLayer* screen = open(300404);
    ASSERT_NE(screen->getItemsLayer(), nullptr);
    const auto& rows = screen->getItemsLayer()->getRows();
    // Items that don't work keep their rows: on colour 4 only 1050002 works, yet three rows are
    // expected. The assertion also guards the indexing below.
    ASSERT_EQ(rows.size(), 3u);
    // Owned: a use button; the others buy and use.
    EXPECT_TRUE(ui_get_child_widget(rows[2]->getRootWidget(), "Panel_10")->isVisible());
    EXPECT_TRUE(ui_get_child_widget(rows[0]->getRootWidget(), "Panel_11")->isVisible());
}

TEST_F(RemoveGemScreenTest, TheDirectRemovalSendsOnceAndEndsOnEveryAnswer) {
    RemoveGemLayer* screen = open(300400);
    RemoveGemItemsLayer* list = screen->getItemsLayer();
    ASSERT_NE(list, nullptr);
    engine::Widget* button = ui_get_child_widget(ui_get_child_widget(list->getHeader(), "Panel_10"), "Button_9");
    tapOn(button);
    // The second tap falls into the wait of the first, so it must not add another erg.
    tapOn(button);
    ASSERT_EQ(commands(), (std::vector<std::string>{"gil", "erg"}));
    EXPECT_EQ(lastParams("erg").at("equipment_id").asInt(), 7);
    EXPECT_EQ(lastParams("erg").at("gem_position").asInt(), 2);
    EXPECT_EQ(lastParams("erg").at("pay_item").asInt(), 0);
    EXPECT_TRUE(list->isWaiting());
    refuse("erg");
    EXPECT_FALSE(list->isWaiting());
    EXPECT_TRUE(dynamic_cast<engine::Button*>(button)->isBright());
    // Thirty seconds without an answer free it too.
    tapOn(button);
    EXPECT_TRUE(list->isWaiting());
    // The clock moves by exactly the limit, so the wait has to end at the limit and not just after
    // it. The step gives the screen a frame to notice.
    engine::Clock::advance(RequestWait::kTimeoutMs);
    step();
    EXPECT_FALSE(list->isWaiting());
    tapOn(button);
    // Four commands are the opening gil and three erg: the first one, one after the refusal and
    // one after the timeout. Each of those endings must therefore let the button send again.
    EXPECT_EQ(commands().size(), 4u);
    post("ui_equipment_data_updated");
    step(1.0f / 60, 2);
    EXPECT_EQ(scene->getChildByTag(900), nullptr);
}

// The screen's spinner stands still while the item list is asked for; the
// removal's spinner on its button turns at half the button's scale.
TEST_F(RemoveGemScreenTest, TheListSpinnerStandsStillAndTheRemovalSpinnerTurns) {
    RemoveGemLayer* screen = scene->getRemoveGemLayer();
    screen->updateItems(7, 2, 300400);
    scene->showRemoveGemLayer();
    step();
    ASSERT_TRUE(screen->isWaiting());
    ASSERT_NE(screen->getSpinner(), nullptr);
    step(1.0f / 60, 3);
    EXPECT_EQ(screen->getSpinner()->getRotation(), 0.0f);
    post("ui_item_list_updated");
    // This is checked before the next step, so the spinner has to go while the notification is
    // handled, not a frame later.
    EXPECT_EQ(screen->getSpinner(), nullptr);
    step();

    RemoveGemItemsLayer* list = screen->getItemsLayer();
    ASSERT_NE(list, nullptr);
    engine::Widget* button = ui_get_child_widget(ui_get_child_widget(list->getHeader(), "Panel_10"), "Button_9");
    tapOn(button);
    ASSERT_NE(list->getSpinner(), nullptr);
    EXPECT_EQ(list->getSpinner()->getParent(), button);
    EXPECT_FLOAT_EQ(list->getSpinner()->getScaleX(), button->getScaleX() / 2);
    step(1.0f / 60, 2);
    EXPECT_NE(list->getSpinner()->getRotation(), 0.0f);
}

}  // namespace
}  // namespace item_test
