/*
 * Builds the statistics pages as rows stacked downwards in a scroll container. init() places the
 * header and fills tables that pair each row's name key and colour with a function reading its
 * value; those functions run only when updateBattle() or updateResource() opens a page. Both go
 * through openCategory(), which empties the row lists, then pass a falling y from one row or
 * section to the next and end by computing the scroll height from the list sizes. update()
 * afterwards rewrites just the stock figure of a resource page.
 */
#include "View/Building/Headquarters/BuildingHeadquartersBuffLayer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <memory>
#include <new>

#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/BattleController.h"
#include "Controller/BuildingController.h"
#include "Controller/ResourceController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceReinforceData.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/TrapData.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kBackgroundLayout = "new/general_4_1";
constexpr const char* kHeaderLayout = "new/build_new_12_1";
constexpr const char* kRowLayout = "new/build_new_11_1";
constexpr const char* kTitleLayout = "new/build_new_05_1";
constexpr float kBottomBorder = 150;
constexpr float kBattleTitleHeight = 55;
constexpr float kResourceTitleHeight = 50;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(255, 0, 0);

// Rounds down before formatting, so 1234.9 is shown as 1234 with separators.
std::string separated(double value) { return toThousandSeparatorString(static_cast<long long>(std::floor(value))); }

// Gives null while there is no user or no village, so callers must test it. The value functions
// call it afresh on each read instead of holding the pointer.
Village* village() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getVillage().get() : nullptr;
}

ResourceProductivity* productivity(ResourceType type) {
    Village* city = village();
    return city != nullptr ? city->getResourceProductivity(type) : nullptr;
}

// A named child the layout must have; a missing one is logged where it was asked for.
engine::Widget* part(engine::Widget* row, const char* name, const char* function, int line) {
    engine::Widget* widget = ui_get_child_widget(row, name);
    // A null row is not logged here, as the missing child would only be a consequence of the
    // missing row.
    if (widget == nullptr && row != nullptr) engine::Log::assertion(__FILE__, function, line);
    return widget;
}
// A macro, because __func__ and __LINE__ must expand in the calling method for the log to point
// there and not at the helper.
#define PART(row, name) part(row, name, __func__, __LINE__)

void setShown(engine::Widget* row, const char* name, bool visible, const char* function, int line) {
    if (engine::Widget* widget = part(row, name, function, line)) widget->setVisible(visible);
}
#define SET_SHOWN(row, name, visible) setShown(row, name, visible, __func__, __LINE__)

// The value text through the language table, shown in its colour.
void setValue(engine::Widget* row, const std::string& value, const engine::Color3B& colour, const char* function,
              int line) {
    // Only a text widget can take the colour, so a child of another type is left untouched.
    auto* text = dynamic_cast<engine::Text*>(part(row, "Label_right", function, line));
    if (text == nullptr) return;
    game::ui::setText(row, "Label_right", value);
    text->setVisible(true);
    text->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
}
#define SET_VALUE(row, value, colour) setValue(row, value, colour, __func__, __LINE__)

// The name arrives as a language key and is translated first, then placed with the count into the
// pattern text.
std::string entryText(const std::string& nameKey, int count) {
    return game::ui::getText("140524", std::vector<std::string>{game::ui::getText(nameKey), toThousandSeparatorString(count)});
}

// The sign is turned round to show upkeep as a loss: 500 is formatted as -500.
std::string upkeepText() { return toThousandSeparatorString(-BattleController::getInstance()->getAllUpkeepWithEffects()); }

}  // namespace

BuildingHeadquartersBuffLayer* BuildingHeadquartersBuffLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingHeadquartersBuffLayer());
}

BuildingHeadquartersBuffLayer::~BuildingHeadquartersBuffLayer() = default;

std::string BuildingHeadquartersBuffLayer::bonusText(double base, double percent) {
    // A base of 200 at 50 percent gives 100 with a plus sign; at -10 percent it gives 20 with a
    // minus sign. The magnitude is formatted without its sign so that the sign appears once.
    const double value = base * percent * 0.01;
    // A product of zero, or one that differs from it only by rounding noise, gets no sign.
    if (std::fabs(value) <= DBL_EPSILON) return "0";
    return (value > 0 ? "+" : "-") + toThousandSeparatorString(std::fabs(value));
}

