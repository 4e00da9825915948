#pragma once
// The host of the world map's tile windows (local z-order and touch-chain
// priority 10000, no tag), made with the first world map and shown by the
// world map's own code. Its windows come with the tile popups' own work;
// until then it holds none and takes no tap, and the march popup is only
// logged and remembered.
//
// GL thread only.

#include "View/TouchChainNodeLayer.h"

class MarchQueue;

class WorldWindowLayer : public TouchChainNodeLayer {
public:
    static constexpr int kOrder = 10000;

    static WorldWindowLayer* create();
    // Leaves the world controller's host none when it was this one.
    ~WorldWindowLayer() override;

    // Registers the layer as the world controller's popup host.
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The popup of the player's march; 0 while none is shown.
    void showMarchWindow(int queueId);
    void showMarchWindow(const MarchQueue& march);
    int getShownMarchId() const { return shownMarchId_; }
    // Closes every world popup.
    void hideAllWindows();

protected:
    WorldWindowLayer();

private:
    int shownMarchId_ = 0;
};
