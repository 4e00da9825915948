// The resource counters over panels of a plain layer: short amounts, the
// food blink, the gems, the frame cadence and the taps.

#include <string>
#include <vector>

#include "../../Data/TroopUpkeep.h"
#include "../../Config/TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Constants/CommonUtils.h"
#include "HudStage.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "core/Clock.h"
#include "ui/Layout.h"

namespace hud_test {
namespace {

// Builds the counters by hand from bare panels and texts, so the widget is tested without the
// menu's layout.
class ResourceMenuWidgetTest : public HudStage {
protected:
    void SetUp() override {
        HudStage::SetUp();
        owner = engine::Widget::create();
        scene->addChild(owner, 9500);
        // Wood goes in first and food second; text() and the tests that use counters[0] and
        // counters[1] rely on this order.
        for (ResourceType type : {WOOD, FOOD}) {
            auto* panel = engine::Layout::create();
            panel->setContentSize(engine::Size(100, 40));
            // The panels are 100 wide and placed 200 apart, so a tap on one cannot hit the other.
            panel->setPosition(engine::Vec2(type == WOOD ? 0 : 200, 600));
            auto* text = engine::Text::create("", "", 18);
            panel->addChild(text);
            owner->addChild(panel);
            counters.push_back({type, panel, text});
        }
        gemText = engine::Text::create("", "", 18);
        owner->addChild(gemText);
        widget = ResourceMenuWidget::create(counters, nullptr, gemText);
        ASSERT_NE(widget, nullptr);
        // Being in the scene is what lets step() drive the widget's frame updates.
        owner->addChild(widget);
    }
    void TearDown() override {
        // The barracks belong to the user singleton, so they are emptied before the next test.
        GameUser::getInstance()->addBarrackDatas(engine::ValueVector{});
        HudStage::TearDown();
    }
    engine::Text* text(ResourceType type) { return counters[type == WOOD ? 0 : 1].text; }

