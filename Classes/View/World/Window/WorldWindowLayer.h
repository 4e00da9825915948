#pragma once
// The host of the world map's tile windows (local z-order and touch-chain
// priority 10000, no tag), made with the first world map and shown by the
// world map's own code. Its windows come with the tile popups' own work;
// until then it holds none and takes no tap, and the march popup is only
// logged and remembered.
//
// GL thread only.

#include <cstdint>
#include <memory>

#include "Data/World/WorldPoint.h"
#include "View/TouchChainNodeLayer.h"

class MarchQueue;
class TileData;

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
    // A march window is open.
    bool hasWindow() const { return shownMarchId_ != 0; }
    // The bookmark window (tag 1000) is open.
    static constexpr int kBookmarkWindowTag = 1000;
    bool hasBookmarkWindow() const { return getChildByTag(kBookmarkWindowTag) != nullptr; }
    // Closes every world popup.
    void hideAllWindows();
    // --- The move-city popup ---
    // Its layout and confirm come with the tile popups; until then the ask
    // is logged and remembered (the tile and the relocation item).
    void showMoveCityWindow(const WorldPoint& tile, int itemId);
    const WorldPoint& getMoveCityTile() const { return moveCityTile_; }
    // 0 while none was asked for.
    int getMoveCityItem() const { return moveCityItem_; }
    // --- end of the move-city popup ---

    // The tile popups the world controller opens; until the tile windows
    // come each logs what it was asked to show.
    virtual void showScoutWindow(int64_t tileId);
    virtual void showReinforceWindow(int64_t tileId);
    virtual void showCityWindow(const std::shared_ptr<TileData>& tile);

protected:
    WorldWindowLayer();

private:
    int shownMarchId_ = 0;
    WorldPoint moveCityTile_;
    int moveCityItem_ = 0;
};
