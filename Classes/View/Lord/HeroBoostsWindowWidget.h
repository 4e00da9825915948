#pragma once
// The list of the hero's boosts, shown by the popup host, which closes it on
// "Button_close". It is the data source of its own table; the rows and the
// table come with the hero screens, so updateBoosts leaves the list empty.
// GL thread only.

#include <vector>

#include "View/Lord/BoostItemWidget.h"
#include "View/Widget/UIWidget.h"
#include "base/Geometry.h"
#include "ui/TableView.h"

namespace engine {
class TableCell;
class TableView;
class Touch;
class Widget;
}  // namespace engine

class HeroBoostsWindowWidget : public UIWidget, public engine::TableViewDataSource {
public:
    static constexpr const char* kLayout = "new/details_new_01_1";

    static HeroBoostsWindowWidget* create();
    bool init() override;

    // Reads the rows anew and reloads the table.
    void updateBoosts();
    bool canBeClosed(engine::Touch* touch);
    const std::vector<BoostItemWidget::Info>& getInfos() const { return infos_; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::TableView* tableView_ = nullptr;
    engine::Widget* rootWidget_ = nullptr;
    std::vector<BoostItemWidget::Info> infos_;
    std::vector<engine::Size> rowSizes_;
};
