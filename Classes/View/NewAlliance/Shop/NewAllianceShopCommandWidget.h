#pragma once
// The command panel of the alliance shop rack for one item in one mode: the
// item's picture, name and description, and buy (paid with the player's own
// contribution), star or unstar (with who starred it), or stock (paid with
// the alliance's loyalty points). The count is chosen with the slider within
// what the player or the alliance can afford and, for a purchase, what the
// stock holds. It sends nothing itself: its owner turns the four callbacks
// into requests.
//
// Made by create() (null when init fails); lives as long as its rack screen.
// GL thread only.

#include <climits>
#include <functional>
#include <utility>

#include "Constants/ui/widget_util.h"
#include "View/NewAlliance/Shop/AllianceShopMode.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Slider;
class TextField;
class Touch;
}  // namespace engine

class NewAllianceShopStaredMembersWidget;

class NewAllianceShopCommandWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/league_main_01_shop06_1";
    static constexpr int kNoItem = INT_MAX;
    static constexpr int kUnlimited = INT_MAX;

    static NewAllianceShopCommandWidget* create();
    ~NewAllianceShopCommandWidget() override;

    bool init() override;
    void updateCommand(int item, AllianceShopMode mode);
    void updateCommand();
    void setCommandEnabled(bool enabled);
    // False when the tap missed the panel's body.
    bool onClick(engine::Touch* touch);

    int getInventoryItemCount() const;
    int getAffordableItemCount() const;
    int getAffordableStockItemCount() const;
    std::pair<int, int> getItemCountRange() const;
    bool hasStaredItem() const;

    void initCommandWidget();
    void updateItemDescription();
    void updateBuyCommand();
    void updateStarCommand();
    void updateStockCommand();
    void updateCommandStatus(bool enabled);
    void updateSelectedItemCount(int count);
    void updateConsume();
    void onSliderPercentChanged(engine::Slider* sender);

    std::function<void(engine::Widget*, int, int)> onBuyItemsClicked = [](engine::Widget*, int, int) {};
    std::function<void(engine::Widget*, int, int)> onStockItemsClicked = [](engine::Widget*, int, int) {};
    std::function<void(engine::Widget*, int, bool)> onStarItemClicked = [](engine::Widget*, int, bool) {};
    std::function<void(int)> onStarClicked = [](int) {};

    AllianceShopMode getShopMode() const { return shopMode; }
    int getItemId() const { return itemId; }
    int getItemCount() const { return itemCount; }
    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::Slider* getCountSlider() const { return countSlider; }
    engine::TextField* getCountTextField() const { return countTextField; }
    NewAllianceShopStaredMembersWidget* getStaredMembersWidget() const { return staredMembersWidget; }

protected:
    NewAllianceShopCommandWidget() = default;

private:
    engine::Widget* child(const char* name, const char* function) const;
    void showChild(const char* name, bool visible, const char* function);
    void setPanelHeight(float height, const char* function);
    void showText(const char* name, const std::string& text, const char* function);

    AllianceShopMode shopMode = ALLIANCE_SHOP_MODE_PURCHASE;
    NewAllianceShopStaredMembersWidget* staredMembersWidget = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::TextField* countTextField = nullptr;
    engine::Slider* countSlider = nullptr;
    int itemId = kNoItem;
    int itemCount = 0;
    WidgetPoolList pool;
};
