// The element builders of the tile content layer: the tile's picture (from
// the sheets or a downloaded file), the name plate, the level badge, the
// occupation flag, the shield and the kingdom-title or captured-hero badge.
#include <cstdio>
#include <memory>
#include <string>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "Config/ConfigManager.h"
#include "Config/World/KingdomWarTitleDesc.h"
#include "Config/World/TMXConfig.h"
#include "Config/World/WorldConfigManager.h"
#include "Controller/ImageDownloadController.h"
#include "Controller/WorldController.h"
#include "Data/World/TileData.h"
#include "Plugin/ZUBFileUtil.h"
#include "View/Notices.h"
#include "View/World/Layers/MapAssetName.h"
#include "View/World/Layers/WorldMapDataAreaLayer.h"
#include "View/World/MapViewArea.h"

namespace {

// Stands in for a tile picture whose name is refused or whose file is still being downloaded.
constexpr const char* kPlaceholder = "map_resource_0000.png";
constexpr const char* kLabelBackground = "world_label_bg.png";
constexpr const char* kLabelFont = "fonts/Arial_Bold_Border.fnt";
constexpr const char* kShield = "map_city_a_0.png";
constexpr const char* kBountyIcon = "world_hero_bounty.png";
constexpr const char* kCaptureIcon = "world_hero_cap_icon.png";
// Small badges of further titles and of captured heroes under a title badge.
constexpr int kSmallBadgeTag = 2729;
// One past the last tag cleared from a reused badge: 2729 + 64 = 2793, so tags 2729 to 2792 are
// swept. Other children of a badge must keep out of this range.
constexpr int kSmallBadgeTagEnd = kSmallBadgeTag + 64;

// Plate texts by relation: own, alliance, anyone else.
const engine::Color4B kOwnColour(100, 220, 255, 255);
const engine::Color4B kAllianceColour(120, 250, 170, 255);
const engine::Color4B kOtherColour(250, 160, 100, 255);

const engine::Vec2 kMiddle(0.5f, 0.5f);
const engine::Vec2 kMiddleBottom(0.5f, 0.0f);
const engine::Vec2 kMiddleRight(1.0f, 0.5f);

// An empty name counts as having no frame and never reaches the cache.
bool hasFrame(const std::string& name) {
    return !name.empty() && engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr;
}

// The icon's name without its ".png" ending.
std::string imageNameOf(const std::string& icon) {
    // "tower.png" gives "tower", "tower" stays as it is, and ".png" alone gives an empty name.
    static const std::string kPng = ".png";
    if (icon.size() >= kPng.size() && icon.compare(icon.size() - kPng.size(), kPng.size(), kPng) == 0) {
        return icon.substr(0, icon.size() - kPng.size());
    }
    return icon;
}

// Any status but NoAnimation counts, so the Idle that doUpdateMonsterSpriteAndWidget sets counts
// too. Without a controller no animation is taken to run.
bool animationRuns(const TileData& data) {
    const WorldController* controller = WorldController::getInstance();
    return controller != nullptr && controller->getTileAnimationStatus(data.getId()) != TileData::NoAnimation;
}

// Steps every builder but the plate takes first: monsters and running
// monster animations are left alone.
bool leftAlone(const TileData& data) { return data.getType() == TileData::Monster || animationRuns(data); }

// The element the map holds for the tile, else the pool's front, else a new
// one from make added to the container; null when none results.
template <typename T, typename Make>
T* takeElement(std::unordered_map<int64_t, T*>& map, std::deque<T*>& pool, int64_t id, engine::Node* container,
               Make make) {
    // The element already held for the tile comes first, so a tile never gets a second one of the
    // same kind. A pooled element is not added to the container again, so the pool must hold
    // elements that are still attached to it. Nothing is entered in the map here; placeElement
    // does that.
    auto it = map.find(id);
    if (it != map.end() && it->second != nullptr) return it->second;
    if (!pool.empty()) {
        T* element = pool.front();
        pool.pop_front();
        return element;
    }
    // Only a new element needs the container; reuse works without one.
    if (container == nullptr) return nullptr;
    T* element = make();
    if (element != nullptr) container->addChild(element);
    return element;
}

// Anchor, position at the tile-space point plus the offset, depth, signature
// and visibility; then the element is entered under the tile id.
template <typename T>
void placeElement(std::unordered_map<int64_t, T*>& map, T* element, int64_t id, const engine::Vec2& anchor,
                  const WorldPoint& point, const engine::Vec2& offset, int zBase, const std::string& signature) {
    // A pooled element still has the values of its last tile, so all of these are written on each
    // call. The offset is added after the conversion to view coordinates and has no part in the
    // depth, which follows the tile-space point alone.
    element->setAnchorPoint(anchor);
    const engine::Vec2 view = MapViewArea::getViewPos(point);
    element->setPosition(engine::Vec2(view.x + offset.x, view.y + offset.y));
    element->setLocalZOrder(getWorldZOrder(zBase, point));
    element->setTextDataId(signature);
    element->setVisible(true);
    // For an element that came out of the map this changes nothing, as its entry is already there;
    // a pooled or new one gets its entry here.
    map.emplace(id, element);
}

// The shifts are in tiles, not pixels: tile (12, 30) with dy 0.8 gives (12, 30.8). The server id
// travels as the third coordinate, so getViewPos and the depth see the kingdom as well.
WorldPoint pointOf(const TileData& data, float dx, float dy) {
    return WorldPoint{static_cast<float>(data.getX()) + dx, static_cast<float>(data.getY()) + dy,
                      static_cast<float>(data.getServerId())};
}

// A sprite showing the frame: a reused one changes frame, a new one is made of it.
template <typename Map, typename Pool>
engine::Sprite* takeFramedSprite(Map& map, Pool& pool, int64_t id, engine::Node* container, const std::string& frame) {
    // Frame names built from tile data are checked with hasFrame by the callers before they get
    // here; the fixed names are passed straight in.
    engine::Sprite* sprite =
        takeElement(map, pool, id, container, [&] { return engine::Sprite::createWithSpriteFrameName(frame); });
    if (sprite != nullptr) sprite->setSpriteFrame(frame);
    return sprite;
}

}  // namespace

