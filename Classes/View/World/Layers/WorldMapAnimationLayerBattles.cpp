// Battles, fire and smoke over attacked cities and the move-city effect on
// the world map.
#include "View/World/Layers/WorldMapAnimationLayer.h"

#include "Constants/WorldConstants.h"
#include "View/Notices.h"
#include "View/World/Layers/BattleTiming.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2d/AnimateFrames.h"
#include "2d/Delay.h"
#include "2d/FadeIn.h"
#include "2d/FadeOut.h"
#include "2d/Call.h"
#include "2d/FrameAnimation.h"
#include "2d/FrameAnimationCache.h"
#include "2d/Label.h"
#include "2d/MoveBy.h"
#include "2d/RemoveSelf.h"
#include "2d/RepeatForever.h"
#include "2d/Sequence.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "2d/Sprite.h"
#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Config/World/MarchDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "View/World/Layers/MapAssetName.h"
#include "View/World/MapViewArea.h"
#include "base/SaturatingMath.h"
#include "core/NotificationCenter.h"

namespace {

constexpr int kCityTileType = 2;
// Both states are compared for equality with the tile's attacked status, so one city can pass the
// smoke rule or the fire rule but not both at once.
constexpr int kSmoking = 1;
constexpr int kBurning = 2;
// A city burns or smokes for ten minutes after its last attack.
constexpr int64_t kAttackedShowMs = 600000;
// Decides the route in onBattleAnimationPushed: this type plays a monster battle, any other number
// plays a city attack. It is also the type whose rows supply the monster battle's art.
constexpr int kMonsterMarchType = 24;
constexpr float kTileEffectDrop = -64;
// Higher than kCityMoveZOrder, because both kinds of node are children of spriteBatchNode and fire
// or smoke has to draw over a teleport on the same spot.
constexpr int kFireZOrder = 1003;
constexpr int kCityMoveZOrder = 1000;
constexpr const char* kSkeletonSheet = "plist/world-animation-0.plist";
constexpr const char* kSkeletonTexture = "plist/world-animation-0.pvr.ccz";
constexpr const char* kTeleport = "teleport";

// A city its owner holds, attacked within the last ten minutes, in that state.
bool isAttackedCity(const TileData& t, int status) {
    // The time test is strict. With a corrected now of 1000000 the limit is 400000: an attack at
    // 400000 no longer counts, one at 400001 still does.
    return t.getType() == kCityTileType && !t.getOccupied().empty() && t.getAttackedStatus() == status &&
           t.getAttackedTime() > engine::saturatingSub(GameUser::correctedNow(), kAttackedShowMs);
}

engine::Vec2 dropped(const engine::Vec2& p) { return engine::Vec2(p.x, p.y + kTileEffectDrop); }

// The payload is this function's own copy and only its address is passed on, so that pointer is
// good only until post returns. A receiver that needs a value later must copy it.
void post(const std::string& name, engine::ValueMap payload) {
    engine::NotificationCenter::getInstance().postNotification(name, &payload);
}

// Returns null for an absent key, which lets a caller tell "not sent" from a sent zero. The
// pointer leads into the payload and must not outlive it.
const engine::Value* find(const engine::ValueMap& payload, const char* key) {
    const auto it = payload.find(key);
    return it != payload.end() ? &it->second : nullptr;
}

int worldServerId() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getWorldServerId() : 0;
}

// Fades in over a second, stays, fades out over a second: `seconds` in all
// (no stay when that is 2 or less); then `done` runs and the node goes.
engine::Action* battleLifetime(double seconds, std::function<void()> done) {
    // For 5 seconds the stay is 3, and 1 + 3 + 1 gives 5. For 1.5 seconds the stay is clamped to
    // 0, so the two fades still take 2 seconds.
    const float stay = static_cast<float>(std::max(0.0, seconds - 2));
    // The steps run strictly in turn, so `done` is called once the node is fully faded but still
    // has its parent; RemoveSelf must stay last.
    return engine::Sequence::create(engine::FadeIn::create(1), engine::Delay::create(stay), engine::FadeOut::create(1),
                                    engine::Call::create(std::move(done)), engine::RemoveSelf::create());
}

