#pragma once
// The kingdom city screen's table: one row per kingdom title with its
// holder; a tap on a held title opens the holder's lord profile. Made by
// create() (null when init fails); its screen owns it. GL thread only.

#include <cstdint>
#include <vector>

#include "Controller/KingdomCityTitleInfo.h"
#include "View/TableViewLayer.h"

class WorldKingdomCityTableViewLayer : public TableViewLayer {
public:
    // Above the table: the resource menu and the king panel.
    static constexpr float kKingPanelHeight = 410;
    static constexpr float kBottomBorder = 150;
    static constexpr float kCellHeight = 135;

    static WorldKingdomCityTableViewLayer* create();
    WorldKingdomCityTableViewLayer() = default;
    ~WorldKingdomCityTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Widget* createItem(int32_t index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Rebuilds the rows of that kingdom keeping the scroll offset; nothing
    // changes without the kingdom's war data.
    void updateTitles(int32_t serverId);

    const std::vector<KingdomCityTitleInfo>& getTitleRows() const { return titleRows; }
    int32_t getServerId() const { return serverId; }

private:
    std::vector<KingdomCityTitleInfo> titleRows;
    int32_t serverId = 0;
};