// ---- tile picture --------------------------------------------------------

void WorldMapDataAreaLayer::waitForTileImage(TileData& data, const std::string& name) {
    // The download is requested on every call, ahead of the duplicate check below; that check
    // guards the waiting list only.
    ImageDownloadController::downloadImage(name, notice::kUiTileResourceUpdated);
    const engine::Vec2 position = TileData::getAllServerTileById(data.getId());
    // The tile is asked for again on each draw; it waits once.
    for (const engine::Vec2& waiting : tileResourceWaits) {
        if (waiting == position) return;
    }
    tileResourceWaits.push_back(position);
}

// Picks one of three pictures: the sheet frame if the icon has one, the downloaded file if it is
// there, else the placeholder while the download is under way. A tile shows either a sheet sprite
// or a downloaded one, so each of the two builders clears away the other's sprite.
void WorldMapDataAreaLayer::initDataSprite(TileData& data, bool forced) {
    const int32_t type = data.getType();
    if (type == TileData::KingdomCity || leftAlone(data)) return;
    const int64_t id = data.getId();
    // An unchanged tile is left as it stands unless the caller forces a rebuild; the signature
    // compared is the one placeElement stored.
    if (!forced && hasSameSignature(dataSprites, id, data)) return;
    std::string icon = data.getIconPath();
    if (!hasFrame(icon)) {
        const std::string name = imageNameOf(icon);
        if (!acceptMapAssetName(name)) {
            // A name that would leave the image folder is never fetched.
            icon = kPlaceholder;
        } else if (ImageDownloadController::isImageDownloaded(name)) {
            // The downloaded file takes over completely: initDownloadSprite removes the sheet
            // sprite, a placeholder included, so nothing more may be placed here.
            initDownloadSprite(data, forced);
            return;
        } else {
            waitForTileImage(data, name);
            icon = kPlaceholder;
        }
    }
    // From here on icon is either a frame known to the cache or the placeholder.
    engine::Sprite* sprite = takeFramedSprite(dataSprites, dataSpritePool, id, dataSpriteBatchNode, icon);
    if (sprite == nullptr) return;
    placeElement(dataSprites, sprite, id, kMiddleBottom, pointOf(data, 0, 1), engine::Vec2(), 2002,
                 data.getClientSignature());
    // A picture from the sheets replaces one downloaded earlier.
    recycleSprite(downloadSprites, downloadSpritePool, id);
    showReplaceTerrain(data);
}

