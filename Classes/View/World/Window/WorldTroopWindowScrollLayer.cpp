/*
 * Turns a march, or the players stationed on a tile, into a flat list of text rows and then into
 * widgets. The two showTroop overloads build the rows, appendTroops adds the troop section they
 * share, and doShowTroop places one widget per row and sets the scroll height. rowWidgets_ doubles
 * as the mark that the list is filled. init sets the view size first.
 */
#include "View/World/Window/WorldTroopWindowScrollLayer.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>

#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {

using Row = WorldTroopWindowScrollLayer::Row;

Row header(const std::string& first, const std::string& second) { return Row{first, second, WorldTroopRowInfoType::Header}; }
Row value(const std::string& first, const std::string& second) { return Row{first, second, WorldTroopRowInfoType::Value}; }
// Sets rawFirst, so setFirst writes the name as it stands; a name that happened to equal a text
// key would otherwise be replaced by that key's text.
Row nameValue(const std::string& name, const std::string& second) {
    return Row{name, second, WorldTroopRowInfoType::Value, true};
}

void setFirst(engine::Widget* widget, const std::string& name, const Row& row) {
    if (row.rawFirst) {
        game::ui::setRawText(widget, name, row.first);
    } else {
        game::ui::setText(widget, name, row.first);
    }
}

// The "troops" section: one value line per troop kind that has a
// description, by troop id (the server's map has no order of its own).
void appendTroops(std::vector<Row>& rows, const engine::ValueMap& troops) {
    // Added even for an empty map, so the section heading shows without lines below it.
    rows.push_back(header("301301", "301302"));
    std::map<int, int64_t> byId;
    for (const auto& [id, count] : troops) {
        int armId = 0;
        // Keys that do not begin with a number are skipped, and keys that read as the same number
        // are summed: "12" with 5 and "012" with 3 give 8 for id 12. A new id starts from 0.
        if (std::sscanf(id.c_str(), "%d", &armId) == 1) byId[armId] += count.asInt64();
    }
    ConfigManager* config = ConfigManager::getInstance();
    for (const auto& [armId, count] : byId) {
        ArmDesc* arm = config != nullptr ? config->getArmDesc(armId) : nullptr;
        // Only the line is dropped; on a tile the count is still part of the total row, so the
        // lines can add up to less than that total.
        if (arm == nullptr) continue;
        rows.push_back(value(arm->getName(), toThousandSeparatorString(static_cast<long long>(count))));
    }
}

}  // namespace

WorldTroopWindowScrollLayer* WorldTroopWindowScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldTroopWindowScrollLayer());
}

bool WorldTroopWindowScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    viewWidth = kViewWidth;
    viewHeight = kViewHeight;
    layOutBetweenBorders(kTopBorder, kBottomBorder);
    return true;
}

void WorldTroopWindowScrollLayer::showTroop(MarchQueue& march) {
    if (!rowWidgets_.empty()) return;
    std::vector<Row> rows;
    // Without a general the hero section is left out and the list starts with the total.
    if (march.getGeneral() > 0) {
        rows.push_back(header("301303", "301304"));
        rows.push_back(nameValue(march.getHeroName(), toThousandSeparatorString(march.getLevel())));
    }
    rows.push_back(header("301300", ""));
    // The empty second string makes doShowTroop use the label that spans the row instead of the
    // left and right pair.
    rows.push_back(value(toThousandSeparatorString(static_cast<long long>(march.getTroopsCount())), ""));
    appendTroops(rows, march.getMarchContent());
    doShowTroop(rows);
}

void WorldTroopWindowScrollLayer::showTroop(TileData& tile) {
    if (!rowWidgets_.empty()) return;
    std::vector<Row> rows;
    for (const engine::Value& item : tile.getKingdomTroops()) {
        if (item.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = item.asValueMap();
        // All three keys are required because at() is used on them below, which throws for a
        // missing key. An entry lacking one is skipped and the others still show.
        if (!valuemap_contains_key(entry, "uid") || !valuemap_contains_key(entry, "nickname") ||
            !valuemap_contains_key(entry, "troops"))
            continue;
        const engine::Value& troopsValue = entry.at("troops");
        // Static so that the reference taken below stays valid. Troops that are not a map count as
        // none: the player keeps a row, with a total of 0.
        static const engine::ValueMap kNoTroops;
        const engine::ValueMap& troops =
            troopsValue.getType() == engine::Value::Type::MAP ? troopsValue.asValueMap() : kNoTroops;
        int total = 0;
        for (const auto& [id, count] : troops) total += count.asInt();
        // A Row holds only strings, so the rank travels as decimal text and doShowTroop reads it
        // back with atoi. A missing rank becomes 0.
        rows.push_back(Row{entry.at("nickname").asString(), std::to_string(try_get_int_value(entry, "privilege", 0)),
                           WorldTroopRowInfoType::Player});
        if (valuemap_contains_key(entry, "hero_name")) {
            rows.push_back(header("301303", "301304"));
            rows.push_back(nameValue(entry.at("hero_name").asString(),
                                 valuemap_contains_key(entry, "level") ? entry.at("level").asString() : ""));
        }
        rows.push_back(header("301300", ""));
        rows.push_back(value(toThousandSeparatorString(total), ""));
        appendTroops(rows, troops);
    }
    doShowTroop(rows);
}

void WorldTroopWindowScrollLayer::doShowTroop(const std::vector<Row>& rows) {
    // Rows are placed downwards from 700 - 50 - 0 = 650. y drops by the row height before a row is
    // placed, so the first sits at 610 and the second at 570.
    float y = kViewHeight - kTopBorder - kBottomBorder;
    for (const Row& row : rows) {
        y -= kRowHeight;
        engine::Widget* widget = nullptr;
        addPoolWidget(container, &pool_, widget, kRowLayout, engine::Vec2(0, y));
        if (widget == nullptr) continue;
        // The row layout contains all three looks, and exactly one panel is made visible, by type.
        // The label names below end in 1 for a header and 2 for a value.
        game::ui::setVisible(widget, "Panel_1", row.type == WorldTroopRowInfoType::Header);
        game::ui::setVisible(widget, "Panel_2", row.type == WorldTroopRowInfoType::Value);
        game::ui::setVisible(widget, "Panel_3", row.type == WorldTroopRowInfoType::Player);
        if (row.type == WorldTroopRowInfoType::Player) {
            // A nickname is the player's own text.
            game::ui::setRawText(widget, "Label_name", row.first);
            game::ui::setAlliancePrivilegeImage(widget, "Image_15", std::atoi(row.second.c_str()));
        } else {
            const int n = row.type == WorldTroopRowInfoType::Header ? 1 : 2;
            const std::string whole = "Label_name" + std::to_string(n);
            const std::string left = "Label_name_left" + std::to_string(n);
            const std::string right = "Label_name_right" + std::to_string(n);
            if (row.second.empty()) {
                setFirst(widget, whole, row);
                game::ui::hide(widget, left);
                game::ui::hide(widget, right);
            } else {
                game::ui::hide(widget, whole);
                setFirst(widget, left, row);
                game::ui::setText(widget, right, row.second);
            }
        }
        rowWidgets_.push_back(widget);
    }
    // Ten rows give 50 + 0 + 400 = 450, less than the view height of 700; twenty give 850.
    actualHeight = kTopBorder + kBottomBorder + kRowHeight * static_cast<float>(rowWidgets_.size());
    resize();
}

bool WorldTroopWindowScrollLayer::onClick(engine::Touch*) { return false; }
