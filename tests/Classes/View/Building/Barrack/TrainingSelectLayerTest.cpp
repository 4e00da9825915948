// The training chooser on one soldier kind: its card and counts, the count
// chosen by slider and typed text with separators, the train and
// train-at-once requests over the recorded server (answered, refused, errors
// and the time-out giving the buttons back), every queue busy, and the
// locked view.

#include "View/Building/Barrack/TrainingSelectLayer.h"

#include <gtest/gtest.h>

#include "TroopScreenStage.h"
#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Constants/ui/text.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/TrainingQueue.h"
#include "View/Building/Research/BuildingResearchLayer.h"
#include "2d/Sprite.h"
#include "ui/Slider.h"
#include "ui/TextField.h"

namespace {

using engine::ValueMap;
using Type = engine::TextField::EventType;

// Puts one training chooser on the stage of TroopScreenStage, without the barracks layer that
// normally owns it. What the owner would do, such as refreshing the panel after an answer, a test
// has to do by hand.
class TrainingSelectLayerTest : public TroopScreenStage {
protected:
    void SetUp() override {
        TroopScreenStage::SetUp();
        panel = TrainingSelectLayer::create();
        ASSERT_NE(panel, nullptr);
        // The same z-order, 500, and tag, 99998, that the barracks layer gives its chooser.
        scene->addChild(panel, 500, 99998);
        stagefixture::step(0.0f);
    }
    void open(int soldierId) {
        // Takes the record from the player's data, and the largest count is worked out on opening.
        // Stock changed afterwards is seen only after another open().
        panel->setDataAndUpdate(user()->getBarrackData(soldierId));
        stagefixture::step(0.0f);
    }
    engine::Widget* root() const { return panel->getRootWidget(); }
    engine::TextField* field() const { return dynamic_cast<engine::TextField*>(ui_get_child_widget(root(), "TextField_45")); }
    engine::Slider* slider() const { return dynamic_cast<engine::Slider*>(ui_get_child_widget(root(), "Slider_34")); }
    bool tap(const char* name) { return panel->onClick(touches.on(root(), name)); }

    TrainingSelectLayer* panel = nullptr;
};

}  // namespace

TEST_F(TrainingSelectLayerTest, ItOpensOnTheKindsCardAtTheLargestCount) {
    open(1001);
    // Resources pay for 1,000; the soldier cap is 120 and the barracks' 100.
    EXPECT_EQ(panel->getMaxCount(), 100);
    EXPECT_EQ(panel->getSelectedCount(), 100);
    EXPECT_EQ(textOf(root(), "Label_4"), "Archer");
    EXPECT_EQ(textOf(root(), "Label_11"), "140703");
    EXPECT_EQ(textOf(root(), "Label_12"), "-400");
    EXPECT_EQ(textOf(root(), "Label_27"), "10.0K/100");   // food
    // Each pair is the stock and the cost of the chosen count. 100 archers cost 1.0K wood, 10
    // each, so the stock of 10000 pays for 1,000 of them, which is the resource limit named above.
    EXPECT_EQ(textOf(root(), "Label_24"), "10.0K/1.0K");  // wood
    EXPECT_EQ(textOf(root(), "Label_23"), "10.0K/0");     // stone
    // The time grows with the count as well: 60 for each of the 100 units.
    EXPECT_EQ(textOf(root(), "Label_34"), getTimeDiffDeviationString(6000));
    EXPECT_EQ(field()->getString(), "100");
    EXPECT_EQ(slider()->getPercent(), 100);
    EXPECT_TRUE(bright(root(), "Button_40"));
    EXPECT_TRUE(bright(root(), "Button_41"));
    EXPECT_FALSE(visible(root(), "Button_42"));
    EXPECT_FALSE(visible(root(), "Panel_35"));
    EXPECT_EQ(panel->getOnClickEffect(), 0);

    // An empty record changes nothing.
    panel->setDataAndUpdate(nullptr);
    EXPECT_EQ(panel->getBarrackData()->getSoldierId(), 1001);
}