// Checks type, signature and name itself rather than relying on initDataSprite having done so,
// which lets it be called on its own.
void WorldMapDataAreaLayer::initDownloadSprite(TileData& data, bool forced) {
    const int32_t type = data.getType();
    if (type == TileData::KingdomCity || leftAlone(data)) return;
    const int64_t id = data.getId();
    if (!forced && hasSameSignature(downloadSprites, id, data)) return;
    const std::string name = imageNameOf(data.getIconPath());
    if (!acceptMapAssetName(name)) return;
    if (!ImageDownloadController::isImageDownloaded(name)) {
        waitForTileImage(data, name);
        return;
    }
    // Drops the sheet sprite, often the placeholder shown during the download. The map entry is
    // erased before the sprite leaves its parent, so the map never points at a removed sprite;
    // this sprite does not go back to the pool.
    auto sheet = dataSprites.find(id);
    if (sheet != dataSprites.end()) {
        engine::Sprite* old = sheet->second;
        dataSprites.erase(sheet);
        if (old != nullptr) old->removeFromParent();
    }
    const std::string path = ZUBFileUtil::fullPathForFilename("image/" + name + ".png");
    if (path.empty()) return;
    auto held = downloadSprites.find(id);
    // Has to be worked out before takeElement, which may empty the pool and so hide that the
    // sprite was a reused one.
    const bool reused = (held != downloadSprites.end() && held->second != nullptr) || !downloadSpritePool.empty();
    engine::Sprite* sprite = takeElement(downloadSprites, downloadSpritePool, id, downloadSpriteBatchNode,
                                         [&] { return engine::Sprite::create(path); });
    if (sprite == nullptr) return;
    // A reused sprite still shows its last file, because the creating function did not run for it.
    if (reused) sprite->setTexture(path);
    placeElement(downloadSprites, sprite, id, kMiddleBottom, pointOf(data, 0, 1), engine::Vec2(), 2002,
                 data.getClientSignature());
    showReplaceTerrain(data);
}

// ---- name plate ----------------------------------------------------------

