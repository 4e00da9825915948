#pragma once
// The base of the item screens that first ask for the player's item list:
// the ask runs under a still spinner over a dimmed screen until its answer,
// its refusal or its time-out; a second ask waits for the first. GL thread
// only.

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
class Sprite;
class Widget;
}  // namespace engine

class ItemListWaitLayer : public TouchChainMiddleLayer {
public:
    ~ItemListWaitLayer() override;

    bool onClick(engine::Touch* touch) override;
    bool isSelfRequesting() override { return wait.isWaiting(); }

    void onItemListUpdated(const engine::Notice& object);
    bool isWaiting() const { return wait.isWaiting(); }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }

protected:
    ItemListWaitLayer() = default;

    // The observers, the title menu and the screen's background.
    bool initItemListScreen(const char* titleKey, const char* layout);
    // Asks for the item list; false while an ask already waits.
    bool askItemList();
    // The answer the wait was for.
    virtual void itemListReady() = 0;
    // A list layer over the screen below the resource menu, in its touch chain.
    void placeItemsLayer(TouchChainNode* layer);

    engine::Widget* rootWidget = nullptr;

private:
    engine::ColorLayer* dimLayer = nullptr;
    RequestWait wait{RequestWait::Spinner::Centred};
};
