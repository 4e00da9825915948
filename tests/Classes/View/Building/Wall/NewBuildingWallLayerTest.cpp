// The wall's child layer: traps owned against the walls' capacity, the trap
// cards in list order with their marks, the running batch collected, cancelled
// and sped up over the recorded server (answered, refused, unanswered), and
// the trap chooser it opens, whose build requests give their buttons back.

#include "View/Building/Wall/NewBuildingWallLayer.h"

#include <gtest/gtest.h>

#include "../Barrack/TroopScreenStage.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "Data/Battle/TrapData.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "View/Building/Barrack/TrapSelectLayer.h"
#include "View/Building/BuildingChildLayerFactory.h"
#include "2d/Sprite.h"
#include "ui/LoadingBar.h"
#include "ui/TextField.h"

namespace {

using engine::ValueMap;

// Puts the wall layer on a scene with a recorded transport: commands lists what was sent, answer
// plays a reply, opened lists the dialogs and accept confirms the top one. The layer reads traps
// and queues from the user's data, so a test adds its batch first and then calls makeLayer again
// to get a layer that starts with it. Clock::advance moves the time and the step after it lets the
// layer notice. Replies change the data, and the tests then read the bars and cards.
class NewBuildingWallLayerTest : public TroopScreenStage {
protected:
    void SetUp() override {
        TroopScreenStage::SetUp();
        makeLayer();
    }
    // Replaces the layer of an earlier call, so that runBatch followed by makeLayer gives a fresh
    // one. The steps of zero seconds let the scene settle without using up any of the batch's
    // time. An ASSERT here leaves only this helper, not the test that called it.
    void makeLayer() {
        if (layer != nullptr) layer->removeFromParent();
        layer = NewBuildingWallLayer::create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        stagefixture::step(0.0f);
        sheetLoaded();
        layer->updateBuilding(std::make_shared<Building>());
        stagefixture::step(0.0f);
    }
    // Queue 31, the default trap queue, builds 10 of 5001 for the seconds.
    static void runBatch(int64_t secondsLeft) { user()->addTrapQueue(queue(31, 1, secondsLeft, "trap_id", 5001)); }
    // Looked up on each call, because makeLayer replaces the layer and a kept pointer would belong
    // to the old one.
    engine::Widget* bar() const { return ui_get_child_widget(layer->getQueueBar(), "Panel_1"); }
    // Reads the percentage that the bar on screen shows, while the static method of the same name
    // in the layer only computes it. The capacity test needs both: the table checks the formula,
    // this checks that the result reaches the bar.
    float capacityPercent() const {
        return ui_get_child_loadingbar(layer->getCapacityBar(), "ProgressBar_4")->getPercent();
    }

    // The scene holds the layer; this pointer only watches it. It has to go back to null when a
    // test removes the layer itself, or the next makeLayer would call a method on a dead node.
    NewBuildingWallLayer* layer = nullptr;
};

}  // namespace

TEST_F(NewBuildingWallLayerTest, TheCapacityBarIsDefinedForEveryCapacityAndNeverNegative) {
    struct Case {
        int owned;
        int capacity;
        float percent;
    };
    // 1250 of 2000 is 62.5. Without capacity nothing may be divided: 0 of 0 is empty, 5 of 0
    // counts as full. 60 of 50 would be 120 and stops at 100, and a count of -3 stops at 0.
    const std::vector<Case> cases = {{1250, 2000, 62.5f}, {0, 0, 0.0f}, {5, 0, 100.0f},
                                     {60, 50, 100.0f},    {-3, 10, 0.0f}, {10, 40, 25.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(NewBuildingWallLayer::capacityPercent(c.owned, c.capacity), c.percent)
            << c.owned << "/" << c.capacity;
    }
    // The fixture's wall holds 50 and 40 are owned.
    EXPECT_EQ(textOf(layer->getCapacityBar(), "Label_6"), "900300");
    EXPECT_FLOAT_EQ(capacityPercent(), 80.0f);
    EXPECT_EQ(textOf(layer->getCapacityBar(), "Label_5"), "141300");
}

TEST_F(NewBuildingWallLayerTest, EveryRowCountsInTheContentHeightTheLastOneToo) {
    struct Case {
        int cards;
        int rows;
    };
    // The first row holds one card and the later ones up to three. Four cards fill 1 + 3 and need
    // two rows, the fifth opens a third row, seven still fit there, and the eighth opens the
    // fourth.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {2, 2}, {4, 2}, {5, 3}, {7, 3}, {8, 4}}) {
        EXPECT_EQ(NewBuildingWallLayer::rowCount(c.cards), c.rows) << c.cards;
    }
    // One kind with a description (5001): one card alone in the middle of the first row.
    ASSERT_GE(layer->getItemWidgets().size(), 1u);
    // The 95 is the offset without a batch. While one runs, the queue bar adds 60 more, as the
    // collection test checks.
    const float top = getBuildingChildLayerTopBorder() + 95;
    const float r = layer->getContentSize().height - 40;
    EXPECT_EQ(layer->getItemWidgets()[0]->getPosition(), engine::Vec2(245, r - 240));
    EXPECT_FLOAT_EQ(layer->getTopBorder(), top);
    // Two records make rowCount(2) = 2 rows of 240 each. 5002 counts although it has no
    // description and shows no card, so the height follows the records and not the visible cards.
    EXPECT_FLOAT_EQ(layer->getContentHeight(), top + 150 + 40 + 2 * 240);  // 5001 and 5002
    EXPECT_FALSE(layer->getQueueBar()->isVisible());
    const std::string dump = layer->dump();
    EXPECT_NE(dump.find("army_build_new_6_1"), std::string::npos) << dump;
}

