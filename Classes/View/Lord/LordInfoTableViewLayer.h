#pragma once
// The statistics list under the lord profile: for a player id, the stored
// profile's battle, hero, resource-help, other and rank sections, and on the
// own profile the power parts and, first, the city buffs running now with
// their remaining times. Each row is a BoostItemWidget; the list only
// scrolls and takes no tap. A player without a stored profile leaves the
// rows as they are.
//
// Made by create() (null when init fails); a child of the profile screen.
// GL thread only.

#include <string>
#include <vector>

#include "View/Lord/BoostItemWidget.h"
#include "View/TableViewLayer.h"

class LordInfoTableViewLayer : public TableViewLayer {
public:
    static constexpr float kBottomBorder = 150;
    static constexpr float kDefaultCellHeight = 35;
    static constexpr float kProfileHeight = 280;

    static LordInfoTableViewLayer* create();
    LordInfoTableViewLayer() = default;
    ~LordInfoTableViewLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Replaces every row by those of the player's stored profile and reloads.
    void updateLordInfo(const std::string& userId);
    // The own lord's city-buff section: title, nickname line and one row per
    // running buff and description; empty without an own profile.
    std::vector<BoostItemWidget::Info> getCityBuffInfos() const;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;
    void updateItem(engine::Widget* item, const BoostItemWidget::Info& info);

    const std::vector<BoostItemWidget::Info>& getInfos() const { return infos; }
    const std::vector<float>& getHeights() const { return heights; }

private:
    std::vector<BoostItemWidget::Info> infos;
    std::vector<float> heights;
};
