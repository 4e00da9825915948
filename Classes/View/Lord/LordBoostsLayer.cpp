/*
 * Collects the effects that have a hero order and lists them with the player's totals under group
 * titles. The screen layer holds only the menu and the list; the opener must call its updateBoosts
 * after create, which makes the list once and passes the call on. The list then sums the matching
 * records of each effect, writes infos and heights index for index, and resets the table. From
 * there the table pulls the count, sizes and cells through the data source methods, which read
 * just those two vectors.
 */
#include "View/Lord/LordBoostsLayer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <new>

#include "Config/Effect/EffectDesc.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/widget_util.h"
#include "Data/Effect/EffectData.h"
#include "Data/Effect/EffectDataManager.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "core/Director.h"

namespace {

constexpr int kListOrder = 400;

}  // namespace

// The one place that decides which effects count as hero boosts; the list below and the hero's
// boosts window both take their rows from it, so a change here reaches both.
std::vector<std::shared_ptr<EffectDesc>> lord_boosts::heroEffects() {
    std::vector<std::shared_ptr<EffectDesc>> out;
    for (const auto& [id, desc] : EffectDesc::getEffectDescs()) {
        if (desc != nullptr && desc->getOrderHero() > 0) out.push_back(desc);
    }
    return out;
}

LordBoostsTableViewLayer* LordBoostsTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) LordBoostsTableViewLayer());
}

LordBoostsTableViewLayer::~LordBoostsTableViewLayer() = default;

bool LordBoostsTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    // initTableView takes no arguments, so the borders and cell sizes it may need are set in the
    // base class's fields before the call.
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight();
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = kDefaultCellHeight;
    initTableView();
    return true;
}

bool LordBoostsTableViewLayer::onClick(engine::Touch* /*touch*/) { return false; }

std::vector<std::shared_ptr<EffectDesc>> LordBoostsTableViewLayer::getEffects() const {
    return lord_boosts::heroEffects();
}

std::vector<std::shared_ptr<EffectData>> LordBoostsTableViewLayer::getGroupDatas(
    const std::shared_ptr<EffectDesc>& desc) const {
    std::vector<std::shared_ptr<EffectData>> out;
    EffectDataManager* effects = EffectDataManager::getInstance();
    if (desc == nullptr || effects == nullptr) return out;
    // A group total takes in records of other effects too. If effects 11 and 12 are both in group
    // 3 and have records worth 5 and 7, the row of either one shows 12. Records whose effect has
    // no description are skipped, as their group is unknown.
    if (desc->getGroup() > 0) {
        for (const auto& [id, record] : effects->getEffectDatas()) {
            if (record == nullptr) continue;
            const std::shared_ptr<EffectDesc> own = EffectDesc::getEffectDesc(record->getEffectId());
            if (own != nullptr && own->getGroup() == desc->getGroup()) out.push_back(record);
        }
        return out;
    }
    // Without a group the list holds one record at most. When the player has none it stays empty,
    // and the sums built from it are 0.
    if (std::shared_ptr<EffectData> record = effects->getEffectData(desc->getEffect())) out.push_back(record);
    return out;
}

std::string LordBoostsTableViewLayer::getEffectValue(const std::shared_ptr<EffectDesc>& desc) const {
    if (desc == nullptr) return std::string();
    int32_t sum = 0;
    for (const auto& record : getGroupDatas(desc)) sum += record->getEffectValue();
    return desc->getEffectText(static_cast<double>(sum));
}

std::string LordBoostsTableViewLayer::getEffectPercent(const std::shared_ptr<EffectDesc>& desc) const {
    if (desc == nullptr) return std::string();
    // Summed as a double so that fractions survive: 2.5 and 1.25 give 3.75.
    double sum = 0;
    for (const auto& record : getGroupDatas(desc)) sum += record->getEffectPercent();
    return desc->getEffectText(sum);
}

std::string LordBoostsTableViewLayer::getEffectTimeDeviation(const std::shared_ptr<EffectDesc>& desc) const {
    if (desc == nullptr) return std::string();
    // Takes the same field as getEffectValue but adds it up in 64 bits.
    int64_t sum = 0;
    for (const auto& record : getGroupDatas(desc)) sum += record->getEffectValue();
    return desc->getEffectText(static_cast<double>(sum));
}

