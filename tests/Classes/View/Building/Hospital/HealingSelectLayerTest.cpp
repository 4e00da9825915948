// The healing chooser on one wounded kind: the largest count from the wounded
// and the stock, the count by slider and typed text read whole with
// separators, what it hands back (the plan entry, the notice, the callback),
// the dull confirm at 0, and the locked view.

#include "View/Building/Hospital/HealingSelectLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../Barrack/TroopScreenStage.h"
#include "2d/ScenePicture.h"
#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Constants/ui/text.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "ui/ImageView.h"
#include "ui/Slider.h"
#include "ui/TextField.h"

namespace {

using Type = engine::TextField::EventType;

class HealingSelectLayerTest : public TroopScreenStage {
protected:
    void SetUp() override {
        TroopScreenStage::SetUp();
        panel = HealingSelectLayer::create();
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel, 500, 99998);
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](const engine::Notice&) { ++added; }, HealingSelectLayer::kRecoverSoldiersAdded);
        stagefixture::step(0.0f);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        TroopScreenStage::TearDown();
    }
    // Wounded of 1001 in the hospital, then the panel on that kind with the plan.
    void open(int wounded) {
        user()->addHospitalData(hospital(100, {{"1001", wounded}}));
        panel->setDataAndUpdate(user()->getHospitalData()->getInjuredSoldiers().at(1001), plan);
        stagefixture::step(0.0f);
    }
    engine::Widget* root() const { return panel->getRootWidget(); }
    engine::TextField* field() const { return childOf<engine::TextField>(root(), "TextField_45"); }
    engine::Slider* slider() const { return childOf<engine::Slider>(root(), "Slider_34"); }
    bool tap(const char* name) { return panel->onClick(touches.on(root(), name)); }

    HealingSelectLayer* panel = nullptr;
    HealingSelectLayer::Plan plan;
    int added = 0;
};

}  // namespace

TEST_F(HealingSelectLayerTest, TheLargestCountIsTheWoundedOrWhatEachPricedStockPaysFor) {
    // 1001 heals for 5 wood a unit and nothing else.
    struct Case {
        const char* label;
        int wounded;
        double wood;
        double healWood;
        double healStone;
        int max;
    };
    const std::vector<Case> cases = {
        {"the wounded bound", 5, 10000, 5, 0, 5},
        {"the wood bound, truncated", 50, 12, 5, 0, 2},
        {"no wood", 50, 0, 5, 0, 0},
        {"stone priced but none in stock", 50, 10000, 5, 1, 0},
        {"nothing priced", 7, 0, 0, 0, 7},
        {"a stock beyond an int", 9, 1e12, 1e-3, 0, 9},
    };
    ArmConfig* config = ConfigManager::getInstance()->getArmConfig(1001);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        setResources(c.wood, 10000, 10000, 10000, c.healStone > 0 ? 0 : 10000, 100);
        config->setHealWood(c.healWood);
        config->setHealStone(c.healStone);
        open(c.wounded);
        EXPECT_EQ(panel->getMaxCureNum(), c.max);
        EXPECT_EQ(panel->getSelectedNum(), 0);
        EXPECT_EQ(field()->getString(), "0");
        EXPECT_EQ(slider()->getPercent(), 0);
        EXPECT_EQ(slider()->isTouchEnabled(), c.max > 0);
        EXPECT_FALSE(bright(root(), "Button_42"));
        panel->updateSelectedNum(1000000);
        EXPECT_EQ(panel->getSelectedNum(), c.max);
        panel->updateSelectedNum(-3);
        EXPECT_EQ(panel->getSelectedNum(), 0);
    }
    config->setHealWood(5);
    config->setHealStone(0);

    // A kind the hospital does not hold offers nothing.
    user()->addHospitalData(hospital(100, {{"1002", 3}}));
    EXPECT_EQ(panel->getMaxCureNum(), 0);
}