// Leaves the screen with its header but no page: the caller opens one with updateBattle() or
// updateResource(). The tables must be filled here first, since both methods loop over them.
bool BuildingHeadquartersBuffLayer::init() {
    if (!ScrollLayer::init()) return false;
    const float top = getUIResourceMenuHeight();
    layOutBetweenBorders(top, kBottomBorder);
    addUIMenu("");
    addScreenBackground(this, background, kBackgroundLayout, engine::Size(viewWidth, viewHeight));
    WidgetPoolList pool;
    addPoolWidget(container, &pool, header, kHeaderLayout,
                  engine::Vec2(0, viewHeight - top - kBottomBorder - kHeaderDrop));
    fillBattleTables();
    actualHeight = topBorder + bottomBorder;
    resize();
    scheduleUpdate();
    return true;
}

void BuildingHeadquartersBuffLayer::fillBattleTables() {
    BattleController* battle = BattleController::getInstance();
    // Turns a getter of the controller into a value function. Both lambdas capture by value
    // because the result is stored in battleRows and outlives this method.
    auto count = [battle](int (BattleController::*read)() const) {
        return [battle, read] { return toThousandSeparatorString((battle->*read)()); };
    };
    battleRows = {
        BattleRow{"140512", kWhite, count(&BattleController::getAllCount)},
        BattleRow{"140513", kWhite, count(&BattleController::getMarchingQueueCount)},
        BattleRow{"140514", kWhite, count(&BattleController::getMarchingMax)},
        BattleRow{"140515", kWhite, count(&BattleController::getAllLoad)},
        BattleRow{"140516", kRed, upkeepText},
        BattleRow{"140517", kWhite, count(&BattleController::getTrapAllCount)},
        BattleRow{"140518", kWhite, [battle] { return "+" + toThousandSeparatorString(battle->getTrapMax()); }},
        BattleRow{"140519", kWhite, count(&BattleController::getReinforceCount)},
        BattleRow{"140520", kWhite, count(&BattleController::getInjuredCount)},
    };
    // Each entry holds the page title, the subtitle and the title of the building section, in that
    // order. A resource missing here has no page, as updateResource() returns early for it.
    resourceTitles = {{WOOD, {"140538", "140539", "140555"}},
                      {IRON, {"140542", "140543", "140557"}},
                      {FOOD, {"140534", "140535", "140553"}},
                      {GOLD, {"140536", "140537", "140554"}},
                      {STONE, {"140540", "140541", "140556"}}};
    // The parameter is a plain function pointer, so the lambdas passed in must capture nothing.
    // Without production data the row shows 0.
    auto bonus = [](double (*percent)(const ResourceProductivity&)) {
        return [percent](ResourceType type) {
            const ResourceProductivity* p = productivity(type);
            return p != nullptr ? bonusText(p->baseValue, percent(*p)) : std::string("0");
        };
    };
    // The order is the order on screen, and the stock must stay second: refreshResourceAmount()
    // writes to valueRows[1].
    resourceRows = {
        ResourceRow{"140544", kWhite,
                    [](ResourceType type) {
                        const ResourceProductivity* p = productivity(type);
                        return game::ui::getText("140561", std::vector<std::string>{separated(p != nullptr ? p->totalValue : 0)});
                    }},
        ResourceRow{"140546", kWhite,
                    [](ResourceType type) { return separated(village() != nullptr ? village()->getResource(type) : 0); }},
        ResourceRow{"140547", kWhite,
                    [](ResourceType type) {
                        return separated(village() != nullptr ? village()->getResourceUpperLimit(type) : 0);
                    }},
        ResourceRow{"140548", kWhite, bonus([](const ResourceProductivity& p) { return p.detailPercentVIP; })},
        ResourceRow{"140549", kWhite,
                    bonus([](const ResourceProductivity& p) { return p.detailPercentSkill + p.detailPercentEquipment; })},
        ResourceRow{"140550", kWhite, bonus([](const ResourceProductivity& p) { return p.detailPercentItem; })},
        ResourceRow{"140551", kWhite, bonus([](const ResourceProductivity& p) { return p.detailPercentTech; })},
        ResourceRow{"140572", kWhite, bonus([](const ResourceProductivity& p) { return p.detailPercentKingdom; })},
        ResourceRow{"140552", kWhite, bonus([](const ResourceProductivity& p) { return p.getTotalEffect(); })},
    };
    foodResourceRows = resourceRows;
    // Food gets the troop upkeep as a fourth row, after production, stock and upper limit and
    // before the bonuses. Inserting at 3 leaves the stock at index 1.
    foodResourceRows.insert(foodResourceRows.begin() + 3,
                            ResourceRow{"140545", kRed, [](ResourceType) { return upkeepText(); }});
}

bool BuildingHeadquartersBuffLayer::onClick(engine::Touch* /*touch*/) { return false; }