void runForever(engine::Sprite* sprite, engine::FrameAnimation* animation) {
    std::vector<engine::SpriteFrame*> frames;
    for (engine::SpriteFrame* frame : animation->getFrames()) frames.push_back(frame);
    // The frames are played once per run; the endless loop comes from RepeatForever. If no action
    // can be made, the sprite simply keeps the frame it was created with.
    engine::AnimateFrames* run =
        engine::AnimateFrames::create(frames, animation->getDelayPerUnit(), 1, animation->getRestoreOriginalFrame());
    if (run != nullptr) sprite->runAction(engine::RepeatForever::create(run));
}

}  // namespace

// ---- Fire and smoke ----

bool WorldMapAnimationLayer::canShowFireAnimation(const TileData& t) { return isAttackedCity(t, kBurning); }

bool WorldMapAnimationLayer::canShowSmokeAnimation(const TileData& t) { return isAttackedCity(t, kSmoking); }

// Only the id is queued, not the tile's data. showFireAnimation takes such an id, looks the tile
// up afresh and tests the rule again, so a city that has stopped burning by then gets no sprite.
void WorldMapAnimationLayer::addFireAnimationTask(const TileData& t) { fireAnimationTasks.insert(t.getId()); }

void WorldMapAnimationLayer::addSmokeAnimationTask(const TileData& t) { smokeAnimationTasks.insert(t.getId()); }

// Walks the visible area and queues each tile that passes `rule` through `add`. The two arguments
// must belong to the same effect, since showTileEffect tests that effect's rule again.
void WorldMapAnimationLayer::initAttackedCityTasks(bool (*rule)(const TileData&),
                                                   void (WorldMapAnimationLayer::*add)(const TileData&)) {
    WorldDataManager* store = WorldDataManager::getInstance();
    if (store == nullptr) return;
    // Both bounds are inclusive: x from 10 to 12 and y from 5 to 6 visits 3 * 2 = 6 points. The
    // work grows with the area in view.
    for (int32_t i = viewArea.getMinX(); i <= viewArea.getMaxX(); ++i) {
        for (int32_t j = viewArea.getMinY(); j <= viewArea.getMaxY(); ++j) {
            // The loop counts in the view area's own coordinates, so each point is converted
            // before the lookup. The area can reach past the map, hence the validity check on the
            // result.
            const WorldPoint t =
                MapViewArea::getTileFromAllServerTile(engine::Vec2(static_cast<float>(i), static_cast<float>(j)));
            if (!MapViewArea::isPointValid(t)) continue;
            const std::shared_ptr<TileData> d = store->getTileData(t);
            if (d && rule(*d)) (this->*add)(*d);
        }
    }
}

void WorldMapAnimationLayer::initFireAnimationTasks() {
    initAttackedCityTasks(&WorldMapAnimationLayer::canShowFireAnimation, &WorldMapAnimationLayer::addFireAnimationTask);
}

void WorldMapAnimationLayer::initSmokeAnimationTasks() {
    initAttackedCityTasks(&WorldMapAnimationLayer::canShowSmokeAnimation,
                          &WorldMapAnimationLayer::addSmokeAnimationTask);
}

