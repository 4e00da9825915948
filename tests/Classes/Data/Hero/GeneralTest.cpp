/*
 * Covers General, the hero record, and the free functions around it. Server maps are fed through
 * fromValueMap, addEquipmentInfos and the skill methods, and the getters show which keys were
 * taken, how units were converted and what a later partial record leaves alone. Further tests
 * follow the player's own hero through GameUser and count the portrait images found on disk. The
 * clock, the user and the file search paths are shared by the process, so the tests that depend on
 * them set them first.
 */
#include "Data/Hero/General.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Data/GameUser.h"
#include "Data/Hero/SkillData.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "platform/FileUtils.h"

namespace {
using engine::Value;
using engine::ValueMap;

// A complete slot record with its six keys; slot(4), for example, has id 4 and equipment_id 40.
// Tests erase a key to get an incomplete one.
ValueMap slot(int id) {
    return {{"id", id}, {"equipment_id", id * 10}, {"equipment_quality", 2}, {"gem1", 1}, {"gem2", 2}, {"gem3", 3}};
}

// Records may be partial: the two later maps change the level and leave the rest. Times arrive in
// seconds and are kept in milliseconds, so 90 becomes 90000. The power of 5000000000 exceeds 32
// bits and must not be cut.
TEST(GeneralTest, ReadsOnlyTheKeysPresentAndTakesSecondsAsMilliseconds) {
    General hero;
    hero.fromValueMap({{"target_id", 1234}, {"status", 2}, {"level", 7}, {"hero_name", "Ada"}, {"capture_time", 90},
                       {"execute_time", Value(1700000000LL)}, {"power", Value(5000000000LL)}, {"energy_speed", 0.5},
                       {"arrester_server_id", 3}});
    hero.fromValueMap({{"level", 8}});
    hero.fromValueMap({{"level", 9}});
    EXPECT_EQ(hero.getStatus(), 2);
    EXPECT_EQ(hero.getLevel(), 9);
    EXPECT_EQ(hero.getName(), "Ada");
    EXPECT_EQ(hero.getCaptureTime(), 90000);
    EXPECT_EQ(hero.getExecuteTime(), 1700000000000LL);
    EXPECT_EQ(hero.getPower(), 5000000000LL);
    EXPECT_DOUBLE_EQ(hero.getEnergySpeed(), 0.5);
    // Without its own key the world server follows the server just read.
    EXPECT_EQ(hero.getArresterWorldServerId(), 3);
}

// The id may come as a number or as text. As text it can be longer than a 64-bit integer can hold,
// so it must not pass through a number on the way; a record without the key keeps the old one.
TEST(GeneralTest, TheOwnersIdIsKeptWholeAsText) {
    General hero;
    hero.fromValueMap({{"target_id", Value(90000000012LL)}});
    EXPECT_EQ(hero.getTargetId(), "90000000012");
    hero.fromValueMap({{"target_id", "u-123456789012345678901"}});
    EXPECT_EQ(hero.getTargetId(), "u-123456789012345678901");
    hero.fromValueMap({{"level", 1}});
    EXPECT_EQ(hero.getTargetId(), "u-123456789012345678901");
}

// The energy regains on the time since the record came: the steady reading,
// whatever the server clock's estimate says.
TEST(GeneralTest, EveryReadStampsTheEnergyTimeOnTheSteadyReading) {
    engine::Clock::useManualClock(5000);
    // The offset of 100 ms sets the server clock apart from the steady reading, so a stamp taken
    // from the wrong clock would fail the last comparison.
    GameUser::getInstance()->setTimeDiff(100);
    General hero;
    hero.fromValueMap({{"level", 1}});
    EXPECT_EQ(hero.getPhysicalUpdateTime(), engine::Clock::steadyMillis());
    engine::Clock::advance(2000);
    hero.fromValueMap({{"physical", 5}});
    EXPECT_EQ(hero.getPhysicalUpdateTime(), engine::Clock::steadyMillis());
    EXPECT_NE(hero.getPhysicalUpdateTime(), GameUser::correctedNow());
    // The clock is shared by the process, so the manual one is taken out again at the end.
    engine::Clock::useSystemClock();
}

// Before any equipment record the list is empty; after one it has seven entries, with blanks where
// nothing usable came. Position n is found at index n - 1, so pos3 is infos[2].
TEST(GeneralTest, TheSlotsAreAlwaysSevenAndOnlyCompleteSlotsCount) {
    General hero;
    EXPECT_TRUE(hero.getEquipmentInfos().empty());
    // One missing key is enough to leave the whole slot blank.
    ValueMap lacking = slot(5);
    lacking.erase("gem3");
    hero.addEquipmentInfos({{"pos3", slot(4)}, {"pos5", lacking}, {"pos6", "not a map"}, {"pos7_unlock", true}});
    const auto infos = hero.getEquipmentInfos();
    ASSERT_EQ(infos.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        if (i == 2) continue;
        EXPECT_EQ(infos[i], General::EquipmentInfo()) << i;
    }
    EXPECT_EQ(infos[2].equipmentId, 40);
    EXPECT_EQ(infos[2].gem3, 3);
    EXPECT_TRUE(hero.isPos7Unlock());
    // Without the flag it keeps its value; the record's "equipment" key fills the slots too.
    hero.fromValueMap({{"equipment", ValueMap{{"pos1", slot(9)}}}});
    EXPECT_TRUE(hero.isPos7Unlock());
    EXPECT_EQ(hero.getEquipmentInfos()[0].id, 9);
    EXPECT_EQ(hero.getEquipmentInfos()[2], General::EquipmentInfo());
}

// addSkillDatas replaces the whole set, updateSkillDatas merges into it. From 101 at level 2 and
// 205 at 1, the update raises 101 to 3, keeps 205 and adds 300, which makes three; the next add
// leaves just skill 7.
TEST(GeneralTest, SkillsAreReplacedOrUpdated) {
    General hero;
    hero.addSkillDatas({{"101", 2}, {"205", 1}});
    hero.updateSkillDatas({{"101", 3}, {"300", 1}});
    ASSERT_EQ(hero.getSkillDatas().size(), 3u);
    EXPECT_EQ(hero.getSkillData(101)->getLevel(), 3);
    EXPECT_EQ(hero.getSkillData(205)->getLevel(), 1);
    EXPECT_EQ(hero.getSkillData(300)->getLevel(), 1);
    hero.addSkillDatas({{"7", 1}});
    EXPECT_EQ(hero.getSkillDatas().size(), 1u);
    EXPECT_EQ(hero.getSkillData(101), nullptr);
    hero.removeSkillDatas();
    EXPECT_TRUE(hero.isSkillNull(1));
}

// Positions start at 1 and the array at 0, hence pos - 1. Positions 2, 4 and 7 share type 4. A
// value outside the seven positions gives -1.
TEST(GeneralTest, EachSlotPositionTakesItsEquipmentType) {
    const int types[] = {1, 4, 2, 4, 0, 3, 4};
    for (int pos = 1; pos <= 7; ++pos) EXPECT_EQ(getEquipmentType(static_cast<EquipmentPos>(pos)), types[pos - 1]);
    EXPECT_EQ(getEquipmentType(static_cast<EquipmentPos>(8)), -1);
}

// The free functions work on the hero of the logged-in user. getSkillData finds a skill when the
// owner's id and the skill id both match, and gives null for another owner or an unknown skill.
TEST(GeneralTest, TheOwnHeroTakesTheEquipmentAnswer) {
    GameUser* user = GameUser::getInstance();
    user->setId("42");
    addGeneralEquipment({{"pos1", slot(1)}});  // no hero yet: nothing happens
    user->addGeneral({{"target_id", "42"}, {"skill_tree", ValueMap{{"11", 2}}}});
    addGeneralEquipment({{"pos2", slot(2)}});
    EXPECT_EQ(user->getGeneral()->getEquipmentInfos()[1].id, 2);
    EXPECT_EQ(getSkillData("42", 11)->getLevel(), 2);
    EXPECT_EQ(getSkillData("42", 12), nullptr);
    EXPECT_EQ(getSkillData("43", 11), nullptr);
}

TEST(GeneralTest, FiguresAreTheHeadImagesFound) {
    // The process id in the folder name keeps test runs at the same time from using each other's
    // files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kc_general_figures_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "image");
    engine::FileUtils::getInstance().setSearchPaths({folder.string() + "/"});
    EXPECT_EQ(General::getHeadsCount(), 0);
    EXPECT_TRUE(General::getGeneralFigures().empty());
    // Twelve files take the numbering past one digit. Their content is a single letter, since the
    // count depends on the files being there and not on a readable image.
    for (int i = 1; i <= 12; ++i) std::ofstream(folder / "image" / ("lord_" + std::to_string(i) + "_head.epng")) << "x";
    // A count of 0 is probed again.
    EXPECT_EQ(General::getHeadsCount(), 12);
    const auto figures = General::getGeneralFigures();
    ASSERT_EQ(figures.size(), 12u);
    EXPECT_EQ(figures[0].body, "lord_1_body");
    EXPECT_EQ(figures[0].head, "lord_1_head");
    // The names are built from the number alone: 40 is answered although just twelve heads exist,
    // so a caller must check the range itself.
    EXPECT_EQ(General::getGeneralIcon(40), "lord_40_head");
    EXPECT_EQ(General::getGeneralPicture(2), "lord_2_body");
    std::filesystem::remove_all(folder);
}

// What one engine's files held is not kept into the next: the reset forgets
// the search paths, and the heads are probed again in the new ones.
TEST(GeneralTest, AnEngineResetCountsTheHeadImagesAgain) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kc_general_reset_" + std::to_string(::getpid()));
    // The counts go up and then down, so a number kept from the round before would be wrong in
    // both directions.
    for (const int count : {3, 5, 2}) {
        SCOPED_TRACE(count);
        const std::filesystem::path folder = root / std::to_string(count);
        std::filesystem::create_directories(folder / "image");
        for (int i = 1; i <= count; ++i) std::ofstream(folder / "image" / ("lord_" + std::to_string(i) + "_head.epng")) << "x";
        // Set again in each round because the engine reset at the end of the loop forgets the
        // search paths.
        engine::FileUtils::getInstance().setSearchPaths({folder.string() + "/"});
        EXPECT_EQ(General::getHeadsCount(), count);
        const auto figures = General::getGeneralFigures();
        ASSERT_EQ(figures.size(), static_cast<size_t>(count));
        EXPECT_EQ(figures.back().head, "lord_" + std::to_string(count) + "_head");
        engine::Engine::reset();
    }
    std::filesystem::remove_all(root);
}

}  // namespace
