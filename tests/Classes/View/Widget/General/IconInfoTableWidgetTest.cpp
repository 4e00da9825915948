/*
 * Checks a table of icon rows that compares a building's level with the next one. Level records
 * and a description go into updateBuildingUpgrade, which turns each triple of icon, name and field
 * into a row with two bars, a plain text or nothing at all. The table is 60 high plus 55 for each
 * visible row, with the title layout on top and the newest row at the bottom. Rows can also be
 * added directly, and the bar percentage and comparison text are static functions tested by
 * themselves.
 */
#include "View/Widget/General/IconInfoTableWidget.h"
#include "TableReset.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/ui/ui.h"
#include "InfoPanelStage.h"
#include "base/Value.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

using N = IconInfoTableWidget::Names;
using Row = IconInfoUpgradeRow;

// The building type under which the level records are filed, and the base of their ids.
constexpr int kType = 104000;

class IconInfoTableWidgetTest : public InfoPanelStage {
protected:
    // The level records are filed through static BuildingConfig calls and not held by the fixture,
    // so the tables are dealt with here, ahead of the base class's own teardown.
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        InfoPanelStage::TearDown();
    }

    IconInfoTableWidget* make() {
        IconInfoTableWidget* table = IconInfoTableWidget::create();
        if (table != nullptr) scene_->addChild(table);
        return table;
    }
    // Level records of the type: para1 to para4 and power per level.
    static void addLevel(int level, const std::vector<std::string>& paras, int64_t power = 0, int exp = 0) {
        // Ids count up from the type, so level 1 is 104000 and level 3 is 104002.
        engine::ValueMap row{{"id", kType + level - 1}, {"type", kType}, {"level", level}, {"exp", exp}};
        // The cast names one exact integer type for the Value constructor, because int64_t is not
        // the same type on every platform.
        row["power"] = engine::Value(static_cast<long long>(power));
        // Parameters are numbered from 1: the first string becomes para1.
        for (std::size_t i = 0; i < paras.size(); ++i) row["para" + std::to_string(i + 1)] = paras[i];
        BuildingConfig::addBuildingConfig(row);
    }
    // The infos are a flat list read in threes: icon, name key and field. The types go with the
    // parameters by position and may be fewer. The highest level is 3, so a test needs a level 3
    // record for the bars to have an upper end.
    static std::shared_ptr<BuildingDesc> desc(std::vector<std::string> infos, std::vector<int> types = {}) {
        auto d = std::make_shared<BuildingDesc>();
        d->setId(kType);
        d->setMinLevel(1);
        d->setMaxLevel(3);
        d->setUpgradeInfos(std::move(infos));
        std::vector<BuildingDesc::TypeInfo> typeInfos;
        for (int t : types) typeInfos.push_back({t});
        d->setTypeInfos(std::move(typeInfos));
        return d;
    }
    static std::shared_ptr<BuildingConfig> level(int l) { return BuildingConfig::getBuildingConfig(kType, l); }

    // A missing bar gives -1, which cannot be confused with an empty bar at 0.
    static float bar(engine::Widget* row, const char* name) {
        engine::LoadingBar* b = ui_get_child_loadingbar(row, name);
        return b == nullptr ? -1 : b->getPercent();
    }
    // True only if bars and frame are visible and the plain text is hidden, since a row uses one
    // form or the other. False does not by itself say that the text is visible.
    static bool hasBars(engine::Widget* row) {
        return shown(row, N::kBars) && shown(row, N::kBarFrame) && !shown(row, N::kText);
    }
};