// The lists hold raw pointers, so they are cleared together with the removal; a pointer left
// behind could refer to a destroyed widget.
void BuildingHeadquartersBuffLayer::resetWidgets() {
    for (std::vector<engine::Widget*>* list : {&valueRows, &sectionRows, &sectionTitles}) {
        for (engine::Widget* widget : *list) widget->removeFromParent();
        list->clear();
    }
}

engine::Widget* BuildingHeadquartersBuffLayer::addRow(float y, std::vector<engine::Widget*>& into) {
    engine::Widget* row = nullptr;
    addWidget(container, row, kRowLayout, engine::Vec2(0, y));
    // Only rows that were really created are stored, so the loops over these lists need no null
    // test.
    if (row != nullptr) into.push_back(row);
    return row;
}

void BuildingHeadquartersBuffLayer::openCategory(int category, const std::string& icon, const std::string& title,
                                                 const std::string& subtitle) {
    // The category decides whether update() refreshes the stock, so it changes together with the
    // rows, even when there is no header to fill.
    shownCategory = category;
    resetWidgets();
    setUIMenu(title);
    if (header == nullptr) return;
    game::ui::setImage(header, "Image_zy", icon);
    game::ui::setText(header, "Label_font1", title);
    game::ui::setText(header, "Label_font2", subtitle);
}

float BuildingHeadquartersBuffLayer::addValueRow(float y, const std::string& nameKey, const engine::Color3B& colour,
                                                 const std::string& value) {
    // y moves down first and the row sits at the new value: from 300 the rows land at 268, 236 and
    // so on. It is returned even when the row could not be made, so later rows keep their places.
    y -= kRowHeight;
    engine::Widget* row = addRow(y, valueRows);
    if (row == nullptr) return y;
    SET_SHOWN(row, "Image_white", true);
    SET_SHOWN(row, "Image_black", false);
    SET_SHOWN(row, "Label_middle", false);
    game::ui::setText(row, "Label_left", nameKey);
    SET_VALUE(row, value, colour);
    return y;
}

void BuildingHeadquartersBuffLayer::updateBattle() {
    openCategory(kBattleCategory, "attack_icon", "140510", "140511");
    // Without a header, the rows start from the position init() computes for it. The 5 is the gap
    // above the first row.
    float y = (header != nullptr ? header->getPositionY() : viewHeight - topBorder - bottomBorder - kHeaderDrop) - 5;
    for (const BattleRow& entry : battleRows) {
        // The value function runs here, once per opening, which fixes the number until the page is
        // opened again.
        y = addValueRow(y, std::get<0>(entry), std::get<1>(entry), std::get<2>(entry)());
    }
    // The sections share y by reference. One with nothing to show leaves it unchanged, so the next
    // section closes up.
    updateSoldiers(y);
    updateTraps(y);
    updateHospital(y);
    updateReinforce(y);
    const float titles = static_cast<float>(sectionTitles.size());
    // Mirrors the steps of y: 7 + 90 is the header drop, one 5 is the gap above the rows, and each
    // section's 5 + 50 is its title height of 55. Nine value rows and one section of three rows
    // add 7 + 10 + 90 + 288 + 50 + 96 = 541 to the borders.
    actualHeight = topBorder + bottomBorder + 7 + 5 * (titles + 1) + 90 + kRowHeight * valueRows.size() +
                   kResourceTitleHeight * titles + kRowHeight * sectionRows.size();
    resize();
}

void BuildingHeadquartersBuffLayer::updateSoldiers(float& y) {
    if (BarrackData::getAllCount() <= 0) return;
    // The first pair is the column header, given as language keys; the entries follow it as
    // finished texts.
    StrongHoldInfo info{"140521", {{"140522", "140523"}}};
    ConfigManager* tables = ConfigManager::getInstance();
    for (const auto& entry : GameUser::getInstance()->getBarrackDatas()) {
        const std::shared_ptr<BarrackData>& kind = entry.second;
        if (kind == nullptr) continue;
        const int count = kind->getTotalOfThis();
        const ArmDesc* desc = tables->getArmDesc(kind->getSoldierId());
        const ArmConfig* config = tables->getArmConfig(kind->getSoldierId());
        if (count <= 0 || desc == nullptr || config == nullptr) continue;
        // Widened before the multiplication, so an upkeep of 3 for 1,000,000,000 soldiers gives
        // 3,000,000,000 instead of passing the 32-bit limit.
        const long long upkeep = static_cast<long long>(config->getUpkeep()) * count;
        info.items.emplace_back(entryText(desc->getName(), count), toThousandSeparatorString(upkeep));
    }
    updateStrongholdInfos(info, y);
}

