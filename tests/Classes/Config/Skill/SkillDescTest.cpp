/*
 * Checks how rows of the skill table become SkillDesc records and how their conditions become
 * connector lines. A line is built from the targets' side: skills with the same condition text
 * share one line, and the skills named in that text hold it. Tests of single fields call
 * fromValueMap on a record of their own, while those about lines load a whole table into the map
 * of the fixture, because a line needs both its ends loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Config/ConfigController.h"
#include "Config/Skill/SkillDesc.h"
#include "../TableDatabaseFile.h"
#include "../TableLoads.h"

namespace {

// The condition key is in the row even when its text is empty, so a skill without a condition is
// tested here as one with an empty text. Keys not given here read as zero or empty.
engine::ValueMap skillRow(int id, const std::string& position, const std::string& condition = "") {
    return {{"id", engine::Value(std::to_string(id))},
            {"position", engine::Value(position)},
            {"condition", engine::Value(condition)}};
}

// Each test gets a new fixture object and so starts with an empty map. The records are raw
// pointers owned by the map, including those a test puts in by hand, and TearDown deletes them
// after a failed ASSERT as well.
class SkillDescTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto& entry : skills) delete entry.second;
    }

    // A missing id is recorded as a failure and answered with a blank record, so the test can go
    // on without dereferencing end(). The blank record is static because the function returns a
    // reference to it.
    const SkillDesc& skill(int id) {
        static const SkillDesc missing;
        auto found = skills.find(id);
        EXPECT_NE(found, skills.end()) << id;
        return found != skills.end() ? *found->second : missing;
    }

    // The key of every line the skill holds, in its order.
    std::vector<std::string> lineKeys(int id) {
        std::vector<std::string> keys;
        for (const TreeLineInfo& line : skill(id).getLines()) keys.push_back(line.key);
        return keys;
    }

    // Gives the first line with this key, or null. The pointer leads into the skill's own list, so
    // use it before the next load changes the lines.
    const TreeLineInfo* lineOf(int id, const std::string& key) {
        for (const TreeLineInfo& line : skill(id).getLines()) {
            if (line.key == key) return &line;
        }
        return nullptr;
    }

    SkillDescMap skills;
};

}  // namespace

TEST_F(SkillDescTest, ARowReadsEveryField) {
    ASSERT_TRUE(readTableOfRows(SkillDesc::TABLE_NAME, {{{"id", "2001"},
                                                         {"name", "n"},
                                                         {"description", "d"},
                                                         {"type", "1"},
                                                         {"icon", "i"},
                                                         {"position", "3;5"},
                                                         {"relation", "r"},
                                                         {"type1", "1"},
                                                         {"lv_max", "3"},
                                                         {"condition", "1001;1|1002;3"},
                                                         {"value", "10;20;30"}}}));
    SkillDesc::loadSkillDesc(skills);
    const SkillDesc& desc = skill(2001);
    EXPECT_EQ(desc.getId(), 2001);
    EXPECT_EQ(desc.getName(), "n");
    EXPECT_EQ(desc.getDescription(), "d");
    EXPECT_EQ(desc.getType(), 1);
    EXPECT_EQ(desc.getIcon(), "i");
    EXPECT_EQ(desc.getPosition(), "3;5");
    EXPECT_EQ(desc.getX(), 3);
    EXPECT_EQ(desc.getY(), 5);
    // The relation is kept as plain text here; no line comes from it.
    EXPECT_EQ(desc.getRelation(), "r");
    EXPECT_EQ(desc.getSkillType(), 1);
    EXPECT_EQ(desc.getMaxLevel(), 3);
    EXPECT_EQ(desc.getCondition(), "1001;1|1002;3");
    ASSERT_EQ(desc.getSkillConditions().size(), 2u);
    EXPECT_EQ(desc.getSkillConditions()[0].id, 1001);
    EXPECT_EQ(desc.getSkillConditions()[0].level, 1);
    EXPECT_EQ(desc.getSkillConditions()[1].id, 1002);
    EXPECT_EQ(desc.getSkillConditions()[1].level, 3);
    EXPECT_EQ(desc.getValue(), "10;20;30");
    // One number for each level, in the order of the text.
    EXPECT_EQ(desc.getValues(), (std::vector<double>{10, 20, 30}));
    // Its condition names no loaded skill: the line is attached nowhere.
    EXPECT_TRUE(desc.getLines().empty());
}

TEST_F(SkillDescTest, AMissingKeyReadsAsZeroOrEmpty) {
    SkillDesc desc;
    // Called on an empty map, so every getter below shows what a record holds when its key is
    // absent.
    desc.fromValueMap({});
    EXPECT_EQ(desc.getId(), 0);
    EXPECT_EQ(desc.getName(), "");
    EXPECT_EQ(desc.getType(), 0);
    EXPECT_EQ(desc.getX(), 0);
    EXPECT_EQ(desc.getY(), 0);
    EXPECT_EQ(desc.getSkillType(), 0);
    EXPECT_EQ(desc.getMaxLevel(), 0);
    EXPECT_TRUE(desc.getSkillConditions().empty());
    EXPECT_TRUE(desc.getValues().empty());
}

TEST_F(SkillDescTest, PositionGivesRowAndColumn) {
    const struct {
        const char* position;
        int x;
        int y;
    } cases[] = {
        {"3;5", 3, 5},
        {"2;3;9", 2, 3},
        {"a;b", 0, 0},
        // Fewer than two numbers: the row only; the column keeps its value.
        {"4", 4, 7},
        // Empty: neither is set.
        {"", 6, 7},
    };
    for (const auto& c : cases) {
        SkillDesc desc;
        // The start values differ from 0 and from each other, so a coordinate that was left alone
        // can be told from one that was read as 0. For "4" the result is x 4 from the text and y 7
        // from here, while "a;b" gives 0 for both.
        desc.setX(6);
        desc.setY(7);
        desc.fromValueMap({{"id", "1"}, {"position", c.position}});
        EXPECT_EQ(desc.getX(), c.x) << c.position;
        EXPECT_EQ(desc.getY(), c.y) << c.position;
    }
}

// Empty or unreadable pieces count as 0 and keep their place, so the values after them still
// belong to the right level. "10;20;" has a third, empty piece and gives three values, but an
// empty text gives none.
TEST_F(SkillDescTest, ValuesArePerLevelPiecesOfTheValueText) {
    const struct {
        const char* value;
        std::vector<double> values;
    } cases[] = {
        {"10;20;30", {10, 20, 30}},
        {"10;20;", {10, 20, 0}},
        {"", {}},
        {"1.5;x", {1.5, 0}},
    };
    for (const auto& c : cases) {
        SkillDesc desc;
        desc.fromValueMap({{"id", "1"}, {"value", c.value}});
        EXPECT_EQ(desc.getValues(), c.values) << c.value;
    }
}

// Type 0 is the skill tree and 1 the monster tree. Other numbers, such as 2 or -1, belong to
// neither, so one check is not the opposite of the other.
TEST_F(SkillDescTest, TheSkillTypeNamesTheTree) {
    const struct {
        const char* type1;
        bool skill;
        bool monster;
    } cases[] = {{"0", true, false}, {"1", false, true}, {"2", false, false}, {"-1", false, false}};
    for (const auto& c : cases) {
        SkillDesc desc;
        desc.fromValueMap({{"id", "1"}, {"type1", c.type1}});
        EXPECT_EQ(desc.isSkill(), c.skill) << c.type1;
        EXPECT_EQ(desc.isMonster(), c.monster) << c.type1;
    }
}

TEST_F(SkillDescTest, SkillsOfOneConditionShareOneLine) {
    // 1002 stands left of 1001, and B left of A, so both ends come out by column.
    ASSERT_TRUE(readTableOfRows(SkillDesc::TABLE_NAME,
                                {skillRow(1001, "1;3"), skillRow(1002, "1;1"), skillRow(2001, "2;4", "1001;1|1002;1"),
                                 skillRow(2002, "2;2", "1001;1|1002;1"), skillRow(2003, "3;3", "1001;1")}));
    SkillDesc::loadSkillDesc(skills);

    ASSERT_EQ(skills.size(), 5u);
    // 1001 is named by two different condition texts and so holds two lines; 1002 is named by one.
    EXPECT_EQ(lineKeys(1001).size(), 2u);
    EXPECT_EQ(lineKeys(1002), std::vector<std::string>{"1001;1|1002;1"});

    const TreeLineInfo* shared = lineOf(1002, "1001;1|1002;1");
    ASSERT_NE(shared, nullptr);
    // The condition names 1001 first, but the sources are sorted by column: 1002 stands in column
    // 1 and 1001 in column 3.
    EXPECT_EQ(shared->fromIds, (std::vector<int>{1002, 1001}));
    // The points follow the order of the ids, with the row as x and the column as y.
    EXPECT_EQ(shared->fromPoints, (std::vector<engine::Vec2>{{1.0f, 1.0f}, {1.0f, 3.0f}}));
    // Targets are sorted the same way: 2002 in column 2 comes before 2001 in column 4.
    EXPECT_EQ(shared->toIds, (std::vector<int>{2002, 2001}));
    EXPECT_EQ(shared->toPoints, (std::vector<engine::Vec2>{{2.0f, 2.0f}, {2.0f, 4.0f}}));
    // A condition entry gives an id and a level but no direction, so these lines carry none,
    // unlike those of the science tree.
    EXPECT_TRUE(shared->directions.empty());
    const TreeLineInfo* sameOn1001 = lineOf(1001, "1001;1|1002;1");
    ASSERT_NE(sameOn1001, nullptr);
    // Both sources hold the whole line with all its targets, not just a share of it.
    EXPECT_EQ(sameOn1001->toIds, shared->toIds);

    const TreeLineInfo* single = lineOf(1001, "1001;1");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->fromIds, std::vector<int>{1001});
    EXPECT_EQ(single->fromPoints, std::vector<engine::Vec2>{engine::Vec2(1.0f, 3.0f)});
    EXPECT_EQ(single->toIds, std::vector<int>{2003});
    EXPECT_EQ(single->toPoints, std::vector<engine::Vec2>{engine::Vec2(3.0f, 3.0f)});

    // Targets hold no line, and no line leads to a skill without a condition.
    for (int target : {2001, 2002, 2003}) EXPECT_TRUE(skill(target).getLines().empty()) << target;
    // Looks at the lines of every skill: 1001 has an empty condition, so it must not turn up as a
    // target.
    for (const auto& entry : skills) {
        for (const TreeLineInfo& line : entry.second->getLines()) {
            for (int to : line.toIds) EXPECT_NE(to, 1001);
        }
    }
}

// Both conditions ask for the same two skills, only in another order. The key is the text as
// written, so they give two lines with one target each, and both sources hold both.
TEST_F(SkillDescTest, ConditionTextsGroupCharacterForCharacter) {
    ASSERT_TRUE(readTableOfRows(SkillDesc::TABLE_NAME,
                                {skillRow(1001, "1;1"), skillRow(1002, "1;2"), skillRow(2001, "2;1", "1001;1|1002;1"),
                                 skillRow(2002, "2;2", "1002;1|1001;1")}));
    SkillDesc::loadSkillDesc(skills);
    EXPECT_EQ(lineKeys(1001).size(), 2u);
    EXPECT_EQ(lineKeys(1002).size(), 2u);
    ASSERT_NE(lineOf(1001, "1001;1|1002;1"), nullptr);
    ASSERT_NE(lineOf(1001, "1002;1|1001;1"), nullptr);
    EXPECT_EQ(lineOf(1001, "1001;1|1002;1")->toIds, std::vector<int>{2001});
    EXPECT_EQ(lineOf(1001, "1002;1|1001;1")->toIds, std::vector<int>{2002});
}

// The list of sources drops the repeated id, but the line is attached once for each condition
// entry. "1001;1|1001;2" has two entries for 1001, so the skill holds the same key twice while
// fromIds names it once.
TEST_F(SkillDescTest, ASkillNamedTwiceIsOneSourceButHoldsTheLineTwice) {
    ASSERT_TRUE(
        readTableOfRows(SkillDesc::TABLE_NAME, {skillRow(1001, "1;1"), skillRow(2001, "2;1", "1001;1|1001;2")}));
    SkillDesc::loadSkillDesc(skills);
    EXPECT_EQ(lineKeys(1001), (std::vector<std::string>{"1001;1|1001;2", "1001;1|1001;2"}));
    const TreeLineInfo& line = skill(1001).getLines().front();
    EXPECT_EQ(line.fromIds, std::vector<int>{1001});
    EXPECT_EQ(line.fromPoints.size(), 1u);
}

namespace {
// A condition text for skill 2001 and the sources expected to be left of it, in line order. An
// empty list means that no skill gets a line.
struct ConditionCase {
    const char* condition;
    std::vector<int> sources;  // with the line on each of them
};

// Joins the fixture with the parameter, so the test below can use the skill map and its helpers
// for each case.
class SkillConditionTest : public SkillDescTest, public ::testing::WithParamInterface<ConditionCase> {};
}  // namespace

TEST_P(SkillConditionTest, ConditionEntriesThatNameNoSkillAddNothing) {
    const ConditionCase& c = GetParam();
    ASSERT_TRUE(readTableOfRows(SkillDesc::TABLE_NAME,
                                {skillRow(1001, "1;1"), skillRow(1002, "1;2"), skillRow(2001, "2;1", c.condition)}));
    SkillDesc::loadSkillDesc(skills);
    for (int id : {1001, 1002}) {
        // A skill that is no source must hold no line at all, so both candidates are checked in
        // each case.
        const bool isSource = std::find(c.sources.begin(), c.sources.end(), id) != c.sources.end();
        EXPECT_EQ(skill(id).getLines().size(), isSource ? 1u : 0u) << c.condition << " " << id;
        if (isSource) {
            EXPECT_EQ(skill(id).getLines().front().fromIds, c.sources) << c.condition;
        }
    }
}

// An entry that names no loaded skill is skipped without spoiling its neighbours: "9999;1|1001;1"
// still leaves a line from 1001. The last case opens with an empty entry, which is skipped too.
INSTANTIATE_TEST_SUITE_P(Conditions, SkillConditionTest,
                         ::testing::Values(ConditionCase{"9999;1", {}}, ConditionCase{"9999;1|1001;1", {1001}},
                                           // An entry without its level is no entry.
                                           ConditionCase{"1001", {}}, ConditionCase{"1001|1002;1", {1002}},
                                           ConditionCase{"|1002;1", {1002}}));

// Every other test about lines uses rows without a type1, which read as type 0. Here both ends are
// monster skills, and the line must be built by the same rules.
TEST_F(SkillDescTest, BothTreesAreLinkedAlike) {
    auto monster = skillRow(3001, "1;1");
    monster["type1"] = engine::Value("1");
    auto monsterChild = skillRow(3002, "2;1", "3001;1");
    monsterChild["type1"] = engine::Value("1");
    ASSERT_TRUE(readTableOfRows(SkillDesc::TABLE_NAME, {monster, monsterChild}));
    SkillDesc::loadSkillDesc(skills);
    EXPECT_EQ(lineKeys(3001), std::vector<std::string>{"3001;1"});
}

TEST_F(SkillDescTest, AnIdAlreadyHeldKeepsItsRecord) {
    auto* held = new SkillDesc();
    held->setId(1001);
    held->setName("held");
    // The map owns this record from here on. The load must leave both the pointer and the name
    // alone, as other code may already hold the pointer.
    skills.emplace(1001, held);
    ASSERT_TRUE(readTableOfRows(SkillDesc::TABLE_NAME, {{{"id", "1001"}, {"name", "row"}}}));
    SkillDesc::loadSkillDesc(skills);
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[1001], held);
    EXPECT_EQ(held->getName(), "held");
}

TEST_F(SkillDescTest, TwoRowsOfOneIdStoreOneRecord) {
    // "05" is a row of its own in the table, and the id 5 of its record.
    ASSERT_TRUE(readTableOfRows(SkillDesc::TABLE_NAME, {{{"id", "5"}, {"name", "a"}}, {{"id", "05"}, {"name", "b"}}}));
    SkillDesc::loadSkillDesc(skills);
    ASSERT_EQ(skills.size(), 1u);
    // The table does not fix the order of its rows, so either name may win, but only one record
    // may be stored.
    const std::string name = skills[5]->getName();
    EXPECT_TRUE(name == "a" || name == "b") << name;
}

TEST_F(SkillDescTest, ASecondLoadDoesNotAddTheLinesAgain) {
    ASSERT_TRUE(readTableOfRows(SkillDesc::TABLE_NAME, {skillRow(1001, "1;1"), skillRow(2001, "2;1", "1001;1")}));
    SkillDesc::loadSkillDesc(skills);
    // The second load finds both records already in the map. The lines must still not pile up, or
    // 1001 would hold the same key twice.
    SkillDesc::loadSkillDesc(skills);
    EXPECT_EQ(lineKeys(1001), std::vector<std::string>{"1001;1"});
}

TEST_F(SkillDescTest, TheTableStoreLoadReadsSkillDes) {
    // Without the table the map stays as it was.
    auto* held = new SkillDesc();
    held->setId(7);
    skills.emplace(7, held);
    SkillDesc::loadSkillDesc(skills);
    EXPECT_EQ(skills.size(), 1u);

    TableDatabaseFile file;
    ASSERT_TRUE(file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="skill_des">
    <row id="1001" position="1;2" type1="0" lv_max="5" value="1;2;3;4;5"/>
    <row id="1002" position="2;2" type1="0" lv_max="3" condition="1001;5" value="2;4;6"/>
  </table>
</database>)"));
    // Reads the file into the table reader, so it has to come after the write and before the load.
    ConfigController::getInstance()->loadConfig();
    SkillDesc::loadSkillDesc(skills);
    // The record 7 from before plus the two rows: a load adds to the map and does not clear it.
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skill(1002).getMaxLevel(), 3);
    // The condition of 1002 names 1001 at level 5, so the line is found on 1001 under that text,
    // with 1002 as its target.
    ASSERT_EQ(lineKeys(1001), std::vector<std::string>{"1001;5"});
    EXPECT_EQ(skill(1001).getLines().front().toIds, std::vector<int>{1002});
}
