#pragma once
// One piece of the player's equipment in the smithy's grids: its colour
// frame, icon, level line (red above the hero's level), the gems set in it,
// the selection and equipped marks; or an empty cell. getInfos lists the
// pieces that fit a set of the hero's positions, for display.
//
// Made by create() (null when init fails). GL thread only.

#include <vector>

#include "Data/Hero/General.h"
#include "View/Widget/UIWidget.h"

class EquipmentItemWidget : public UIWidget {
public:
    struct Info {
        int kind = 0;  // 0 an empty cell, 1 an owned piece
        int id = 0;    // the owned piece's record id
        bool selected = false;
        bool equipped = false;
    };
    static constexpr int kEmpty = 0;
    static constexpr int kEquipment = 1;
    static const Info EMPTY_INFO;

    static EquipmentItemWidget* create();
    ~EquipmentItemWidget() override;

    bool init() override;
    void onExit() override;
    void updateItem(Info* info);
    Info* getInfo() const { return info; }
    void setSelected(bool selected);
    void setEquipped(bool equipped);
    // Shows the gem set at the position (0 to 2); an empty position hides its image.
    void showGem(int gemId, int position);

    // The owned pieces that fit one of the positions, each once: the worn
    // (higher status) first, then the higher level, then the higher record id.
    static std::vector<Info> getInfos(const std::vector<EquipmentPos>& positions);
    // The order key: status x 10000 + level.
    static int sortKey(int status, int level) { return status * 10000 + level; }

    engine::Widget* getEquipmentWidget() const { return equipmentWidget; }
    engine::Widget* getEmptyWidget() const { return emptyWidget; }

protected:
    EquipmentItemWidget() = default;

    engine::Widget* equipmentWidget = nullptr;
    engine::Widget* emptyWidget = nullptr;
    Info* info = nullptr;
};
