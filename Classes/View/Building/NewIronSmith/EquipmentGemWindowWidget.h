#pragma once
// The gems of one piece of equipment, opened from the lord's slot screen
// through the smithy popup: the piece's name, icon, quality frame and
// description, and its three gem positions. A tap on a position selects it
// and lists its gem's effects, one row each, the panels growing 40 points
// for every row beyond the first. The window sends nothing.
//
// Made by create() (null when init fails); the smithy popup layer hosts it.
// GL thread only.

#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Widget/UIWidget.h"
#include "base/Geometry.h"

class EquipmentGemWindowWidget : public UIWidget {
public:
    struct EquipmentGemInfo {
        int equipmentId = 0;  // the equipment table row
        int quality = 0;
        int gem1 = 0;  // 0 for an empty position
        int gem2 = 0;
        int gem3 = 0;
    };
    struct Slot {
        engine::Widget* panel = nullptr;
        int gemId = 0;  // 0 for an empty position or a gem without its row
    };
    static constexpr const char* kLayout = "new/lords_new_21_1";
    static constexpr int kRowCopyTag = 3416;
    static constexpr float kRowStep = 40;
    static constexpr float kBaseHeight = 350;

    static EquipmentGemWindowWidget* create();
    ~EquipmentGemWindowWidget() override;

    bool init() override;
    bool canBeClosed(engine::Touch* touch);
    bool onClicked(engine::Touch* touch);
    // Nothing for an equipment without its row; no position is selected after.
    void updateGems(const EquipmentGemInfo& info);
    void addSlot(int gemId);
    void selectSlot(int index);

    engine::Widget* getRootWidget() const { return rootWidget; }
    const std::vector<Slot>& getSlots() const { return slots; }
    const engine::Size& getWindowSize() const { return windowSize; }
    const engine::Vec2& getRowOrigin() const { return rowOrigin; }
    const engine::Vec2& getFooterOrigin() const { return footerOrigin; }

protected:
    EquipmentGemWindowWidget() = default;

    engine::Widget* rootWidget = nullptr;
    std::vector<Slot> slots;
    engine::Size windowSize;
    engine::Size framePanelSize;
    engine::Size itemPanelSize;
    engine::Vec2 rowOrigin;
    engine::Vec2 footerOrigin;
    WidgetPoolList widgetPool;
};
