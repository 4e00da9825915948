#pragma once
// The items that make up for what another screen found missing, by purchase
// kind: hero experience or energy, forge items, inventory slots, march
// boosts, hero and lottery items, building and research queue unlocks.
// Owned items come with a use button, the others (once the stronghold
// reaches their sale level) with buy-and-use. Kinds 0 and 1 show the hero's
// experience or energy (with its countdown to full) above the list, kinds 2
// and 3 a forge hint. Each opening asks for the player's item list with a
// spinner over a dimmed screen until its answer, its refusal or 30 s.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;

namespace engine {
class ColorLayer;
class Widget;
}  // namespace engine

class ItemPurchaseLayer : public TouchChainMiddleLayer {
public:
    enum PurchasedItem : int {
        HeroExp = 0,
        HeroEnergy = 1,
        ForgeMaterials = 2,
        ForgeEquipment = 3,
        InventorySlots = 4,
        LordHead = 5,
        MarchBoosts = 6,
        HeroSkill = 7,
        Lottery = 8,
        BuildingQueue = 9,
        ResearchQueue = 10,
    };
    static constexpr const char* kLayout = "new/general_4_1";
    static constexpr const char* kHeroLayout = "new/lords_new_04_1";
    static constexpr const char* kForgeLayout = "new/forge_new_20_1";

    static ItemPurchaseLayer* create();
    ~ItemPurchaseLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfRequesting() override { return wait.isWaiting(); }

    using Callback = std::function<void()>;

    // Run when the screen leaves the stage; nothing while unset.
    void setLayerCloseCallback(Callback callback) { layerCloseCallback = std::move(callback); }
    bool hasLayerCloseCallback() const { return static_cast<bool>(layerCloseCallback); }

    // Opens on the kind; ignored while a list request waits.
    void updatePurchaseItems(int kind);
    int getPurchaseKind() const { return purchaseKind; }
    // The kind's title key; empty for an unknown kind.
    std::string getTitle() const;
    static std::string titleOf(int kind);
    std::vector<ItemTableViewLayer::ShopItem> getShopItems() const;
    void doUpdatePurchaseItems();
    void loadingResourceFinished();
    void initTopWidget();
    void updateTopWidget();
    void updateHeroEnergy();
    void recoverEnergy(float seconds);
    void onItemListUpdated(const engine::Notice& object);
    void onHeroInfoUpdated(const engine::Notice& object);

    void onExit() override;

    ItemTableViewLayer* getItemList() const { return itemList; }
    engine::Widget* getTopWidget() const { return topWidget; }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }
    bool isWaiting() const { return wait.isWaiting(); }
    bool isCountingDown() const;

protected:
    ItemPurchaseLayer() = default;

    Callback layerCloseCallback;
    int purchaseKind = 0;

private:
    ItemTableViewLayer* itemList = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* topWidget = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
    float recoverTotal = 0;
    float recoverElapsed = 0;
    bool sheetLoaded = false;
    RequestWait wait{RequestWait::Spinner::Centred};
    WidgetPoolList pool;
};