// Every check that can fail comes before anything is changed, so a tile whose new effect cannot be
// made keeps the one it has.
void WorldMapAnimationLayer::showTileEffect(int64_t tileId, bool fire) {
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> d = store != nullptr ? store->getTileData(tileId) : nullptr;
    // `shown` is the map the new sprite goes into and `other` is the one it may have to replace;
    // the rest of the method works for both effects through these references.
    std::unordered_map<int64_t, engine::Sprite*>& shown = fire ? fireSprites : smokeSprites;
    std::unordered_map<int64_t, engine::Sprite*>& other = fire ? smokeSprites : fireSprites;
    // The count test keeps one sprite per tile. A second one would overwrite the map entry, and
    // the first would stay on the map with nothing left to find and remove it.
    if (!d || !(fire ? canShowFireAnimation(*d) : canShowSmokeAnimation(*d)) || shown.count(tileId) != 0) return;
    engine::FrameAnimation* animation =
        engine::FrameAnimationCache::getInstance().getAnimation(fire ? kFireAnimation : kSmokeAnimation);
    if (animation == nullptr || spriteBatchNode == nullptr) return;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(fire ? "world_fire_000.png" : "world_smoke_000.png");
    if (sprite == nullptr) return;
    spriteBatchNode->addChild(sprite);
    // Anchored at the middle of its lower edge, so the position set next is the foot of the flame
    // or smoke and not its centre.
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0));
    sprite->setPosition(dropped(MapViewArea::getViewPos(d->getVec3())));
    sprite->setLocalZOrder(kFireZOrder);
    sprite->setVisible(true);
    sprite->setDataIndex(tileId);
    runForever(sprite, animation);
    // The map holds a plain pointer and does not keep the sprite alive; the batch node it was
    // added to does. Whoever removes the sprite must erase this entry too.
    shown[tileId] = sprite;
    // A tile shows fire or smoke, never both.
    const auto it = other.find(tileId);
    // When a city goes from burning to smoking, the fire leaves here as soon as the smoke is up,
    // without waiting for updateFire.
    if (it != other.end()) {
        it->second->removeFromParent();
        other.erase(it);
    }
}

void WorldMapAnimationLayer::showFireAnimation(int64_t tileId) { showTileEffect(tileId, true); }

void WorldMapAnimationLayer::showSmokeAnimation(int64_t tileId) { showTileEffect(tileId, false); }

// Keeps a sprite only while its tile can be found and still passes the rule. With no data manager
// every tile counts as not found, so all sprites in the map go.
void WorldMapAnimationLayer::removeEndedTileEffects(std::unordered_map<int64_t, engine::Sprite*>& sprites,
                                                    bool (*rule)(const TileData&)) {
    WorldDataManager* store = WorldDataManager::getInstance();
    std::vector<int64_t> gone;
    for (const auto& [tileId, sprite] : sprites) {
        const std::shared_ptr<TileData> d = store != nullptr ? store->getTileData(tileId) : nullptr;
        if (d && rule(*d)) continue;
        sprite->stopAllActions();
        sprite->removeFromParent();
        // Ids are collected first and erased after the loop, because erasing an entry while the
        // range loop stands on it would invalidate the iterator.
        gone.push_back(tileId);
    }
    for (int64_t tileId : gone) sprites.erase(tileId);
}

// The map and the rule must match: a burning city never passes the smoke rule, so a mix-up would
// clear all fires.
void WorldMapAnimationLayer::updateFire() { removeEndedTileEffects(fireSprites, &canShowFireAnimation); }

void WorldMapAnimationLayer::updateSmoke() { removeEndedTileEffects(smokeSprites, &canShowSmokeAnimation); }

void WorldMapAnimationLayer::updateCityMove() {}

// ---- Battles ----

std::string WorldMapAnimationLayer::loadBattleArt(int marchType, bool male) {
    // The result is the name of art that is loaded and ready for makeBattleNode, or an empty
    // string, which callers take as "no battle can be shown".
    WorldConfigManager* configs = WorldConfigManager::getInstance();
    if (configs == nullptr) return std::string();
    const MarchDescMap descs = configs->getMarchDescs();
    std::string name;
    // Every matching row is looked at; the last one decides.
    for (const auto& [id, desc] : descs) {
        if (!desc || desc->getType() != marchType) continue;
        name = male ? desc->getBattleMale() : desc->getBattleFemale();
        // The name becomes part of a file path below, so one that is not accepted is swapped for
        // the placeholder. An empty name is left empty and means the row has no art.
        if (!name.empty() && !acceptMapAssetName(name)) name = kBattlePlaceholder;
        if (!name.empty() && ThreadSafeFileUtils::getInstance()->isAnimationExist(name)) {
            // Runs for each matching row whose animation exists, so art of earlier rows is loaded
            // and noted in armatureNames as well, even though a later row decides the name
            // returned.
            engine::SkeletonStore::getInstance().addFiles(name, kSkeletonTexture, kSkeletonSheet,
                                                          "ui/new/" + name + ".csb");
            armatureNames.insert(name);
        }
    }
    // The store itself is asked, which covers both a missing animation and files that gave no
    // usable data.
    if (name.empty() || !engine::SkeletonStore::getInstance().hasData(name)) return std::string();
    return name;
}

