#pragma once
// The gem chooser of an inlay: every gem the player holds, five to a row,
// the higher colour first; a tapped gem is marked and its quality, name,
// description and effects fill the pane below; confirm hands the chosen gem
// id to the inlay action (the window sends nothing and stays open).
//
// Made by create() (null when init fails); the smithy popup layer hosts it.
// GL thread only.

#include <functional>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Building/NewIronSmith/GemItemWidget.h"
#include "View/Building/NewIronSmith/ItemContainerTableViewLayer.h"
#include "View/Widget/UIWidget.h"
#include "ui/TableView.h"

namespace engine {
class Button;
class ScrollView;
}

class SelectGemWindowWidget : public UIWidget, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    using Row = ItemsContainerWidget<GemItemWidget>;
    static constexpr int kGemsPerRow = 5;
    static constexpr int kNoGem = 2147483647;

    static SelectGemWindowWidget* create();
    ~SelectGemWindowWidget() override;

    bool init() override;
    void updateGems(const std::function<void(int)>& inlayAction);
    bool canBeClosed(engine::Touch* touch);
    bool onClick(engine::Touch* touch);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableCell* cell) override;

    Row* createGemsWidget();
    std::vector<GemItemWidget::Info*> getGemInfos(int row);
    void updateGemsWidget(Row* row, int index);
    void showGemEffect(int gemId);
    void onGemItemClicked(GemItemWidget* cell);

    const std::vector<GemItemWidget::Info>& getGems() const { return gems; }
    const std::vector<Row*>& getLiveRows() const { return liveRows; }
    engine::Button* getConfirmButton() const { return confirmButton; }
    engine::Button* getCloseButton() const { return closeButton; }
    engine::ScrollView* getEffectPane() const { return effectPane; }
    engine::TableView* getGemTable() const { return gemTable; }
    int getSelectedGemId() const { return selectedGemId; }

protected:
    SelectGemWindowWidget() = default;

    engine::Widget* rootWidget = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* cornerCloseButton = nullptr;
    engine::TableView* gemTable = nullptr;
    engine::ScrollView* effectPane = nullptr;
    std::vector<GemItemWidget::Info> gems;
    std::vector<Row*> liveRows;
    std::function<void(int)> inlayAction = [](int) {};
    int selectedGemId = kNoGem;
    bool refreshPending = false;
    WidgetPoolList widgetPool;
};
