/*
 * Checks how rows of the science tree table become ScienceDesc records and how their relation
 * texts become connector lines. Most tests hand rows to the table reader through readTableOfRows
 * and then run ScienceDesc::loadScienceDesc on a map of their own, so the table has to be in place
 * before the load. The last test takes the longer way, from an enciphered database file through
 * ConfigManager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Config/ConfigManager.h"
#include "Config/Science/ScienceDesc.h"
#include "LogCapture.h"
#include "../TableDatabaseFile.h"
#include "../TableLoads.h"

namespace {
// The map holds raw pointers to the records a load creates. Deleting them in the destructor frees
// them even when a failed ASSERT leaves the test early. A copy would delete the same records
// twice, so pass it by reference.
struct DescMap {
    ScienceDescMap map;
    ~DescMap() {
        for (auto& entry : map) delete entry.second;
    }
};

// Builds a row with every required key, its texts derived from the id: "5000" gives the name
// "n5000" and the icon "i5000". An empty relation is left out of the row altogether, so such a row
// has no "relation" key rather than an empty one.
engine::ValueMap node(const std::string& id, const std::string& position, const std::string& relation = "") {
    engine::ValueMap row = {{"id", engine::Value(id)},         {"tab", engine::Value("1")},
                            {"name", engine::Value("n" + id)}, {"description", engine::Value("d" + id)},
                            {"icon", engine::Value("i" + id)}, {"position", engine::Value(position)},
                            {"value_type", engine::Value("0")}};
    if (!relation.empty()) row["relation"] = engine::Value(relation);
    return row;
}

// Turns the points into pairs, which compare and print in an EXPECT_EQ. The comparison is exact;
// that works because the coordinates used here are small whole numbers.
std::vector<std::pair<float, float>> points(const std::vector<engine::Vec2>& list) {
    std::vector<std::pair<float, float>> result;
    for (const auto& point : list) result.emplace_back(point.x, point.y);
    return result;
}
}  // namespace

TEST(ScienceDescTest, ReadsEveryFieldOfARow) {
    DescMap descs;
    engine::ValueMap row = node("5000", "1;3");
    row["tab"] = engine::Value("2");
    row["icon_bg"] = engine::Value("bg");
    row["value_type"] = engine::Value("4");
    // "|" parts the awards and ";" the pieces of one: icon, text key, then any number of level
    // values. "a;b" therefore has no level values and "c;d;5;10" has two.
    row["inf_upgrade"] = engine::Value("a;b|c;d;5;10");
    // Each group is a title followed by its values. The titles and the values end up in two
    // separate lists.
    row["inf_more"] = engine::Value("L;0;1;2|C;1;10;20");
    ASSERT_TRUE(readTableOfRows(ScienceDesc::TABLE_NAME, {row}));
    ScienceDesc::loadScienceDesc(descs.map);

    // Checked before the lookup below, because operator[] on the map would insert a null pointer
    // for a missing id.
    ASSERT_EQ(descs.map.count(5000), 1u);
    ScienceDesc* desc = descs.map[5000];
    EXPECT_EQ(desc->getId(), 5000);
    EXPECT_EQ(desc->getX(), 1);
    EXPECT_EQ(desc->getY(), 3);
    EXPECT_EQ(desc->getTab(), 2);
    EXPECT_EQ(desc->getName(), "n5000");
    EXPECT_EQ(desc->getDescription(), "d5000");
    EXPECT_EQ(desc->getIcon(), "i5000");
    EXPECT_EQ(desc->getIconBg(), "bg");
    EXPECT_EQ(desc->getPosition(), "1;3");
    EXPECT_EQ(desc->getRelation(), "");
    EXPECT_EQ(desc->getValueType(), 4);
    EXPECT_TRUE(desc->getLines().empty());

    const auto& awards = desc->getAwardInfos();
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[0].icon, "a");
    EXPECT_EQ(awards[0].textKey, "b");
    EXPECT_TRUE(awards[0].levelValues.empty());
    EXPECT_EQ(awards[1].icon, "c");
    EXPECT_EQ(awards[1].textKey, "d");
    EXPECT_EQ(awards[1].levelValues, (std::vector<std::string>{"5", "10"}));

    const InfoTable* info = desc->getInfoTable();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->titles, (std::vector<std::string>{"L", "C"}));
    // The values of all groups lie in one flat list, group after group. With 3 values a group,
    // value 1 of group 1 is at 1 * 3 + 1 = 4, which is "10".
    EXPECT_EQ(info->values, (std::vector<std::string>{"0", "1", "2", "1", "10", "20"}));
    EXPECT_EQ(info->valueCount, 3);
    EXPECT_EQ(info->groupCount, 2);
}

TEST(ScienceDescTest, OptionalTextsDefaultToEmpty) {
    DescMap descs;
    ASSERT_TRUE(readTableOfRows(ScienceDesc::TABLE_NAME, {node("1", "4")}));
    ScienceDesc::loadScienceDesc(descs.map);
    ASSERT_EQ(descs.map.count(1), 1u);
    ScienceDesc* desc = descs.map[1];
    EXPECT_EQ(desc->getIconBg(), "");
    EXPECT_EQ(desc->getInfUpgrade(), "");
    EXPECT_EQ(desc->getInfMore(), "");
    // A position without its row reads row 0.
    EXPECT_EQ(desc->getX(), 4);
    EXPECT_EQ(desc->getY(), 0);
    EXPECT_TRUE(desc->getAwardInfos().empty());
    // Without "inf_more" the record still has an info table, an empty one, so the pointer can be
    // used without a null check.
    EXPECT_EQ(desc->getInfoTable()->groupCount, 0);
    EXPECT_TRUE(desc->getInfoTable()->titles.empty());
}

TEST(ScienceDescTest, RelationBuildsOneLineToTheTargetsThatExist) {
    DescMap descs;
    // Each relation entry is a target id and a direction. No row has the id 9999, so that entry
    // must drop out of the line.
    ASSERT_TRUE(readTableOfRows(ScienceDesc::TABLE_NAME, {node("5000", "1;3", "5100;2|5200;6|9999;1"),
                                                          node("5100", "0;5"), node("5200", "2;5")}));
    ScienceDesc::loadScienceDesc(descs.map);
    ASSERT_EQ(descs.map.size(), 3u);

    const auto& lines = descs.map[5000]->getLines();
    ASSERT_EQ(lines.size(), 1u);
    const TreeLineInfo& line = lines[0];
    // The key is the source id, an underscore and the relation text uncut, so it still names 9999.
    EXPECT_EQ(line.key, "5000_5100;2|5200;6|9999;1");
    EXPECT_EQ(line.fromIds, std::vector<int>{5000});
    EXPECT_EQ(points(line.fromPoints), (std::vector<std::pair<float, float>>{{1.0f, 3.0f}}));
    EXPECT_EQ(line.toIds, (std::vector<int>{5100, 5200}));
    EXPECT_EQ(points(line.toPoints), (std::vector<std::pair<float, float>>{{0.0f, 5.0f}, {2.0f, 5.0f}}));
    // Directions run parallel to toIds: the dropped target takes its direction with it, leaving 2
    // for 5100 and 6 for 5200.
    ASSERT_EQ(line.directions.size(), 2u);
    EXPECT_EQ(line.directions[0], 2);
    EXPECT_EQ(line.directions[1], 6);
    EXPECT_FALSE(line.isSingle());
    // Only the source holds the line; a target knows nothing of it.
    EXPECT_TRUE(descs.map[5100]->getLines().empty());
}

TEST(ScienceDescTest, RelationToUnknownNodesStillGivesALineWithoutTargets) {
    DescMap descs;
    ASSERT_TRUE(readTableOfRows(ScienceDesc::TABLE_NAME, {node("7", "1;1", "8;1")}));
    ScienceDesc::loadScienceDesc(descs.map);
    const auto& lines = descs.map[7]->getLines();
    // The line exists with its source end alone, so code that walks lines must not count on a
    // first target.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].fromIds, std::vector<int>{7});
    EXPECT_TRUE(lines[0].toIds.empty());
    EXPECT_TRUE(lines[0].toPoints.empty());
    EXPECT_TRUE(lines[0].directions.empty());
}

TEST(ScienceDescTest, SecondLoadReplacesTheLineInsteadOfAddingOne) {
    DescMap descs;
    ASSERT_TRUE(readTableOfRows(ScienceDesc::TABLE_NAME, {node("1", "0;0", "2;1"), node("2", "0;1")}));
    ScienceDesc::loadScienceDesc(descs.map);
    // Loads into the same map again: the records stay two, and the line of node 1 is not doubled.
    ScienceDesc::loadScienceDesc(descs.map);
    ASSERT_EQ(descs.map.size(), 2u);
    ASSERT_EQ(descs.map[1]->getLines().size(), 1u);
    EXPECT_EQ(descs.map[1]->getLines()[0].toIds, std::vector<int>{2});
    // The ends are (0, 0) and (0, 1), with the same x, and such a line counts as straight.
    EXPECT_TRUE(descs.map[1]->getLines()[0].isLeftRightStraight());
}

// One table holds a row lacking each required key (from id 9 on; the one
// without an id is filed under the empty id), each a target of node 1.
TEST(ScienceDescTest, RowWithoutARequiredKeyIsSkippedAndTheTreeStillLoads) {
    std::vector<engine::ValueMap> bad;
    std::string relation = "2;1";
    for (const char* missing : ScienceDesc::REQUIRED_KEYS) {
        // The id is taken before the row is added, so the rows get 9, 10 and so on up to 15, and
        // the relation grows to "2;1|9;2|10;2" and onwards.
        const std::string id = std::to_string(9 + bad.size());
        bad.push_back(node(id, "5;5"));
        bad.back().erase(missing);
        relation += "|" + id + ";2";
    }
    // Guards bad[0] to bad[6] below: a key added to or taken from REQUIRED_KEYS stops the test
    // here instead of indexing past the end.
    ASSERT_EQ(bad.size(), 7u);
    DescMap descs;
    ASSERT_TRUE(readTableOfRows(ScienceDesc::TABLE_NAME, {node("1", "0;0", relation), bad[0], bad[1], bad[2], bad[3],
                                                          bad[4], bad[5], bad[6], node("2", "0;1")}));
    // Has to exist before the load so that the messages of the skipped rows are caught.
    LogCapture log;
    ScienceDesc::loadScienceDesc(descs.map);
    EXPECT_EQ(descs.map.size(), 2u);
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_EQ(descs.map.count(static_cast<int>(9 + i)), 0u) << i;
    ASSERT_EQ(descs.map.count(1), 1u);
    ASSERT_EQ(descs.map[1]->getLines().size(), 1u);
    // The skipped rows are no targets either, although the relation names them; only node 2 is
    // left.
    EXPECT_EQ(descs.map[1]->getLines()[0].toIds, std::vector<int>{2});
    for (const char* missing : ScienceDesc::REQUIRED_KEYS) {
        // Each skipped row is reported with the key it lacks, for example no "icon".
        EXPECT_TRUE(log.contains(std::string("no \"") + missing + "\"")) << missing;
    }
}

TEST(ScienceDescTest, FirstRecordOfAnIdStays) {
    DescMap descs;
    // "05" is a row of its own in the table, and the id 5 of its record.
    ASSERT_TRUE(readTableOfRows(ScienceDesc::TABLE_NAME, {node("5", "1;1"), node("05", "2;2")}));
    LogCapture log;
    ScienceDesc::loadScienceDesc(descs.map);
    ASSERT_EQ(descs.map.size(), 1u);
    // Row order of a hash table is not fixed: one of the two stays, whole.
    const ScienceDesc* desc = descs.map[5];
    EXPECT_TRUE(desc->getPosition() == "1;1" || desc->getPosition() == "2;2");
    // Both rows have equal coordinates, (1, 1) and (2, 2), so a record mixed from the two would
    // show up as unequal ones.
    EXPECT_EQ(desc->getX(), desc->getY());
    EXPECT_EQ(log.errorCount(), 0u);  // a repeated id is no fault
}

TEST(ScienceDescTest, InfoTableSetterTakesOwnershipAndNeverLeavesNull) {
    ScienceDesc desc;
    // Not deleted here, since the record owns the table once it is set. The pointer must not be
    // used after the next setter call.
    auto* table = new InfoTable();
    table->groupCount = 4;
    desc.setInfoTable(table);
    EXPECT_EQ(desc.getInfoTable(), table);
    desc.setInfoTable(nullptr);
    ASSERT_NE(desc.getInfoTable(), nullptr);
    // The count of 4 set above is gone: null is replaced by a fresh, empty table.
    EXPECT_EQ(desc.getInfoTable()->groupCount, 0);
}

TEST(ScienceDescTest, TableLoaderFillsTheRegistryMap) {
    // The constructor puts the writable folder on the search path, so this comes before
    // loadConfig, as does the write.
    TableDatabaseFile database;
    ASSERT_TRUE(database.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="science_des">
    <row id="5000" tab="1" name="n" description="d" icon="i" position="1;1" value_type="0" relation="5100;3"/>
    <row id="5100" tab="1" name="n" description="d" icon="i" position="1;2" value_type="0"/>
  </table>
</database>)"));
    ConfigManager* manager = ConfigManager::getInstance();
    manager->loadConfig();
    ASSERT_NE(manager->getScienceDesc(5000), nullptr);
    EXPECT_EQ(manager->getScienceDescs().size(), 2u);
    // An unknown id gives null, not an empty record.
    EXPECT_EQ(manager->getScienceDesc(4000), nullptr);
    ASSERT_EQ(manager->getScienceDesc(5000)->getLines().size(), 1u);
    EXPECT_TRUE(manager->getScienceDesc(5000)->getLines()[0].isLeftRightStraight());
}