// Wraps the skeleton in a plain node that carries the battle's ids. The node comes back without a
// parent and invisible; the caller has to run battleLifetime on it and add it to the layer.
engine::Node* WorldMapAnimationLayer::makeBattleNode(const std::string& art, const std::string& globalId,
                                                     const engine::Vec2& position) {
    engine::SkeletonNode* armature = engine::SkeletonNode::create(art);
    if (armature == nullptr) return nullptr;
    if (armature->getAnimator() != nullptr) armature->getAnimator()->play("attack");
    engine::Node* node = engine::Node::create();
    node->addChild(armature);
    // The fades run on the wrapper, and the skeleton inside follows them only because opacity
    // cascades. Starting at 0 keeps the battle from flashing up before the fade-in.
    node->setCascadeOpacityEnabled(true);
    node->setOpacity(0);
    node->setPosition(position);
    node->setTextDataId(globalId);
    node->setDataIndex(MarchQueue::getIdFromGlobalId(globalId));
    return node;
}

// One battle per id: a repeated push is ignored until onAttackCityAnimationRemoved erases the
// entry.
void WorldMapAnimationLayer::playAttackAnimation(const std::string& globalId, int marchType, const WorldPoint& tile) {
    if (attackCityAnimations.count(globalId) != 0) return;
    const std::string art = loadBattleArt(marchType, true);
    if (art.empty()) return;
    engine::Node* node = makeBattleNode(art, globalId, MapViewArea::getViewPos(tile));
    if (node == nullptr) return;
    // The callback captures a copy of the id and not the layer, so the clean-up goes through the
    // notification instead of touching the map from inside a running action.
    node->runAction(battleLifetime(world_battle::battleSeconds(1), [globalId] {
        post(UI_WORLD_ATTACK_CITY_ANIMATION_REMOVED, {{"id", globalId}});
    }));
    addChild(node);
    attackCityAnimations[globalId] = RetainedNode(node);
}

// Once the monster has been told to attack, each path has to end in announceMonsterBattleEnd: at
// once if no battle node can be made, otherwise through the notification posted when the battle
// has faded.
void WorldMapAnimationLayer::playAttackMonsterAnimation(const std::string& globalId, const WorldPoint& tile,
                                                        double damagePercent, bool monsterDead, bool male) {
    if (attackMonsterAnimations.count(globalId) != 0) return;
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> d = store != nullptr ? store->getTileData(tile) : nullptr;
    if (!d) return;
    const int64_t tileId = d->getId();
    post(UI_MONSTER_WILL_PLAY_ATTACK, {{"id", engine::Value(static_cast<long long>(tileId))}});
    const engine::Vec2 p = MapViewArea::getViewPos(tile);
    const std::string art = loadBattleArt(kMonsterMarchType, male);
    engine::Node* node = art.empty() ? nullptr : makeBattleNode(art, globalId, p);
    if (node == nullptr) {
        // Without a battle to show the monster must not stay in its attack.
        announceMonsterBattleEnd(tileId, monsterDead);
        return;
    }
    // All three values must be in the payload, since onAttackMonsterAnimationRemoved does nothing
    // when one is absent.
    node->runAction(battleLifetime(world_battle::battleSeconds(2), [globalId, tileId, monsterDead] {
        post(UI_WORLD_ATTACK_MONSTER_ANIMATION_REMOVED,
             {{"id", globalId}, {"tile_id", engine::Value(static_cast<long long>(tileId))}, {"is_dead", monsterDead}});
    }));
    addChild(node);
    attackMonsterAnimations[globalId] = RetainedNode(node);

    // The damage label is an extra. The battle is already running and recorded here, so leaving
    // early costs only the number.
    if (labelBatchNode == nullptr) return;
    char text[64];
    // The damage arrives as a fraction: 0.1234 is shown as "-12.34%".
    std::snprintf(text, sizeof text, "-%.2f%%", damagePercent * 100);
    engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(text, WorldMapAnimationLayer::kLabelFont, 0, engine::TextHAlignment::Left);
    if (label == nullptr) return;
    label->setColor(engine::Color3B(255, 0, 0));
    label->setPosition(engine::Vec2(p.x, p.y + 50));
    label->setOpacity(0);
    // The label runs on its own clock of 1.5 + 1 + 0.5 + 1 = 4 seconds, whatever the battle's
    // length, and moves from 50 to 150 above the tile's view position before it fades.
    label->runAction(engine::Sequence::create(engine::Delay::create(1.5f), engine::FadeIn::create(1),
                                              engine::MoveBy::create(0.5f, engine::Vec2(0, 100)),
                                              engine::FadeOut::create(1), engine::RemoveSelf::create()));
    labelBatchNode->addChild(label);
}

