/*
 * Fills a table of icon rows and works out the contents for a building upgrade.
 * updateBuildingUpgrade turns the description's entries into comparison rows and plain rows and
 * passes each list to its own addRows. Both overloads call growBy first, which enlarges the panel
 * and lifts the existing rows, and then appendRow for each new row, which sets it below the last
 * one. appendRow derives its position from the content height and the size of rows_, so that order
 * must be kept.
 */
#include "View/Widget/General/IconInfoTableWidget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/widget_util.h"
#include "View/Widget/General/LayoutChildren.h"
#include "base/Value.h"
#include "ui/LoadingBar.h"

using layout_children::setShown;
using layout_children::showText;

namespace {

using Row = IconInfoUpgradeRow;

// Selectors of the upgrade infos: the four level parameters, then the two
// gains shown as plain rows.
constexpr const char* kParaSelectors[] = {"para1", "para2", "para3", "para4"};
constexpr const char* kExpSelector = "exp";
constexpr const char* kPowerSelector = "power";

// The index comes from paraIndex and counts from 0; the default case serves index 3.
std::string para(const BuildingConfig& level, int index) {
    switch (index) {
        case 0: return level.getPara1();
        case 1: return level.getPara2();
        case 2: return level.getPara3();
        default: return level.getPara4();
    }
}

// The position in kParaSelectors has to match the cases in para. -1 tells the caller that the
// selector is not a level parameter.
int paraIndex(const std::string& selector) {
    for (int i = 0; i < 4; ++i) {
        if (selector == kParaSelectors[i]) return i;
    }
    return -1;
}

float toFloat(const std::string& text) { return engine::Value(text).asFloat(); }

std::string shortNumber(int64_t value) {
    // Values that fit an int are formatted as one: 2147483647 still is, while 2147483648 goes
    // through float and keeps only about seven significant digits.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        return num_to_text<int>(static_cast<int>(value));
    return num_to_text<float>(static_cast<float>(value));
}

// Held at the 64-bit limits, so a corrupt record cannot overflow.
int64_t powerGain(int64_t next, int64_t current) {
    int64_t gain = 0;
    if (!__builtin_sub_overflow(next, current, &gain)) return gain;
    // Subtraction overflows only when the signs differ, so comparing the two values tells which
    // limit was passed.
    return next < current ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

// The info table's text for the next level: the cell of the row in the
// highest column whose level (row 0) the next level has reached; empty when
// it reaches none.
std::string levelText(const InfoTable& table, int row, int nextLevel) {
    std::string text;
    // A count of zero or less has no columns, and a negative one would turn into a huge size in
    // the cast below.
    if (table.valueCount <= 0) return text;
    const std::size_t columns = static_cast<std::size_t>(table.valueCount);
    for (std::size_t i = 0; i < columns && i < table.values.size(); ++i) {
        // Stops at the first level not yet reached, so row 0 must be in ascending order. With
        // levels 1, 5, 10 and next level 7, the text is taken from column 0, then column 1, and
        // the loop ends at 10. For row 2 that leaves values[7].
        if (nextLevel < engine::Value(table.values[i]).asInt()) break;
        const std::size_t cell = static_cast<std::size_t>(row) * columns + i;
        if (cell < table.values.size()) text = table.values[cell];
    }
    return text;
}

void setBar(engine::Widget* row, const char* name, double percent) {
    engine::LoadingBar* bar = ui_get_child_loadingbar(row, name);
    if (bar == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    bar->setPercent(static_cast<float>(percent));
}

// The plain text and the bars are alternatives in the same row layout, so each is set opposite to
// the other.
void showBars(engine::Widget* row, bool bars) {
    setShown(LAYOUT_CHILD(row, IconInfoTableWidget::Names::kText), !bars);
    setShown(LAYOUT_CHILD(row, IconInfoTableWidget::Names::kBars), bars);
    setShown(LAYOUT_CHILD(row, IconInfoTableWidget::Names::kBarFrame), bars);
}

}  // namespace

IconInfoTableWidget* IconInfoTableWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) IconInfoTableWidget());
}

bool IconInfoTableWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kTitleHeight));
    layout_ = LAYOUT_PIECE(Names::kLayout);
    // A missing layout is no failure here: the table still works without its title, and growBy
    // tests layout_.
    if (layout_ == nullptr) return true;
    addChild(layout_);
    titleBand_ = LAYOUT_CHILD(layout_, Names::kTitleBand);
    centerTitle_ = LAYOUT_TEXT(layout_, Names::kCenterTitle);
    for (const char* name : {Names::kRankIconSmall, Names::kTitle, Names::kCloseIcon, Names::kRankIcon})
        titleHidden_.push_back(LAYOUT_CHILD(layout_, name));
    return true;
}

