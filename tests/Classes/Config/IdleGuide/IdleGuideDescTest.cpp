/*
 * Checks the idle guide hints, which are stored by id together with the choice of a current one. A
 * pushed hint is stored and made current, while a table load changes stored records without
 * choosing another. The tests of single fields read local records and leave the shared map alone.
 */
#include <gtest/gtest.h>

#include "Config/IdleGuide/IdleGuideDesc.h"
#include "../TableLoads.h"

namespace {
// Each test starts on an engine reset, which empties what the server sent.
class IdleGuideDescTest : public ::testing::Test {};
}  // namespace

// The second push leaves one record under id 4, and the current hint is the new record with its
// shade.
TEST_F(IdleGuideDescTest, SecondHintOfAnIdReplacesTheFirstAndStaysCurrent) {
    EXPECT_EQ(IdleGuideDesc::getCurrentIdleGuideDesc(), nullptr);
    IdleGuideDesc::addCurrentIdleGuideDesc({{"id", 4}, {"content", "first"}});
    IdleGuideDesc::addCurrentIdleGuideDesc({{"id", 4}, {"content", "second"}, {"shade", 0.75}});
    ASSERT_NE(IdleGuideDesc::getCurrentIdleGuideDesc(), nullptr);
    EXPECT_EQ(IdleGuideDesc::getCurrentIdleGuideDesc()->getContent(), "second");
    EXPECT_DOUBLE_EQ(IdleGuideDesc::getCurrentIdleGuideDesc()->getShade(), 0.75);
    EXPECT_EQ(IdleGuideDesc::getIdleGuideDescs().size(), 1u);
}

// A missing id reads as 0, which is a usable key here: the hint can be found and made current, and
// hint 4 stays stored.
TEST_F(IdleGuideDescTest, HintWithoutIdIsStoredUnderZeroAndBecomesCurrent) {
    IdleGuideDesc::addCurrentIdleGuideDesc({{"id", 4}});
    IdleGuideDesc::addCurrentIdleGuideDesc({{"content", "no id"}});
    EXPECT_EQ(IdleGuideDesc::getCurrentIdleGuideDesc()->getContent(), "no id");
    EXPECT_EQ(IdleGuideDesc::getIdleGuideDesc(0)->getId(), 0);
    EXPECT_NE(IdleGuideDesc::getIdleGuideDesc(4), nullptr);
}

// A missing type_show counts as dialogue, while 1 and 2 do not. The reward is null unless its
// value is a map with something in it.
TEST_F(IdleGuideDescTest, ShowTypeAndReward) {
    const struct {
        engine::ValueMap row;
        bool dialogue;
        bool reward;
    } cases[] = {
        {{}, true, false},
        {{{"type_show", 1}}, false, false},
        {{{"type_show", 2}, {"reward_content", engine::ValueMap{}}}, false, false},
        {{{"reward_content", engine::ValueMap{{"gold", 5}}}}, true, true},
        {{{"reward_content", "not a map"}}, true, false},
    };
    for (const auto& c : cases) {
        IdleGuideDesc desc;
        desc.fromValueMap(c.row);
        EXPECT_EQ(desc.isDialogue(), c.dialogue);
        EXPECT_EQ(desc.getRewardContent() != nullptr, c.reward);
    }
}

TEST_F(IdleGuideDescTest, FieldsAreReadFromTheirKeys) {
    IdleGuideDesc desc;
    desc.fromValueMap({{"id_reward", "r1"}, {"id_tutorialx", "77"}, {"lv_sh", "3"}, {"time_cd", "60"}, {"button", "b"}});
    EXPECT_EQ(desc.getRewardId(), "r1");
    EXPECT_EQ(desc.getTutorialxId(), 77);
    EXPECT_EQ(desc.getLevel(), 3);
    EXPECT_EQ(desc.getInterval(), 60);
    EXPECT_EQ(desc.getButton(), "b");
}

// Here a load overwrites a held record. The current hint is followed by id, so after the load id 2
// shows the text "table", and id 3 adds a second record without becoming current.
TEST_F(IdleGuideDescTest, TableLoadReplacesByIdAndKeepsTheCurrentId) {
    IdleGuideDesc::addCurrentIdleGuideDesc({{"id", 2}, {"content", "pushed"}});
    ASSERT_TRUE(readTableOfRows(IdleGuideDesc::TABLE_NAME, {{{"id", "2"}, {"content", "table"}}, {{"id", "3"}}}));
    IdleGuideDesc::loadIdleGuideDesc();
    EXPECT_EQ(IdleGuideDesc::getCurrentIdleGuideDesc()->getContent(), "table");
    EXPECT_EQ(IdleGuideDesc::getIdleGuideDescs().size(), 2u);
}
