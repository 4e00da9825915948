#pragma once
// One alliance war in full: the top bar, the war's title block and the table
// of its places, with a live subscription ("swdu") from the moment the
// alliance atlas has loaded until the screen goes. A war that ends (its end
// time passes or a "DEL" push names it) closes this screen, the war list and
// the alliance home. The screen also holds the modal window that unlocks the
// first locked place for the player or for the alliance, buying the unlock
// items first when the player owns too few.
//
// Every wait of the window (an unlock, a purchase) ends on its answer, an
// error answer of its request or 30 s on the server clock; a request the
// validators refuse leaves no wait behind. Made by create() (null when init
// fails); the main scene owns it once it is added. GL thread only.

#include <cstdint>
#include <memory>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AllianceWarDetailTableViewLayer;
class AllianceWarTitleWidget;
class AsyncImageLoader;

namespace engine {
class ColorLayer;
class Sprite;
class Texture;
class Widget;
}  // namespace engine

class NewAllianceWarDetailLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kFrameLayout = "new/general_4_1";
    static constexpr const char* kWindowLayout = "new/league_main_Popup_window_05_1";
    static constexpr const char* kAtlasTexture = "plist/league-0.pvr.ccz";
    static constexpr const char* kAtlasList = "plist/league-0.plist";
    static constexpr const char* kTitleKey = "135013";
    static constexpr int kUnlockItemId = 1000060;
    static constexpr int kNoWar = 2147483647;
    static constexpr int kWindowKindUnlock = 0;
    static constexpr int kWindowKindBuy = 1;

    static NewAllianceWarDetailLayer* create();
    ~NewAllianceWarDetailLayer() override;

    bool onClick(engine::Touch* touch) override;
    bool isSelfWindowShowing() override;
    bool init() override;
    void update(float delta) override;

    // The opening call: the first one keeps the war and loads the atlas; later
    // ones are ignored (a screen shows one war for its whole life).
    void updateWarDetail(int warId);
    void onResourceLoaded(engine::Texture* texture);
    void doUpdateWarDetail(int warId);
    void onGotoButtonClicked(int warId);
    void onReinforceButtonClicked(int warId);
    void closeLayers();
    void onWarDataUpdated(const engine::Notice& payload);
    void onWarDataDeleted(const engine::Notice& payload);

    // The unlock window.
    void unlockSLot(int slotNumber);
    static int numItemsToUnlockSlot(int slotNumber);
    bool canUnlockSlotForMyself() const;
    void initWindow();
    void showUnlockSlotWindow(int itemsNeeded);
    void showBuyItemsWindow(int itemsNeeded);
    void hideWindow();
    void onWindowClicked(engine::Touch* touch);
    void onItemListUpdated(const engine::Notice& payload);
    void onSlotUnlocked(const engine::Notice& payload);

    int getWarId() const { return warId; }
    int getSlotNumber() const { return slotNumber; }
    int getWindowKind() const { return windowKind; }
    bool isPurchasePending() const { return purchaseWait.isWaiting(); }
    bool isUnlockPending() const { return unlockWait.isWaiting(); }
    AllianceWarTitleWidget* getTitleWidget() const { return titleWidget; }
    AllianceWarDetailTableViewLayer* getTable() const { return table; }
    engine::Widget* getWindow() const { return window; }
    engine::ColorLayer* getMask() const { return mask; }
    engine::Sprite* getPurchaseSpinner() const { return purchaseWait.getSpinner(); }
    engine::Sprite* getUnlockSpinner() const { return unlockWait.getSpinner(); }

protected:
    NewAllianceWarDetailLayer() = default;

    // The unlock request with slot type 1 (for the player) or 0 (for the alliance).
    void unlockWith(int slotType, engine::Widget* button);

    AllianceWarTitleWidget* titleWidget = nullptr;
    AllianceWarDetailTableViewLayer* table = nullptr;
    engine::Widget* frameRoot = nullptr;
    engine::Widget* window = nullptr;
    engine::ColorLayer* mask = nullptr;
    int windowKind = kWindowKindUnlock;
    int warId = kNoWar;
    int slotNumber = kNoWar;
    int64_t frameCount = 0;
    bool joinAfterUnlock = false;
    std::shared_ptr<AsyncImageLoader> atlasLoader;
    // The purchase of unlock items and the unlock, each under a turning frame
    // at half scale on its button.
    RequestWait purchaseWait{RequestWait::Spinner::Halved};
    RequestWait unlockWait{RequestWait::Spinner::Halved};
    WidgetPoolList widgetPool;
};
