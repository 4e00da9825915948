#pragma once
// The gem shop: its own top bar with the player's gems and a close button,
// and the pack list. Each showing asks for the offers ("ones") once the shop
// sheet is loaded, one request at a time under a turning spinner and a dark
// mask; the wait ends on the list, its refusal, a 30 s time-out or the end of
// its connection (then the list shows what is stored). Every list that arrives, asked or not, logs
// the pack ids and rebuilds the rows; downloaded pack pictures rebuild them
// too.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added, and removes it when it closes. GL thread only.

#include <cstdint>
#include <memory>

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
class Sprite;
class Texture;
class Widget;
}  // namespace engine
class AsyncImageLoader;
class RechargeItemsTableViewLayer;

class RechargeLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 170;
    static constexpr float kTopBarHeight = 80;

    static RechargeLayer* create();
    ~RechargeLayer() override;

    bool init() override;
    void update(float seconds) override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfRequesting() override { return wait.isWaiting(); }

    // The opener's refresh, run on every opening.
    void updateRechargeList();

    RechargeItemsTableViewLayer* getItemsLayer() const { return itemsLayer; }
    engine::Widget* getTopMenuWidget() const { return topMenuWidget; }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    bool isWaiting() const { return wait.isWaiting(); }
    bool isResourceLoaded() const { return resourceLoaded; }

protected:
    RechargeLayer() = default;

private:
    void loadingResourceFinished(engine::Texture* texture);
    void requestRechargeList();
    void onExchangeListUpdated(const engine::Notice& object);
    void onImageDownloaded(const engine::Notice& object);
    // The wait is over (answer, refusal or time-out).
    void endWait();
    void doUpdateRechargeList();
    void updateGold();

    RechargeItemsTableViewLayer* itemsLayer = nullptr;
    engine::Widget* topMenuWidget = nullptr;
    engine::Widget* backdropWidget = nullptr;
    engine::Widget* closeButton = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    std::shared_ptr<AsyncImageLoader> imageLoader;
    RequestWait wait{RequestWait::Spinner::Centred};
    bool resourceLoaded = false;
};
