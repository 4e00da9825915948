#pragma once
// The host of the world map's tile and march popups (local z-order and
// touch-chain priority 10000, no tag), made with the first world map. It
// holds one popup at a time as its child of tag 999 (the bookmark window
// under the tag 1000), centred at z-order 9999; it is shown while a popup is
// open and hidden with its touch chain off otherwise. A tap on the map asks
// its onClick first, so an open popup takes it; a tapped tile ends in
// initWindow, which picks what the tile opens.
//
// The reinforce popup asks the server for its tile first: a spinner and a
// dark mask stand while that answer is awaited (the layer shows for them),
// and end on the answer that names the tile, on the refusal of that request
// or after 30 seconds. Each tile asked for has a wait of its own; only the
// latest one asked for shows the spinner and opens its popup.
//
// GL thread only.

#include <climits>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "Data/World/WorldPoint.h"
#include "View/RequestWait.h"
#include "View/TouchChainNodeLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
class Sprite;
class Widget;
}  // namespace engine
class MarchQueue;
class TileData;
class WorldBookmarkWindow;
class WorldMapLayer;

class WorldWindowLayer : public TouchChainNodeLayer {
public:
    static constexpr int kOrder = 10000;
    static constexpr int kWindowTag = 999;
    static constexpr int kBookmarkTag = 1000;
    static constexpr int kBookmarkWindowTag = kBookmarkTag;
    static constexpr int kWindowZOrder = 9999;
    static constexpr int kMaskZOrder = INT_MAX - 1000;
    static constexpr int kSpinnerZOrder = RequestWait::kSpinnerZOrder;
    static constexpr int kMaskOpacity = 175;
    static constexpr int kPendingReinforce = 1;

    static WorldWindowLayer* create();
    // Leaves the world controller's host none when it was this one.
    ~WorldWindowLayer() override;

    // Builds the mask, registers the layer as the world controller's popup
    // host and observes the marches and the tiles' answers.
    bool init() override;
    // A touch outside the open popup closes it at once and is consumed.
    bool touchesBegan(const Touches& touches, engine::Event* event) override;
    bool touchesMoved(const Touches& touches, engine::Event* event) override;
    bool touchesEnded(const Touches& touches, engine::Event* event) override;
    bool touchesCancelled(const Touches& touches, engine::Event* event) override;
    // While the bookmark window is open.
    bool isWindowShowing() override;
    // True when an open popup took the tap: a tap outside it, its bookmark,
    // close or action buttons, or a tap inside it. While the bookmark window
    // is open every tap is consumed.
    bool onClick(engine::Touch* touch) override;

    // The main scene's world map, when there is one.
    WorldMapLayer* getMapLayer() const;
    // Closes every popup of the layer and hides it; a pending wait stays.
    void hideAllWindows();
    // What a tap on the tile opens (its record, null when not loaded).
    virtual void initWindow(const std::shared_ptr<TileData>& tile, const WorldPoint& position);
    // Shows and centres a popup that was added to the layer, as its 999.
    void showWindow(engine::Widget* window);

    // The popup of a busy march; false, with the open popups left, for a
    // march that is absent or not busy.
    bool showMarchWindow(const MarchQueue& march);
    // The player's own march of that queue id.
    bool showMarchWindow(int queueId);
    // A march on the map (or the player's own) by its global id.
    bool showMarchWindow(const std::string& globalId);
    // The popup the tile's kind gives; none for a kind without one.
    void showTileWindow(TileData& tile);
    // The kingdom city opens its window on the popup layer; any other tile
    // its tile popup.
    virtual void showCityWindow(const std::shared_ptr<TileData>& tile);
    void showEmptyWindow(const WorldPoint& tile);
    void showMoveCityWindow(const WorldPoint& tile, int itemId);
    void showBookmarkWindow(const WorldPoint& tile);
    virtual void showScoutWindow(int64_t tileId);
    // Asks for the tile, then opens the reinforce popup when the answer
    // names it.
    virtual void showReinforceWindow(int64_t tileId);
    // The popup of a tile the world store holds; nothing for one it lacks.
    // For WorldScoutWindow and WorldReinforceWindow.
    template <typename Window>
    void showTileWindow(int64_t tileId);

    // An open tile popup or the bookmark window; a march popup does not count.
    bool hasWindow() const;
    bool hasBookmarkWindow() const;

    // "ui_march_queues_updated": the march popups refresh themselves.
    void onMarchUpdated(const engine::Notice& object);
    // "ui_march_ok": in the world, the popup of the march that just left.
    void onMarchStarted(const engine::Notice& object);
    // "world_map_tiles_update": ends the reinforce wait when the answer names
    // its tile.
    void showReinforceWindowOnUpdated(const engine::Notice& object);

    // --- What the layer shows, for its observers ---
    // The open popup (child 999), or null.
    engine::Widget* getWindow() const;
    // The bookmark window is the child of tag 1000.
    WorldBookmarkWindow* getBookmarkWindow() const;
    engine::ColorLayer* getMaskLayer() const { return maskLayer_; }
    // The spinner and the wait of the tile asked for last.
    engine::Sprite* getRequestingSprite() const;
    bool isWaitingForTiles() const;
    int getPendingWindowKind() const { return pendingWindowKind_; }
    int64_t getPendingTileId() const { return pendingTileId_; }
    // The queue id and global id of the open march popup; 0 and "" for none.
    int getShownMarchId() const;
    std::string getShownMarchGlobalId() const;
    // The last tile initWindow decided on.
    const WorldPoint& getInitWindowTile() const { return initWindowTile_; }
    // The open move-city popup's tile and item; item 0 while none is open.
    WorldPoint getMoveCityTile() const;
    int getMoveCityItem() const;

protected:
    WorldWindowLayer();

private:
    // Adds the popup as the layer's child and shows it; false for none.
    bool addAndShow(engine::Widget* window);
    template <typename Window>
    bool addMarchWindow(const MarchQueue& march);
    // Ends the wait: the spinner goes, the mask hides.
    // After the tile wait: the mask goes, and the layer too when it holds no window.
    void endTileWait();

    engine::ColorLayer* maskLayer_ = nullptr;
    int pendingWindowKind_ = 0;
    int64_t pendingTileId_ = 0;
    // A reinforce popup's tile request: the answer of the one asked for last
    // opens the popup; a refusal or a time-out ends its wait without one.
    struct TileAsk {
        int64_t tileId = 0;
        RequestWait wait{RequestWait::Spinner::Centred};
    };
    // The tile requests out, oldest first.
    std::list<TileAsk> tileAsks_;
    const TileAsk* latestAsk() const;
    void onTileRefused(const engine::Notice& object);
    void onTileAskEnded(int64_t tileId, RequestWait::End end);
    WorldPoint initWindowTile_;
};
