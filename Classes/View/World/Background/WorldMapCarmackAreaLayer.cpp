/*
 * Draws one block of the world map and tracks its wait for map data. A move walks the block's
 * cells, giving each valid one a picture from the tile tables and, where the tile lies in another
 * server, a dark overlay. Cells are keyed by their place inside the block, so a sprite serves the
 * same place in the next block, and tile lookups find it by the same key. The maps hold plain
 * pointers to children of the batch nodes, so the terrain node must be set before the first move.
 * Map answers end the wait; taps start a flash.
 */
#include "View/World/Background/WorldMapCarmackAreaLayer.h"

#include <cmath>
#include <new>
#include <string>
#include <unordered_set>

#include "2d/Call.h"
#include "2d/FadeIn.h"
#include "2d/FadeOut.h"
#include "2d/RemoveSelf.h"
#include "2d/Sequence.h"
#include "2d/Sprite.h"
#include "Config/ConfigManager.h"
#include "Config/World/TMXConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/WorldConstants.h"
#include "Data/World/TileData.h"
#include "Logic/World/MapArea.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/Kivo/NoStrenchingSprite.h"
#include "View/RequestWait.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

// A frame the sheets lack is named once, not for every cell that wants it.
void logMissingFrame(const std::string& name) {
    static std::unordered_set<std::string> named;
    // insert().second is true only for a name's first insertion, so a redraw of 128 cells that
    // want one absent picture logs a single line.
    if (named.insert(name).second) engine::Log::error("world map: no frame %s", name.c_str());
}

// Rectangles that overlap or only touch, edges included.
bool touches(const engine::Rect& a, const engine::Rect& b) {
    return a.origin.x <= b.origin.x + b.size.width && b.origin.x <= a.origin.x + a.size.width &&
           a.origin.y <= b.origin.y + b.size.height && b.origin.y <= a.origin.y + a.size.height;
}

}  // namespace

WorldMapCarmackAreaLayer* WorldMapCarmackAreaLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMapCarmackAreaLayer());
}

WorldMapCarmackAreaLayer::WorldMapCarmackAreaLayer()
    : _mapViewArea(WorldPoint{0, 0, 0}), _tileSprites(10), _darkSprites(10) {}

WorldMapCarmackAreaLayer::~WorldMapCarmackAreaLayer() {
    // The observers registered in init capture this, so they must be gone before the object is.
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeObserver(this, WorldManager::kMapDataUpdate);
    centre.removeObserver(this, UI_WORLD_NORMAL_TILE_CLICKED);
}

bool WorldMapCarmackAreaLayer::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(MapViewArea::kWidth, MapViewArea::kHeight));
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onMapDataUpdated(object); }, WorldManager::kMapDataUpdate);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onNormalTileClicked(object); }, UI_WORLD_NORMAL_TILE_CLICKED);
    return true;
}

int64_t WorldMapCarmackAreaLayer::cellKey(int32_t i, int32_t j) { return TileData::generateOldId(i, j); }

int32_t WorldMapCarmackAreaLayer::floorToInt(float value) {
    int32_t out = 0;
    return floorTileCoordinate(value, out) ? out : 0;
}

int32_t WorldMapCarmackAreaLayer::truncated(float value) {
    // Casting a float outside the int range is undefined, so such values, infinities and NaN yield
    // 0. 2147483647.0f rounds up to 2147483648, which is why the upper test uses >=.
    if (!std::isfinite(value) || value <= -2147483648.0f || value >= 2147483647.0f) return 0;
    return static_cast<int32_t>(value);
}

void WorldMapCarmackAreaLayer::setSpriteBatchNode(engine::Node* node) {
    if (node != nullptr) _spriteBatchNode = node;
}

void WorldMapCarmackAreaLayer::setDarkBatchNode(engine::Node* node) {
    if (node != nullptr) _darkBatchNode = node;
}

// Only a new wait stamps the clock; ending one leaves the old time, which isRequesting ignores
// while the flag is false.
void WorldMapCarmackAreaLayer::setRequesting(bool requesting) {
    _requesting = requesting;
    if (requesting) _requestTime = RequestWait::now();
}

