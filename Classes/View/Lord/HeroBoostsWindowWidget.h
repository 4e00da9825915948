#pragma once
// The own hero's boosts, a window of the common popup layer: a tip line with
// the hero's power, then every effect with a hero order, grouped by display
// group ("view") under a title, each with the player's record of that effect
// (never a group total), formatted by its show type. The popup layer closes
// it on "Button_close". It is the data source of its own table; it sends
// nothing and is not refreshed while open. GL thread only.

#include <memory>
#include <vector>

#include "View/Lord/BoostItemWidget.h"
#include "View/Widget/UIWidget.h"
#include "base/Geometry.h"
#include "ui/TableView.h"

class EffectDesc;

namespace engine {
class TableCell;
class TableView;
class Touch;
class Widget;
}  // namespace engine

class HeroBoostsWindowWidget : public UIWidget, public engine::TableViewDataSource {
public:
    static constexpr const char* kLayout = "new/details_new_01_1";
    static constexpr float kCellWidth = 556;

    static HeroBoostsWindowWidget* create();
    ~HeroBoostsWindowWidget() override;
    bool init() override;
    // Builds the rows of the held effects and reloads the table.
    void updateBoosts();
    bool canBeClosed(engine::Touch* touch);
    std::vector<std::shared_ptr<EffectDesc>> getHeroEffects() const;
    // The own hero's power; 0 without a hero.
    int64_t getHeroPower() const;
    void updateItem(engine::Widget* item, ssize_t index);

    const std::vector<BoostItemWidget::Info>& getInfos() const { return infos_; }
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::TableView* getTableView() const { return tableView_; }

private:
    engine::TableView* tableView_ = nullptr;
    engine::Widget* rootWidget_ = nullptr;
    std::vector<BoostItemWidget::Info> infos_;
    std::vector<engine::Size> rowSizes_;
};
