/*
 * Checks how rows of the step table become step records, which predicates their fields switch on,
 * and how the current new-user step and the trigger lookups choose among them. Most tests load
 * their rows once through tutorial_steps::load, which refuses a second table; the predicate tests
 * build single records without a table. The answers also depend on the general and the guide step
 * held by the GameUser singleton, so a test sets these before it asks. The enforced-tutorial test
 * needs a running scene as well and has its own fixture.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include "../../View/TouchChainStage.h"
#include "TutorialSteps.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Tutorial/TutorialUIManager.h"

namespace {
class NewTutorialConfigTest : public ::testing::Test {
protected:
    // The step records are static and would otherwise still be there for the next test, whose load
    // keeps records it finds.
    void TearDown() override { emptyTablesAtTheEngineReset(); }

    // ASSERT_TRUE in a helper returns from the helper only: after a failed load the test is marked
    // failed but runs on.
    static void load(const std::vector<tutorial_steps::Row>& rows) { ASSERT_TRUE(tutorial_steps::load(rows)); }

    static void setGeneralLevel(int level) {
        auto general = std::make_shared<General>();
        general->setLevel(level);
        GameUser::getInstance()->setGeneral(general);
    }
};

// Builds one record straight from a row, so a field or predicate can be checked without writing a
// database.
std::shared_ptr<NewTutorialConfig> step(const engine::ValueMap& row) {
    auto config = std::make_shared<NewTutorialConfig>();
    config->fromValueMap(row);
    return config;
}
}  // namespace

// The general is at level 1, which would allow the new-user tutorial, so it is the empty step
// table that makes the answer false.
TEST_F(NewTutorialConfigTest, NoTableMeansNoTutorial) {
    NewTutorialConfig::loadNewTutorialConfig();
    setGeneralLevel(1);
    EXPECT_TRUE(NewTutorialConfig::getNewTutorialConfigs().empty());
    EXPECT_EQ(NewTutorialConfig::getCurrentNewUserTutorial(), nullptr);
    EXPECT_FALSE(NewTutorialConfig::isInNewUserTutorial());
}

// Records are keyed by the number of the id: "07" meets the 7 already filed and is dropped, so
// next stays 3, and the row without an id is filed under 0.
TEST_F(NewTutorialConfigTest, FirstRecordOfAnIdStaysAndMissingIdIsZero) {
    // "7" and "07" are two rows of the table but one step.
    load({{{"id", "7"}, {"next", "3"}}, {{"id", "07"}, {"next", "4"}}, {{"next", "5"}}});
    const NewTutorialConfigMap table = NewTutorialConfig::getNewTutorialConfigs();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(7)->getNext(), 3);
    EXPECT_EQ(table.at(0)->getNext(), 5);
    // A second load keeps the records of the first.
    const std::shared_ptr<NewTutorialConfig> first = table.at(7);
    NewTutorialConfig::loadNewTutorialConfig();
    EXPECT_EQ(NewTutorialConfig::getNewTutorialConfigs().size(), 2u);
    // Compares the pointers, not the fields: a load that rebuilt an equal record would fail here.
    EXPECT_EQ(NewTutorialConfig::getNewTutorialConfig(7), first);
}

TEST_F(NewTutorialConfigTest, FieldsAreReadFromTheirKeys) {
    const auto config = step({{"id", "5"}, {"jump_t", "7"}, {"jump_f", "8"}, {"shade", "0.5"}, {"tips_xy", "1|2"},
                              {"type_area", "2"}, {"command", "city"}});
    EXPECT_EQ(config->getId(), 5);
    EXPECT_EQ(config->getJumpIfTrue(), 7);
    EXPECT_EQ(config->getJumpIfFalse(), 8);
    EXPECT_FLOAT_EQ(config->getShade(), 0.5f);
    EXPECT_EQ(config->getTipsXY(), "1|2");
    EXPECT_EQ(config->getTypeArea(), 2);
    EXPECT_EQ(config->getCommand(), "city");
    // The row has no such key; a missing text field reads as the empty string.
    EXPECT_EQ(config->getCamera(), "");
}

// An area of "anywhere" switches every limit off, even with type_area 0. With another area,
// type_area 0 to 3 picks exactly one kind of limit, while 4 picks none and the step is still
// limited.
TEST_F(NewTutorialConfigTest, Predicates) {
    const auto anywhere = step({{"area", "anywhere"}, {"type_area", "0"}});
    EXPECT_FALSE(anywhere->isLimit() || anywhere->isUILimit() || anywhere->isCityLimit() ||
                 anywhere->isWorldLimit() || anywhere->isViewAreaLimit());
    const struct {
        int typeArea;
        bool ui, city, world, view;
    } areas[] = {{0, true, false, false, false}, {1, false, true, false, false},
                 {2, false, false, true, false}, {3, false, false, false, true}, {4, false, false, false, false}};
    for (const auto& a : areas) {
        const auto config = step({{"area", "x|button_main_item"}, {"type_area", a.typeArea}});
        EXPECT_TRUE(config->isLimit());
        EXPECT_EQ(config->isUILimit(), a.ui);
        EXPECT_EQ(config->isCityLimit(), a.city);
        EXPECT_EQ(config->isWorldLimit(), a.world);
        EXPECT_EQ(config->isViewAreaLimit(), a.view);
    }
    // Text alone makes no dialogue; the step needs a position for it too.
    EXPECT_FALSE(step({{"plot_content", "p"}})->isDialogue());
    EXPECT_TRUE(step({{"plot_content", "p"}, {"plot_xy", "1|2|3|4"}})->isDialogue());
    EXPECT_FALSE(step({{"tips_content", "t"}})->isTip());
    // Shade has to be above zero, so neither 0 nor a negative value counts.
    EXPECT_FALSE(step({{"shade", "0"}})->isShade());
    EXPECT_FALSE(step({{"shade", "-0.3"}})->isShade());
    // A lag of "0" beside a response still counts as a lag; a row with neither does not.
    EXPECT_TRUE(step({{"lag", "0"}, {"response", "done"}})->isLag());
    EXPECT_FALSE(step({})->isLag());
    EXPECT_TRUE(step({{"type", "1"}})->isTrigger());
    EXPECT_TRUE(step({{"type", "2"}})->isGoTo());
    // A row without a type is a new-user step, the same as type 0.
    EXPECT_TRUE(step({})->isNewUser());
    // The force field is no plain on/off flag by "not zero": 2 does not force.
    EXPECT_FALSE(step({{"force", "2"}})->isForce());
    EXPECT_TRUE(step({{"mark", "1"}})->isMark());
}

// The current step is the new-user step with the lowest id not below the guide step. Guide 1001
// passes over 1500, a trigger step, and gives 2000; guide 2001 is past the last one and gives
// none, compared as 0.
TEST_F(NewTutorialConfigTest, CurrentNewUserStepFollowsTheGuideStep) {
    load({{{"id", "1000"}}, {{"id", "1500"}, {"type", "1"}}, {{"id", "2000"}}});
    const struct {
        int guide;
        int current;
    } cases[] = {{0, 1000}, {1000, 1000}, {1001, 2000}, {2000, 2000}, {2001, 0}};
    for (const auto& c : cases) {
        GameUser::getInstance()->setGuide(c.guide);
        const auto current = NewTutorialConfig::getCurrentNewUserTutorial();
        EXPECT_EQ(current ? current->getId() : 0, c.current) << "guide " << c.guide;
    }
}

TEST_F(NewTutorialConfigTest, InNewUserTutorialNeedsAGeneralAtLevelTwoOrLower) {
    load({{{"id", "1000"}}});
    EXPECT_FALSE(NewTutorialConfig::isInNewUserTutorial());  // no general
    const struct {
        int level;
        bool inTutorial;
    } cases[] = {{1, true}, {2, true}, {3, false}, {10, false}};
    for (const auto& c : cases) {
        setGeneralLevel(c.level);
        EXPECT_EQ(NewTutorialConfig::isInNewUserTutorial(), c.inTutorial) << "level " << c.level;
    }
    setGeneralLevel(1);
    // The level still allows the tutorial, but the guide is past 1000, the only step, so no
    // current step is left.
    GameUser::getInstance()->setGuide(1001);
    EXPECT_FALSE(NewTutorialConfig::isInNewUserTutorial());
}

// Id 30 is written before 20, so the order of the rows cannot decide the winner. Names must match
// in full and in case: "open" finds nothing and "Open_city" finds only 40.
TEST_F(NewTutorialConfigTest, TriggerLookupTakesTheLowestIdOfTheExactName) {
    load({{{"id", "30"}, {"type", "1"}, {"trigger", "open_city"}},
          {{"id", "20"}, {"type", "1"}, {"trigger", "open_city"}},
          {{"id", "40"}, {"type", "1"}, {"trigger", "Open_city"}}});
    EXPECT_EQ(NewTutorialConfig::getNewTutorialConfigByTrigger("open_city")->getId(), 20);
    EXPECT_EQ(NewTutorialConfig::getNewTutorialConfigByTrigger("Open_city")->getId(), 40);
    EXPECT_EQ(NewTutorialConfig::getNewTutorialConfigByTrigger("open"), nullptr);
    EXPECT_EQ(NewTutorialConfig::getNewTutorialConfig(30)->getId(), 30);
    EXPECT_EQ(NewTutorialConfig::getNewTutorialConfig(31), nullptr);
}

// The lookup does not filter by type: the new-user step 10 wins over the trigger steps 20 and 30,
// so a caller can get a record whose isTrigger is false.
TEST_F(NewTutorialConfigTest, TriggerLookupTakesTheLowestIdWhateverItsType) {
    load({{{"id", "30"}, {"type", "1"}, {"trigger", "open_city"}},
          {{"id", "20"}, {"type", "1"}, {"trigger", "open_city"}},
          {{"id", "10"}, {"type", "0"}, {"trigger", "open_city"}}});
    const auto found = NewTutorialConfig::getNewTutorialConfigByTrigger("open_city");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getId(), 10);
    EXPECT_FALSE(found->isTrigger());
}

// The step plays on the running scene's guide overlay.
class EnforcedTutorialTest : public chain_test::Stage {
protected:
    // The general sits in a singleton that outlives the fixture, so it is taken away once the
    // stage is down.
    void TearDown() override {
        chain_test::Stage::TearDown();
        GameUser::getInstance()->setGeneral(nullptr);
    }
    static void setGeneralLevel(int level) {
        auto general = std::make_shared<General>();
        general->setLevel(level);
        GameUser::getInstance()->setGeneral(general);
    }
};

TEST_F(EnforcedTutorialTest, EnforcedWhileAForcedStepPlaysAfterTheNewUserTutorial) {
    // A new-user step, and a forced trigger step whose next is a go-to step
    // that is not forced.
    ASSERT_TRUE(tutorial_steps::load({{{"id", "1"}},
                                      {{"id", "11"}, {"next", "12"}, {"type", "1"}, {"force", "1"}},
                                      {{"id", "12"}, {"type", "2"}, {"force", "0"}}}));
    // Level 5 ends the new-user tutorial, so from here only a forced playing step can make the
    // tutorial enforced.
    setGeneralLevel(5);
    EXPECT_FALSE(NewTutorialConfig::isInEnforcedTutorial());
    play(11);
    EXPECT_TRUE(NewTutorialConfig::isInEnforcedTutorial());
    // Without an id this finishes step 11 and goes on to its next, 12.
    TutorialUIManager::getInstance()->forceUpdateTutorial();
    ASSERT_EQ(playingStep(), 12);
    EXPECT_FALSE(NewTutorialConfig::isInEnforcedTutorial());
    // At level 2 the new-user tutorial applies again with step 1, which is enough although the
    // playing step 12 is not forced.
    setGeneralLevel(2);
    EXPECT_TRUE(NewTutorialConfig::isInEnforcedTutorial());
}

// The button table needs no load: it is there without any step rows.
TEST_F(NewTutorialConfigTest, ButtonTable) {
    const auto& buttons = NewTutorialConfig::getTutorialUIButtonInfos();
    EXPECT_EQ(buttons.size(), 17u);
    const auto& tips = buttons.at("button_main_tips");
    EXPECT_EQ(tips.screenClass, "NewMenuLayer");
    EXPECT_EQ(tips.widgetKey, "task_panel");
    EXPECT_EQ(tips.buttonName, "Panel_6");
    const auto& item = buttons.at("button_item_use");
    EXPECT_EQ(item.screenClass, "ItemTableViewLayer");
    EXPECT_EQ(item.childPath, "Panel_10");
    EXPECT_EQ(item.buttonName, "Button_9");
    EXPECT_EQ(buttons.at("button_main_quest").align, NewTutorialConfig::UI_BUTTON_ALIGN_1);
}