TEST_F(IconInfoTableWidgetTest, AFirstLevelComparesFromZeroAndThePowerGainStandsBelow) {
    loadTexts("100253=Upgrade\nk1=Capacity\n");
    addLevel(1, {"10"}, 100);
    addLevel(2, {"20"}, 250);
    addLevel(3, {"40"}, 600);
    IconInfoTableWidget* table = make();
    ASSERT_NE(table, nullptr);
    // With no current level the comparison starts at 0. The para1 row reads "0 +10", and its
    // second bar is measured against level 3: 10 * 100 / 40 = 25. The power row has no bars and
    // shows the whole 100 as gain.
    table->updateBuildingUpgrade(desc({"a", "k1", "para1", "b", "k2", "power"}), nullptr, level(1));

    EXPECT_EQ(text(table->getLayout(), N::kCenterTitle), "Upgrade");
    EXPECT_TRUE(shown(table->getLayout(), N::kTitleBand));
    for (const char* name : {N::kRankIconSmall, N::kTitle, N::kCloseIcon, N::kRankIcon})
        EXPECT_FALSE(shown(table->getLayout(), name)) << name;

    ASSERT_EQ(table->getRows().size(), 2u);
    // Two rows make 60 + 2 * 55 = 170, and the title layout stands on them at 110.
    EXPECT_EQ(table->getContentSize(), engine::Size(640, 170));
    EXPECT_EQ(table->getLayout()->getPosition(), engine::Vec2(0, 110));
    engine::Widget* compared = table->getRows()[0];
    engine::Widget* gain = table->getRows()[1];
    EXPECT_EQ(compared->getPosition(), engine::Vec2(0, 55));
    EXPECT_EQ(gain->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(text(compared, N::kName), "Capacity");
    EXPECT_TRUE(hasBars(compared));
    EXPECT_EQ(text(compared, N::kBarText), "0 +10");
    EXPECT_EQ(ui_get_child_widget(compared, N::kBarText)->getLocalZOrder(), IconInfoTableWidget::kBarTextZOrder);
    EXPECT_FLOAT_EQ(bar(compared, N::kNowBar), 0);
    EXPECT_FLOAT_EQ(bar(compared, N::kNextBar), 25);
    EXPECT_FALSE(hasBars(gain));
    EXPECT_EQ(text(gain, N::kName), "k2");
    EXPECT_EQ(text(gain, N::kText), "+100");

    // With the level before it, the gain is the difference.
    table->updateBuildingUpgrade(desc({"b", "k2", "power", "c", "k3", "exp"}), level(1), level(2));
    ASSERT_EQ(table->getRows().size(), 2u);
    // 250 - 100 = 150. Both levels have exp 0, and a gain of nothing is still written with a plus
    // sign.
    EXPECT_EQ(text(table->getRows()[0], N::kText), "+150");
    EXPECT_EQ(text(table->getRows()[1], N::kText), "+0");
}

TEST_F(IconInfoTableWidgetTest, TypeInfosGiveTheDisplayInOrderAndMissingOnesCountAsNumbers) {
    addLevel(1, {"10", "1", "x", "5"});
    addLevel(2, {"12", "3", "y", "8"});
    addLevel(3, {"20", "5", "z", "10"});
    IconInfoTableWidget* table = make();
    ASSERT_NE(table, nullptr);
    // The types 2, 4 and 0 belong to para1, para2 and para3. A hidden row still uses up its type,
    // so para3 gets 0 and not 4.
    table->updateBuildingUpgrade(
        desc({"i1", "n1", "para1", "i2", "n2", "para2", "i3", "n3", "para3", "i4", "n4", "para4"}, {2, 4, 0}),
        level(1), level(2));
    // para2 is hidden; para3 of type 0 shows its bars and keeps the layout's
    // text; para4 has no type info and compares as a number.
    ASSERT_EQ(table->getRows().size(), 3u);
    EXPECT_EQ(table->getContentSize(), engine::Size(640, 225));
    // para1 goes from 10 to 12 and type 2 adds the percent signs.
    EXPECT_EQ(text(table->getRows()[0], N::kBarText), "10% +2%");
    EXPECT_TRUE(hasBars(table->getRows()[1]));
    EXPECT_EQ(text(table->getRows()[1], N::kBarText), "as laid out");
    EXPECT_EQ(text(table->getRows()[2], N::kBarText), "5 +3");
    // The highest level has 10, so the present 5 fills half the bar and the next 8 fills 80%.
    EXPECT_FLOAT_EQ(bar(table->getRows()[2], N::kNowBar), 50);
    EXPECT_FLOAT_EQ(bar(table->getRows()[2], N::kNextBar), 80);
}

TEST_F(IconInfoTableWidgetTest, ALevelTextRowShowsTheTableEntryOfTheHighestLevelReached) {
    loadTexts("gate_b=Bronze gate\n");
    for (int l = 1; l <= 3; ++l) addLevel(l, {"0"});
    // Type 3 makes para1 a text row, whose words come from the info table and not from the level's
    // parameter.
    auto d = desc({"i", "n", "para1"}, {3});
    auto* info = new InfoTable();
    // Row 0: levels 2 and 3; row 1: the texts.
    BuildingDesc::parseInfoTable("lv;2;3|name;gate_b;gate_s", *info);
    d->setInfoTable(info);
    IconInfoTableWidget* table = make();
    ASSERT_NE(table, nullptr);
    // Level 1 is below the first column, level 2, and so has no text. Level 2 finds gate_b, which
    // is translated. Level 3 finds gate_s, which has no loaded text and is shown as the key.
    const struct {
        int next;
        const char* shown;
    } cases[] = {{1, ""}, {2, "Bronze gate"}, {3, "gate_s"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        table->updateBuildingUpgrade(d, nullptr, level(c.next));
        ASSERT_EQ(table->getRows().size(), 1u);
        engine::Widget* row = table->getRows()[0];
        EXPECT_FALSE(hasBars(row));
        EXPECT_TRUE(shown(row, N::kText));
        EXPECT_EQ(text(row, N::kText), c.shown);
    }
    // Without a table row for it the level's own parameter is shown.
    d->setInfoTable(nullptr);
    table->updateBuildingUpgrade(d, nullptr, level(2));
    EXPECT_EQ(text(table->getRows()[0], N::kText), "0");
}

// A rising series is measured as value * 100 / highest, a falling one as (lowest - value) * 100 /
// lowest, where lowest means the value at the lowest level. For 100 falling to 20 this gives (100
// - 20) * 100 / 100 = 80 at the end. If the divisor would be 0 the result is 0, so no bar receives
// an infinite or undefined percentage.
TEST_F(IconInfoTableWidgetTest, BarsAreDefinedForEveryLowestAndHighestValue) {
    const struct {
        double value, lowest, highest, percent;
    } cases[] = {
        {5, 0, 10, 50},                    // rises from 0
        {10, 0, 10, 100},                  // at the top
        {100, 100, 20, 0},                 // falls: empty at the lowest level
        {20, 100, 20, 80},                 // falls: the highest level
        {5, 3, 0, (3.0 - 5) * 100 / 3},    // falls to zero: measured from the lowest value
        {5, 0, 0, 0},                      // nothing to compare against
        {0, 0, -4, 0},                     // falls from zero: no divisor
        {3, -2, 0, 0},                     // rises to zero: no divisor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.lowest) + " " + std::to_string(c.highest));
        EXPECT_DOUBLE_EQ(IconInfoTableWidget::barPercent(c.value, c.lowest, c.highest), c.percent);
    }

    IconInfoTableWidget* table = make();
    ASSERT_NE(table, nullptr);
    // The last two strings are the values at the lowest and highest level. With both at 0 the bars
    // stay empty, but the text still compares 4 with 6.
    table->addRows(std::vector<Row>{{"i", "n", Row::kNumber, "4", "6", "0", "0"}});
    ASSERT_EQ(table->getRows().size(), 1u);
    EXPECT_FLOAT_EQ(bar(table->getRows()[0], N::kNowBar), 0);
    EXPECT_FLOAT_EQ(bar(table->getRows()[0], N::kNextBar), 0);
    EXPECT_EQ(text(table->getRows()[0], N::kBarText), "4 +2");
}

// The text is the current value, then a sign and the distance to the next: 12 to 10.5 gives "12%
// -1.5%". Both numbers are shortened separately, so 1000 to 2500 reads "1.0K +1.5K". Type 0 and
// level texts have no comparison and give an empty string.
TEST_F(IconInfoTableWidgetTest, ComparisonTextsNameTheDirectionAndTheDistance) {
    const struct {
        int type;
        float current, next;
        const char* text;
    } cases[] = {
        {Row::kNumber, 5, 8, "5 +3"},         {Row::kPercentage, 10, 12, "10% +2%"},
        {Row::kNumber, 8, 5, "8 -3"},         {Row::kPercentage, 12, 10.5f, "12% -1.5%"},
        {Row::kNumber, 5, 5, "5 +0"},         {Row::kNumber, 1000, 2500, "1.0K +1.5K"},
        {0, 5, 8, ""},                        {Row::kLevelText, 5, 8, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconInfoTableWidget::comparisonText(c.type, c.current, c.next), c.text) << c.text;
    }
}

// Unlike an upgrade update, addRows keeps the rows already present and moves them up: the first
// row goes from 0 to 55 and later to 110, while the newest stands at 0.
TEST_F(IconInfoTableWidgetTest, AppendedRowsStackUnderTheRowsPresent) {
    IconInfoTableWidget* table = make();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getContentSize(), engine::Size(640, 60));
    table->addRows(std::vector<IconInfoRow>{{"a", "first", "t1"}});
    table->addRows(std::vector<IconInfoRow>{{"b", "second", "t2"}});
    ASSERT_EQ(table->getRows().size(), 2u);
    EXPECT_EQ(table->getRows()[0]->getPosition(), engine::Vec2(0, 55));
    EXPECT_EQ(table->getRows()[1]->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(table->getContentSize(), engine::Size(640, 170));
    EXPECT_EQ(table->getLayout()->getPosition(), engine::Vec2(0, 110));
    EXPECT_EQ(text(table->getRows()[1], N::kText), "t2");
    EXPECT_EQ(table->getRows()[1]->getLocalZOrder(), 500);
    EXPECT_FALSE(table->getRows()[1]->isTouchEnabled());

    // Empty lists and hidden rows take no room.
    table->addRows(std::vector<IconInfoRow>{});
    table->addRows(std::vector<Row>{{"h", "hidden", Row::kHidden, "1", "2", "0", "5"}});
    EXPECT_EQ(table->getRows().size(), 2u);
    EXPECT_EQ(table->getContentSize(), engine::Size(640, 170));
    // Only the visible row of this mixed list counts, so the height grows by a single 55 to 225
    // and no gap is left for the hidden one.
    table->addRows(std::vector<Row>{{"h", "hidden", Row::kHidden, "1", "2", "0", "5"},
                                    {"c", "third", Row::kLevelText, "1", "lv2", "0", "5"}});
    ASSERT_EQ(table->getRows().size(), 3u);
    EXPECT_EQ(table->getContentSize(), engine::Size(640, 225));
    EXPECT_EQ(table->getRows()[0]->getPosition(), engine::Vec2(0, 110));
    EXPECT_EQ(table->getRows()[2]->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(text(table->getRows()[2], N::kText), "lv2");
}

TEST_F(IconInfoTableWidgetTest, MissingRecordsLeaveAnEmptyTableOrNothingChanged) {
    addLevel(1, {"1"});
    addLevel(2, {"2"});
    addLevel(3, {"3"});
    IconInfoTableWidget* table = make();
    ASSERT_NE(table, nullptr);
    auto d = desc({"a", "k", "para1", "b", "k2"});  // the last triple is cut short
    // Five strings hold one full triple; the two left over make no row.
    table->updateBuildingUpgrade(d, level(1), level(2));
    ASSERT_EQ(table->getRows().size(), 1u);

    // No description or next level: nothing changes, not even the title.
    table->updateBuildingUpgrade(nullptr, level(1), level(2));
    table->updateBuildingUpgrade(d, level(1), nullptr);
    EXPECT_EQ(table->getRows().size(), 1u);

    // No highest-level record: the title stays, the rows go.
    d->setMaxLevel(9);
    // Level 9 was never added, so the comparison has no upper end and the old rows must not remain
    // under a new title.
    table->updateBuildingUpgrade(d, level(1), level(2));
    EXPECT_TRUE(table->getRows().empty());
    EXPECT_EQ(table->getContentSize(), engine::Size(640, 60));
    // No text is loaded here, so the title is the key itself.
    EXPECT_EQ(text(table->getLayout(), N::kCenterTitle), IconInfoTableWidget::kUpgradeTitleKey);
}

TEST_F(IconInfoTableWidgetTest, PowerOfCorruptRecordsIsHeldAtTheLimits) {
    addLevel(1, {"1"}, std::numeric_limits<int64_t>::max());
    addLevel(2, {"2"}, std::numeric_limits<int64_t>::min());
    addLevel(3, {"3"});
    IconInfoTableWidget* table = make();
    ASSERT_NE(table, nullptr);
    // The gain would be the lowest 64-bit number minus the highest, which does not fit and would
    // be undefined as a plain signed subtraction. The result has to be held at the limit and stay
    // negative.
    table->updateBuildingUpgrade(desc({"p", "k", "power"}), level(1), level(2));
    ASSERT_EQ(table->getRows().size(), 1u);
    // The plus sign is put before any gain, so a negative one begins with "+-". Only these two
    // characters are compared, which leaves the format of the huge number open.
    EXPECT_EQ(text(table->getRows()[0], N::kText).substr(0, 2), "+-");
}

}  // namespace