void LordBoostsTableViewLayer::updateBoosts() {
    // Rebuilt, not appended: a second call shows every row once.
    infos.clear();
    std::map<int, std::vector<std::shared_ptr<EffectDesc>>> groups;
    // The map brings the groups into ascending view order; getEffects has already dropped null
    // descriptions, so desc needs no check.
    for (const auto& desc : getEffects()) groups[desc->getView()].push_back(desc);
    for (auto& [view, descs] : groups) {
        // Within a group the rows follow getOrderCity, ascending; equal orders have no fixed
        // sequence.
        std::sort(descs.begin(), descs.end(),
                  [](const auto& a, const auto& b) { return a->getOrderCity() < b->getOrderCity(); });
        infos.push_back(BoostItemWidget::makeTitle(getEffectViewName(view), "Panel_2"));
        bool shaded = false;
        for (const auto& desc : descs) {
            std::string value;
            // The show type picks the field to sum and the type of the sum. A type other than 0, 1
            // or 2 keeps its row, with the name and an empty value.
            switch (desc->getShowType()) {
                case 0: value = getEffectValue(desc); break;
                case 1: value = getEffectPercent(desc); break;
                case 2: value = getEffectTimeDeviation(desc); break;
                default: break;
            }
            shaded = !shaded;
            infos.push_back(BoostItemWidget::makeItem(desc->getName(), value, "Panel_1", shaded));
        }
    }
    // Heights depend on the row type, so they are rebuilt from the finished infos, and before the
    // reset that makes the table use them.
    heights.clear();
    for (const auto& info : infos) heights.push_back(BoostItemWidget::getHeight(info.type));
    resetTableView();
}

engine::Size LordBoostsTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    // A row out of range gets the full width but no height, so it takes up no room in the list.
    if (idx < 0 || static_cast<size_t>(idx) >= heights.size()) {
        ENGINE_ASSERT_LOG();
        return engine::Size(viewWidth, 0);
    }
    return engine::Size(viewWidth, heights[idx]);
}

ssize_t LordBoostsTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(infos.size());
}

engine::Widget* LordBoostsTableViewLayer::createItem(int32_t /*index*/) {
    // Each row as wide as the list: its title band spans it.
    BoostItemWidget* row = BoostItemWidget::create();
    if (row != nullptr) row->setRowWidth(cellWidth);
    return row;
}

void LordBoostsTableViewLayer::updateItem(engine::Widget* item, const BoostItemWidget::Info& info) {
    if (auto* row = dynamic_cast<BoostItemWidget*>(item)) row->updateInfo(info);
}

engine::TableCell* LordBoostsTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    BoostItemWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, infos.size(), &row);
    // infos is indexed only when rowCell has handed back a row widget; with none there is nothing
    // to fill.
    if (row != nullptr) updateItem(row, infos[idx]);
    return cell;
}

LordBoostsLayer* LordBoostsLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) LordBoostsLayer());
}

LordBoostsLayer::~LordBoostsLayer() = default;

bool LordBoostsLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("160300");
    return true;
}

bool LordBoostsLayer::onClick(engine::Touch* /*touch*/) { return false; }

void LordBoostsLayer::updateBoosts() {
    // If the list cannot be made, tableLayer stays null and the next call tries again. Once it
    // exists, later calls skip the setup and only rebuild its rows, so it is never added to the
    // screen or the touch chain twice.
    if (tableLayer == nullptr) {
        tableLayer = LordBoostsTableViewLayer::create();
        if (tableLayer == nullptr) return;
        const engine::Size screen = screen_parts::screenSize();
        tableLayer->setAnchorPoint(engine::Vec2(0, 0));
        tableLayer->setPosition(engine::Vec2(0, 0));
        tableLayer->setContentSize(engine::Size(screen.width, screen.height - getUIResourceMenuHeight()));
        tableLayer->setTouchChainPriority(kListOrder);
        tableLayer->setVisible(true);
        tableLayer->setTouchChainEnabled(true);
        addChild(tableLayer, kListOrder);
        addTouchChainNode(tableLayer);
    }
    tableLayer->updateBoosts();
}