TEST_F(HealingSelectLayerTest, TheCountFollowsTheSliderAndTypedTextReadWholeWithSeparators) {
    open(2000);  // wood pays for 2,000
    ASSERT_EQ(panel->getMaxCureNum(), 2000);
    struct Case {
        const char* typed;
        int count;
        const char* shown;
        int percent;
    };
    const std::vector<Case> cases = {{"1,250", 1250, "1,250", 62}, {"abc", 0, "0", 0},        {"-5", 0, "0", 0},
                                     {"3000", 2000, "2,000", 100},  {"7,5", 75, "75", 3},     {"1", 1, "1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        panel->onTextUpdated(c.typed);
        EXPECT_EQ(field()->getString(), c.typed);
        panel->onTextCompleted(c.typed);
        EXPECT_EQ(panel->getSelectedNum(), c.count);
        EXPECT_EQ(field()->getString(), c.shown);
        EXPECT_EQ(slider()->getPercent(), c.percent);
        EXPECT_EQ(bright(root(), "Button_42"), c.count > 0);
    }
    // The keyboard's own path; a toggle within 500 ms is ignored.
    engine::Clock::advance(HealingSelectLayer::kImeToggleMs);
    panel->onTextFieldEvent(static_cast<int>(Type::AttachWithIme));
    field()->setString("1,0");
    panel->onTextFieldEvent(static_cast<int>(Type::DetachWithIme));
    EXPECT_EQ(panel->getSelectedNum(), 1);
    engine::Clock::advance(HealingSelectLayer::kImeToggleMs);
    panel->onTextFieldEvent(static_cast<int>(Type::DetachWithIme));
    EXPECT_EQ(panel->getSelectedNum(), 10);

    // Costs, time and upkeep of the count: 10 units at 5 wood, 30 s and upkeep 4.
    EXPECT_EQ(textOf(root(), "Label_24"), "10.0K/50");
    EXPECT_EQ(textOf(root(), "Label_23"), "10.0K/0");
    EXPECT_EQ(textOf(root(), "Label_34"), getTimeDiffDeviationString(300));
    EXPECT_EQ(textOf(root(), "Label_12"), "-40");

    // 33 % of 10 is 3 in whole units; the next frame keeps the slider on the count.
    open(10);
    slider()->setPercent(33);
    panel->onSliderChanged();
    EXPECT_EQ(panel->getSelectedNum(), 3);
    stagefixture::step(0.0f);
    EXPECT_EQ(slider()->getPercent(), 30);
}

TEST_F(HealingSelectLayerTest, AConfirmedCountGoesIntoThePlanWithTheNotice) {
    plan[1002] = 3;
    open(5);
    panel->updateSelectedNum(4);
    EXPECT_TRUE(tap("Button_42"));
    EXPECT_EQ(plan, (HealingSelectLayer::Plan{{1001, 4}, {1002, 3}}));
    EXPECT_EQ(added, 1);

    // Reopened on the same kind it starts at 0 again; a dull confirm takes no tap.
    open(5);
    EXPECT_EQ(panel->getSelectedNum(), 0);
    EXPECT_TRUE(tap("Button_42"));  // the panel's empty area
    EXPECT_EQ(plan.at(1001), 4);
    EXPECT_EQ(added, 1);

    // A tap outside the panel is not taken; the owner closes it.
    EXPECT_FALSE(panel->onClick(touches.at(engine::Vec2(639, 1135))));
    // The shortcuts lead on; the dismiss button waits for the next turn.
    EXPECT_TRUE(tap("Image_19"));
    EXPECT_EQ(opened(), std::vector<std::string>{"resource 1"});
    // The item list's answer ends the screen's wait for the next shortcut.
    engine::NotificationCenter::getInstance().postNotification("ui_item_list_updated");
    EXPECT_TRUE(tap("Image_20"));
    EXPECT_EQ(opened(), std::vector<std::string>{"resource 4"});
    EXPECT_TRUE(tap("Button_6"));
    EXPECT_EQ(panel->getOnClickEffect(), 0);

    // Alone, without a plan handed in, it writes into its own.
    HealingSelectLayer* alone = HealingSelectLayer::create();
    ASSERT_NE(alone, nullptr);
    scene->addChild(alone);
    alone->setDataAndUpdate(user()->getHospitalData()->getInjuredSoldiers().at(1001));
    alone->updateSelectedNum(2);
    EXPECT_TRUE(alone->onClick(touches.on(alone->getRootWidget(), "Button_42")));
    EXPECT_EQ(alone->getCuringPlan(), (HealingSelectLayer::Plan{{1001, 2}}));
    EXPECT_EQ(plan.at(1001), 4);
    alone->removeFromParent();

    // An empty kind changes nothing.
    panel->setDataAndUpdate(nullptr, plan);
    EXPECT_EQ(panel->getSoldierData()->getSoldierId(), 1001);
}

TEST_F(HealingSelectLayerTest, ALockedKindShowsOnlyWhatIsMissing) {
    open(5);
    user()->getHospitalData()->getInjuredSoldiers().at(1001)->setUnlock(0);
    ConfigManager::getInstance()->getArmConfig(1001)->setNeedBuilding("100800;7");
    panel->refreshView();
    EXPECT_TRUE(visible(root(), "Panel_35"));
    EXPECT_FALSE(visible(root(), "Panel_17"));
    EXPECT_FALSE(visible(root(), "Panel_28"));
    EXPECT_FALSE(visible(root(), "Panel_39"));
    EXPECT_EQ(textOf(root(), "Label_37"), "140705");
    EXPECT_FALSE(visible(root(), "Button_38"));
    ConfigManager::getInstance()->getArmConfig(1001)->setNeedBuilding("");
}

TEST_F(HealingSelectLayerTest, ThePanelPicture) {
    open(1250);
    panel->onTextCompleted("1,000");
    std::filesystem::create_directories("pictures");
    std::ofstream("pictures/healing_select_panel.txt") << scene->dump();
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/healing_select_panel.png");
    ASSERT_TRUE(picture.written) << picture.error;
    EXPECT_TRUE(visible(root(), "Button_42"));
    EXPECT_FALSE(visible(root(), "Button_40"));
    EXPECT_FALSE(visible(root(), "Button_41"));
}

TEST_F(HealingSelectLayerTest, EveryNameOfTheLayoutIsTheKindThePanelExpects) {
    using N = HealingSelectLayer::Names;
    enum Kind { kAny, kText, kButton, kImage };
    const std::vector<std::pair<const char*, Kind>> names = {
        {"Panel_2", kAny},        {"Label_4", kText},      {N::kCard, kAny},       {"Image_16", kImage},
        {"Button_6", kButton},    {"Label_7", kText},      {"Label_9", kText},     {"Label_11", kText},
        {N::kUpkeep, kText},      {"Label_13", kText},     {"Panel_17", kAny},     {"Image_18", kImage},
        {"Image_19", kImage},     {"Image_20", kImage},    {"Image_21", kImage},   {"Image_22", kImage},
        {"Label_23", kText},      {"Label_24", kText},     {"Label_25", kText},    {"Label_26", kText},
        {"Label_27", kText},      {N::kCountPanel, kAny},  {N::kTime, kText},      {N::kActions, kAny},
        {N::kConfirm, kButton},   {"Button_40", kButton},  {"Button_41", kButton}, {"Label_42", kText},
        {"Image_43", kImage},     {"Label_44", kText},     {"Image_45", kImage},   {"Panel_35", kAny},
        {"Label_37", kText},      {"Button_38", kButton},
    };
    for (const auto& [name, kind] : names) {
        SCOPED_TRACE(name);
        engine::Widget* widget = ui_get_child_widget(root(), name);
        ASSERT_NE(widget, nullptr);
        if (kind == kText) { EXPECT_NE(dynamic_cast<engine::Text*>(widget), nullptr); }
        if (kind == kButton) { EXPECT_NE(dynamic_cast<engine::Button*>(widget), nullptr); }
        if (kind == kImage) { EXPECT_NE(dynamic_cast<engine::ImageView*>(widget), nullptr); }
    }
    EXPECT_NE(slider(), nullptr);
    EXPECT_NE(field(), nullptr);
}