void IconInfoTableWidget::updateTitle(const std::string& titleKey) {
    setShown(titleBand_, true);
    for (engine::Widget* widget : titleHidden_) setShown(widget, false);
    showText(centerTitle_, titleKey);
}

// A lowest value above the highest means the figure falls with the level, and the bar then shows
// how far it has dropped from the start: from 200, a value of 150 gives 25. Otherwise it shows the
// value's share of the highest, measured from zero: 20 of 80 also gives 25. A zero divisor or a
// result that is not finite gives 0.
double IconInfoTableWidget::barPercent(double value, double lowest, double highest) {
    double percent = 0;
    if (lowest > highest) {
        if (lowest != 0) percent = (lowest - value) * 100 / lowest;
    } else if (highest != 0) {
        percent = value * 100 / highest;
    }
    return std::isfinite(percent) ? percent : 0;
}

// Writes the current value and the signed distance to the next, so 10 and 15 read as "10 +5", and
// as percentages 10 and 7 read as "10% -3%". Equal values count as rising and get a plus. Other
// types give an empty text.
std::string IconInfoTableWidget::comparisonText(int type, float current, float next) {
    const bool rises = next >= current;
    const std::string distance = num_to_text<float>(std::fabs(next - current));
    if (type == Row::kNumber) return num_to_text<float>(current) + (rises ? " +" : " -") + distance;
    if (type == Row::kPercentage) return num_to_text<float>(current) + (rises ? "% +" : "% -") + distance + "%";
    return std::string();
}

void IconInfoTableWidget::removeRows() {
    for (engine::Widget* row : rows_) row->removeFromParentAndCleanup(true);
    rows_.clear();
}

// Makes room for count more rows below those already there. With two rows present and three to
// come, the total is five row heights, the title band moves to that height and both old rows rise
// by three.
void IconInfoTableWidget::growBy(std::size_t count) {
    const float total = kRowHeight * static_cast<float>(rows_.size() + count);
    setContentSize(engine::Size(kWidth, total + kTitleHeight));
    if (layout_ != nullptr) layout_->setPositionY(total);
    const float rise = kRowHeight * static_cast<float>(count);
    for (engine::Widget* row : rows_) row->setPositionY(row->getPositionY() + rise);
}

engine::Widget* IconInfoTableWidget::appendRow() {
    engine::Widget* row = LAYOUT_PIECE(Names::kRowLayout);
    // A row that fails to load is not added to rows_, so the next one takes its place.
    if (row == nullptr) return nullptr;
    addChild(row);
    rows_.push_back(row);
    // Rows below this one were counted by growBy; the band's height less the
    // rows placed so far is this row's top.
    const float total = getContentSize().height - kTitleHeight;
    // The new row is already counted in rows_. As the third of five it lies at two row heights,
    // leaving room for two more beneath it.
    row->setPositionY(total - kRowHeight * static_cast<float>(rows_.size()));
    return row;
}

void IconInfoTableWidget::addRows(const std::vector<IconInfoRow>& rows) {
    if (rows.empty()) return;
    // Must come before appendRow, which reads the enlarged content height.
    growBy(rows.size());
    for (const IconInfoRow& item : rows) {
        engine::Widget* row = appendRow();
        if (row == nullptr) continue;
        showBars(row, false);
        game::ui::setImage(row, Names::kIcon, item.icon);
        showText(LAYOUT_TEXT(row, Names::kName), item.nameKey);
        showText(LAYOUT_TEXT(row, Names::kText), item.text);
    }
}

