#pragma once
// One row of the alliance shop rack: a section title, a text, or up to three
// item cells with icon, name, price, stock and stars. The row's layouts come
// from the layout pool and go back to it at every redraw and when the row
// leaves the scene. A tap on a cell marks it and reports its item id.
//
// Made by create() (null when init fails). GL thread only.

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
}

class NewAllianceShopListItemWidget : public UIPoolWidget {
public:
    static constexpr const char* kCellLayout = "new/league_main_01_shop03_1";
    static constexpr const char* kTextLayout = "new/league_main_01_shop04_1";
    static constexpr const char* kTitleLayout = "new/league_main_01_shop05_1";
    static constexpr int kUnlimited = INT_MAX;
    static constexpr float kCellLeft = 45;
    static constexpr float kCellStep = 185;

    struct ItemInfo {
        int itemId = 0;
        std::string icon;
        std::string name;
        int stock = 0;
        int price = 0;
        int starCount = 0;
        bool isPurchase = false;
    };

    struct ShowInfo {
        enum : int { kTitle = 0, kItems = 1, kText = 2 };
        int type = kTitle;
        std::string title;
        std::string text;
        std::vector<ItemInfo> items;
    };

    static NewAllianceShopListItemWidget* create();
    ~NewAllianceShopListItemWidget() override;

    void setItemOnClickCallFunc(std::function<void(int)> callback) { itemOnClickCallback = std::move(callback); }
    void updateUi(const ShowInfo* info, bool showStock, bool showStar);
    bool onClick(engine::Touch* touch);
    void unselectItems();
    void onExit() override;
    static void clearPoolWidgets();

    engine::Widget* getTitleWidget() const { return titleWidget; }
    engine::Widget* getTextWidget() const { return textWidget; }
    const std::vector<engine::Widget*>& getCellWidgets() const { return cellWidgets; }

protected:
    NewAllianceShopListItemWidget() = default;

private:
    void recycleAll();
    engine::Widget* takeFromPool(const char* layout);
    void updateCell(engine::Widget* cell, const ItemInfo& item, std::size_t k, bool showStock, bool showStar);

    engine::Widget* titleWidget = nullptr;
    std::vector<engine::Widget*> cellWidgets;
    engine::Widget* textWidget = nullptr;
    std::function<void(int)> itemOnClickCallback;
};
