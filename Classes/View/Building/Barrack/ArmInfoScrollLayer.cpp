/*
 * Builds a bonus list in two passes. updateView() stores the unit, then updateEffectInfoVectors()
 * gathers the rows into one vector per source, and updateEffectView() turns each non-empty vector
 * into a heading and its rows. Gathering reads soldierId and raises hasEffects, so both are set
 * before it runs. Drawing shares cursorY, which moves down, and actualHeight, which grows by the
 * same step, so the scroll height follows the rows placed.
 */
#include "View/Building/Barrack/ArmInfoScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "Config/Effect/EffectDesc.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Effect/EffectData.h"
#include "Data/Effect/EffectDataManager.h"
#include "base/RefCounted.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

ArmInfoScrollLayer* ArmInfoScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) ArmInfoScrollLayer());
}

ArmInfoScrollLayer::~ArmInfoScrollLayer() = default;

bool ArmInfoScrollLayer::init() { return ScrollLayer::init(); }

bool ArmInfoScrollLayer::onClick(engine::Touch* /*touch*/) { return false; }

// The index follows the order of the lists below; any other index gives a shared empty list
// instead of failing. The reference shows the new contents after the next updateView().
const std::vector<ArmInfoScrollLayer::EffectInfo>& ArmInfoScrollLayer::getEffects(int source) const {
    static const std::vector<EffectInfo> none;
    const std::vector<EffectInfo>* lists[] = {&skillEffects, &equipmentEffects, &techEffects, &buildingEffects,
                                              &itemEffects,  &vipEffects,       &kingdomEffects};
    return source >= 0 && source < 7 ? *lists[source] : none;
}

// For each source and group it scans all effect descriptions, and adds up the records that match
// both group and unit. With flat parts of 200 and 300 from research, the group becomes one
// research row of 500.
void ArmInfoScrollLayer::updateEffectInfoVectors(const std::map<int, int>& groups) {
    // Pairs a list with the two getters that read its source's share, so one loop serves all
    // sources.
    struct Getters {
        std::vector<EffectInfo>* list;
        int (EffectData::*value)() const;
        double (EffectData::*percent)() const;
    };
    const Getters sources[] = {
        {&skillEffects, &EffectData::getDetailValueSkill, &EffectData::getDetailPercentSkill},
        {&equipmentEffects, &EffectData::getDetailValueEquipment, &EffectData::getDetailPercentEquipment},
        {&techEffects, &EffectData::getDetailValueTech, &EffectData::getDetailPercentTech},
        {&buildingEffects, &EffectData::getDetailValueBuilding, &EffectData::getDetailPercentBuilding},
        {&itemEffects, &EffectData::getDetailValueItem, &EffectData::getDetailPercentItem},
        {&vipEffects, &EffectData::getDetailValueVIP, &EffectData::getDetailPercentVIP},
        {&kingdomEffects, &EffectData::getDetailValueKingdom, &EffectData::getDetailPercentKingdom},
    };
    for (const Getters& source : sources) source.list->clear();
    EffectDataManager* effects = EffectDataManager::getInstance();
    for (const Getters& source : sources) {
        for (const auto& entry : groups) {
            // Only the value picks the group; the key just sets the order.
            const int group = entry.second;
            EffectInfo row;
            bool found = false;
            for (const auto& described : EffectDesc::getEffectDescs()) {
                const std::shared_ptr<EffectDesc>& desc = described.second;
                if (desc == nullptr || desc->getGroup() != group) continue;
                const std::vector<int> units = desc->getSoldierIds();
                if (std::find(units.begin(), units.end(), soldierId) == units.end()) continue;
                const int type = desc->getParamType();
                if (row.paramType > 0 && row.paramType != type) continue;
                std::shared_ptr<EffectData> record = effects->getEffectData(desc->getEffect());
                if (record == nullptr) continue;
                // Type 0 is a flat amount and type 1 a percentage; other types add nothing.
                if (type == 0) {
                    const int v = ((*record).*source.value)();
                    if (v == 0) continue;
                    row.name = desc->getName();
                    row.paramType = 0;
                    row.value += v;
                    found = true;
                } else if (type == 1) {
                    const double d = ((*record).*source.percent)();
                    // A percentage this close to zero counts as none, so it makes no row by
                    // itself.
                    if (std::fabs(d) <= 1.1920928955078125e-07) continue;
                    row.name = desc->getName();
                    row.paramType = 1;
                    row.value += d;
                    found = true;
                }
            }
            if (found) {
                source.list->push_back(row);
                hasEffects = true;
            }
        }
    }
}

