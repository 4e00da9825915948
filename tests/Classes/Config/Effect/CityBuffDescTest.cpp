/*
 * Checks how a buff row becomes a record and how the records are held in one table reached through
 * static methods. The attribute and list tests fill single records straight from a value map and
 * leave the table alone. The table test takes the longer path: rows are read, loadCityBuffDesc
 * turns them into records, and the static getters find them by numeric id. As the table outlives a
 * test body, the fixture empties it after each test.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <vector>

#include "Config/Effect/CityBuffDesc.h"
#include "../OneTable.h"

namespace {
class CityBuffDescTest : public ::testing::Test {
protected:
    void TearDown() override { emptyTablesAtTheEngineReset(); }
};
}  // namespace

TEST_F(CityBuffDescTest, ARowReadsEveryAttribute) {
    CityBuffDesc desc;
    desc.fromValueMap({{"id", "3"}, {"name", "n"}, {"description", "d"}, {"icon", "i"}, {"icon_main", "im"},
                       {"content", "31|32|33"}, {"status", "5|6"}, {"tips", "t"}, {"order", "4"},
                       {"allianceshop", "1"}, {"show", "2"}, {"title", "7"}});
    EXPECT_EQ(desc.getId(), 3);
    EXPECT_EQ(desc.getName(), "n");
    EXPECT_EQ(desc.getDescription(), "d");
    EXPECT_EQ(desc.getIcon(), "i");
    EXPECT_EQ(desc.getIconMain(), "im");
    EXPECT_EQ(desc.getContent(), "31|32|33");
    EXPECT_EQ(desc.getItemIds(), (std::vector<int>{31, 32, 33}));
    EXPECT_EQ(desc.getStatus(), "5|6");
    EXPECT_EQ(desc.getStatusIds(), (std::vector<int>{5, 6}));
    EXPECT_EQ(desc.getTips(), "t");
    EXPECT_EQ(desc.getOrder(), 4);
    EXPECT_EQ(desc.getAllianceShop(), 1);
    EXPECT_EQ(desc.getShow(), 2);
    EXPECT_EQ(desc.getTitle(), 7);
}

TEST_F(CityBuffDescTest, ListTextsSplitAtBars) {
    // Each piece between bars keeps its place even when it holds no number: "7|" gives 7 and 0,
    // "x|8" gives 0 and 8. Reading a number stops at the first character that does not fit, so
    // "41;42|43" gives 41 and 43 and the 42 is lost.
    const struct {
        const char* text;
        std::vector<int> ids;
    } cases[] = {{"", {0}}, {"31|32|33", {31, 32, 33}}, {"7|", {7, 0}}, {"x|8", {0, 8}}, {"41;42|43", {41, 43}}};
    for (const auto& c : cases) {
        CityBuffDesc desc;
        desc.fromValueMap({{"id", 1}, {"content", c.text}, {"status", c.text}});
        EXPECT_EQ(desc.getItemIds(), c.ids) << c.text;
        EXPECT_EQ(desc.getStatusIds(), c.ids) << c.text;
    }
    // An absent column gives the same single 0 as an empty text, so a list that is not empty does
    // not prove that the row named an id.
    CityBuffDesc missing;
    missing.fromValueMap({{"id", 1}});
    EXPECT_EQ(missing.getItemIds(), std::vector<int>{0});
    EXPECT_EQ(missing.getStatusIds(), std::vector<int>{0});
}

TEST_F(CityBuffDescTest, TheTableWalksInIdOrderAndKeepsTheFirstRecordOfAnId) {
    // Rows "10" and "010" are two records of the table and one id.
    ASSERT_TRUE(one_table::read(CityBuffDesc::TABLE_NAME, {{{"id", "30"}, {"name", "c"}},
                                                           {{"id", "10"}, {"name", "a"}},
                                                           {{"id", "20"}, {"name", "b"}},
                                                           {{"id", "010"}, {"name", "twin"}}}));
    CityBuffDesc::loadCityBuffDesc();
    std::vector<int> ids;
    for (const auto& entry : CityBuffDesc::getCityBuffDescs()) ids.push_back(entry.first);
    EXPECT_EQ(ids, (std::vector<int>{10, 20, 30}));

    // Id 10 is already held, so this push is dropped, while the push of id 40 below is added.
    CityBuffDesc::addCityBuffDesc({{"id", 10}, {"name", "pushed"}});
    EXPECT_EQ(CityBuffDesc::getCityBuffDesc(10)->getName(), "a");
    CityBuffDesc::addCityBuffDesc({{"id", 40}, {"name", "new"}});
    EXPECT_EQ(CityBuffDesc::getCityBuffDesc(40)->getName(), "new");

    EXPECT_EQ(CityBuffDesc::getCityBuffDesc(99), nullptr);
    EXPECT_EQ(CityBuffDesc::getCityBuffDescs().size(), 4u);
}