void IconInfoTableWidget::addRows(const std::vector<IconInfoUpgradeRow>& rows) {
    std::size_t shown = 0;
    // Hidden rows get no room reserved, and the loop below skips them by the same test.
    for (const Row& item : rows) shown += item.type == Row::kHidden ? 0 : 1;
    if (shown == 0) return;
    growBy(shown);
    for (const Row& item : rows) {
        if (item.type == Row::kHidden) continue;
        engine::Widget* row = appendRow();
        if (row == nullptr) continue;
        game::ui::setImage(row, Names::kIcon, item.icon);
        showText(LAYOUT_TEXT(row, Names::kName), item.nameKey);
        // A level text has nothing to compare, so only nextValue is shown and the bars are hidden.
        if (item.type == Row::kLevelText) {
            showBars(row, false);
            showText(LAYOUT_TEXT(row, Names::kText), item.nextValue);
            continue;
        }
        showBars(row, true);
        const float current = toFloat(item.currentValue);
        const float next = toFloat(item.nextValue);
        const double lowest = toFloat(item.lowestValue);
        const double highest = toFloat(item.highestValue);
        engine::Text* barText = LAYOUT_TEXT(row, Names::kBarText);
        if (barText != nullptr) barText->setLocalZOrder(kBarTextZOrder);
        setBar(row, Names::kNowBar, barPercent(current, lowest, highest));
        setBar(row, Names::kNextBar, barPercent(next, lowest, highest));
        // Any other type still gets its bars, but the bar text stays as the layout has it.
        if (item.type == Row::kNumber || item.type == Row::kPercentage)
            showText(barText, comparisonText(item.type, current, next));
    }
}

// Rebuilds the whole table for the step to next. current may be null, in which case its parameters
// count as 0; without desc or next the table stays as it was.
void IconInfoTableWidget::updateBuildingUpgrade(const std::shared_ptr<BuildingDesc>& desc,
                                                const std::shared_ptr<BuildingConfig>& current,
                                                const std::shared_ptr<BuildingConfig>& next) {
    if (!desc || !next) return;
    updateTitle(kUpgradeTitleKey);
    removeRows();
    // With rows_ empty this shrinks the panel to the title band alone.
    growBy(0);
    const std::shared_ptr<BuildingConfig> lowest =
        BuildingConfig::getBuildingConfig(desc->getId(), desc->getMinLevel());
    const std::shared_ptr<BuildingConfig> highest =
        BuildingConfig::getBuildingConfig(desc->getId(), desc->getMaxLevel());
    // The old rows are already gone at this point, so a missing end level leaves just the title.
    if (!lowest || !highest) return;

    const std::vector<std::string>& infos = desc->getUpgradeInfos();
    const std::vector<BuildingDesc::TypeInfo>& types = desc->getTypeInfos();
    const InfoTable* table = desc->getInfoTable();
    // Each entry takes three strings: icon, name key and selector. An incomplete entry at the end
    // is logged and then left out by the loop's bound.
    if (infos.size() % 3 != 0) ENGINE_ASSERT_LOG();

    std::vector<Row> compared;
    std::vector<IconInfoRow> plain;
    // Counts the parameter entries only, since the type list is matched to those by order and not
    // to every entry.
    std::size_t k = 0;
    for (std::size_t i = 0; i + 2 < infos.size(); i += 3) {
        const std::string& icon = infos[i];
        const std::string& nameKey = infos[i + 1];
        const std::string& selector = infos[i + 2];
        // Entries whose selector is neither a parameter nor one of the two gains add no row.
        const int index = paraIndex(selector);
        if (index >= 0) {
            Row row;
            row.icon = icon;
            row.nameKey = nameKey;
            row.currentValue = current ? para(*current, index) : "0";
            row.nextValue = para(*next, index);
            row.lowestValue = para(*lowest, index);
            row.highestValue = para(*highest, index);
            // An entry beyond the end of the type list is compared as a number.
            row.type = k < types.size() ? types[k].type : Row::kNumber;
            ++k;
            // k has already moved on, so a hidden entry still uses up its type and its table row.
            if (row.type == Row::kHidden) continue;
            // k is one ahead by now, so the first parameter reads table row 1, as row 0 holds the
            // levels. With three groups, k of 1 or 2 has a row, while k of 3 keeps the parameter's
            // own value. The max keeps a negative group count from turning into a huge size.
            if (row.type == Row::kLevelText && table != nullptr &&
                static_cast<std::size_t>(std::max(table->groupCount, 0)) > k) {
                row.nextValue = levelText(*table, static_cast<int>(k), next->getLevel());
            }
            compared.push_back(row);
        } else if (selector == kExpSelector) {
            plain.push_back({icon, nameKey, "+" + num_to_text<int>(next->getEXP())});
        } else if (selector == kPowerSelector) {
            // With no current level the whole power of the next one is the gain; otherwise it is
            // the difference, so 500 to 650 gives 150.
            const int64_t gain = current ? powerGain(next->getPower(), current->getPower()) : next->getPower();
            plain.push_back({icon, nameKey, "+" + shortNumber(gain)});
        }
    }
    // The comparisons go in first, so the plain gains end up below them whatever the order of the
    // entries.
    addRows(compared);
    addRows(plain);
}
