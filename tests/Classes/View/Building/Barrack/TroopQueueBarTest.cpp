// The running-order bar with a help rule, as the hospital uses it: help
// stands in for speed-up while the rule allows it, the help button hands the
// queue on, and an order whose time is up is collected once under a spinner
// until the owner's answer.

#include "View/Building/Barrack/TroopQueueBar.h"

#include <gtest/gtest.h>

#include "TroopScreenStage.h"
#include "Data/Battle/HospitalQueue.h"
#include "2d/Node.h"
#include "2d/Sprite.h"
#include "ui/LoadingBar.h"

namespace {

class TroopQueueBarTest : public TroopScreenStage {
protected:
    void SetUp() override {
        TroopScreenStage::SetUp();
        owner = engine::Node::create();
        owner->setContentSize(engine::Size(640, 1136));
        scene->addChild(owner);
        TroopQueueBar::Setup setup{"HospitalOwner", "healing request",
                                   []() -> std::shared_ptr<IQueue> { return user()->getHospitalQueue(); },
                                   [this](int id) { sent.push_back("complete " + std::to_string(id)); },
                                   [this](int id) { sent.push_back("cancel " + std::to_string(id)); },
                                   "A200084", "A200085", 4, "201804", {}, [this] { return helpAllowed; },
                                   [this](std::shared_ptr<IQueue> queue) {
                                       sent.push_back("help " + std::to_string(queue->getId()));
                                   },
                                   {}};
        bar = std::make_unique<TroopQueueBar>(std::move(setup));
        ASSERT_TRUE(bar->attach(owner, &pool, engine::Vec2(0, 1000)));
    }
    void TearDown() override {
        bar.reset();
        TroopScreenStage::TearDown();
    }
    engine::Widget* panel() const { return bar->panel(); }

    engine::Node* owner = nullptr;
    WidgetPoolList pool;
    std::unique_ptr<TroopQueueBar> bar;
    std::vector<std::string> sent;
    bool helpAllowed = true;
};

}  // namespace

TEST_F(TroopQueueBarTest, HelpStandsInForSpeedUpWhileTheRuleAllowsIt) {
    EXPECT_FALSE(bar->isShown());
    EXPECT_EQ(childOf<engine::Button>(panel(), "Button_5")->getTitleText(), "B100008");
    bar->showRunning(engine::Vec2(0, 1000));
    bar->tick();
    EXPECT_TRUE(visible(panel(), "Button_5"));
    EXPECT_TRUE(visible(panel(), "ProgressBar_2"));
    EXPECT_FALSE(visible(panel(), "Button_3"));
    EXPECT_FALSE(visible(panel(), "Image_16"));
    EXPECT_FALSE(visible(panel(), "ProgressBar_1"));
    EXPECT_TRUE(bar->onClick(touches.on(panel(), "Button_5")));
    EXPECT_EQ(sent, (std::vector<std::string>{"help 41"}));

    helpAllowed = false;
    bar->tick();
    EXPECT_TRUE(visible(panel(), "Button_3"));
    EXPECT_TRUE(visible(panel(), "Image_16"));
    EXPECT_TRUE(visible(panel(), "ProgressBar_1"));
    EXPECT_FALSE(visible(panel(), "Button_5"));
    EXPECT_TRUE(bar->onClick(touches.on(panel(), "Button_3")));
    EXPECT_EQ(opened(), (std::vector<std::string>{"boost 41 4 201804"}));
    // A tap beside the buttons is the owner's.
    EXPECT_FALSE(bar->onClick(touches.at(engine::Vec2(5, 5))));
}

TEST_F(TroopQueueBarTest, AnOrderWhoseTimeIsUpIsCollectedOnceUntilTheAnswer) {
    bar->showRunning(engine::Vec2(0, 1000));
    engine::Clock::advance(61 * 1000);
    bar->tick();
    bar->tick();
    EXPECT_EQ(sent, (std::vector<std::string>{"complete 41"}));
    EXPECT_TRUE(bar->isWaiting());
    ASSERT_NE(bar->spinner(), nullptr);
    EXPECT_EQ(bar->spinner()->getParent(), owner);
    // The cancel button takes no tap while the wait lasts.
    EXPECT_TRUE(bar->onClick(touches.on(panel(), "Button_4")));
    EXPECT_TRUE(opened().empty());

    bar->answered();
    EXPECT_FALSE(bar->isWaiting());
    EXPECT_EQ(bar->spinner(), nullptr);
    // The answer lets the next collection go at once.
    bar->tick();
    EXPECT_EQ(sent.size(), 2u);
}
