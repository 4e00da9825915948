#pragma once
// The scrolling list of the alliance management menu: one 75-high row per
// entry the member's rank may use (the function ids of the table "rank"),
// in a fixed order, rows the member may not use skipped without a gap. The
// rows are built once; the privilege is tested again at every tap, so a
// member demoted while the menu is open keeps the row but the tap does
// nothing.
//
// Made by create() (null when init fails); the management menu owns it.
// GL thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "View/ScrollLayer.h"

namespace engine {
class Widget;
}

class NewAllianceManageListLayer : public ScrollLayer {
public:
    static constexpr float kRowHeight = 75;
    static constexpr float kBottomBorder = 150;
    static constexpr const char* kRowLayout = "new/league_main_09_administrate01_1";
    static constexpr int kSlotCount = 13;

    struct AllianceManageListItem {
        // Where the entry's row lives; the widget there is null until built.
        engine::Widget** rowSlot = nullptr;
        // Function id of the table "rank"; 0 for every member.
        int32_t privilegeId = 0;
        std::string textKey;
        std::string iconName;
        std::function<void()> onSelect;
    };

    static NewAllianceManageListLayer* create();

    ~NewAllianceManageListLayer() override;
    bool init() override;
    // The first entry held now whose row is hit runs; true when one ran.
    bool onClick(engine::Touch* touch) override;
    // Rows for the held entries whose slot is empty, from the top down.
    void initItems();

    const std::vector<AllianceManageListItem>& getEntries() const { return entries; }
    const std::vector<engine::Widget*>& getRowWidgets() const { return rowWidgets; }

protected:
    NewAllianceManageListLayer() = default;

private:
    static bool holds(int32_t privilegeId);

    std::array<engine::Widget*, kSlotCount> rowSlots{};
    std::vector<AllianceManageListItem> entries;
    std::vector<engine::Widget*> rowWidgets;
};
