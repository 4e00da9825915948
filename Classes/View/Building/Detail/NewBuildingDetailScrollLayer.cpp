/*
 * Builds the detail list of a building type or a technology as blocks stacked from the top down.
 * refreshView() stores the request and shows a spinner; update() counts a delay down and calls
 * build(), which runs the sections in display order. The sections share cursorY, the top edge of
 * the next block, and actualHeight, the height used so far, so whatever lowers one must raise the
 * other by the same amount. Config tables go through initInfoTableView() or the prison section,
 * and the barracks sections draw on troop and effect data.
 */
#include "View/Building/Detail/NewBuildingDetailScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "2d/Sprite.h"
#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/BuildingController.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "View/RequestWait.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kTitleLayout = "new/details_new_02_1";
constexpr const char* kDescLayout = "new/details_new_13_1";
constexpr const char* kPrisonRowLayout = "new/details_new_12_1";
constexpr const char* kOneTextRowLayout = "new/details_new_07_1";
constexpr const char* kTwoTextRowLayout = "new/details_new_08_1";
constexpr float kBarrackGap = 15;
constexpr int kTrainingSpeedEffect = 3000;
constexpr int kTrainingCapacityEffect = 3010;
constexpr float kTopBorder = 70;
constexpr float kBottomBorder = 20;
constexpr float kDescGap = 10;
const engine::Color3B kCurrentRow(50, 100, 130);
const engine::Color3B kOddRow(71, 71, 71);
const engine::Color3B kEvenRow(51, 51, 51);

// A block hangs from the cursor, in the middle of the list's width (the title
// bars and texts are narrower than the table rows).
void hangAtCursor(engine::Widget* block, float listWidth) {
    // With the anchor at the top left, the block's y is its top edge, so it can be placed at the
    // cursor before its height is known. A 600 wide block in a 640 wide list starts at x 20.
    block->setAnchorPoint(engine::Vec2(0, 1));
    block->setPositionX((listWidth - block->getContentSize().width) / 2);
}

// Tables of 2 to 5 columns have a layout. Null for any other count is what makes
// initInfoTableView() drop the table, so a wider table needs an entry here first.
const char* rowLayout(int columns) {
    switch (columns) {
        case 2: return "new/details_new_03_1";
        case 3: return "new/details_new_06_1";
        case 4: return "new/details_new_09_1";
        case 5: return "new/details_new_05_1";
        default: return nullptr;
    }
}

// The cell of a column at a display row; empty past a short part.
std::string cellOf(const InfoTable& table, int column, int row) {
    // Values lie column after column: with 4 values per column, column 2, row 1 is at 2 * 4 + 1 =
    // 9. The row must stay below valueCount, or the index runs into the next column; the callers'
    // loops keep to that.
    const long index = static_cast<long>(column) * table.valueCount + row;
    if (index < 0 || index >= static_cast<long>(table.values.size())) return std::string();
    return table.values[static_cast<std::size_t>(index)];
}

// Columns count from 0 and labels from 1, so column 0 is Label_1.
std::string labelName(int column) { return "Label_" + std::to_string(column + 1); }

// The header keys shown as texts of the row.
void fillHeader(engine::Widget* row, const InfoTable& table) {
    for (int c = 0; c < table.groupCount; ++c) {
        // A missing label costs only its own column; the other headings are still set.
        if (ui_get_child_text(row, labelName(c)) == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        const std::string key = c < static_cast<int>(table.titles.size()) ? table.titles[c] : std::string();
        game::ui::setText(row, labelName(c), key);
    }
}

std::string nameTitle(const std::string& nameKey) {
    // The name is turned from key to text first, because it goes into the title as a ready
    // argument.
    return game::ui::getText("143100", std::vector<std::string>{game::ui::getText(nameKey)});
}

}  // namespace

NewBuildingDetailScrollLayer* NewBuildingDetailScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingDetailScrollLayer());
}

NewBuildingDetailScrollLayer::~NewBuildingDetailScrollLayer() = default;

