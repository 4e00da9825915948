#pragma once
// The purchase of what is missing for a command.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>

#include "View/TouchChainMiddleLayer.h"

class ItemPurchaseLayer : public TouchChainMiddleLayer {
public:
    static ItemPurchaseLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    using Callback = std::function<void()>;

    // Run when the screen leaves the stage; nothing while unset.
    void setLayerCloseCallback(Callback callback) { layerCloseCallback = std::move(callback); }
    bool hasLayerCloseCallback() const { return static_cast<bool>(layerCloseCallback); }

    // The kind of items offered (1 hero energy); their rows come with the
    // item screens.
    void updatePurchaseItems(int kind) { purchaseKind = kind; }
    int getPurchaseKind() const { return purchaseKind; }

    void onExit() override;

protected:
    ItemPurchaseLayer() = default;

    Callback layerCloseCallback;
    int purchaseKind = 0;
};