bool WorldMapCarmackAreaLayer::isRequesting() const {
    // The world manager asks for a block again only after its record lapsed;
    // an answer that never came must not keep the map waiting past that. On
    // the steady clock, as every wait: a time of day set back must not hold it.
    return _requesting && RequestWait::now() - _requestTime <= MapArea::kLifetimeMs;
}

void WorldMapCarmackAreaLayer::moveTo(const MapViewArea& area, bool force) {
    // Returns before the area is recorded, so a later call for the same block still draws it.
    if (_spriteBatchNode == nullptr) return;
    // _hasArea matters on the first call: _mapViewArea starts as the block of tile (0, 0), and
    // without the flag a move to that block would be taken for already drawn.
    if (_hasArea && !force && MapViewArea::getId(_mapViewArea) == MapViewArea::getId(area)) return;
    _mapViewArea = area;
    _hasArea = true;

    const engine::Vec2 corner(static_cast<float>(area.getMinX()), static_cast<float>(area.getMaxY()));
    setAnchorPoint(engine::Vec2(0, 0));
    const engine::Vec2 cornerView = MapViewArea::getViewPosFromAllServerTile(corner);
    setPosition(cornerView.x - 128, cornerView.y - 64);
    setLocalZOrder(getWorldZOrder(kLayerZBase, corner.x, corner.y));
    setVisible(true);

    for (int32_t i = 0; i < MapViewArea::kWidth; ++i) {
        for (int32_t j = 0; j < MapViewArea::kHeight; ++j) drawCell(i, j);
    }
}

void WorldMapCarmackAreaLayer::drawCell(int32_t i, int32_t j) {
    const engine::Vec2 a(static_cast<float>(_mapViewArea.getMinX() + i), static_cast<float>(_mapViewArea.getMinY() + j));
    const WorldPoint t = MapViewArea::getTileFromAllServerTile(a);
    const int32_t tx = floorToInt(t.x);
    const int32_t ty = floorToInt(t.y);
    // The block's minimum is subtracted again, so the key depends on the place alone: with minimum
    // (16, 32), i = 3 and j = 5 give the position (19, 37) and the key of (3, 5). keyOfTile uses
    // the same formula, which is how a tapped tile finds its sprite.
    const int64_t key = cellKey(truncated(a.x - static_cast<float>(_mapViewArea.getMinX())),
                                truncated(a.y - static_cast<float>(_mapViewArea.getMinY())));
    // Half the cells hold no tile (x and y of another parity); beyond the
    // grid's outer edge none does, and the sprites a cell had for another
    // area go out of sight.
    if (!MapViewArea::isPointValid(t)) {
        const auto held = _tileSprites.find(key);
        if (held != _tileSprites.end()) held->second->setVisible(false);
        releaseDarkSprite(key);
        return;
    }
    TMXConfig* tables = ConfigManager::getInstance()->getTMXConfig();
    if (tables == nullptr) return;
    const int32_t server = truncated(t.z);
    const int32_t imageId = tables->getTMXImageId(server, truncated(t.x), truncated(t.y));
    const std::string frame = tables->getTMXImage(server, truncated(t.x), truncated(t.y));

    engine::Sprite* sprite = nullptr;
    const auto held = _tileSprites.find(key);
    if (held != _tileSprites.end()) {
        sprite = held->second;
        if (!sprite->setSpriteFrame(frame)) {
            // Never leave the picture of the block it showed before.
            logMissingFrame(frame);
            sprite->setVisible(false);
            return;
        }
    } else {
        sprite = engine::Sprite::createWithSpriteFrameName(frame);
        if (sprite == nullptr) {
            logMissingFrame(frame);
            return;
        }
        // The node owns the sprite and the map keeps a plain pointer, so removing the child
        // elsewhere would leave that pointer dangling.
        _spriteBatchNode->addChild(sprite);
        _tileSprites[key] = sprite;
    }
    // The sprite stands on its bottom centre, so it is placed one y further on: tile (5, 7) is
    // anchored at the view position of (5, 8). Its z-order comes from that same point.
    const WorldPoint bottom{static_cast<float>(tx), static_cast<float>(ty + 1), t.z};
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    sprite->setPosition(MapViewArea::getViewPos(bottom));
    sprite->setLocalZOrder(getWorldZOrder(kTileZBase, bottom));
    sprite->setVisible(true);
    sprite->setTag(imageId);
    showDarkArea(t, key);
}