void BuildingHeadquartersBuffLayer::updateTraps(float& y) {
    if (TrapData::getAllCount() <= 0) return;
    // The empty second text marks a section without values; updateStrongholdInfos() hides the
    // right label for it.
    StrongHoldInfo info{"140566", {{"140568", ""}}};
    for (const auto& entry : GameUser::getInstance()->getTrapDatas()) {
        const std::shared_ptr<TrapData>& kind = entry.second;
        if (kind == nullptr || kind->getTrapNums() <= 0) continue;
        const ArmDesc* desc = ConfigManager::getInstance()->getArmDesc(kind->getTrapId());
        if (desc == nullptr) continue;
        info.items.emplace_back(entryText(desc->getName(), kind->getTrapNums()), "");
    }
    updateStrongholdInfos(info, y);
}

void BuildingHeadquartersBuffLayer::updateHospital(float& y) {
    const std::shared_ptr<HospitalData> hospital = GameUser::getInstance()->getHospitalData();
    if (hospital == nullptr || hospital->getInjuredCount() <= 0) return;
    StrongHoldInfo info{"140567", {{"140569", ""}}};
    // The record keeps its kinds unordered; the page lists them by kind id.
    std::map<int, int> kinds;
    for (const auto& entry : hospital->getInjuredSoldiers()) {
        // Records of the same kind are added up: 30 and 20 wounded of one kind become a single
        // entry of 50.
        if (entry.second != nullptr) kinds[entry.second->getSoldierId()] += entry.second->getSoldierNums();
    }
    for (const auto& kind : kinds) {
        const ArmDesc* desc = ConfigManager::getInstance()->getArmDesc(kind.first);
        // A kind whose sum is not positive, or that has no description to name it, gets no row.
        if (kind.second <= 0 || desc == nullptr) continue;
        info.items.emplace_back(entryText(desc->getName(), kind.second), "");
    }
    updateStrongholdInfos(info, y);
}

void BuildingHeadquartersBuffLayer::updateReinforce(float& y) {
    const std::shared_ptr<AllianceReinforceData>& reinforce = AllianceDataManager::getInstance()->getReinforceData();
    if (reinforce == nullptr) return;
    StrongHoldInfo info{"140570", {{"140571", ""}}};
    for (const auto& entry : reinforce->getSoldiers()) {
        // Checked per entry because there is no total to test beforehand; if nothing passes, only
        // the column header remains and no section is drawn.
        if (entry.second == nullptr || entry.second->getSoldierNums() <= 0) continue;
        const ArmDesc* desc = ConfigManager::getInstance()->getArmDesc(entry.second->getSoldierId());
        if (desc == nullptr) continue;
        info.items.emplace_back(entryText(desc->getName(), entry.second->getSoldierNums()), "");
    }
    updateStrongholdInfos(info, y);
}

void BuildingHeadquartersBuffLayer::updateStrongholdInfos(StrongHoldInfo& info, float& y) {
    // One item means the column header alone, so the section is dropped before y moves or a title
    // is made.
    if (info.items.size() < 2) return;
    engine::Widget* title = nullptr;
    addWidget(container, title, kTitleLayout, engine::Vec2(0, y));
    if (title != nullptr) {
        sectionTitles.push_back(title);
        SET_SHOWN(title, "Label_3", false);
        game::ui::setText(title, "Label_4", info.title);
    }
    y -= kBattleTitleHeight;
    // The title is created at the old y and moved down by its height of 55; y moves even without a
    // title, which keeps the rows below in place.
    if (title != nullptr) title->setPositionY(y);
    // Remembers where this section's rows begin, since sectionRows also holds those of the
    // sections before it.
    const std::size_t start = sectionRows.size();
    for (const auto& item : info.items) {
        y -= kRowHeight;
        engine::Widget* row = addRow(y, sectionRows);
        if (row == nullptr) continue;
        game::ui::setText(row, "Label_left", item.first);
        game::ui::setText(row, "Label_right", item.second);
        // Traps, wounded and reinforcements have no value column: no empty label stays up.
        SET_SHOWN(row, "Label_right", !item.second.empty());
    }
    for (std::size_t k = start; k < sectionRows.size(); ++k) {
        engine::Widget* row = sectionRows[k];
        // Counted from the section's own start, so every column header is dark. With start at 4,
        // rows 4 and 6 are dark and row 5 is light.
        const bool even = (k - start) % 2 == 0;
        SET_SHOWN(row, "Image_black", even);
        SET_SHOWN(row, "Image_white", !even);
        SET_SHOWN(row, "Label_middle", false);
    }
}

