#pragma once
// The one object through which screens, controllers and handlers reach the
// main scene and its window host without holding them. It owns no screen:
// without a registered main scene (or window host) every operation does
// nothing. It also turns game events into short information tips.
//
// GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "Constants/ResourceType.h"
#include "View/RequestWait.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Notice.h"

class BuildingConfig;
class MainScene;
class PopupLayer;
class TouchChainNode;

class UIManager : public engine::RefCounted {
public:
    using Callback = std::function<void()>;

    static UIManager* getInstance();

    ~UIManager() override;

    void setMainScene(MainScene* scene) { mainScene = scene; }
    MainScene* getMainScene() const { return mainScene; }
    PopupLayer* getPopupLayer() const;

    // Screens.
    void openLayer(TouchChainNode* node);
    void closeLayer(TouchChainNode* node);
    void closeLayer(int priority);
    void showRechargeLayer();
    void showTaskDetailLayer(int questId);
    void showUpgradeBuildingShopLayer(int itemId, int count);
    void showUpgradeBuildingShopLayer(const BuildingConfig* config);
    void showResourceShopLayer(const std::vector<ResourceType>& types);
    void showResourceShopLayerByBool(bool wood, bool iron, bool food, bool gold, bool stone);
    void showResourceShopLayer(double wood, double iron, double food, double gold, double stone);
    void showResourceShopLayer(const BuildingConfig* config);

    // Windows.
    void showConfirm(const std::string& text, double cost, Callback onConfirm, Callback onCancel);
    void showOutOfCoins(int gems);
    void showWarning(const std::string& text);
    void showInfo(const std::string& icon, const std::string& text);
    // Two literals are an icon and a text, not an event.
    void showInfo(const char* icon, const char* text) { showInfo(std::string(icon), std::string(text)); }
    void showBackWindow();
    // The information tip of a game event; unknown events show nothing.
    void showInfo(const std::string& eventName, const engine::Value& data);

    // Notification handlers (payloads are value maps or null).
    void onItemListUpdated(const engine::Notice& payload);
    void onInfoUpdated(const engine::Notice& payload);
    void onMessageTipsUpdated(const engine::Notice& payload);
    // The item-list answer is lost with the connection.
    void onConnectionLost(const engine::Notice& payload);

    // An item-list answer that has not come within the wait's time-out, or
    // was refused, counts as lost: the next resource-shop request is sent,
    // and a list that comes later opens no shop.
    bool isWaitingItemList() const { return itemListWait.isWaiting(); }
    const std::vector<ResourceType>& getResourceTypes() const { return resourceTypes; }

protected:
    UIManager();

private:
    void addObservers();
    void showEventTip(const std::string& eventName, const engine::Value& data);

    MainScene* mainScene = nullptr;
    std::vector<ResourceType> resourceTypes;
    RequestWait itemListWait;
};

// The running main scene; null before it is made or after an engine reset.
MainScene* mainScene();

// True for an amount below 1 or a gem balance not below it; otherwise shows
// the out-of-gems window for the amount and returns false.
bool hasEnoughCoins(int gems);
// "A200123" with the grouped price and the item's name; empty without the
// item's description or configuration.
std::string getBuyItemConfirmString(int itemId);
// The confirmation text of finishing a queue at once, by queue type only.
std::string getInstantQueueContent(int gems, int queueType);