TEST_F(NewBuildingWallLayerTest, ACardShowsItsCountAndItsLockOrShortageMark) {
    // The same pointer is read after both updates, so the layer has to refresh its cards in place
    // and not build new ones.
    engine::Widget* card = layer->getItemWidgets().at(0);
    EXPECT_EQ(textOf(card, "Label_4"), "Spikes");
    EXPECT_EQ(textOf(card, "Label_8"), "40");
    EXPECT_FALSE(visible(card, "Image_6"));
    EXPECT_FALSE(visible(card, "Image_9"));
    setResources(10000, 10000, 10000, 10000, 5, 100);  // stone short of one trap
    engine::NotificationCenter::getInstance().postNotification("ui_trap_data_updated");
    EXPECT_TRUE(visible(card, "Image_6"));
    // The resources stay short here, so the shortage mark must go because of the lock and not
    // because the price can be paid again.
    user()->getTrapData(5001)->setUnlock(0);
    engine::NotificationCenter::getInstance().postNotification("ui_trap_data_updated");
    EXPECT_TRUE(visible(card, "Image_9"));
    EXPECT_FALSE(visible(card, "Image_6"));  // a locked kind never shows the shortage
}

TEST_F(NewBuildingWallLayerTest, ARunningBatchIsCollectedOnceAndAFailureOrTheTimeOutGivesItBack) {
    runBatch(1);
    makeLayer();
    ASSERT_TRUE(layer->getQueueBar()->isVisible());
    EXPECT_EQ(textOf(bar(), "Label_10"), "140405");
    EXPECT_FLOAT_EQ(layer->getTopBorder(), getBuildingChildLayerTopBorder() + 60 + 95);
    // The batch had one second left, so two seconds put it past its end. Three frames follow, yet
    // only one "ttc" may go out, because the layer waits after the first.
    engine::Clock::advance(2000);
    stagefixture::step(0.016f, 3);
    EXPECT_EQ(commands(), std::vector<std::string>{"ttc"});
    ASSERT_TRUE(layer->isWaiting());
    EXPECT_EQ(layer->getRequestingSprite()->getParent(), layer);

    answer("ettc", {{"response_status", 400}, {"error_code", 1}});
    EXPECT_FALSE(layer->isWaiting());
    EXPECT_EQ(layer->getRequestingSprite(), nullptr);
    engine::Clock::advance(29 * 1000);
    stagefixture::step(0.016f, 2);
    // After a refusal the finished batch is not asked for at every frame: 29 seconds later there
    // is still one command, and the second goes out when 30 have passed.
    EXPECT_EQ(commands().size(), 1u);
    engine::Clock::advance(1000);
    stagefixture::step(0.016f, 2);
    EXPECT_EQ(commands().size(), 2u);
    // This time no reply comes, and the wait ends by itself after 30 seconds. Another 30 have to
    // pass before the third attempt.
    engine::Clock::advance(30 * 1000);  // unanswered
    stagefixture::step(0.016f);
    EXPECT_FALSE(layer->isWaiting());

    engine::Clock::advance(30 * 1000);
    stagefixture::step(0.016f, 2);
    ASSERT_EQ(commands().size(), 3u);
    // The accepted reply carries the emptied queue and the new total. The bar disappears because
    // of the first, and the card goes from 40 to 50 because of the second.
    answer("ettc", {{"queue", queue(31, 0, -1, "trap_id", 5001)}, {"trap", traps(5001, 50, 1)}});
    EXPECT_FALSE(layer->isWaiting());
    EXPECT_FALSE(layer->getQueueBar()->isVisible());
    EXPECT_EQ(textOf(layer->getItemWidgets().at(0), "Label_8"), "50");
}