bool NewBuildingDetailScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    // Rows are made from update() alone, so without this a refresh would never get past its
    // spinner.
    scheduleUpdate();
    return true;
}

bool NewBuildingDetailScrollLayer::onClick(engine::Touch* /*touch*/) { return false; }

// One positive number is enough, so a type can be shown without a building and a technology
// without a type. Calls made before the build overwrite each other, and the one build that follows
// uses the last request.
void NewBuildingDetailScrollLayer::refreshView(int id, int type, bool isTechnology) {
    if (id < 1 && type < 1) return;
    detailId = id;
    buildingType = type;
    technology = isTechnology;
    refreshPending = true;
    // Not a request's wait: the spinner stands only until the build a few frames on.
    if (spinner != nullptr) return;
    spinner = engine::Sprite::createWithSpriteFrameName(RequestWait::kFrame);
    if (spinner != nullptr) {
        spinner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        spinner->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
        spinner->setScaleX(getScaleX());
        spinner->setScaleY(getScaleY());
        addChild(spinner, RequestWait::kSpinnerZOrder);
    }
}

void NewBuildingDetailScrollLayer::removeSpinner() {
    if (spinner == nullptr) return;
    spinner->removeFromParent();
    // The pointer is cleared together with the removal, since update() comes here on idle frames
    // too and refreshView() takes a non-null spinner as still standing.
    spinner = nullptr;
}

void NewBuildingDetailScrollLayer::update(float /*delta*/) {
    if (!refreshPending) {
        removeSpinner();
        return;
    }
    if (spinner != nullptr) {
        // A step of 30 degrees per frame makes a full turn in 12 frames. The angle is brought back
        // into range, so 350 goes to 380 and then 20.
        float rotation = spinner->getRotation() + 30;
        while (rotation > 360) rotation -= 360;
        spinner->setRotation(rotation);
    }
    // The countdown runs only while a refresh is pending. From 3, two frames return here and the
    // third one builds.
    if (--buildDelay > 0) return;
    build();
}

// Lays out the whole list in one frame. The view and container are sized first, then the cursor
// starts at the top of that area and the sections run in the order they appear on screen. Changing
// the order of the calls changes the order of the blocks.
void NewBuildingDetailScrollLayer::build() {
    actualHeight = viewHeight;
    topBorder = kTopBorder;
    bottomBorder = kBottomBorder;
    const engine::Size area(viewWidth, viewHeight - kTopBorder - kBottomBorder);
    if (scrollView != nullptr) {
        scrollView->setContentSize(area);
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(engine::Vec2(0, kBottomBorder));
        scrollView->setVisible(true);
        scrollView->setInnerContainerSize(area);
    }
    if (container != nullptr) {
        container->setContentSize(area);
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(engine::Vec2(0, 0));
        container->setVisible(true);
    }
    cursorY = area.height;
    // The sum starts with the two borders, 90 in all, and each section adds its own height.
    actualHeight = kTopBorder + kBottomBorder;
    if (technology) {
        updateScienceInfo();
    } else {
        updateBarrackInfo1();
        updateTopDesc();
        updateInfoMore();
        updateBarrackInfo2();
        updateInfoExtra();
        updatePrisonInfo();
    }
    // A short list still fills the view: with a view of 900 and 400 of blocks, 490 is raised to
    // 900. This has to wait for the last section and come before resize().
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
    refreshPending = false;
    removeSpinner();
}

// Places a block at the cursor, then moves the cursor by the given height. The move happens even
// when the layout could not be read, so the blocks below keep their places; callers must expect
// null.
engine::Widget* NewBuildingDetailScrollLayer::addBlock(const std::string& layout, float height) {
    engine::Widget* block = nullptr;
    addWidget(container, block, layout, engine::Vec2(0, cursorY));
    if (block != nullptr) hangAtCursor(block, viewWidth);
    cursorY -= height;
    actualHeight += height;
    return block;
}