void WorldMapDataAreaLayer::initLabel(TileData& data, bool forced) {
    // There is no leftAlone test here, so the plate can also be built while an animation runs on
    // the tile.
    if (!canShowLabel(data)) return;
    const int64_t id = data.getId();
    if (!forced && (hasSameSignature(labelBackgrounds, id, data) || hasSameSignature(labels, id, data))) return;
    const std::string signature = data.getClientSignature();
    const WorldPoint point = pointOf(data, 0, 0.8f);
    // The nickname is shown as it is: a player's name is never a text key.
    const std::string text = WorldController::getNickname(data);

    // The plate's background is optional: if none can be had, the text is still built and only the
    // stretching at the end is skipped.
    engine::Sprite* background =
        takeFramedSprite(labelBackgrounds, labelBackgroundPool, id, dataSpriteBatchNode, kLabelBackground);
    if (background != nullptr) {
        placeElement(labelBackgrounds, background, id, kMiddle, point, engine::Vec2(), 12000, signature);
    }
    engine::BitmapFontLabel* label = takeElement(labels, labelPool, id, labelBatchNode, [] {
        engine::BitmapFontLabel* made = engine::BitmapFontLabel::create("", kLabelFont, 0, engine::TextHAlignment::Left);
        if (made != nullptr) made->setFontSize(20);
        return made;
    });
    if (label == nullptr) return;
    // Text and background share point, depth base and signature, so they move and expire together.
    placeElement(labels, label, id, kMiddle, point, engine::Vec2(), 12000, signature);
    // Both functions write to the label, so the null check above has to stay ahead of this call.
    // The first colours by relation, the second paints the text red.
    WorldController::doInvaderFunc(
        data,
        [&] {
            label->setTextColor(data.isSelf()     ? kOwnColour
                                : data.isFriend() ? kAllianceColour
                                                  : kOtherColour);
        },
        [&] { label->setTextColor(engine::Color4B(255, 0, 0, 255)); });
    label->setString(text);
    if (background != nullptr) {
        // The text must be set before it is measured, or the plate would fit the previous name.
        // The fixed size of 30 by 32 is the base the scale below is worked out from.
        background->setContentSize(engine::Size(30, 32));
        const engine::Size rendered = label->getRenderedSize();
        // Scales the text's width to a height of 32 and adds 20 for the margins. A text of 150 by
        // 24 becomes 150 * 32 / 24 = 200 wide, and (200 + 20) / 30 stretches the plate about 7.3
        // times. A height of zero, as an empty text may give, skips the division.
        const float width = rendered.height > 0 ? rendered.width * 32 / rendered.height : rendered.width;
        background->setScaleX((width + 20) / 30);
    }
}

// ---- marks ---------------------------------------------------------------

void WorldMapDataAreaLayer::initLevel(TileData& data, bool forced) {
    if (!canShowLevel(data) || leftAlone(data)) return;
    const int64_t id = data.getId();
    if (!forced && hasSameSignature(levelSprites, id, data)) return;
    char frame[32];
    // Level 7 gives "worldmap_lv_07.png" and level 12 "worldmap_lv_12.png". A level without a
    // frame in the sheets gets no badge.
    std::snprintf(frame, sizeof frame, "worldmap_lv_%02d.png", data.getLevel());
    if (!hasFrame(frame)) return;
    engine::Sprite* sprite = takeFramedSprite(levelSprites, levelSpritePool, id, dataSpriteBatchNode, frame);
    if (sprite == nullptr) return;
    placeElement(levelSprites, sprite, id, kMiddleRight, pointOf(data, 0.6f, 0.3f), engine::Vec2(), 10000,
                 data.getClientSignature());
}

void WorldMapDataAreaLayer::initOccupy(TileData& data, bool forced) {
    if (!canShowOccupy(data) || leftAlone(data)) return;
    const int64_t id = data.getId();
    if (!forced && hasSameSignature(occupySprites, id, data)) return;
    // 1 is the player's own tile, 2 an ally's, 3 anyone else's. The number picks the frame and is
    // also left on the sprite as its tag, so a change here reaches whoever reads that tag.
    const int tag = data.isSelf() ? 1 : data.isFriend() ? 2 : 3;
    const char* frame = tag == 1 ? "occupy_05.png" : tag == 2 ? "occupy_04.png" : "occupy_03.png";
    engine::Sprite* sprite = takeFramedSprite(occupySprites, occupySpritePool, id, higherSpriteBatchNode, frame);
    if (sprite == nullptr) return;
    placeElement(occupySprites, sprite, id, kMiddleBottom, pointOf(data, 0, 1), engine::Vec2(0, 96), 11000,
                 data.getClientSignature());
    sprite->setTag(tag);
}