TEST_F(NewBuildingWallLayerTest, CancelAsksFirstSpinsOnItsButtonAndSpeedUpOpensTheTrapChooser) {
    runBatch(600);
    makeLayer();
    EXPECT_TRUE(layer->onClick(touches.on(bar(), "Button_3")));
    EXPECT_EQ(opened(), std::vector<std::string>{"boost 31 9 201805"});
    EXPECT_EQ(commands(), std::vector<std::string>{"gil"});  // the chooser's item list
    // Drops the "gil" of the speed-up, so the commands compared below are those of the cancel
    // alone.
    transport.clear();
    EXPECT_TRUE(layer->onClick(touches.on(bar(), "Button_4")));
    EXPECT_EQ(opened().back(), "confirm A200082 | A200083");
    accept();
    EXPECT_EQ(commands(), std::vector<std::string>{"ctt"});
    // The spinner of a cancel sits on the pressed button, while that of a collection hangs under
    // the layer itself.
    EXPECT_EQ(layer->getRequestingSprite()->getParent(), ui_get_child_widget(bar(), "Button_4"));
    EXPECT_TRUE(layer->onClick(touches.on(bar(), "Button_4")));
    EXPECT_EQ(opened(), std::vector<std::string>{"boost 31 9 201805"});  // no second question while it waits
    answer("ectt", {{"response_status", 400}, {"error_code", 1}});
    EXPECT_FALSE(layer->isWaiting());
    EXPECT_TRUE(layer->onClick(touches.on(bar(), "Button_4")));
    accept();
    answer("ectt", {{"queue", queue(31, 0, -1, "trap_id", 5001)}});
    EXPECT_FALSE(layer->isWaiting());
    EXPECT_FALSE(layer->getQueueBar()->isVisible());
    // Three taps on the button came after the first question was raised or answered, but only the
    // two confirmed ones sent anything; the tap during the wait left no trace.
    EXPECT_EQ(commands(), (std::vector<std::string>{"ctt", "ctt"}));
}

TEST_F(NewBuildingWallLayerTest, ACardOpensTheTrapChooserWhoseBuildGoesOutOnTheIdleQueue) {
    EXPECT_TRUE(layer->onClick(touches.onNode(layer->getItemWidgets().at(0))));
    TrapSelectLayer* chooser = layer->getTrapSelectLayer();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    engine::Widget* root = chooser->getRootWidget();
    // Resources pay for 500 (stone 10,000 / 20 wood); the wall has room for 10.
    EXPECT_EQ(chooser->getMaxCount(), 10);
    for (const char* name : {"Label_11", "Label_12", "Label_13", "Image_15"}) EXPECT_FALSE(visible(root, name)) << name;
    EXPECT_EQ(textOf(root, "Label_42"), "B100000");
    // The grouping comma is dropped from the typed text, so "1,0" reads as 10, which is just the
    // maximum.
    chooser->onTextCompleted("1,0");
    EXPECT_EQ(chooser->getSelectedCount(), 10);
    chooser->onTextCompleted("4");
    EXPECT_TRUE(chooser->onClick(touches.on(root, "Button_41")));
    EXPECT_EQ(commands(), std::vector<std::string>{"tt"});
    EXPECT_EQ(transport.sent()[0].getParams(), (ValueMap{{"queueid", 31}, {"trap_id", 5001}, {"trap_nums", 4}}));
    EXPECT_TRUE(chooser->isWaiting());
    answer("ett", {{"response_status", 400}, {"error_code", 1}});
    EXPECT_FALSE(chooser->isWaiting());
    EXPECT_TRUE(visible(root, "Button_41"));

    // The refusal left the chooser open with its button and its count, so the same batch can be
    // sent again without typing.
    EXPECT_TRUE(chooser->onClick(touches.on(root, "Button_41")));
    answer("ett", {{"queue", queue(31, 1, 240, "trap_id", 5001)},
                   {"training_info", ValueMap{{"trap_id", 5001}, {"rquest_trap_nums", 4}, {"trap_nums", 4}}}});
    EXPECT_FALSE(chooser->isVisible());  // the trap update closes it
    EXPECT_TRUE(layer->getQueueBar()->isVisible());

    // Walls full: nothing to choose, whatever is typed.
    user()->getTrapData(5001)->setTrapNums(60);
    // 60 owned in a wall for 50 would leave -10 places. The maximum has to stop at 0, and with it
    // any typed number, here 7, becomes 0.
    layer->showTrapSelectLayer(user()->getTrapData(5001));
    EXPECT_EQ(chooser->getMaxCount(), 0);
    chooser->onTextCompleted("7");
    EXPECT_EQ(chooser->getSelectedCount(), 0);
    EXPECT_EQ(textOf(root, "TextField_45"), "<none>");
    EXPECT_EQ(dynamic_cast<engine::TextField*>(ui_get_child_widget(root, "TextField_45"))->getString(), "0");
}