void NewBuildingDetailScrollLayer::addTitle(const std::string& text) {
    engine::Widget* bar = addBlock(kTitleLayout, kTitleHeight);
    if (bar == nullptr) return;
    if (ui_get_child_text(bar, "Label_name") == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setRawText(bar, "Label_name", text);
}

void NewBuildingDetailScrollLayer::updateScienceInfo() {
    const ScienceDesc* desc = ConfigManager::getInstance()->getScienceDesc(detailId);
    if (desc == nullptr) return;
    addTitle(nameTitle(desc->getName()));
    // The level serves as a row number: level 3 marks the third row under the header, and level 0
    // marks none.
    const int level = BuildingController::getInstance()->getScienceInfoWrapper(detailId).level;
    initInfoTableView(desc->getInfoTable(), level, false);
}

void NewBuildingDetailScrollLayer::updateTopDesc() {
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
    if (desc == nullptr) return;
    engine::Widget* block = nullptr;
    addWidget(container, block, kDescLayout, engine::Vec2(0, cursorY));
    float growth = 0;
    if (block != nullptr) {
        hangAtCursor(block, viewWidth);
        if (engine::Text* text = ui_get_child_text(block, "Label_name")) {
            // The size is taken before the text is set, because the difference is what the block
            // grows by. A label going from 40 to 100 high pushes everything below it down by 60
            // more.
            const engine::Size before = text->getContentSize();
            text->ignoreContentAdaptWithSize(false);
            game::ui::setMultiLineText(text, before, desc->getDesMore(), false, false);
            growth = text->getContentSize().height - before.height;
        } else {
            ENGINE_ASSERT_LOG();
        }
    }
    cursorY -= kDescHeight + growth + kDescGap;
    actualHeight += kDescHeight + growth + kDescGap;
}

void NewBuildingDetailScrollLayer::updateInfoMore() {
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
    if (desc == nullptr || desc->getInfMore().empty()) return;
    addTitle(nameTitle(desc->getName()));
    const std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(detailId);
    // Without a building the level is 0. Row 0 is the header and is never compared, so no row is
    // marked.
    initInfoTableView(desc->getInfoTable(), building != nullptr ? building->getLevel() : 0, false);
}

void NewBuildingDetailScrollLayer::updateInfoExtra() {
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
    if (desc == nullptr || desc->getInfExtra().empty()) return;
    addTitle(game::ui::getText("143101"));
    const std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(detailId);
    // Here the level is compared with the first cell of each row, where 0 could be a real value;
    // -1 stands for no building instead.
    initInfoTableView(desc->getInfoTableExtra(), building != nullptr ? building->getLevel() : -1, true);
}

void NewBuildingDetailScrollLayer::updatePrisonInfo() {
    if (buildingType != kPrisonType) return;
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
    const InfoTable* table = desc != nullptr ? desc->getInfoTableExtra1() : nullptr;
    if (table == nullptr || table->groupCount < 1) return;
    engine::Widget* header = addBlock(kPrisonRowLayout, kRowHeight);
    if (header != nullptr) fillHeader(header, *table);
    // Row 0 of the values holds the column kinds, not data, so the data starts at 1. These rows
    // are never marked as current.
    for (int r = 1; r < table->valueCount; ++r) {
        engine::Widget* row = addBlock(kPrisonRowLayout, kRowHeight);
        if (row == nullptr) continue;
        fillCells(row, *table, r);
    }
}

// Row 0 of each column decides how its cells are shown: kind 0 as a number with separated
// thousands, kind 1 with a percent sign, so 25 becomes 25%. Call it after the row's height has
// been taken from the cursor, since tall cells move the cursor further.
void NewBuildingDetailScrollLayer::fillCells(engine::Widget* row, const InfoTable& table, int r) {
    for (int c = 0; c < table.groupCount; ++c) {
        const std::string kind = cellOf(table, c, 0);
        const std::string cell = cellOf(table, c, r);
        if (kind == "0") {
            setMultilineText(row, labelName(c), toThousandSeparatorString(engine::Value(cell).asInt()), true);
        } else if (kind == "1") {
            setMultilineText(row, labelName(c), cell + "%", true);
        } else {
            // Any other kind shows as a text key.
            setMultilineText(row, labelName(c), cell, false);
        }
    }
}

// Unlike addBlock(), this leaves the cursor alone; the caller takes off the row height, also when
// null comes back.
engine::Widget* NewBuildingDetailScrollLayer::getRowItem(int columns) {
    const char* layout = rowLayout(columns);
    if (layout == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    engine::Widget* row = nullptr;
    addWidget(container, row, layout, engine::Vec2(0, cursorY));
    if (row != nullptr) hangAtCursor(row, viewWidth);
    return row;
}

// Draws a header and one line per data row. The meaning of current depends on byValue: if false it
// is a row number, if true it is a value looked for in the first column. With current 5, the first
// marks the fifth data row, the second the row whose first cell reads 5.
void NewBuildingDetailScrollLayer::initInfoTableView(const InfoTable* table, int current, bool byValue) {
    // A table without a row layout for its column count is left out whole.
    if (table == nullptr || rowLayout(table->groupCount) == nullptr) {
        if (table != nullptr && table->groupCount > 0) ENGINE_ASSERT_LOG();
        return;
    }
    const int columns = table->groupCount;
    if (engine::Widget* header = getRowItem(columns)) fillHeader(header, *table);
    cursorY -= kRowHeight;
    actualHeight += kRowHeight;

    for (int r = 1; r < table->valueCount; ++r) {
        engine::Widget* row = getRowItem(columns);
        cursorY -= kRowHeight;
        actualHeight += kRowHeight;
        if (row == nullptr) continue;
        const int value = engine::Value(cellOf(*table, 0, r)).asInt();
        // A missing background, or one that is not an image, only loses the colour; the cells are
        // still filled.
        if (auto* background = dynamic_cast<engine::ImageView*>(ui_get_child_widget(row, "Image_bg"))) {
            if (buildingType == kTowerType && highlightTowerRow(value)) {
                background->setColor(kCurrentRow);
            } else if (byValue) {
                // In this mode the other rows keep the colour of their layout; the odd and even
                // stripes belong to the row number mode.
                if (value == current) background->setColor(kCurrentRow);
            } else if (r == current) {
                background->setColor(kCurrentRow);
            } else {
                background->setColor(r % 2 == 1 ? kOddRow : kEvenRow);
            }
        }
        // Comes after the base height was taken, so that growth from long texts is added on top of
        // it.
        fillCells(row, *table, r);
    }
}

void NewBuildingDetailScrollLayer::setMultilineText(engine::Widget* row, const std::string& name,
                                                    const std::string& text, bool raw) {
    engine::Text* label = ui_get_child_text(row, name);
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    const engine::Size before = label->getContentSize();
    label->ignoreContentAdaptWithSize(false);
    game::ui::setMultiLineText(label, before, text, false, raw);
    // Only extra height counts. A label going from 30 to 50 high moves the cursor 20 further,
    // while a text lower than its label changes nothing, so a row is never less than kRowHeight.
    const float growth = std::max(0.0f, label->getContentSize().height - before.height);
    cursorY -= growth;
    actualHeight += growth;
    row->setContentSize(engine::Size(row->getContentSize().width, kRowHeight + growth));
}

// Tells whether a row's first cell is the highest threshold the tower's level has reached. With
// thresholds 1, 5 and 10, level 7 marks the row of 5. The search runs from the last row up and
// stops at the first match, so it relies on thresholds in ascending order. False without a tower
// or a table, and when the level is below them all.
bool NewBuildingDetailScrollLayer::highlightTowerRow(int value) {
    if (buildingType != kTowerType) return false;
    const std::shared_ptr<Building> tower = BuildingDataManager::getInstance()->getBuilding(detailId);
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
    if (tower == nullptr || desc == nullptr || desc->getInfoTable() == nullptr) return false;
    const InfoTable& table = *desc->getInfoTable();
    for (int r = table.valueCount - 1; r >= 1; --r) {
        const int threshold = engine::Value(cellOf(table, 0, r)).asInt();
        if (threshold <= tower->getLevel()) return threshold == value;
    }
    return false;
}

namespace {

// The named text of a row; a missing one is logged with the section's name.
engine::Text* rowText(engine::Widget* row, const char* name, const char* function, int line) {
    engine::Text* text = row != nullptr ? ui_get_child_text(row, name) : nullptr;
    // A null row is passed over quietly; only a row that exists but lacks the text is logged.
    if (text == nullptr && row != nullptr) engine::Log::assertion(__FILE__, function, line);
    return text;
}

// A macro, so that the function name and line logged are those of the calling section and not of
// rowText().
#define BARRACK_TEXT(row, name) rowText(row, name, __func__, __LINE__)

// A kind without a config counts as level 0 in the sorting.
int levelOf(int kind) {
    const ArmConfig* config = ConfigManager::getInstance()->getArmConfig(kind);
    return config != nullptr ? config->getLevel() : 0;
}

}  // namespace

// Turns a speed bonus into the share of time saved, as a whole percent. At +25 % a job takes 1 /
// 1.25 = 0.8 of its time, so 20 is returned; +50 % gives 33 and +100 % gives 50.
int NewBuildingDetailScrollLayer::trainingReduction(double speedPercent) {
    const double factor = speedPercent / 100.0 + 1.0;
    // A bonus of -100 % or below would divide by zero or go negative: no saving.
    if (factor <= 0) return 0;
    return static_cast<int>(std::round((1.0 - 1.0 / factor) * 100.0));
}

// The barracks' first part, placed above the description: an intro, the two troop totals, then one
// row per troop kind. Other building types leave the cursor untouched.
void NewBuildingDetailScrollLayer::updateBarrackInfo1() {
    if (buildingType != kBarrackType) return;
    cursorY -= kBarrackGap;
    actualHeight += kBarrackGap;
    engine::Widget* intro = nullptr;
    addWidget(container, intro, kDescLayout, engine::Vec2(0, cursorY));
    float growth = 0;
    if (intro != nullptr) {
        hangAtCursor(intro, viewWidth);
        if (engine::Text* text = BARRACK_TEXT(intro, "Label_name")) {
            const engine::Size before = text->getContentSize();
            text->ignoreContentAdaptWithSize(false);
            game::ui::setMultiLineText(text, before, "140719", false, false);
            growth = text->getContentSize().height - before.height;
        }
    }
    cursorY -= kDescHeight + growth + kDescGap;
    actualHeight += kDescHeight + growth + kDescGap;

    engine::Widget* title = addBlock(kTitleLayout, kTitleHeight);
    if (BARRACK_TEXT(title, "Label_name") != nullptr) game::ui::setText(title, "Label_name", "140720");
    const std::pair<const char*, int> totals[] = {{"140721", BarrackData::getAllCount()},
                                                  {"140722", BarrackData::getAllUpkeep()}};
    for (const auto& total : totals) {
        engine::Widget* row = addBlock(kOneTextRowLayout, kRowHeight);
        if (BARRACK_TEXT(row, "Label_left") != nullptr) {
            ui_set_text_with_arg_1(row, "Label_left", total.first, toThousandSeparatorString(total.second));
        }
    }
    // Without troops the part ends after the totals, so no heading stands over an empty table.
    if (BarrackData::getAllCount() <= 0) return;
    initSoldierData();
    title = addBlock(kTitleLayout, kTitleHeight);
    if (BARRACK_TEXT(title, "Label_name") != nullptr) game::ui::setText(title, "Label_name", "140723");
    engine::Widget* heading = addBlock(kTwoTextRowLayout, kRowHeight);
    if (BARRACK_TEXT(heading, "Label_left") != nullptr) game::ui::setText(heading, "Label_left", "140724");
    if (BARRACK_TEXT(heading, "Label_right") != nullptr) game::ui::setText(heading, "Label_right", "140725");
    for (const std::shared_ptr<BarrackData>& kind : soldierData) {
        engine::Widget* row = addBlock(kTwoTextRowLayout, kRowHeight);
        const ArmDesc* desc = ConfigManager::getInstance()->getArmDesc(kind->getSoldierId());
        // A kind without a record keeps its row, with an empty name beside its numbers.
        const std::string name = desc != nullptr ? game::ui::getText(desc->getName()) : std::string();
        if (BARRACK_TEXT(row, "Label_left") != nullptr) {
            ui_set_text_with_arg_2(row, "Label_left", "140726", name, toThousandSeparatorString(kind->getTotalOfThis()));
        }
        if (BARRACK_TEXT(row, "Label_right") != nullptr) {
            game::ui::setRawText(row, "Label_right", toThousandSeparatorString(kind->getTotalUnkeepOfThis()));
        }
    }
}

void NewBuildingDetailScrollLayer::updateBarrackInfo2() {
    if (buildingType != kBarrackType) return;
    engine::Widget* title = addBlock(kTitleLayout, kTitleHeight);
    if (BARRACK_TEXT(title, "Label_name") != nullptr) game::ui::setText(title, "Label_name", "140727");
    EffectDataManager* effects = EffectDataManager::getInstance();
    const std::shared_ptr<EffectData> speed = effects->getEffectData(kTrainingSpeedEffect);
    const std::shared_ptr<EffectData> capacity = effects->getEffectData(kTrainingCapacityEffect);
    const double percent = speed != nullptr ? speed->getEffectPercent() : 0.0;
    // The bonus is shown with its fraction cut off, but the saving is worked out from the full
    // value: 12.9 shows as 12% and saves 11%. Missing effect data counts as 0.
    const std::pair<const char*, std::string> rows[] = {
        {"140728", std::to_string(static_cast<long long>(std::trunc(percent))) + "%"},
        {"140729", std::to_string(trainingReduction(percent)) + "%"},
        {"140730", toThousandSeparatorString(capacity != nullptr ? capacity->getEffectValue() : 0)}};
    for (const auto& entry : rows) {
        engine::Widget* row = addBlock(kOneTextRowLayout, kRowHeight);
        if (BARRACK_TEXT(row, "Label_left") != nullptr) ui_set_text_with_arg_1(row, "Label_left", entry.first, entry.second);
    }
}

// Rebuilds the list of troop kinds from the user's data, leaving out kinds with no soldiers.
// Unlocked kinds come first, and each group is then ordered by level and id.
void NewBuildingDetailScrollLayer::initSoldierData() {
    std::vector<std::shared_ptr<BarrackData>>().swap(soldierData);
    for (const auto& entry : GameUser::getInstance()->getBarrackDatas()) {
        if (entry.second != nullptr && entry.second->getSoldierNums() != 0) soldierData.push_back(entry.second);
    }
    std::stable_sort(soldierData.begin(), soldierData.end(),
                     [](const auto& a, const auto& b) { return a->getUnlock() > b->getUnlock(); });
    // Finds the border between the groups, which is right only because the sort before it put the
    // kinds with 0 last. With no locked kind it is the end, and the last sort has nothing to do.
    auto locked = std::find_if(soldierData.begin(), soldierData.end(), [](const auto& d) { return d->getUnlock() == 0; });
    std::sort(soldierData.begin(), locked, [](const auto& a, const auto& b) {
        const int la = levelOf(a->getSoldierId());
        const int lb = levelOf(b->getSoldierId());
        return la != lb ? la < lb : a->getSoldierId() < b->getSoldierId();
    });
    std::sort(locked, soldierData.end(), [](const auto& a, const auto& b) {
        // Level and id form one key: level 2 with id 107 gives 20107. The level decides first as
        // long as ids differ by less than 10000. The wide type keeps the product from overflowing.
        return static_cast<long long>(levelOf(a->getSoldierId())) * 10000 + a->getSoldierId() <
               static_cast<long long>(levelOf(b->getSoldierId())) * 10000 + b->getSoldierId();
    });
}