void WorldMapDataAreaLayer::initProtect(TileData& data, bool /*forced*/) {
    // Rebuilt on every update of its tile: the shield carries no signature.
    if (!canShowProtect(data) || leftAlone(data) || !hasFrame(kShield)) return;
    const int64_t id = data.getId();
    engine::Sprite* sprite = takeFramedSprite(protectSprites, protectSpritePool, id, shieldSpriteBatchNode, kShield);
    if (sprite == nullptr) return;
    const WorldPoint point = pointOf(data, 0, -1);
    placeElement(protectSprites, sprite, id, kMiddle, point, engine::Vec2(), 10000, "");
    // Replaces the depth placeElement has just set, so it must come after it. The added 1 lifts
    // the shield over elements that share its depth base and point.
    sprite->setLocalZOrder(getWorldZOrder(10000, point.x, point.y) + 1);
}

// One main badge sits on the tile and the rest hang on it as small children. With three described
// titles and a captured hero, the first title is the main badge, the other two are small ones, and
// the hero icon is the third small one. Without a described first title the hero icon becomes the
// main badge.
void WorldMapDataAreaLayer::initCapture(TileData& data, bool forced) {
    if (!canShowCapture(data) || leftAlone(data)) return;
    const int64_t id = data.getId();
    if (!forced && hasSameSignature(captureSprites, id, data)) return;
    const TileData::KingdomTitles titles = data.getKingdomTitles();
    WorldConfigManager* config = WorldConfigManager::getInstance();
    // Yields null without a config or without a record, so callers treat both as an undescribed
    // title.
    const auto descOf = [&](const TileDataKingdomTitle& title) {
        return config != nullptr ? config->getKingdomWarTitleDesc(title.kingdomTitle) : nullptr;
    };
    const std::shared_ptr<KingdomWarTitleDesc> title0 = titles.empty() ? nullptr : descOf(titles.front());
    const bool hasTitle = title0 != nullptr;
    const bool hasCapture = data.getHasCapture();
    const std::string heroIcon = data.getBounty() > 0 ? kBountyIcon : kCaptureIcon;
    const std::string frame = hasTitle ? title0->getIcon() + ".png" : heroIcon;
    if (!hasFrame(frame)) return;
    engine::Sprite* badge = takeFramedSprite(captureSprites, captureSpritePool, id, higherSpriteBatchNode, frame);
    if (badge == nullptr) return;
    placeElement(captureSprites, badge, id, kMiddleBottom, pointOf(data, 0, 1),
                 hasTitle ? engine::Vec2(0, 143) : engine::Vec2(0, 96), 11000, data.getClientSignature());
    // A reused badge drops the small badges of its last tile.
    for (int tag = kSmallBadgeTag; tag < kSmallBadgeTagEnd; ++tag) {
        while (badge->getChildByTag(tag) != nullptr) badge->removeChildByTag(tag);
    }
    // Counts the small badges really added; it sets the height, depth and tag of the next one.
    int k = 0;
    const auto addSmall = [&](const std::string& smallFrame, float scale) {
        engine::Sprite* small = engine::Sprite::createWithSpriteFrameName(smallFrame);
        if (small == nullptr) return;
        small->setScale(scale);
        small->setAnchorPoint(kMiddleBottom);
        // Each small badge sits 36 lower than the one before: 72, 36, 0 and so on, to the right of
        // the main badge's middle.
        small->setPosition(engine::Vec2(badge->getContentSize().width / 2 + 44, 72.0f - 36.0f * k));
        small->setVisible(true);
        badge->addChild(small, kSmallBadgeTag + k, kSmallBadgeTag + k);
        // Counted up only after a badge was added, so a title that is left off leaves no gap in
        // the column.
        ++k;
    };
    // Starts at 1 because the first title was already considered for the main badge.
    for (size_t j = 1; j < titles.size(); ++j) {
        // A title the table does not describe is left off.
        const std::shared_ptr<KingdomWarTitleDesc> desc = descOf(titles[j]);
        if (desc != nullptr) addSmall(desc->getIcon() + ".png", 0.33f);
    }
    // Without a title the main badge already shows the hero icon, so it is not added a second
    // time.
    if (hasTitle && hasCapture) addSmall(heroIcon, 0.47f);
}