std::string ArmInfoScrollLayer::valueText(const EffectInfo& info) {
    // The sign is written apart and the digits come from the absolute value: -3.7 percent becomes
    // -3, then "-" and "3%".
    const int v = static_cast<int>(info.value);
    const std::string sign = v > 0 ? "+" : "-";
    if (info.paramType == 1) return sign + std::to_string(std::abs(v)) + "%";
    return sign + num_to_text<int>(std::abs(v));
}

void ArmInfoScrollLayer::clearRows() {
    // The container holds the widgets and rows_ only points at them, so they are detached before
    // the pointers are dropped.
    for (engine::Widget* row : rows_) row->removeFromParent();
    rows_.clear();
}

// Gives a new row already attached and recorded for clearRows(), or null when the layout gives no
// widget or there is no container.
engine::Widget* ArmInfoScrollLayer::getItem() {
    engine::Widget* row = nullptr;
    createWidget(row, kRowLayout, engine::Vec2(0, 0));
    if (row == nullptr || container == nullptr) return nullptr;
    container->addChild(row, 9999);
    row->setVisible(true);
    rows_.push_back(row);
    return row;
}

void ArmInfoScrollLayer::updateView(const std::map<int, int>& groups, int unitId) {
    soldierId = unitId;
    hasEffects = false;
    // Another unit's rows never show through.
    clearRows();
    updateEffectInfoVectors(groups);
    if (!hasEffects) return;
    layOutBetweenBorders(kTopBorder, kBottomBorder);
    const float visible = viewHeight - kTopBorder - kBottomBorder;
    cursorY = visible;
    // y is a row's lower edge, so the cursor drops before each row is placed: with a viewHeight of
    // 1136, visible is 586, the title lies at 554 and the first heading at 522.
    cursorY -= kRowHeight;
    actualHeight += kRowHeight;
    engine::Widget* title = getItem();
    if (title == nullptr) return;
    title->setAnchorPoint(engine::Vec2(0, 0));
    title->setPositionY(cursorY);
    game::ui::setText(title, "Label_79", "140718");
    for (const char* name : {"Label_80", "Label_81", "Label_82"}) game::ui::hide(title, name);
    const std::pair<const std::vector<EffectInfo>*, const char*> sections[] = {
        {&skillEffects, "900800"}, {&equipmentEffects, "900801"}, {&techEffects, "900802"},
        {&buildingEffects, "900803"}, {&itemEffects, "900804"},   {&vipEffects, "900805"},
        {&kingdomEffects, "140572"}};
    for (const auto& section : sections) {
        if (!section.first->empty()) updateEffectView(*section.first, section.second);
    }
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
}

void ArmInfoScrollLayer::updateEffectView(const std::vector<EffectInfo>& effects, const std::string& headingKey) {
    cursorY -= kRowHeight;
    actualHeight += kRowHeight;
    engine::Widget* heading = getItem();
    if (heading == nullptr) return;
    heading->setAnchorPoint(engine::Vec2(0, 0));
    heading->setPositionY(cursorY);
    // Title, heading and bonus rows share one layout and differ only in which labels stay shown.
    for (const char* name : {"Label_79", "Label_81", "Label_82"}) game::ui::hide(heading, name);
    game::ui::setText(heading, "Label_80", headingKey);
    for (const EffectInfo& info : effects) {
        cursorY -= kRowHeight;
        actualHeight += kRowHeight;
        engine::Widget* row = getItem();
        // A row that cannot be made leaves its gap, and the ones after it keep their places.
        if (row == nullptr) continue;
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setPositionY(cursorY);
        game::ui::hide(row, "Label_79");
        game::ui::hide(row, "Label_80");
        game::ui::setText(row, "Label_81", info.name);
        game::ui::setRawText(row, "Label_82", valueText(info));
    }
}
