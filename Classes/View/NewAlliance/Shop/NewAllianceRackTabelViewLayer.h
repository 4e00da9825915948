#pragma once
// The rack's list: a header text row for the mode, then per section a title
// row and rows of up to three item cells (or, in the purchase mode, a text
// row for an empty section; the other modes drop empty sections). A refill
// keeps the scroll position; only the first fill starts at the top. A tap on
// a cell reports its item id through the item callback.
//
// Made by the rack screen (create; null when init fails). GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "View/NewAlliance/Shop/AllianceShopMode.h"
#include "View/TableViewLayer.h"
#include "View/Widget/Alliance/NewAllianceShopListItemWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class NewAllianceRackTabelViewLayer : public TableViewLayer {
public:
    static constexpr const char* kFrameLayout = "new/general_4_1";
    static constexpr float kRowWidth = 640;
    static constexpr float kItemRowHeight = 240;
    static constexpr float kLineRowHeight = 75;
    static constexpr const char* kEmptySectionKey = "135300";

    struct ItemSection {
        std::string title;
        std::vector<int> itemIds;
    };

    static NewAllianceRackTabelViewLayer* create();
    ~NewAllianceRackTabelViewLayer() override;

    bool init() override;
    void setTouchChainEnabled(bool enabled) override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Widget* createItem(int32_t index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void setItemOnClickCallFunc(std::function<void(int)> callback) { itemOnClickCallback = std::move(callback); }
    void updateItems(AllianceShopMode mode, const std::vector<ItemSection>& sections, bool showStock, bool showStar);
    // The cell of the item in that mode; false without its config or description.
    static bool getItemInfo(AllianceShopMode mode, int itemId, NewAllianceShopListItemWidget::ItemInfo* info);
    void updateItem(engine::Widget* row, const NewAllianceShopListItemWidget::ShowInfo& info);
    void itemOnClickCallFunc(int itemId);
    void unselectItems();

    const std::vector<NewAllianceShopListItemWidget::ShowInfo>& getShowInfos() const { return showInfos; }
    // The rows of the sections, as updateItems lays them out.
    static std::vector<NewAllianceShopListItemWidget::ShowInfo> buildRows(AllianceShopMode mode,
                                                                          std::vector<ItemSection> sections);

protected:
    NewAllianceRackTabelViewLayer() = default;

private:
    bool showStock = false;
    bool showStar = false;
    bool isFirstLoad = true;
    std::vector<NewAllianceShopListItemWidget::ShowInfo> showInfos;
    std::function<void(int)> itemOnClickCallback;
    engine::Widget* screenFrameWidget = nullptr;
};
