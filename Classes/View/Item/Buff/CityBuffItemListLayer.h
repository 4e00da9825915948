#pragma once
// The items of one city buff: the buff's explanation under the title, a
// button to the alliance shop when the buff is sold there and the player is
// in an alliance, and the items that apply the buff, owned ones to use and
// the others, once the stronghold reaches their sale level, to buy and use.
// Its own use or purchase, once answered, closes the screen; its refusal or
// its time-out frees its buttons again.
//
// Made by create() (null when init fails); opened on top by the item
// controller. GL thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/LifeToken.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Widget;
}
class CityBuffDesc;

class CityBuffItemListLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";
    static constexpr const char* kPanelLayout = "new/gain_new_04_1";
    static constexpr const char* kShopPanelLayout = "new/gain_new_05_1";

    static CityBuffItemListLayer* create();
    ~CityBuffItemListLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateCityBuff(const std::shared_ptr<CityBuffDesc>& desc);
    static bool isShowAllianceShopButton(int cityBuffId);
    void updateItems(int topBorder);
    void onUseClicked(ItemWidget* row, int itemId);
    void onBuyAndUseClicked(ItemWidget* row, int itemId);
    void onItemBought(const engine::Notice& object);
    void onItemUsed(const engine::Notice& object);

    const std::shared_ptr<CityBuffDesc>& getCityBuffDesc() const { return cityBuffDesc; }
    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::Widget* getInfoPanel() const { return infoPanel; }
    engine::Widget* getEmptyTip() const { return emptyTip; }
    ItemTableViewLayer* getItemTable() const { return itemTable; }
    bool isBuying() const { return buying; }
    bool isUsing() const { return usingItem; }

protected:
    CityBuffItemListLayer() = default;

private:
    void send(ItemWidget* row, int itemId, bool buy);
    void endRequest();

    ItemTableViewLayer* itemTable = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* infoPanel = nullptr;
    engine::Widget* emptyTip = nullptr;
    std::shared_ptr<CityBuffDesc> cityBuffDesc;
    bool buying = false;
    bool usingItem = false;
    RequestWait replyWait;
    WidgetPoolList pool;
    // Confirmations may be answered after the screen is gone.
    LifeToken life;
};