void WorldMapAnimationLayer::announceMonsterBattleEnd(int64_t tileId, bool dead) {
    post(dead ? UI_MONSTER_WILL_PLAY_DEAD : UI_MONSTER_WILL_PLAY_IDLE,
         {{"id", engine::Value(static_cast<long long>(tileId))}});
}

void WorldMapAnimationLayer::onBattleAnimationPushed(const engine::ValueMap* payload) {
    if (payload == nullptr) return;
    const engine::Value* uid = find(*payload, "uid");
    const auto at = [payload](const char* key, int absent) { return try_get_int_value(*payload, key, absent); };
    const std::string id =
        MarchQueue::getMarchQueueGlobalId(uid != nullptr ? uid->asString() : std::string(), at("queue_id", 0));
    const int type = at("march_type", 0);
    // The target server falls back to the player's world server, so a push without "to_server" is
    // taken as a battle there.
    const WorldPoint tile{static_cast<float>(at("x", 0)), static_cast<float>(at("y", 0)),
                          static_cast<float>(at("to_server", worldServerId()))};
    // A push without "march_type" has type 0 and also goes this way; loadBattleArt then decides
    // whether there is anything to show.
    if (type != kMonsterMarchType) {
        playAttackAnimation(id, type, tile);
        return;
    }
    // Odd head numbers choose the male art: 7 gives male, 8 gives female, and a missing
    // "hero_head" counts as 0, so female.
    const bool male = (at("hero_head", 0) % 2) != 0;
    const engine::Value* damage = find(*payload, "damage_percent");
    const engine::Value* dead = find(*payload, "monster_dead");
    // Missing values have mild defaults: no damage is shown as "-0.00%", and a monster not
    // reported dead returns to idle.
    playAttackMonsterAnimation(id, tile, damage != nullptr ? damage->asDouble() : 0.0,
                               dead != nullptr && dead->asBool(), male);
}

void WorldMapAnimationLayer::onAttackCityAnimationRemoved(const engine::ValueMap* payload) {
    if (payload == nullptr) return;
    const engine::Value* idValue = find(*payload, "id");
    const std::string id = idValue != nullptr ? idValue->asString() : std::string();
    // The payload does not say whose march it was, so the id is queued for the player's own
    // marches and for those of others.
    addUpdateMyAnimationTask(id);
    addUpdateOtherAnimationTask(id);
    // From here on playAttackAnimation accepts this id again, and getAttackCityAnimation returns
    // null for it.
    attackCityAnimations.erase(id);
}

void WorldMapAnimationLayer::onAttackMonsterAnimationRemoved(const engine::ValueMap* payload) {
    if (payload == nullptr) return;
    const engine::Value* id = find(*payload, "id");
    const engine::Value* tileId = find(*payload, "tile_id");
    const engine::Value* dead = find(*payload, "is_dead");
    if (id == nullptr || tileId == nullptr || dead == nullptr) return;
    const std::string globalId = id->asString();
    addUpdateMyAnimationTask(globalId);
    addUpdateOtherAnimationTask(globalId);
    attackMonsterAnimations.erase(globalId);
    // Releases the monster from the attack begun in playAttackMonsterAnimation, into its death or
    // back to idle.
    announceMonsterBattleEnd(tileId->asInt64(), dead->asBool());
}

