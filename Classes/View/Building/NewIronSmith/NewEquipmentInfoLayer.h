#pragma once
// The equipment screen's scrolling body: the piece's gem panel and, under
// it, its effects, between the top bar and a 240-point band at the bottom.
// It passes the gem panel's actions on and scrolls only while no smithy
// popup opened from it is up ("ui_equipment_info_show" turns it back on).
//
// Made by create() (null when init fails). GL thread only.

#include <functional>

#include "View/ScrollLayer.h"
#include "core/Notice.h"

class GemCommandWidget;
class EquipmentInfoEffectWidget;

class NewEquipmentInfoLayer : public ScrollLayer {
public:
    static constexpr const char* kInfoShow = "ui_equipment_info_show";
    static constexpr float kBottomBorder = 240;

    static NewEquipmentInfoLayer* create();
    ~NewEquipmentInfoLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // Restacks the gem panel and the effects from the top for the owned piece.
    void updateEquipment(int equipmentId);
    void setScrollEnabled(bool enabled);
    bool isScrollEnabled() const;
    void onEquipmentInfoShow(const engine::Notice& object);

    std::function<void(int)> onInlayClicked = [](int) {};
    std::function<void(int, int)> onRemoveClicked = [](int, int) {};
    std::function<void(int)> onGemClicked = [](int) {};

    GemCommandWidget* getGemCommand() const { return gemCommand; }
    EquipmentInfoEffectWidget* getEffectWidget() const { return effectWidget; }

protected:
    NewEquipmentInfoLayer() = default;

    GemCommandWidget* gemCommand = nullptr;
    EquipmentInfoEffectWidget* effectWidget = nullptr;
};