TEST_F(TrainingSelectLayerTest, TheCountFollowsTheSliderAndTypedTextReadWholeWithSeparators) {
    open(1001);
    slider()->setPercent(50);
    panel->onSliderChanged();
    EXPECT_EQ(panel->getSelectedCount(), 50);
    struct Case {
        const char* typed;
        int count;
        const char* shown;
    };
    // The lower bound is 1 here, not 0 as on the dismiss screen, so "0", "-5" and "abc" all become
    // 1. "1,250" is read whole as 1250 and then cut to 100; stopping at the separator would give
    // 1.
    const std::vector<Case> cases = {{"0", 1, "1"},    {"-5", 1, "1"},   {"abc", 1, "1"},
                                     {"7,5", 75, "75"}, {"1,250", 100, "100"}, {"42", 42, "42"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        panel->onTextUpdated(c.typed);
        EXPECT_EQ(field()->getString(), c.typed);
        panel->onTextCompleted(c.typed);
        EXPECT_EQ(panel->getSelectedCount(), c.count);
        EXPECT_EQ(field()->getString(), c.shown);
    }
    // The keyboard's own path drops the separators too; a toggle within 500 ms is ignored.
    panel->onTextFieldEvent(static_cast<int>(Type::AttachWithIme));
    field()->setString("6,0");
    panel->onTextFieldEvent(static_cast<int>(Type::DetachWithIme));
    // Still the 42 of the last case, because the detach came without any pause after the attach.
    EXPECT_EQ(panel->getSelectedCount(), 42);
    engine::Clock::advance(TrainingSelectLayer::kImeToggleMs);
    panel->onTextFieldEvent(static_cast<int>(Type::DetachWithIme));
    EXPECT_EQ(panel->getSelectedCount(), 60);

    // Nothing affordable: count 0, the slider frozen, both buttons greyed and inert.
    setResources(0, 0, 0, 0, 0, 100);
    open(1001);
    EXPECT_EQ(panel->getSelectedCount(), 0);
    // The upper bound of 0 beats the lower bound of 1, so typed text cannot bring back a count
    // nobody can pay for.
    panel->onTextCompleted("12");
    EXPECT_EQ(panel->getSelectedCount(), 0);
    EXPECT_FALSE(slider()->isTouchEnabled());
    EXPECT_FALSE(bright(root(), "Button_41"));
    EXPECT_TRUE(tap("Button_41"));  // a greyed button is the panel's empty area
    EXPECT_TRUE(tap("Button_40"));
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(opened().empty());
}

TEST_F(TrainingSelectLayerTest, TrainGoesOutOnceOnTheIdleQueueAndTheAnswerIsStored) {
    open(1001);
    panel->updateSelectedNum(30);
    EXPECT_TRUE(tap("Button_41"));
    EXPECT_EQ(commands(), std::vector<std::string>{"st"});
    // The player does not choose a queue: the panel finds the idle one, 21, and puts its id into
    // the request.
    EXPECT_EQ(transport.sent()[0].getParams(), (ValueMap{{"queueid", 21}, {"soldier_id", 1001}, {"soldier_nums", 30}}));
    EXPECT_TRUE(panel->isWaiting());
    ASSERT_NE(panel->getRequestingSprite(), nullptr);
    EXPECT_FALSE(bright(root(), "Button_41"));
    stagefixture::step(0.016f, 2);
    EXPECT_FLOAT_EQ(panel->getRequestingSprite()->getRotation(), 60.0f);
    EXPECT_TRUE(tap("Button_41"));  // greyed while it waits: nothing more goes out
    EXPECT_EQ(commands().size(), 1u);

    // The queue in the answer has status 1, which is what marks it as running in the store.
    answer("est", {{"queue", queue(21, 1, 1800)},
                   {"training_info", ValueMap{{"soldier_id", 1001}, {"request_soldier_nums", 30}, {"soldier_nums", 30}}}});
    EXPECT_TRUE(user()->getTrainingQueue(21)->getStatus() == 1);
    // The owner's refresh ends the wait.
    panel->refreshView();
    EXPECT_FALSE(panel->isWaiting());
    EXPECT_EQ(panel->getRequestingSprite(), nullptr);
}

TEST_F(TrainingSelectLayerTest, ARefusalAnErrorOrTheTimeOutGivesTheButtonsBack) {
    struct Case {
        const char* what;
        const char* button;
        std::function<void()> before;  // between opening and the tap
        std::function<void()> after;   // after the tap
        size_t sent;
    };
    const std::vector<Case> cases = {
        // The kind was locked since the panel opened: the check refuses it at once.
        {"refused at once", "Button_40", [] { user()->getBarrackData(1001)->setUnlock(0); }, [] {}, 0},
        {"error answer", "Button_41", [] {}, [this] { answer("est", {{"response_status", 400}, {"error_code", 1}}); }, 1},
        {"reload answer", "Button_41", [] {}, [this] { answer("est", {{"response_status", 300}}); }, 1},
        {"no answer", "Button_41", [] {}, [] {
             engine::Clock::advance(30 * 1000);
             stagefixture::step(0.016f);
         },
         1},
        {"instant error", "Button_40", [] {}, [this] { answer("esti", {{"response_status", 400}, {"error_code", 1}}); },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the unlocked record, the 50 owned units and the idle queue, since the first
        // case locks the kind in the shared player data.
        resetPlayer();
        transport.clear();
        open(1001);
        panel->updateSelectedNum(5);
        c.before();
        EXPECT_TRUE(tap(c.button));
        // Train at once asks for confirmation and plain training does not, so the shared loop
        // accepts only when a question is open. The case refused at once sends nothing either way.
        if (!questions().empty()) accept();
        EXPECT_EQ(commands().size(), c.sent);
        c.after();
        stagefixture::step(0.016f);
        EXPECT_FALSE(panel->isWaiting());
        EXPECT_EQ(panel->getRequestingSprite(), nullptr);
        EXPECT_TRUE(bright(root(), "Button_41"));
        // A failed request must leave no trace in the store: the queue stays idle and the owned
        // count stays at 50.
        EXPECT_EQ(user()->getTrainingQueue(21)->getStatus(), 0);
        EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 50);
    }
}

TEST_F(TrainingSelectLayerTest, TheErrorOfAnotherRequestLeavesTheTrainingWaiting) {
    open(1001);
    panel->updateSelectedNum(5);
    EXPECT_TRUE(tap("Button_41"));
    ASSERT_EQ(commands(), std::vector<std::string>{"st"});
    // "esti" answers train at once, which this same panel can send. It still must not end a plain
    // training, so the panel has to remember which of its two requests is out.
    for (const char* other : {"esd", "esti", "ettc"}) {
        answer(other, {{"response_status", 400}, {"error_code", 1}});
        EXPECT_TRUE(panel->isWaiting()) << other;
    }
    // The tap is used, as the panel lies under it, but the button is still grey and no second "st"
    // follows.
    EXPECT_TRUE(tap("Button_41"));
    EXPECT_EQ(commands(), std::vector<std::string>{"st"}) << "the training still out is not sent twice";
    answer("est", {{"response_status", 400}, {"error_code", 1}});
    EXPECT_FALSE(panel->isWaiting());
    EXPECT_TRUE(bright(root(), "Button_41"));
}

TEST_F(TrainingSelectLayerTest, EveryQueueBusyAsksToSpeedUpOnTheNextFrame) {
    user()->addTrainingQueue(queue(21, 1, 600));
    // Queue 21 is the only one in play; making it busy before opening leaves no idle queue for the
    // tap to find.
    open(1001);
    EXPECT_TRUE(tap("Button_41"));
    EXPECT_TRUE(opened().empty());
    // The question is put off by a frame, so right after the tap nothing is open yet.
    stagefixture::step(0.016f);
    ASSERT_EQ(opened(), std::vector<std::string>{"speedup A200002 | A200003"});
    // Accepting leads to the speed-up chooser for the busy queue. The training asked for is not
    // sent, neither now nor queued behind it.
    accept();
    EXPECT_EQ(opened(), std::vector<std::string>{"boost 21 3 201803"});
    // Only the chooser's own item list goes out.
    EXPECT_EQ(commands(), std::vector<std::string>{"gil"});
}

TEST_F(TrainingSelectLayerTest, TrainAtOnceConfirmsItsPriceAndSendsOnQueueZero) {
    open(1001);
    panel->updateSelectedNum(10);
    EXPECT_TRUE(tap("Button_40"));
    ASSERT_EQ(opened().size(), 1u);
    // rfind with position 0 tests for a prefix only, so the check holds whatever the price in the
    // question comes to.
    EXPECT_EQ(opened()[0].rfind("instant ", 0), 0u) << opened()[0];
    EXPECT_TRUE(commands().empty());
    // The question was opened for 10, but the request is built on acceptance and takes the count
    // of that moment, 12.
    panel->updateSelectedNum(12);  // the count when the player confirms
    accept();
    EXPECT_EQ(commands(), std::vector<std::string>{"sti"});
    EXPECT_EQ(transport.sent()[0].getParams(), (ValueMap{{"queueid", 0}, {"soldier_id", 1001}, {"soldier_nums", 12}}));
    // The units arrive with the answer: 50 + 12 = 62 owned, while queue 21 stays idle.
    answer("esti", {{"queue", queue(21, 0, -1)}, {"soldier", soldiers(1001, 62, 1)},
                    {"training_info", ValueMap{{"soldier_id", 1001}, {"request_soldier_nums", 12}, {"soldier_nums", 12}}}});
    EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 62);

    // A confirmation answered after the panel went sends nothing.
    panel->refreshView();
    EXPECT_TRUE(tap("Button_40"));
    panel->removeFromParent();
    panel = nullptr;
    stagefixture::step(0.0f);
    accept();
    // The one request counted is the earlier "sti"; the second question was accepted without a
    // panel and added none.
    EXPECT_EQ(commands().size(), 1u);
}

