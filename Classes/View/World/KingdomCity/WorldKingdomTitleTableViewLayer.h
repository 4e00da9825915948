#pragma once
// The title choice table: every title of the target's kingdom with its
// present holder; a tap on a title closes the choice screen and opens the
// grant of that title to the target. Made by create() (null when init
// fails); its screen owns it. GL thread only.

#include <cstdint>
#include <vector>

#include "Controller/KingdomCityTitleInfo.h"
#include "View/TableViewLayer.h"

class WorldKingdomTitleTableViewLayer : public TableViewLayer {
public:
    static constexpr float kBottomBorder = 150;
    static constexpr float kCellHeight = 135;

    static WorldKingdomTitleTableViewLayer* create();
    WorldKingdomTitleTableViewLayer() = default;
    ~WorldKingdomTitleTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Widget* createItem(int32_t index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Keeps the target and rebuilds the rows of its kingdom keeping the
    // scroll offset; the rows stay without the kingdom's war data.
    void updateTitles(KingdomCityTitleInfo target);
    // The grant of the listed title of that id to the target; true (handled)
    // also when no row has it.
    bool chooseTitle(int64_t titleId);

    const std::vector<KingdomCityTitleInfo>& getTitleRows() const { return titleRows; }
    const KingdomCityTitleInfo& getTarget() const { return target; }

private:
    std::vector<KingdomCityTitleInfo> titleRows;
    KingdomCityTitleInfo target;
};
