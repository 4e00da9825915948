/*
 * Checks how VIP rows are parsed and how the static registry of VipDesc keeps them by level. The
 * parsing tests fill single objects from value maps. The registry tests write a table database,
 * let the table reader take it in and then call loadVipDesc, which adds nothing while no table is
 * read. A load keeps the levels already held, whereas addVipDesc replaces them.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "Config/ConfigController.h"
#include "Config/Vip/VipDesc.h"
#include "../TableDatabaseFile.h"
#include "../TableLoads.h"

namespace {

// A comparable copy of a privilege line, so that a whole list can be checked with one EXPECT_EQ.
struct Line {
    std::string text;
    int value;
    int highlight;
    bool operator==(const Line& other) const {
        return text == other.text && value == other.value && highlight == other.highlight;
    }
};

// GoogleTest prints a failed comparison through this operator; it finds it by argument lookup, so
// it has to stay in the namespace of Line.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << "(" << line.text << ", " << line.value << ", " << line.highlight << ")";
}

std::vector<Line> linesOf(const VipDesc& desc) {
    std::vector<Line> lines;
    for (const auto& line : desc.getPrivilegeDescriptions()) lines.push_back({line.text, line.value, line.highlight});
    return lines;
}

// Gives the numbers as text, the form in which cells come out of the XML table.
engine::ValueMap vipRow(int id, int level, const std::string& description = "") {
    return {{"id", engine::Value(std::to_string(id))},
            {"level", engine::Value(std::to_string(level))},
            {"description", engine::Value(description)}};
}

class VipDescTest : public ::testing::Test {
protected:
    // Emptied before the test as well, so that levels loaded by another fixture in the same run do
    // not count here.
    void SetUp() override { emptyTablesAtTheEngineReset(); }
    void TearDown() override { emptyTablesAtTheEngineReset(); }
};

}  // namespace

TEST_F(VipDescTest, ARowReadsEveryField) {
    VipDesc desc;
    EXPECT_EQ(desc.getId(), -1);
    desc.fromValueMap({{"id", "3"}, {"level", "2"}, {"point", "500"}, {"icon", "vip_2"},
                       {"description", "880001;5;1"}});
    EXPECT_EQ(desc.getId(), 3);
    EXPECT_EQ(desc.getLevel(), 2);
    EXPECT_EQ(desc.getPoint(), 500);
    EXPECT_EQ(desc.getIcon(), "vip_2");
    EXPECT_EQ(desc.getDescription(), "880001;5;1");
    EXPECT_EQ(linesOf(desc), (std::vector<Line>{{"880001", 5, 1}}));

    VipDesc empty;
    // An empty row is still a full read: each missing number becomes 0 and each missing text
    // becomes empty.
    empty.fromValueMap({});
    EXPECT_EQ(empty.getId(), 0);  // not the -1 of a new object
    EXPECT_EQ(empty.getLevel(), 0);
    EXPECT_EQ(empty.getIcon(), "");
    EXPECT_TRUE(empty.getPrivilegeDescriptions().empty());
}

// Pieces are split at "|" and their parts at ";". A piece needs three parts to give a line, so
// "plain" and "k;7" are dropped, while a fourth part is ignored.
TEST_F(VipDescTest, TheDescriptionGivesThePrivilegeLines) {
    const struct {
        const char* description;
        std::vector<Line> lines;
    } cases[] = {
        {"k1;5;1|k2;10;0|plain", {{"k1", 5, 1}, {"k2", 10, 0}}},
        {"k;7;1;extra", {{"k", 7, 1}}},
        {"k;7", {}},
        {"", {}},
        {"k1;5;1|", {{"k1", 5, 1}}},
        {"|k1;5;1", {{"k1", 5, 1}}},
        // A part that is no number reads as its leading number, else 0.
        {"k;abc;x", {{"k", 0, 0}}},
        {"k;12x;2y", {{"k", 12, 2}}},
        {"k;-3;;", {{"k", -3, 0}}},
    };
    for (const auto& c : cases) {
        VipDesc desc;
        desc.fromValueMap({{"level", "1"}, {"description", c.description}});
        EXPECT_EQ(linesOf(desc), c.lines) << c.description;
    }
}

// The lines are parsed when a row is read, not when the text is set, so after the setter the text
// and the lines differ.
TEST_F(VipDescTest, SettingTheDescriptionKeepsTheLines) {
    VipDesc desc;
    desc.fromValueMap({{"description", "k;1;1"}});
    desc.setDescription("a;2;0|b;3;0");
    EXPECT_EQ(desc.getDescription(), "a;2;0|b;3;0");
    EXPECT_EQ(linesOf(desc), (std::vector<Line>{{"k", 1, 1}}));
    // A new read replaces them.
    desc.fromValueMap({{"description", "a;2;0"}});
    EXPECT_EQ(linesOf(desc), (std::vector<Line>{{"a", 2, 0}}));
}

// The rows are out of order and their ids differ from their levels: level 2 finds id 101, and
// asking for 100, an id but no level, finds nothing.
TEST_F(VipDescTest, TheRegistryIsKeyedByLevel) {
    ASSERT_TRUE(readTableOfRows(VipDesc::TABLE_NAME, {vipRow(101, 2), vipRow(100, 1), vipRow(102, 3)}));
    VipDesc::loadVipDesc();
    ASSERT_EQ(VipDesc::getCount(), 3);
    std::vector<int> levels;
    for (const auto& entry : VipDesc::getVipDescs()) levels.push_back(entry.first);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(VipDesc::getVipDesc(2)->getId(), 101);
    EXPECT_EQ(VipDesc::getVipDesc(100), nullptr);
    EXPECT_EQ(VipDesc::getVipDesc(4), nullptr);
}

// Both rows claim level 1. The test leaves open which of them the load keeps, but exactly one may
// stay.
TEST_F(VipDescTest, LoadingKeepsALevelAndAPushReplacesIt) {
    ASSERT_TRUE(readTableOfRows(VipDesc::TABLE_NAME, {vipRow(10, 1), vipRow(11, 1)}));
    VipDesc::loadVipDesc();
    ASSERT_EQ(VipDesc::getCount(), 1);
    const int loadedId = VipDesc::getVipDesc(1)->getId();
    EXPECT_TRUE(loadedId == 10 || loadedId == 11) << loadedId;

    // Pushes the id that was not kept, so the replacement shows whichever row won.
    const int otherId = loadedId == 10 ? 11 : 10;
    VipDesc::addVipDesc(vipRow(otherId, 1, "k;1;1"));
    EXPECT_EQ(VipDesc::getVipDesc(1)->getId(), otherId);
    EXPECT_EQ(VipDesc::getVipDesc(1)->getPrivilegeDescriptions().size(), 1u);

    // A second load keeps the pushed level.
    VipDesc::loadVipDesc();
    EXPECT_EQ(VipDesc::getCount(), 1);
    EXPECT_EQ(VipDesc::getVipDesc(1)->getId(), otherId);
}

// Level 1 is pushed before the first load: its id 11 stays against the table's 10, and only level
// 2 comes from the table.
TEST_F(VipDescTest, ALoadAddsOnlyTheLevelsNotYetHeld) {
    VipDesc::addVipDesc(vipRow(11, 1, "k;1;1"));
    ASSERT_TRUE(readTableOfRows(VipDesc::TABLE_NAME, {vipRow(10, 1), vipRow(12, 2)}));
    VipDesc::loadVipDesc();
    EXPECT_EQ(VipDesc::getCount(), 2);
    EXPECT_EQ(VipDesc::getVipDesc(1)->getId(), 11);
    EXPECT_EQ(VipDesc::getVipDesc(2)->getId(), 12);
}

TEST_F(VipDescTest, TheCountIsTheHighestLevel) {
    VipDesc::loadVipDesc();  // no table: nothing
    EXPECT_EQ(VipDesc::getCount(), 0);

    // The table name is spelled out instead of taken from TABLE_NAME, so the load is held to this
    // name too.
    std::string xml = R"(<?xml version="1.0" encoding="utf-8"?><database><table name="vip_des">)";
    // The levels run from 1 to 10 without a gap, so the highest level and the number of entries
    // are both 10.
    for (int level = 1; level <= 10; ++level) {
        xml += "<row id=\"" + std::to_string(level) + "\" level=\"" + std::to_string(level) + "\" point=\"" +
               std::to_string(level * 100) + "\"/>";
    }
    xml += "</table></database>";
    TableDatabaseFile file;
    ASSERT_TRUE(file.write(xml));
    ConfigController::getInstance()->loadConfig();
    VipDesc::loadVipDesc();
    EXPECT_EQ(VipDesc::getCount(), 10);
    EXPECT_EQ(VipDesc::getVipDesc(10)->getPoint(), 1000);
}