TEST_F(TrainingSelectLayerTest, ResourceIconsAndTheDismissButtonLeadOn) {
    open(1001);
    EXPECT_TRUE(tap("Image_18"));
    EXPECT_EQ(opened(), std::vector<std::string>{"resource 5"});
    // The item list's answer ends the screen's wait for the next shortcut.
    engine::NotificationCenter::getInstance().postNotification("ui_item_list_updated");
    EXPECT_TRUE(tap("Image_22"));
    EXPECT_EQ(opened(), std::vector<std::string>{"resource 3"});
    EXPECT_EQ(textOf(root(), "Button_6"), "<none>");  // a button, not a text
    EXPECT_TRUE(tap("Button_6"));
    // A tap outside the panel is not used, which lets the owner treat it as the sign to close the
    // chooser.
    EXPECT_FALSE(panel->onClick(touches.at(engine::Vec2(639, 1135))));
}

TEST_F(TrainingSelectLayerTest, ALockedKindShowsWhatIsMissing) {
    // The config is shared by the whole test program, so the requirement set here is cleared again
    // at the end; otherwise later tests would find 1001 locked.
    ConfigManager::getInstance()->getArmConfig(1001)->setNeedBuilding("100400;12");
    open(1001);
    EXPECT_TRUE(visible(root(), "Panel_35"));
    // The locked view replaces the chooser: the panel naming what is missing is shown, and the
    // ones for cost and count are hidden.
    EXPECT_FALSE(visible(root(), "Panel_28"));
    EXPECT_FALSE(visible(root(), "Panel_39"));
    EXPECT_EQ(textOf(root(), "Label_37"), "140705");
    // The button leading to research is offered only when research is missing, not for a building,
    // as here.
    EXPECT_FALSE(visible(root(), "Button_38"));
    ConfigManager::getInstance()->getArmConfig(1001)->setNeedBuilding("");
}

TEST_F(TrainingSelectLayerTest, AKindLockedByResearchOffersTheResearchScreenOnItsTab) {
    ConfigManager::getInstance()->getArmConfig(1001)->setNeedScience("5100;2");
    open(1001);
    EXPECT_TRUE(visible(root(), "Panel_35"));
    EXPECT_TRUE(visible(root(), "Button_38"));
    // The research screen is not there beforehand, so the one found after the tap was made by it.
    EXPECT_EQ(main->getChildByTag(screen_tag::kBuildingResearchLayer), nullptr);
    EXPECT_TRUE(tap("Button_38"));
    auto* research = dynamic_cast<BuildingResearchLayer*>(main->getChildByTag(screen_tag::kBuildingResearchLayer));
    ASSERT_NE(research, nullptr);
    EXPECT_TRUE(research->isVisible());
    // The screen must open on the tab that holds the missing research, not on a default one.
    EXPECT_EQ(research->getTechType(), 2);
    EXPECT_TRUE(commands().empty());
    ConfigManager::getInstance()->getArmConfig(1001)->setNeedScience("");
}