// Takes the overlay the cell has, else one from the pool, else a new one. The batch node is needed
// just for the last, since pooled sprites are still children of the node they were added to.
void WorldMapCarmackAreaLayer::showDarkArea(const WorldPoint& tile, int64_t key) {
    if (TileData::TileInOtherServer(tile)) {
        NoStrenchingSprite* sprite = nullptr;
        const auto held = _darkSprites.find(key);
        if (held != _darkSprites.end()) {
            sprite = held->second;
        } else if (!_darkSpritePool.empty()) {
            sprite = _darkSpritePool.front();
            _darkSpritePool.pop_front();
        } else {
            if (_darkBatchNode == nullptr) return;
            sprite = NoStrenchingSprite::createWithSpriteFrameName(kDarkFrame);
            if (sprite == nullptr) {
                logMissingFrame(kDarkFrame);
                return;
            }
            // Set again by name, so that the sprite names its picture (a
            // sheet without the frame leaves the stand-in picture).
            sprite->setSpriteFrame(kDarkFrame);
            _darkBatchNode->addChild(sprite);
        }
        sprite->setPosition(MapViewArea::getViewPos(tile));
        sprite->setLocalZOrder(getWorldZOrder(kTileZBase, tile));
        sprite->setVisible(true);
        _darkSprites.emplace(key, sprite);
        return;
    }
    releaseDarkSprite(key);
}

// The sprite is hidden but stays a child of the batch node, which keeps it alive for showDarkArea
// to reuse. Its key is erased so that it is never in the map and the pool at once.
void WorldMapCarmackAreaLayer::releaseDarkSprite(int64_t key) {
    const auto held = _darkSprites.find(key);
    if (held == _darkSprites.end()) return;
    held->second->setVisible(false);
    _darkSpritePool.push_back(held->second);
    _darkSprites.erase(held);
}

bool WorldMapCarmackAreaLayer::keyOfTile(const WorldPoint& tile, int64_t& key) const {
    // Tested first, because the subtraction would otherwise turn a tile of another block into
    // offsets that belong to no cell here. key is written only on success.
    if (!_mapViewArea.hasPoint(tile)) return false;
    const engine::Vec2 a = MapViewArea::getAllServerTileFromTile(tile);
    key = cellKey(truncated(a.x - static_cast<float>(_mapViewArea.getMinX())),
                  truncated(a.y - static_cast<float>(_mapViewArea.getMinY())));
    return true;
}

engine::Sprite* WorldMapCarmackAreaLayer::tileSpriteOf(const WorldPoint& tile) const {
    int64_t key = 0;
    if (!keyOfTile(tile, key)) return nullptr;
    const auto held = _tileSprites.find(key);
    return held != _tileSprites.end() ? held->second : nullptr;
}

// The picture lasts until showNormalTile or the next draw of this cell sets the table's frame
// again. A tile outside the block, or a cell without a sprite, is passed over silently.
void WorldMapCarmackAreaLayer::showReplaceTile(const WorldPoint& tile, const std::string& frameName) {
    engine::Sprite* sprite = tileSpriteOf(tile);
    if (sprite != nullptr && !sprite->setSpriteFrame(frameName)) logMissingFrame(frameName);
}

void WorldMapCarmackAreaLayer::showNormalTile(const WorldPoint& tile) {
    TMXConfig* tables = ConfigManager::getInstance()->getTMXConfig();
    if (tables == nullptr) return;
    engine::Sprite* sprite = tileSpriteOf(tile);
    if (sprite == nullptr) return;
    const std::string frame = tables->getTMXImage(truncated(tile.z), truncated(tile.x), truncated(tile.y));
    if (!sprite->setSpriteFrame(frame)) logMissingFrame(frame);
}