TEST_F(NewBuildingWallLayerTest, TheFactoryMakesTheWallLayerForItsType) {
    auto wall = std::make_shared<Building>();
    wall->setItemId(101700);
    EXPECT_NE(dynamic_cast<NewBuildingWallLayer*>(BuildingChildLayerFactory::getBuildingChildLayer(wall)), nullptr);
}

TEST_F(NewBuildingWallLayerTest, ACancelConfirmedAfterTheLayerWentSendsNothing) {
    runBatch(600);
    makeLayer();
    EXPECT_TRUE(layer->onClick(touches.on(bar(), "Button_4")));
    layer->removeFromParent();
    // The question stays open after its layer has gone, so confirming it must not reach into the
    // removed node. The zero step lets the removal take effect before accept.
    layer = nullptr;
    stagefixture::step(0.0f);
    accept();
    EXPECT_TRUE(commands().empty());
}

TEST_F(NewBuildingWallLayerTest, RecordsWithoutADescriptionKeepTheirSlotEmptyWhateverComesBeforeThem) {
    // 5011 and 5012 have descriptions; 5002 has none.
    ASSERT_NE(ConfigManager::getInstance()->getArmDesc(5012), nullptr);

    // Each step adds a record; the list is sorted by the last digit first.
    struct Step {
        int trapId;
        std::vector<const char*> names;  // per list position; null: no card in sight
    };
    // Sorting by the last digit puts 5001 and 5011 before those that end in 2, and within a digit
    // the smaller id leads: 4002, 5002, 5012. The steps build on each other, so the third list
    // holds all five records.
    const std::vector<Step> steps = {
        {5012, {"Spikes", nullptr, "n5012"}},                // 5001, 5002, 5012
        {5011, {"Spikes", "n5011", nullptr, "n5012"}},       // a described one before the empty slot
        {4002, {"Spikes", "n5011", nullptr, nullptr, "n5012"}},  // another without, before 5012
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.trapId);
        user()->addTrapData(traps(step.trapId, 2, 1));
        engine::NotificationCenter::getInstance().postNotification("ui_trap_data_updated");
        ASSERT_EQ(layer->getTrapList().size(), step.names.size());
        const std::vector<engine::Widget*>& cards = layer->getItemWidgets();
        for (size_t i = 0; i < step.names.size(); ++i) {
            SCOPED_TRACE(i);
            // An empty slot may show up in three ways: a card vector that ends earlier, a null
            // entry, or a hidden card. All of them mean that nothing is seen at that place.
            engine::Widget* card = i < cards.size() ? cards[i] : nullptr;
            if (step.names[i] == nullptr) {
                EXPECT_TRUE(card == nullptr || !card->isVisible());
                continue;
            }
            ASSERT_NE(card, nullptr);
            EXPECT_TRUE(card->isVisible());
            EXPECT_EQ(textOf(card, "Label_4"), step.names[i]);
        }
    }
    // A tap on a card opens the chooser for its own record.
    const std::vector<engine::Widget*>& cards = layer->getItemWidgets();
    ASSERT_GE(cards.size(), 2u);
    ASSERT_NE(cards[1], nullptr);
    // Slot 1 was the empty place of 5002 in the first step and belongs to 5011 since the second.
    // The tap must therefore use the record that holds the slot now.
    EXPECT_TRUE(layer->onClick(touches.onNode(cards[1])));
    ASSERT_NE(layer->getTrapSelectLayer(), nullptr);
    EXPECT_EQ(layer->getTrapSelectLayer()->getTrapData()->getTrapId(), 5011);
}

TEST_F(NewBuildingWallLayerTest, OnlyTheErrorOfItsOwnRequestEndsTheWaitOfTheCollection) {
    runBatch(1);
    makeLayer();
    engine::Clock::advance(2000);
    stagefixture::step(0.016f, 3);
    ASSERT_EQ(commands(), std::vector<std::string>{"ttc"});
    ASSERT_TRUE(layer->isWaiting());
    // Errors of other requests still out (a build elsewhere, a cancel, a
    // reload) and one that names no request leave the wait standing.
    for (const char* other : {"ebu", "ectt", "ett"}) {
        answer(other, {{"response_status", 400}, {"error_code", 1}});
        EXPECT_TRUE(layer->isWaiting()) << other;
    }
    // Posted without any data, so there is no request name to compare; the layer must cope with
    // that and keep waiting.
    engine::NotificationCenter::getInstance().postNotification("logic_error_message");
    EXPECT_TRUE(layer->isWaiting());
    stagefixture::step(0.016f, 3);
    EXPECT_EQ(commands(), std::vector<std::string>{"ttc"}) << "the collection still out is not sent again";
    // Its own error ends it.
    answer("ettc", {{"response_status", 400}, {"error_code", 1}});
    EXPECT_FALSE(layer->isWaiting());
}