    engine::Widget* owner = nullptr;
    std::vector<ResourceMenuWidget::Counter> counters;
    engine::Text* gemText = nullptr;
    ResourceMenuWidget* widget = nullptr;
};

TEST_F(ResourceMenuWidgetTest, AmountsAreShortAndWholeAndGemsSeparated) {
    // Each amount has a fraction that rounding would carry upwards: 999.9 has to show as 999 and
    // 1234567.9 as 1,234,567, so fractions are cut off.
    setCity(1500.7, 0, 999.9, 0, 0, 1234567.9);
    widget->updateResource();
    EXPECT_EQ(text(WOOD)->getString(), num_to_text(1500));
    EXPECT_EQ(text(FOOD)->getString(), "999");
    EXPECT_EQ(gemText->getString(), "1,234,567");
    // The amounts the widget remembers are whole as well, not just the texts.
    EXPECT_DOUBLE_EQ(widget->getCounter(WOOD)->amount, 1500.0);
    EXPECT_DOUBLE_EQ(widget->getShownGems(), 1234567.0);
}

TEST_F(ResourceMenuWidgetTest, TheCountersFollowTheNotificationAtOnceAndTheFramesEveryFifteenth) {
    setCity(10, 0, 0, 0, 0, 0);
    // No frame is stepped before the check, so the new text can only come from the notification.
    engine::NotificationCenter::getInstance().postNotification("ui_resource_updated");
    EXPECT_EQ(text(WOOD)->getString(), "10");
    // Frame by frame to the next refresh, which shows a change made without a notice.
    setCity(11, 0, 0, 0, 0, 0);
    int frames = 0;
    // Where the widget stands in its count of frames is not known here, so the loop steps to the
    // next refresh and gives up after fifteen.
    while (text(WOOD)->getString() != "11" && frames < 15) {
        step();
        ++frames;
    }
    ASSERT_EQ(text(WOOD)->getString(), "11") << "a refresh within fifteen frames";
    EXPECT_GE(frames, 1);
    setCity(20, 0, 0, 0, 0, 0);
    // Counting now starts right after a refresh: fourteen frames still show 11, and the fifteenth
    // shows 20.
    step(1.0f / 60, 14);
    EXPECT_EQ(text(WOOD)->getString(), "11");
    step();
    EXPECT_EQ(text(WOOD)->getString(), "20");
}

TEST_F(ResourceMenuWidgetTest, DecreasingFoodBlinksWithOneSequenceUntilItStops) {
    upkeep_test::troopsEat(1000);
    // Repeated on purpose: each refresh finds the food still decreasing, and the text must run one
    // action afterwards, not three.
    for (int i = 0; i < 3; ++i) widget->updateResource();
    ASSERT_TRUE(GameUser::getInstance()->getVillage()->isFoodDecreasing());
    EXPECT_EQ(text(FOOD)->getNumberOfRunningActions(), 1u);
    // After two steps of 0.1 s the blink is in its red part; one second more brings it back to
    // white.
    step(0.1f, 2);
    EXPECT_EQ(text(FOOD)->getColor(), engine::Color3B(255, 0, 0));
    step(1.0f);
    EXPECT_EQ(text(FOOD)->getColor(), engine::Color3B(255, 255, 255));
    upkeep_test::troopsEat(0);
    // Stopping has to do two things, end the action and restore white, as the blink could be cut
    // off while red.
    widget->updateResource();
    EXPECT_EQ(text(FOOD)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(text(FOOD)->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(text(WOOD)->getNumberOfRunningActions(), 0u) << "only food blinks";
}

// The answers reach the city through the dispatch; no game time passes in
// this test, so the server's amount is what the counter must show.
TEST_F(ResourceMenuWidgetTest, TheFoodShownIsTheServersAfterTheDateGoesADayBackAndAStampedAnswerFollows) {
    // Its push "pr" carries the city's amounts, "pmui" the main interface.
    UserManager::getInstance();
    // With troops eating, any time wrongly counted between the answers would show as a changed
    // amount of food.
    upkeep_test::troopsEat(3600);
    const std::string server = "1717300000000";
    const auto deliver = [](const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value(code)}, {"params", engine::Value(params)}});
        // The two frames let the answer through the dispatch, and their length of zero adds no
        // game time.
        step(0.0f, 2);
    };
    deliver("pr", {{"timestamp", engine::Value(server)}, {"wood", engine::Value(0)}, {"iron", engine::Value(0)},
                   {"food", engine::Value(35200)}, {"gold", engine::Value(0)}, {"diamond", engine::Value(0)}});
    ASSERT_EQ(text(FOOD)->getString(), num_to_text(35200));
    // Sets the clock back by 86,400,000 ms, one day, without any word from the server.
    engine::Clock::setMillis(client_timestamp() - 24 * 3600 * 1000LL);
    // The counters read the city meanwhile.
    step(0.0f, ResourceMenuWidget::kRefreshFrames);
    EXPECT_EQ(text(FOOD)->getString(), num_to_text(35200));
    // This answer carries the same server time as the first and no amounts, so the clock may be
    // set right again but the food has to stay at 35200.
    deliver("pmui", {{"timestamp", engine::Value(server)}});
    step(0.0f, ResourceMenuWidget::kRefreshFrames);
    EXPECT_EQ(text(FOOD)->getString(), num_to_text(35200));
    // The city's own amount is checked too, since the short text could hide a small difference.
    EXPECT_DOUBLE_EQ(GameUser::getInstance()->getVillage()->getFood(), 35200);
}

TEST_F(ResourceMenuWidgetTest, ATapOnACounterOpensItsTabAndNoneWhileHidden) {
    stagefixture::Touches touches(scene_test::kViewHeight);
    // This point lies outside both panels.
    EXPECT_FALSE(widget->onClick(touches.at(engine::Vec2(500, 100))));
    EXPECT_TRUE(widget->onClick(touches.onNode(counters[1].panel)));
    EXPECT_TRUE(isOpen(screen_tag::kItemResourceLayer));
    auto* items = dynamic_cast<ItemResourceLayer*>(scene->getChildByTag(screen_tag::kItemResourceLayer));
    // The tapped panel is the second one, so the layer has to open on the food tab.
    EXPECT_EQ(items->getSelectedResourceTab(), FOOD);
    widget->setVisible(false);
    EXPECT_FALSE(widget->onClick(touches.onNode(counters[0].panel)));
}

TEST_F(ResourceMenuWidgetTest, AnEmptyListCountsNothingAndObservesNothing) {
    // The gem text is passed in although the list is empty, to show that it is left alone as well.
    ResourceMenuWidget* empty = ResourceMenuWidget::create({}, nullptr, gemText);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(engine::NotificationCenter::getInstance().hasObserver(empty, "ui_resource_updated"));
    // A text that no refresh would write, so any write would be noticed.
    gemText->setString("x");
    empty->updateResource();
    EXPECT_EQ(gemText->getString(), "x");
}

TEST_F(ResourceMenuWidgetTest, ALaterTripleOfTheSameTypeDoesNotReplaceTheFirst) {
    auto* other = engine::Text::create("", "", 18);
    owner->addChild(other);
    std::vector<ResourceMenuWidget::Counter> list = counters;
    // Wood a second time, with food's panel and a text of its own. The first entry has to win, and
    // the new text must stay empty even though the widget was created with it.
    list.push_back({WOOD, counters[1].panel, other});
    ResourceMenuWidget* twice = ResourceMenuWidget::create(list, nullptr, nullptr);
    ASSERT_NE(twice, nullptr);
    owner->addChild(twice);
    EXPECT_EQ(twice->getCounter(WOOD)->text, counters[0].text);
    EXPECT_EQ(other->getString(), "");
}

}  // namespace
}  // namespace hud_test
