#pragma once
// The kingdom map of the main scene (tag, local z-order and touch-chain
// priority 5): one picture of the player's kingdom server with pins for the
// player's city, the alliance leader, the other alliance members and the
// bookmarks, each kind switchable from the HUD ("ui_pin_type_toggled"). A
// tap on a pin or a place zooms into the world map at that tile. It does
// not zoom itself.
//
// The picture's sheet "plist/kingdom-map-0" loads once, asynchronously, on
// the first update; nothing is drawn before it is in.
//
// GL thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "View/ZoomScrollLayer.h"
#include "base/Geometry.h"
#include "core/Notice.h"

class AsyncImageLoader;

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

class KingdomMapLayer : public ZoomScrollLayer {
public:
    static constexpr int kTag = 5;

    enum PinType : int { MyCity = 0, AllianceLeader = 1, AllianceMember = 2, Bookmark = 3 };

    // The picture in content (its own pixel) coordinates.
    static constexpr float kContentWidth = 1105;
    static constexpr float kContentHeight = 1662;
    // Screen height kept free below the view.
    static constexpr float kBottomMargin = 150;
    // Z-order of the picture; every pin lies above it.
    static constexpr int kMapZOrder = 400;
    static constexpr int kLeaderZOrder = 2147483646;
    static constexpr int kMyCityZOrder = 2147483647;

    static constexpr const char* kSheetImage = "plist/kingdom-map-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/kingdom-map-0.plist";

    // Null when init fails.
    static KingdomMapLayer* create();
    ~KingdomMapLayer() override;

    void update(float dt) override;
    bool init() override;
    // Always false, so the base plays no click sound.
    bool onClick(engine::Touch* touch) override;

    // Every switch to the kingdom-map mode: loads the sheet once, asks for
    // the alliance's member list, shows the map.
    void updateKingdomMap();
    // Draws and opens the map, only once the sheet is loaded.
    void showKingdomMap();
    void initKingdomMap();
    // Kinds without an entry: the own city, the leader and the members
    // shown, bookmarks hidden.
    void initSwitchMaps();
    void updateMapPins();
    void clearPins();

    // Tile (x, y) of the kingdom to picture position and back (truncating).
    static engine::Vec2 getKingdomMapPosition(const engine::Vec2& tile);
    static engine::Vec2 getMapPosition(const engine::Vec2& position);
    // The touch lies in the kingdom city's rectangle of the picture.
    bool isInKingdomArea(engine::Touch* touch);

    // Opens the world map at the tile under the picture position; nothing
    // for a tile out of range.
    void gotoMap(const engine::Vec2& position);
    // Zooms in and opens the world map at the tile of the player's server.
    void goToWorldMapLayer(int x, int y);
    void goToWorldMapLayer();
    // Centres the content once.
    void moveToCenter();

    void onPinTypeToggled(const engine::Notice& object);
    void onAllianceMemberListUpdated(const engine::Notice& object);
    void onResourceLoaded(engine::Texture* texture);

    engine::Sprite* getKingdomMap() const { return kingdomMap; }
    const std::unordered_map<int64_t, engine::Sprite*>& getPins() const { return pins; }
    bool isPinTypeShown(int type) const;
    const engine::Vec2& getOpenPosition() const { return openPosition; }
    bool isSheetLoaded() const { return sheetLoaded; }

protected:
    KingdomMapLayer() = default;

private:
    // Creates, places and records one pin; nothing when its frame is missing.
    void addPin(int64_t tileId, const char* frame, int zOrder, int x, int y);

    engine::Sprite* kingdomMap = nullptr;
    bool centered = false;
    engine::Vec2 openPosition;
    std::unordered_map<int64_t, engine::Sprite*> pins;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
    bool sheetLoaded = false;
    std::map<int, bool> pinTypeShown;
};
