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
#include <string>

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

    // The popup of the player's march; 0 while none is shown. True when the
    // player has a march of that queue id.
    bool showMarchWindow(int queueId);
    void showMarchWindow(const MarchQueue& march);
    // The popup of a march by its global id, the player's or one on the map;
    // true when there is such a march.
    bool showMarchWindow(const std::string& globalId);
    int getShownMarchId() const { return shownMarchId_; }
    const std::string& getShownMarchGlobalId() const { return shownMarchGlobalId_; }
    // The popup of a tapped tile (its record, null when not loaded); until
    // the tile windows come it is logged and the tile remembered.
    virtual void initWindow(const std::shared_ptr<TileData>& tile, const WorldPoint& position);
    const WorldPoint& getInitWindowTile() const { return initWindowTile_; }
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
    std::string shownMarchGlobalId_;
    WorldPoint initWindowTile_;
    WorldPoint moveCityTile_;
    int moveCityItem_ = 0;
};
