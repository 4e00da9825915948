#include <gtest/gtest.h>

#include "Data/Hero/General.h"
#include "Data/Hero/SkillData.h"
#include "base/Value.h"

TEST(GeneralTest, ReadsOnlyTheKeysPresent) {
    General hero;
    hero.fromValueMap({{"target_id", 1234}, {"status", 1}, {"exp", 50}, {"exp_max", 100}, {"level", 7},
                       {"hero_head", 3}, {"hero_name", "Ada"}, {"skill_point", 2}});
    hero.fromValueMap({{"level", 8}});
    EXPECT_EQ(hero.getTargetId(), 1234);
    EXPECT_EQ(hero.getStatus(), 1);
    EXPECT_EQ(hero.getEXP(), 50);
    EXPECT_EQ(hero.getExpMax(), 100);
    EXPECT_EQ(hero.getLevel(), 8);
    EXPECT_EQ(hero.getHead(), 3);
    EXPECT_EQ(hero.getName(), "Ada");
    EXPECT_EQ(hero.getSkillPoint(), 2);
}

TEST(GeneralTest, AddSkillDatasReplacesAllSkills) {
    General hero;
    hero.addSkillDatas({{"101", 2}, {"205", 1}});
    hero.addSkillDatas({{"300", 4}});
    ASSERT_EQ(hero.getSkillDatas().size(), 1u);
    EXPECT_EQ(hero.getSkillData(300)->getLevel(), 4);
    EXPECT_EQ(hero.getSkillData(101), nullptr);
    hero.addSkillDatas({});
    EXPECT_TRUE(hero.getSkillDatas().empty());
}