// Ends the wait when an answer reaches this block. Payloads lacking either list are ignored;
// map_data is checked for presence and type, but its content is not read here.
void WorldMapCarmackAreaLayer::onMapDataUpdated(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const engine::ValueMap& answer = *object.map();
    const auto areas = answer.find("cross_map_area");
    const auto data = answer.find("map_data");
    if (areas == answer.end() || data == answer.end()) return;
    if (areas->second.getType() != engine::ValueType::VECTOR || data->second.getType() != engine::ValueType::VECTOR)
        return;
    for (const engine::Value& entry : areas->second.asValueVector()) {
        if (entry.getType() != engine::ValueType::VECTOR) continue;
        const engine::ValueVector& bounds = entry.asValueVector();
        // Four numbers are needed: x and y of two corners, in all-server coordinates.
        if (bounds.size() <= 3) continue;
        const auto tileAt = [](const engine::Value& x, const engine::Value& y) {
            return MapViewArea::getTileFromAllServerTile(
                engine::Vec2(static_cast<float>(x.asInt()), static_cast<float>(y.asInt())));
        };
        const MapViewArea answered(tileAt(bounds[0], bounds[1]), tileAt(bounds[2], bounds[3]));
        // Edges count, so an answer for a rectangle that merely adjoins the block ends the wait
        // too. One match is enough, as further entries could not change the flag.
        if (touches(_mapViewArea.getTileRect(), answered.getTileRect())) {
            _requesting = false;
            break;
        }
    }
}

bool WorldMapCarmackAreaLayer::readTappedTile(const engine::Notice& object, int& x, int& y, int& serverId) {
    if (object.map() == nullptr) return false;
    const engine::ValueMap& payload = *object.map();
    // Presence is tested first because the default of 0 below would pass for a real coordinate. On
    // false the outputs are untouched.
    if (payload.count("x") == 0 || payload.count("y") == 0 || payload.count("server_id") == 0) return false;
    x = try_get_int_value(payload, "x", 0);
    y = try_get_int_value(payload, "y", 0);
    serverId = try_get_int_value(payload, "server_id", 0);
    return true;
}

void WorldMapCarmackAreaLayer::postTile(const char* name, int x, int y, int serverId) {
    engine::ValueMap payload{{"x", engine::Value(x)}, {"y", engine::Value(y)}, {"server_id", engine::Value(serverId)}};
    engine::NotificationCenter::getInstance().postNotification(name, &payload);
}

// Starts invisible and runs for 0.6 s: 0.3 s of fading in, the window request, 0.3 s of fading
// out, then removal. The callback holds copies of the three numbers and no pointer to the layer,
// so it still names the tapped tile if the layer has moved to another block meanwhile.
void WorldMapCarmackAreaLayer::flashThenShowWindow(engine::Sprite* flash, int x, int y, int serverId) {
    flash->setOpacity(0);
    flash->runAction(engine::Sequence::create(
        engine::FadeIn::create(kFlashFadeSeconds),
        engine::Call::create([x, y, serverId]() { postTile(UI_WORLD_SHOW_TILE_WINDOW, x, y, serverId); }),
        engine::FadeOut::create(kFlashFadeSeconds), engine::RemoveSelf::create()));
}

// Every block's layer registers for this notice; one whose area does not hold the tile gets no
// sprite and stops there.
void WorldMapCarmackAreaLayer::onNormalTileClicked(const engine::Notice& object) {
    int x = 0;
    int y = 0;
    int serverId = 0;
    if (!readTappedTile(object, x, y, serverId)) return;
    const WorldPoint tile{static_cast<float>(x), static_cast<float>(y), static_cast<float>(serverId)};
    engine::Sprite* sprite = tileSpriteOf(tile);
    if (sprite == nullptr || sprite->getParent() == nullptr || sprite->getParent()->getParent() == nullptr) return;
    engine::Sprite* flash = engine::Sprite::createWithSpriteFrameName(kFlashFrame);
    if (flash == nullptr) {
        // Without the flash the tap still opens the tile's window.
        logMissingFrame(kFlashFrame);
        postTile(UI_WORLD_SHOW_TILE_WINDOW, x, y, serverId);
        return;
    }
    // The flash goes into the batch node's parent, one z step above the tile's own order. Its
    // position is copied as it stands, which fits only while the batch node adds no offset or
    // scale of its own.
    flash->setPosition(sprite->getPosition());
    flash->setAnchorPoint(sprite->getAnchorPoint());
    sprite->getParent()->getParent()->addChild(flash, sprite->getLocalZOrder() + 1);
    flashThenShowWindow(flash, x, y, serverId);
}