// ---- Another player's city move ----

void WorldMapAnimationLayer::onOtherMoveCityUpdated(const engine::ValueMap* payload) {
    if (payload == nullptr) return;
    // All four coordinates are required, because a missing one would otherwise be read as 0 and
    // put the effect on a wrong tile. The servers may be left out and default to the player's
    // world server.
    for (const char* key : {"fromX", "fromY", "toX", "toY"}) {
        if (find(*payload, key) == nullptr) return;
    }
    const int server = worldServerId();
    const auto at = [payload](const char* key, int absent) {
        return static_cast<float>(try_get_int_value(*payload, key, absent));
    };
    const WorldPoint from{at("fromX", 0), at("fromY", 0), at("fromServer", server)};
    const WorldPoint to{at("toX", 0), at("toY", 0), at("toServer", server)};
    showMoveCity(from, to);
}

void WorldMapAnimationLayer::showMoveCity(const WorldPoint& from, const WorldPoint& to) {
    // Acts as a gate for the whole method: without the animation or the batch node, the tile reset
    // and the update notice at the end are skipped too.
    if (engine::FrameAnimationCache::getInstance().getAnimation(kCityMoveAnimation) == nullptr ||
        spriteBatchNode == nullptr) {
        return;
    }
    const engine::Vec2 a = dropped(MapViewArea::getViewPos(from));
    const engine::Vec2 b = dropped(MapViewArea::getViewPos(to));
    engine::SkeletonStore::getInstance().addFiles(kTeleport, kSkeletonTexture, kSkeletonSheet,
                                                  std::string("ui/new/") + kTeleport + ".csb");
    // One teleport plays at each end of the move, the new place first. The ends are independent:
    // if one cannot be created or played, the loop goes on to the other.
    const std::pair<const WorldPoint*, engine::Vec2> ends[] = {{&to, b}, {&from, a}};
    for (const auto& [tile, position] : ends) {
        engine::SkeletonNode* teleport = engine::SkeletonNode::create(kTeleport);
        // Without its movement the effect would never end and never leave.
        engine::SkeletonAnimator* animator = teleport != nullptr ? teleport->getAnimator() : nullptr;
        if (animator == nullptr) continue;
        teleport->setPosition(position);
        teleport->setDataIndex(TileData::generateId(*tile));
        // Set before play, so that no event raised by play itself is missed. Any event other than
        // the start takes the node off the map, which is why updateCityMove has nothing to clean
        // up.
        animator->setMovementEventCallback(
            [](engine::SkeletonNode* node, engine::MovementEventType type, const std::string&) {
                if (type != engine::MovementEventType::Start) node->removeFromParent();
            });
        // The node joins the map only if its movement has begun; one that cannot play would never
        // get the event that removes it.
        if (!animator->play(kTeleport)) continue;
        spriteBatchNode->addChild(teleport, kCityMoveZOrder);
    }
    WorldDataManager* store = WorldDataManager::getInstance();
    // Only the place the city left is reset. The notice follows the reset, so a receiver that
    // reads the tile then finds it already reset.
    if (store != nullptr) store->resetTileData(from);
    post(notice::kWorldMapTileUpdate, {{"tile_id", engine::Value(static_cast<long long>(TileData::generateId(from)))}});
}

// Null means no battle is recorded under this id. The layer keeps its own hold on the node, and
// the entry goes when the battle ends, so look the node up again instead of storing it.
engine::Node* WorldMapAnimationLayer::getAttackCityAnimation(const std::string& globalId) const {
    const auto it = attackCityAnimations.find(globalId);
    return it != attackCityAnimations.end() ? it->second.get() : nullptr;
}

engine::Node* WorldMapAnimationLayer::getAttackMonsterAnimation(const std::string& globalId) const {
    const auto it = attackMonsterAnimations.find(globalId);
    return it != attackMonsterAnimations.end() ? it->second.get() : nullptr;
}
