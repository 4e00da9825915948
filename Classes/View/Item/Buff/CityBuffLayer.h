#pragma once
// The city buffs screen: a picture and an explanation under the title, then
// the buffs that concern the player (by each buff's show rule: always, while
// running, while an item of it is owned, or for the holder of its kingdom
// title), running ones with their time left and an emptying bar. A tap on a
// buff row opens the items of that buff. Nothing shows under the title until
// the item sheet has loaded.
//
// Made by create() (null when init fails); opened on top by the item
// controller. GL thread only.

#include <memory>
#include <vector>

#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/CityBuffItemWidget.h"
#include "core/Notice.h"

class AsyncImageLoader;
class CityBuffData;
class CityBuffDesc;
class MainScene;

namespace engine {
class TableCell;
class TableView;
class Widget;
}  // namespace engine

class CityBuffTableViewLayer : public TableViewLayer {
public:
    static constexpr int kKingdomTitleShow = 3;

    static CityBuffTableViewLayer* create();
    ~CityBuffTableViewLayer() override;

    bool init() override;
    void update(float dt) override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    void updateCityBuff();
    void onCityBuffDataUpdated(const engine::Notice& object);
    static bool canShowCityBuffItem(const std::shared_ptr<CityBuffDesc>& desc);
    static std::shared_ptr<CityBuffData> getCityBuffData(const std::shared_ptr<CityBuffDesc>& desc);
    void showItems();
    void updateItems();
    void updateCityBuffItem(CityBuffItemWidget* row, const CityBuffItemWidget::ItemInfo& info);

    const std::vector<CityBuffItemWidget::ItemInfo>& getRowInfos() const { return rowInfos; }
    const std::vector<float>& getRowHeights() const { return rowHeights; }

protected:
    CityBuffTableViewLayer() = default;

private:
    std::vector<CityBuffItemWidget::ItemInfo> rowInfos;
    std::vector<float> rowHeights;
    int frameCounter = 0;
};

class CityBuffLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";
    static constexpr const char* kImageLayout = "gain_new_10_1";
    static constexpr const char* kTipLayout = "gain_new_01_1";

    // Top menu, picture and explanation, from the top of the screen.
    static float topHeight;

    static CityBuffLayer* create();
    ~CityBuffLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Starts loading the item sheet, once; the rest follows the load.
    void updateCityBuff();
    void loadingResourceFinished();
    void initImageWidget();
    void initTipWidget();
    void initListLayer();
    MainScene* getMainScene() const;

    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::Widget* getImageWidget() const { return imageWidget; }
    engine::Widget* getTipWidget() const { return tipWidget; }
    CityBuffTableViewLayer* getListLayer() const { return listLayer; }

protected:
    CityBuffLayer() = default;

    engine::Widget* rootWidget = nullptr;
    engine::Widget* imageWidget = nullptr;
    engine::Widget* tipWidget = nullptr;
    CityBuffTableViewLayer* listLayer = nullptr;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
};