void BuildingHeadquartersBuffLayer::updateResource(ResourceType type) {
    // Looked up before anything is cleared, so a type without titles leaves the open page intact.
    const auto titles = resourceTitles.find(type);
    if (titles == resourceTitles.end()) return;
    openCategory(type, ResourceController::getResourceBuffIcon(type), titles->second.title, titles->second.subtitle);
    float y = header != nullptr ? header->getPositionY() : viewHeight - topBorder - bottomBorder - kHeaderDrop;
    // Each value function gets the type, which lets one table serve all resources; food has its
    // own for the extra upkeep row.
    for (const ResourceRow& entry : type == FOOD ? foodResourceRows : resourceRows) {
        y = addValueRow(y, std::get<0>(entry), std::get<1>(entry), std::get<2>(entry)(type));
    }
    engine::Widget* title = nullptr;
    addWidget(container, title, kTitleLayout, engine::Vec2(0, y));
    y -= kResourceTitleHeight;
    if (title != nullptr) {
        sectionTitles.push_back(title);
        SET_SHOWN(title, "Label_3", false);
        game::ui::setText(title, "Label_4", titles->second.sectionTitle);
        title->setPositionY(y);
    }
    // The column header is the first entry of sectionRows, so it counts in both the striping and
    // the height below.
    y -= kRowHeight;
    if (engine::Widget* columns = addRow(y, sectionRows)) {
        game::ui::setText(columns, "Label_left", "140558");
        game::ui::setText(columns, "Label_middle", "140559");
        SET_VALUE(columns, "140560", kWhite);
    }
    const int producer = BuildingController::getBuildingItemId(type);
    // Copied into an ordered map so that the buildings appear by ascending key, whatever order the
    // source container has.
    std::map<int, std::shared_ptr<Building>> byId(BuildingDataManager::getInstance()->getBuildings().begin(),
                                                  BuildingDataManager::getInstance()->getBuildings().end());
    for (const auto& entry : byId) {
        const std::shared_ptr<Building>& building = entry.second;
        if (building == nullptr || building->getItemId() != producer) continue;
        const std::shared_ptr<BuildingDesc> desc = building->getBuildingDesc();
        const std::shared_ptr<BuildingConfig> config = building->getBuildingConfig();
        // Tested before y moves, so a skipped building leaves no empty line.
        if (desc == nullptr || config == nullptr) continue;
        y -= kRowHeight;
        engine::Widget* row = addRow(y, sectionRows);
        if (row == nullptr) continue;
        game::ui::setText(row, "Label_left", desc->getName());
        // The parameter is stored as text. Its decimals are cut, so 120.7 becomes 120, and text
        // that does not start with a number gives 0.
        const int output = static_cast<int>(std::atof(config->getPara1().c_str()));
        game::ui::setText(row, "Label_middle", "140561", std::vector<std::string>{toThousandSeparatorString(output)});
        SET_VALUE(row, toThousandSeparatorString(building->getLevel()), kWhite);
    }
    // This page has a single section, so the stripes can count from 0, starting dark at the column
    // header.
    for (std::size_t i = 0; i < sectionRows.size(); ++i) {
        SET_SHOWN(sectionRows[i], "Image_black", i % 2 == 0);
        SET_SHOWN(sectionRows[i], "Image_white", i % 2 == 1);
    }
    // Grows with what was really added. Nine value rows, one title and a column header with two
    // buildings give 90 + 288 + 50 + 96 = 524 on top of the borders.
    actualHeight = topBorder + bottomBorder + 90 + kRowHeight * valueRows.size() +
                   kResourceTitleHeight * sectionTitles.size() + kRowHeight * sectionRows.size();
    resize();
}

void BuildingHeadquartersBuffLayer::update(float /*dt*/) {
    // Wraps, so the count never overflows however long the screen stays.
    if (++frameCount < kFramesPerRefresh) return;
    frameCount = 0;
    // The battle page keeps its opening values. A resource type must not have the value of
    // kBattleCategory, or its page would count as the battle page here.
    if (shownCategory != kBattleCategory) refreshResourceAmount();
}

void BuildingHeadquartersBuffLayer::refreshResourceAmount() {
    // Nothing is written when the second value row does not exist yet, as before the first page is
    // opened, or when there is no village to read.
    if (valueRows.size() < 2 || village() == nullptr) return;
    // The cast is valid because update() calls this only for categories other than the battle
    // page, and those are set by updateResource() from a resource type.
    game::ui::setText(valueRows[1], "Label_right",
                      separated(village()->getResource(static_cast<ResourceType>(shownCategory))));
}
