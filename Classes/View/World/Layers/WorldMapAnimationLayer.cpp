/*
 * Turns march records into walking sprites with name labels and keeps both in step with the clock.
 * Work arrives in two ways: a new screen centre fills task sets that updateTask empties a little
 * at a time, while notices draw the marches at once. Both end in showAnimation, whose handlers add
 * at most one sprite per animation sprite id. Each frame, update drops the nodes whose march no
 * longer qualifies, then fades and moves the rest. The sprite pass must run before the label pass,
 * which reuses its results. The maps hold plain pointers, so a node and its entry have to go
 * together.
 */
#include "View/World/Layers/WorldMapAnimationLayer.h"

#include "Constants/WorldConstants.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Notices.h"
#include "Logic/World/WorldManager.h"
#include "View/Notices.h"
#include "View/World/Layers/BattleTiming.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <new>
#include <type_traits>
#include <vector>

#include "2d/AnimateFrames.h"
#include "2d/FrameAnimation.h"
#include "2d/FrameAnimationCache.h"
#include "2d/Label.h"
#include "2d/RepeatForever.h"
#include "2d/SkeletonStore.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Config/World/MarchDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/shown_name.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldDataManager.h"
#include "View/World/Layers/MapAssetName.h"
#include "base/RefCounted.h"
#include "base/SaturatingMath.h"
#include "core/NotificationCenter.h"

namespace {

// The comparison is strict: a march whose end time equals the current corrected time already
// counts as finished.
bool isUnfinished(const MarchQueue& q) { return q.getEndTime() > GameUser::correctedNow(); }

// The pattern must take a string and then an integer, in that order. Results longer than 511
// characters are cut, because snprintf stops at the buffer size and still ends the text with a
// zero.
std::string format(const char* pattern, const std::string& text, int number) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, text.c_str(), number);
    return buffer;
}

// The label colours by relation: own, alliance, any other.
engine::Color3B labelColor(const MarchQueue& q) {
    // The own test comes first, so a march that is both own and friendly gets the own colour.
    if (q.isSelf()) return engine::Color3B(100, 220, 255);
    if (q.isFriend()) return engine::Color3B(120, 250, 170);
    return engine::Color3B(250, 160, 100);
}

// Opacity from the time since the start and the time left: fade in over the
// first second, out over the last.
uint8_t marchOpacity(int64_t elapsed, int64_t remaining) {
    double value = 255;
    // Times are in milliseconds: 500 since the start gives 127, and 250 left near the end gives
    // 63. The start is tested first, so in a march under a second long, 900 elapsed with 50 left
    // still gives 229 and the fade-out never applies.
    if (elapsed <= 999) {
        value = static_cast<double>(elapsed) * 255 / 1000;
    } else if (remaining <= 999) {
        value = static_cast<double>(remaining) * 255 / 1000;
    }
    // A start still in the future or an end already past makes the value negative. It has to
    // become 0 here, since converting a negative double to an unsigned integer is undefined.
    if (!(value > 0)) return 0;
    return static_cast<uint8_t>(static_cast<unsigned int>(value) & 0xff);
}

// The heading of a march from s to e: the angle of the line turned by -90
// degrees, snapped to 45-degree steps; the direction of the art (0 to 180)
// and whether the sprite is mirrored.
struct Heading {
    int angle = 0;
    int dir = 0;
    bool mirrored = false;
};

// Works on screen points. A march straight along positive x, from (0, 0) to (10, 0), has a raw
// angle of about 270, which gives dir 90 unmirrored; the opposite march gives about 90, so dir 90
// mirrored. Equal points skip the division by zero and end as angle 0, dir 0, mirrored.
Heading headingOf(const engine::Vec2& s, const engine::Vec2& e) {
    double vx = e.x - s.x;
    double vy = e.y - s.y;
    const double length = std::sqrt(vx * vx + vy * vy);
    if (length > 0) {
        vx /= length;
        vy /= length;
    } else {
        vx = 0;
        vy = 0;
    }
    double raw = std::atan2(-vx, vy) * 57.29578 + 360;
    raw = raw - std::floor(raw / 360) * 360;
    Heading h;
    h.angle = static_cast<int>(std::floor(raw));
    // The floored angle is a whole number, so it is never exactly 22.5 away from a step and one
    // step always matches. The loop includes 360 for the angles just below a full turn: 338 is 23
    // away from 315 but 22 away from 360.
    for (int k = 0; k <= 360; k += 45) {
        if (std::fabs(static_cast<double>(k - h.angle)) <= 22.5) {
            h.angle = k;
            break;
        }
    }
    // Folds the eight headings onto five art directions, 0, 45, 90, 135 and 180. Angle 225 becomes
    // 135 and is left unmirrored, while angle 135 uses the same art mirrored; a heading snapped to
    // 360 uses the art of 0.
    h.dir = h.angle <= 180 ? h.angle : 360 - h.angle;
    h.mirrored = h.angle < 180;
    return h;
}

}  // namespace

// ---- Retained nodes of the battle maps ----

WorldMapAnimationLayer::RetainedNode::RetainedNode(engine::Node* node) : node_(node) {
    // The extra reference keeps the node alive even after its parent lets go of it. Null is
    // allowed and holds nothing.
    if (node_ != nullptr) node_->retain();
}

WorldMapAnimationLayer::RetainedNode::RetainedNode(const RetainedNode& other) : node_(other.node_) {
    if (node_ != nullptr) node_->retain();
}

WorldMapAnimationLayer::RetainedNode& WorldMapAnimationLayer::RetainedNode::operator=(const RetainedNode& other) {
    // The new node is retained before the old one is released. When both are the same node, the
    // opposite order could free it in between.
    if (other.node_ != nullptr) other.node_->retain();
    if (node_ != nullptr) node_->release();
    node_ = other.node_;
    return *this;
}

WorldMapAnimationLayer::RetainedNode::~RetainedNode() {
    if (node_ != nullptr) node_->release();
}

// ---- Creation, wiring and destruction ----

WorldMapAnimationLayer::WorldMapAnimationLayer() : viewArea(WorldPoint{0, 0, 0}) {
    // The rehash calls only reserve buckets so that small sets do not grow step by step; they put
    // no limit on the number of entries.
    marchSprites.rehash(10);
    fireSprites.rehash(10);
    smokeSprites.rehash(10);
    marchLabels.rehash(10);
    footprintSprites.rehash(10);
    myAnimationTasks.rehash(10);
    otherAnimationTasks.rehash(10);
    fireAnimationTasks.rehash(10);
    smokeAnimationTasks.rehash(10);
    delayedMyAnimations.rehash(10);
    delayedOtherAnimations.rehash(10);
    fullFootprintMarches.rehash(10);
    footprintsToRefresh.rehash(10);
    animationNames.rehash(10);
    armatureNames.rehash(10);
}

WorldMapAnimationLayer* WorldMapAnimationLayer::create() {
    // The nothrow form of new yields null when memory runs out, so initAutoreleased has to cope
    // with a null layer as well as with a failed init.
    return engine::initAutoreleased(new (std::nothrow) WorldMapAnimationLayer());
}

// The observers are registered with this layer as their key and their lambdas capture it, so they
// must not outlive it; the destructor takes them out together by that key.
bool WorldMapAnimationLayer::init() {
    if (!engine::Layer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    auto payload = [](const engine::Notice& object) { return object.map(); };
    centre.addObserver(
        this, [this](const engine::Notice&) { onMarchUpdated(); }, UI_MARCH_QUEUES_UPDATED);
    // Three different map notices lead to the same handler, which queues fire and smoke and goes
    // through the marches of both stores again.
    centre.addObserver(
        this, [this](const engine::Notice&) { onMapDataAreaUpdated(); }, WorldManager::kMapDataUpdate);
    centre.addObserver(
        this, [this](const engine::Notice&) { onMapDataAreaUpdated(); }, UI_WORLD_MAP_MARCH_QUEUE_UPDATED);
    centre.addObserver(
        this, [this](const engine::Notice&) { onMapDataAreaUpdated(); }, WorldManager::kMapTilesUpdate);
    centre.addObserver(
        this, [this, payload](const engine::Notice& o) { onOtherMoveCityUpdated(payload(o)); },
        notice::kWorldOtherMoveCityOk);
    centre.addObserver(
        this, [this, payload](const engine::Notice& o) { onBattleAnimationPushed(payload(o)); },
        notice::kWorldPushBattleAnimation);
    centre.addObserver(
        this, [this, payload](const engine::Notice& o) { onAttackCityAnimationRemoved(payload(o)); },
        UI_WORLD_ATTACK_CITY_ANIMATION_REMOVED);
    centre.addObserver(
        this, [this, payload](const engine::Notice& o) { onAttackMonsterAnimationRemoved(payload(o)); },
        UI_WORLD_ATTACK_MONSTER_ANIMATION_REMOVED);
    centre.addObserver(
        this, [this, payload](const engine::Notice& o) { onWorldShowFullFootprint(payload(o)); },
        UI_WORLD_SHOW_FULL_FOOTPRINT);
    centre.addObserver(
        this, [this, payload](const engine::Notice& o) { onWorldHideFullFootprint(payload(o)); },
        UI_WORLD_HIDE_FULL_FOOTPRINT);
    // Without this, update would not be called each frame: sprites would stand still, finished
    // marches would stay on the map and held-back marches would never be tried again.
    scheduleUpdate();
    return true;
}

WorldMapAnimationLayer::~WorldMapAnimationLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    engine::FrameAnimationCache& cache = engine::FrameAnimationCache::getInstance();
    // The set holds only names whose animation this layer built itself. One found ready in the
    // cache by findMarchAnimation is not recorded and so stays there.
    for (const std::string& name : animationNames) cache.removeAnimation(name);
    // Skeletal animations are registered by name, their file "ui/new/<name>.csb".
    engine::SkeletonStore& skeletons = engine::SkeletonStore::getInstance();
    for (const std::string& name : armatureNames) skeletons.remove(name);
}

// ---- Region of interest and tasks ----

bool WorldMapAnimationLayer::screenCenterMoveTo(const WorldPoint& tile) {
    // The sprite node has to be set before the first call. Until then nothing is stored, so a
    // later call with the same tile can still take effect.
    if (spriteBatchNode == nullptr) return false;
    const engine::Vec2 centre = MapViewArea::getAllServerTileFromTile(tile);
    const float dx = centre.x - screenCenterTile.x;
    const float dy = centre.y - screenCenterTile.y;
    // The distance is measured from the last accepted centre, not from the last call, so small
    // steps add up: two moves of 0.6 tiles in one direction are ignored once and accepted at 1.2.
    if (std::sqrt(dx * dx + dy * dy) < 1.0f) return false;
    screenCenterTile = centre;
    // The region is a square on the tile's own server: tile (100, 200) gives corners (82, 182) and
    // (118, 218). It has to be set before any queued march is drawn, as isDrawable tests against
    // it.
    viewArea = MapViewArea(WorldPoint{tile.x - kViewRadius, tile.y - kViewRadius, tile.z},
                           WorldPoint{tile.x + kViewRadius, tile.y + kViewRadius, tile.z});
    initMyAnimationTasks();
    initOtherAnimationTasks();
    return true;
}

void WorldMapAnimationLayer::initMyAnimationTasks() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    for (const auto& entry : user->getMarchQueues()) {
        const std::shared_ptr<MarchQueue>& q = entry.second;
        // The region is not tested here. drawNextMarch does that when the task's turn comes, so
        // the region valid at that moment decides, even if the centre has moved again since.
        if (q && q->isBusy() && isUnfinished(*q)) addUpdateMyAnimationTask(q->getGlobalId());
    }
}

void WorldMapAnimationLayer::initOtherAnimationTasks() {
    WorldDataManager* world = WorldDataManager::getInstance();
    if (world == nullptr) return;
    for (const auto& entry : world->getMapMarchDatas()) {
        const std::shared_ptr<MarchQueue>& q = entry.second;
        if (q && q->isBusy() && isUnfinished(*q)) addUpdateOtherAnimationTask(q->getGlobalId());
    }
}

void WorldMapAnimationLayer::addUpdateMyAnimationTask(const std::string& globalId) {
    myAnimationTasks.insert(globalId);
}

void WorldMapAnimationLayer::addUpdateOtherAnimationTask(const std::string& globalId) {
    otherAnimationTasks.insert(globalId);
}

bool WorldMapAnimationLayer::hasUpdateTask() const {
    return !myAnimationTasks.empty() || !otherAnimationTasks.empty() || !fireAnimationTasks.empty() ||
           !smokeAnimationTasks.empty();
}

bool WorldMapAnimationLayer::updateTask() {
    // A queued march that would draw nothing (gone, done or outside the
    // region) is dropped without taking the frame's task, so that a store of
    // thousands of marches far away does not hold the map's tiles back.
    // The handler may itself queue entries: the key is erased after it.
    if (drawNextMarch(myAnimationTasks, true) || drawNextMarch(otherAnimationTasks, false)) return true;
    if (!fireAnimationTasks.empty()) {
        // The id is copied out of the set, and the entry is erased by value rather than through an
        // iterator, because the handler may insert and so invalidate iterators. An id queued again
        // during its own handler is erased with it.
        const int64_t tileId = *fireAnimationTasks.begin();
        showFireAnimation(tileId);
        fireAnimationTasks.erase(tileId);
        return true;
    }
    if (!smokeAnimationTasks.empty()) {
        const int64_t tileId = *smokeAnimationTasks.begin();
        showSmokeAnimation(tileId);
        smokeAnimationTasks.erase(tileId);
        return true;
    }
    return false;
}

// Each turn removes one entry, so the loop ends even when nothing can be shown. With two far
// marches and one near one queued, a call takes out one to three entries, depending on the set's
// order, and returns true.
bool WorldMapAnimationLayer::drawNextMarch(std::unordered_set<std::string>& tasks, bool mine) {
    while (!tasks.empty()) {
        const std::string id = *tasks.begin();
        const std::shared_ptr<MarchQueue> q = mine ? myMarchOf(id) : otherMarchOf(id);
        // True means that the march passed this test and used up the frame's task, not that a
        // sprite now exists: a handler may still hold the march back or find no art for it.
        const bool drawn = q && isDrawable(*q, false);
        if (drawn) showAnimation(*q, mine ? MY : q->isFriend() ? FRIEND : OTHER, false);
        tasks.erase(id);
        if (drawn) return true;
    }
    return false;
}

std::shared_ptr<MarchQueue> WorldMapAnimationLayer::myMarchOf(const std::string& globalId) {
    const int queueId = MarchQueue::getIdFromGlobalId(globalId);
    GameUser* user = GameUser::getInstance();
    // A queue id of 0 counts as no march, so the player's data is not asked for it.
    if (queueId == 0 || user == nullptr) return nullptr;
    return user->getMarchQueue(queueId);
}

std::shared_ptr<MarchQueue> WorldMapAnimationLayer::otherMarchOf(const std::string& globalId) {
    WorldDataManager* world = WorldDataManager::getInstance();
    return world != nullptr ? world->getMapMarchData(globalId) : nullptr;
}

void WorldMapAnimationLayer::showMyAnimation(const std::string& globalId) {
    const std::shared_ptr<MarchQueue> q = myMarchOf(globalId);
    if (q) showAnimation(*q, MY, false);
}

void WorldMapAnimationLayer::showOtherAnimation(const std::string& globalId) {
    const std::shared_ptr<MarchQueue> q = otherMarchOf(globalId);
    if (q) showAnimation(*q, q->isFriend() ? FRIEND : OTHER, false);
}

void WorldMapAnimationLayer::showMyMarchQueue() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    // The flag is raised only for the length of a pass over the whole store and is lowered at its
    // end. The early return stands before it, so the flag cannot stay set when there is no user.
    trailPassPending = true;
    for (const auto& entry : user->getMarchQueues()) {
        if (entry.second) showAnimation(*entry.second, MY, false);
    }
    trailPassPending = false;
}

void WorldMapAnimationLayer::showOtherMarchQueue() {
    WorldDataManager* world = WorldDataManager::getInstance();
    if (world == nullptr) return;
    trailPassPending = true;
    for (const auto& entry : world->getMapMarchDatas()) {
        // The player's own marches can also be in the map store; they are left to
        // showMyMarchQueue, which finds them by queue id.
        if (entry.second && !entry.second->isSelf()) showAnimation(*entry.second, OTHER, false);
    }
    trailPassPending = false;
}

void WorldMapAnimationLayer::forceShowMyAnimation(int queueId) {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    const std::shared_ptr<MarchQueue> q = user->getMarchQueue(queueId);
    // Forcing waives only the region test in isDrawable. The march must still be busy and
    // unfinished.
    if (q) showAnimation(*q, MY, true);
}

bool WorldMapAnimationLayer::isForcedShown(int queueId) const {
    for (const auto& entry : marchSprites) {
        // The tag is needed besides the id, because sprites of other players carry their own queue
        // ids, which may be the same number.
        if (entry.second->getTag() == MY && entry.second->getDataIndex() == queueId) return true;
    }
    return false;
}

void WorldMapAnimationLayer::showDelayedAnimation() {
    GameUser* user = GameUser::getInstance();
    std::unordered_set<std::string> kept;
    kept.rehash(10);
    // The loop runs over a copy, since drawing a march that is still held back inserts its id into
    // the member set again, which could invalidate the iteration.
    const std::unordered_set<std::string> mine = delayedMyAnimations;
    for (const std::string& id : mine) {
        const std::shared_ptr<MarchQueue> q =
            user != nullptr ? user->getMarchQueue(MarchQueue::getIdFromGlobalId(id)) : nullptr;
        if (!q || !q->isBusy()) continue;
        // An id stays as long as its march is busy, even once its sprite exists. The repeated
        // attempts cost little, because addAnimationSprite returns as soon as it finds the sprite
        // id.
        kept.insert(id);
        showMyAnimation(id);
    }
    delayedMyAnimations.swap(kept);
    // After the swap this set holds the old own ids, so it must be emptied before it collects
    // those of the other marches.
    kept.clear();
    WorldDataManager* world = WorldDataManager::getInstance();
    const std::unordered_set<std::string> others = delayedOtherAnimations;
    for (const std::string& id : others) {
        const std::shared_ptr<MarchQueue> q = world != nullptr ? world->getMapMarchData(id) : nullptr;
        if (!q || !q->isBusy()) continue;
        kept.insert(id);
        showOtherAnimation(id);
    }
    delayedOtherAnimations.swap(kept);
}

// ---- Which marches are drawn ----

bool WorldMapAnimationLayer::isDrawable(const MarchQueue& q, bool force) const {
    return q.isBusy() && isUnfinished(q) && (force || viewArea.intersect(q));
}

// Every handler is called and checks for itself whether the march is of its kind, so no order of
// cases has to be kept here. If two of them accept the same march, the first one's sprite stays,
// as addAnimationSprite ignores an id it already has.
void WorldMapAnimationLayer::showAnimation(MarchQueue& q, MapAnimationType type, bool force) {
    if (!isDrawable(q, force)) return;
    showFootprint(q, type);
    showScout(q, type);
    showGather(q, type);
    showResourceHelp(q, type);
    showSolider(q, type);
    showMaleHero(q, type);
    showFemaleHero(q, type);
    showMaleHeroReleasing(q, type);
    showFemaleHeroReleasing(q, type);
}

void WorldMapAnimationLayer::showScout(MarchQueue& q, MapAnimationType type) {
    if (spriteBatchNode == nullptr || !(q.isScouting() || q.isScoutReturning())) return;
    // Marches drawn without a hero use the male art column whatever the general is, and their
    // label shows the nickname.
    addAnimationSprite(q, type, marchSprites, false, true);
}

void WorldMapAnimationLayer::showGather(MarchQueue& q, MapAnimationType type) {
    if (spriteBatchNode == nullptr || !(q.isGathering() || q.isGatherReturning())) return;
    addAnimationSprite(q, type, marchSprites, false, true);
}

void WorldMapAnimationLayer::showResourceHelp(MarchQueue& q, MapAnimationType type) {
    if (spriteBatchNode == nullptr || !(q.isResourceHelping() || q.isResourceHelpReturning())) return;
    addAnimationSprite(q, type, marchSprites, false, true);
}

void WorldMapAnimationLayer::showSolider(MarchQueue& q, MapAnimationType type) {
    if (spriteBatchNode == nullptr || !q.canShowMarch()) return;
    const int marchType = q.getMarchType();
    if (marchType == 24 || marchType == 25 || marchType == 26 || marchType == 19 || marchType == 36) return;
    // The id is remembered so that showDelayedAnimation tries again each frame. Without the entry,
    // the march would wait for the next notice or change of centre before it appeared.
    if (isHeldBackAfterBattle(q, 1)) {
        (q.isSelf() ? delayedMyAnimations : delayedOtherAnimations).insert(q.getGlobalId());
        return;
    }
    addAnimationSprite(q, type, marchSprites, false, true);
}

// The position selects both the battle length and the march types that wait for it. If
// battleSeconds gives 3.5, the hold is 3500 milliseconds: a return that started 3499 ago waits,
// one that started 3500 ago is drawn. A march with recall 1 never waits.
bool WorldMapAnimationLayer::isHeldBackAfterBattle(const MarchQueue& q, int configPosition) const {
    if (q.getRecall() == 1) return false;
    const int marchType = q.getMarchType();
    const bool returning = configPosition == 1
                               ? (marchType == 7 || marchType == 37 || marchType == 20 || marchType == 42)
                               : marchType == 25;
    if (!returning) return false;
    const int64_t holdBack = static_cast<int64_t>(world_battle::battleSeconds(configPosition) * 1000);
    // 64-bit: a start long ago must not wrap into a recent one.
    return engine::saturatingSub(GameUser::correctedNow(), q.getStartTime()) < holdBack;
}

void WorldMapAnimationLayer::showMonsterHero(MarchQueue& q, MapAnimationType type, bool male) {
    if (spriteBatchNode == nullptr || !(q.isMonsterAttacking() || q.isMonsterAttackReturning())) return;
    // showAnimation calls this once for each gender and exactly one call passes, because a general
    // who is not male counts as female here. The two releasing handlers differ: they ask for male
    // and female separately.
    if (male != q.isGeneralMale()) return;
    if (isHeldBackAfterBattle(q, 2)) return;
    addAnimationSprite(q, type, marchSprites, true, male);
}

void WorldMapAnimationLayer::showMaleHero(MarchQueue& q, MapAnimationType type) { showMonsterHero(q, type, true); }

void WorldMapAnimationLayer::showFemaleHero(MarchQueue& q, MapAnimationType type) {
    showMonsterHero(q, type, false);
}

void WorldMapAnimationLayer::showMaleHeroReleasing(MarchQueue& q, MapAnimationType type) {
    if (spriteBatchNode == nullptr || !q.isHeroReleaseReturning() || !q.isGeneralMale()) return;
    addAnimationSprite(q, type, marchSprites, true, true);
}

void WorldMapAnimationLayer::showFemaleHeroReleasing(MarchQueue& q, MapAnimationType type) {
    if (spriteBatchNode == nullptr || !q.isHeroReleaseReturning() || !q.isGeneralFemale()) return;
    addAnimationSprite(q, type, marchSprites, true, false);
}

// ---- March sprites and labels ----

std::string WorldMapAnimationLayer::findMarchAnimation(int marchType, bool male, int dir) {
    WorldConfigManager* configs = WorldConfigManager::getInstance();
    if (configs == nullptr) return "";
    // The table is searched in map order, and the first entry with this type and a name for this
    // gender wins. Entries without a name are passed over, so a later one of the same type can
    // still supply the art.
    const MarchDescMap descs = configs->getMarchDescs();
    engine::FrameAnimationCache& cache = engine::FrameAnimationCache::getInstance();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    for (const auto& entry : descs) {
        const std::shared_ptr<MarchDesc>& desc = entry.second;
        if (!desc || desc->getType() != marchType) continue;
        std::string resource = male ? desc->getResourceMale() : desc->getResourceFemale();
        if (resource.empty()) continue;
        // A name that would leave the sheet's folder shows the placeholder art.
        if (!acceptMapAssetName(resource)) resource = kPlaceholderResource;
        // For resource "rider" and direction 135 the animation is named "rider_135" and its
        // pictures "rider_135_1.png", "rider_135_2.png" and so on. addAnimationSprite builds its
        // first picture from the same name, so the two patterns must stay alike.
        const std::string name = format("%s_%d", resource, dir);
        if (cache.getAnimation(name) != nullptr) return name;
        const int count = desc->getNumFrames();
        engine::FrameAnimation* animation = engine::FrameAnimation::create();
        for (int i = 1; i <= count; ++i) {
            engine::SpriteFrame* frame = frames.getSpriteFrameByName(format("%s_%d.png", name, i));
            // Missing pictures are skipped, so the animation can end up with fewer frames than the
            // table says, or with none. The delay below still uses the table's count.
            if (frame != nullptr) animation->addSpriteFrame(frame);
        }
        // One full round lasts getFps() / 30 seconds, so a larger value plays slower: 24 with 8
        // frames gives 0.1 seconds per frame and 0.8 per round. A count of 0 would divide by zero;
        // it gets delay 0, which addAnimationSprite treats as not animated.
        animation->setDelayPerUnit(count > 0 ? static_cast<float>(desc->getFps() / (count * 30.0)) : 0.0f);
        animation->setRestoreOriginalFrame(true);
        animationNames.insert(name);
        cache.addAnimation(animation, name);
        return name;
    }
    return "";
}

void WorldMapAnimationLayer::addAnimationSprite(MarchQueue& q, MapAnimationType type,
                                                std::unordered_map<std::string, engine::Sprite*>& sprites,
                                                bool withHeroName, bool male) {
    const std::string id = q.getAnimationSpriteId();
    // This test makes repeated drawing harmless: notices and delayed marches come here again and
    // again for marches already on the map.
    if (sprites.count(id) != 0) return;
    engine::Vec2 s = MapViewArea::getStartScreenPoint(q);
    engine::Vec2 e = MapViewArea::getEndScreenPoint(q);
    WorldController* world = WorldController::getInstance();
    // The start is corrected before the heading is taken. getFixedPosition corrects it too, so the
    // sprite faces along the line it really walks.
    if (world != nullptr) world->fixStartPosition(s, e, q);
    const Heading heading = headingOf(s, e);
    const std::string name = findMarchAnimation(q.getMarchType(), male, heading.dir);
    if (name.empty()) return;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name + "_1.png");
    if (sprite == nullptr) return;
    // The batch node's reference is what keeps the sprite alive; the map entry is only a pointer.
    // Code that takes the sprite off its parent must also erase the entry.
    spriteBatchNode->addChild(sprite, kMarchZOrder);
    sprites[id] = sprite;
    sprite->setFlippedX(heading.mirrored);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setLocalZOrder(kMarchZOrder);
    // getMarchQueue finds the march again from the tag, the data index and the data id. If they
    // were missing or wrong, the next sprite pass would find no fitting march and remove the
    // sprite.
    sprite->setTag(type);
    sprite->setDataIndex(q.getId());
    sprite->setTextDataId(id);
    sprite->setName(q.getGlobalId());
    sprite->setPosition(getFixedPosition(q, engine::Vec2(0, 0)));
    engine::FrameAnimation* animation = engine::FrameAnimationCache::getInstance().getAnimation(name);
    // Repeating a round without length makes no sense, so with no frames or no delay the sprite
    // keeps its first picture and simply glides along.
    if (animation != nullptr && animation->getFrameCount() > 0 && animation->getDelayPerUnit() > 0) {
        std::vector<engine::SpriteFrame*> list;
        for (engine::SpriteFrame* frame : animation->getFrames()) list.push_back(frame);
        engine::AnimateFrames* run = engine::AnimateFrames::create(list, animation->getDelayPerUnit(), 1,
                                                                   animation->getRestoreOriginalFrame());
        if (run != nullptr) sprite->runAction(engine::RepeatForever::create(run));
    }
    // Reached only when a new sprite was made, so a march without art gets no label either.
    addAnimationLabel(q, type, withHeroName);
}

void WorldMapAnimationLayer::addAnimationLabel(MarchQueue& q, MapAnimationType type, bool withHeroName) {
    const std::string id = q.getAnimationSpriteId();
    // The label node is optional: without it marches walk unnamed.
    if (labelBatchNode == nullptr || marchLabels.count(id) != 0) return;
    const std::string name = withHeroName ? q.getHeroName() : q.getNickname();
    const std::string shortName = q.getAllianceShortName();
    // Player and alliance names are shown as they are, never as text keys.
    const std::string text = withShortName(shortName, name);
    engine::BitmapFontLabel* label = engine::BitmapFontLabel::create(text, kLabelFont, 0, engine::TextHAlignment::Left);
    if (label == nullptr) return;
    label->setFontSize(20);
    label->setColor(labelColor(q));
    label->setOpacity(255);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(getFixedPosition(q, engine::Vec2(0, kLabelOffsetY)));
    label->setLocalZOrder(kMarchZOrder);
    label->setTag(type);
    label->setDataIndex(q.getId());
    label->setTextDataId(id);
    marchLabels[id] = label;
    labelBatchNode->addChild(label, kMarchZOrder);
}

// Adding the offset to both ends shifts the whole line in parallel, so a label keeps its distance
// from its sprite all the way. Nothing is stored: the position is worked out afresh from the
// march's times and ends.
engine::Vec2 WorldMapAnimationLayer::getFixedPosition(const MarchQueue& q, const engine::Vec2& offset) const {
    WorldPoint start = q.getStartVec3();
    WorldPoint end = q.getEndVec3();
    start.x += offset.x;
    start.y += offset.y;
    end.x += offset.x;
    end.y += offset.y;
    // The corrected tile start serves only to work out the progress. The screen start below comes
    // from the uncorrected tile and is corrected in pixels, so the correction is not applied twice
    // to the same point.
    WorldPoint movedStart = start;
    WorldController* world = WorldController::getInstance();
    if (world != nullptr) world->fixStartPosition(movedStart, end, q);
    engine::Vec2 s = MapViewArea::getStartScreenPoint(start);
    engine::Vec2 e = MapViewArea::getEndScreenPoint(end);
    if (world != nullptr) world->fixStartPosition(s, e, q);
    const float p = q.getPositionPercent(movedStart, end);
    // A plain interpolation between the two screen points: from (100, 200) to (300, 100) at 0.25
    // the march stands at (150, 175).
    return engine::Vec2(s.x + (e.x - s.x) * p, s.y + (e.y - s.y) * p);
}

namespace {

// The march of a node: an own march by its queue id (the data index), a map
// march by the id in its data id through the store's index.
std::shared_ptr<MarchQueue> marchOfNode(const engine::Node* node,
                                        std::shared_ptr<MarchQueue> (WorldDataManager::*byId)(const std::string&)) {
    // The member pointer chooses the store's index, since march nodes and trail pieces carry
    // different ids in the same field. It matters only for friend and other tags; own nodes are
    // found by queue id in either case.
    if (node == nullptr) return nullptr;
    if (node->getTag() == MY) {
        GameUser* user = GameUser::getInstance();
        return user != nullptr ? user->getMarchQueue(static_cast<int>(node->getDataIndex())) : nullptr;
    }
    if (node->getTag() == FRIEND || node->getTag() == OTHER) {
        WorldDataManager* world = WorldDataManager::getInstance();
        return world != nullptr ? (world->*byId)(node->getTextDataId()) : nullptr;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<MarchQueue> WorldMapAnimationLayer::getMarchQueue(const engine::Node* node) {
    return marchOfNode(node, &WorldDataManager::getMapMarchDataBySpriteId);
}

std::shared_ptr<MarchQueue> WorldMapAnimationLayer::getMarchQueueByFootprint(const engine::Node* node) {
    return marchOfNode(node, &WorldDataManager::getMapMarchDataByFootprintId);
}

engine::Node* WorldMapAnimationLayer::getMarchSoldier(const std::string& globalId) {
    GameUser* user = GameUser::getInstance();
    WorldDataManager* world = WorldDataManager::getInstance();
    const std::unordered_map<std::string, engine::Sprite*> sprites = marchSprites;
    for (const auto& entry : sprites) {
        engine::Sprite* sprite = entry.second;
        std::shared_ptr<MarchQueue> q =
            user != nullptr ? user->getMarchQueue(static_cast<int>(sprite->getDataIndex())) : nullptr;
        if (!q && world != nullptr) q = world->getMapMarchData(sprite->getName());
        if (q && q->getGlobalId() == globalId) return sprite;
    }
    return nullptr;
}

// ---- Per frame ----

void WorldMapAnimationLayer::update(float) {
    // updateLabel has to follow updateSolider, whose kept sprites it reads and then clears.
    // Delayed marches come last, so a sprite created there gets its first fade and move in the
    // next frame.
    updateFootprint();
    refreshFootprint();
    updateSolider();
    updateLabel();
    updateFire();
    updateSmoke();
    updateCityMove();
    showDelayedAnimation();
}

namespace {

// The two nodes carry the same march: the same relation, queue id and id.
bool sameMarch(const engine::Node* a, const engine::Node* b) {
    // Nodes equal in these three values lead getMarchQueue to the same march, which is what lets a
    // label take over its sprite's result.
    return a->getTag() == b->getTag() && a->getDataIndex() == b->getDataIndex() &&
           a->getTextDataId() == b->getTextDataId();
}

}  // namespace

// The same pass serves sprites and labels. A label first tries the march its sprite was kept with;
// otherwise the node's march is looked up and tested in full. The test includes the map key, so
// when a march changes and gets another sprite id, the node under the old id goes.
template <typename T>
void WorldMapAnimationLayer::removeAnimationSprite(std::unordered_map<std::string, T*>& map) {
    // Ids are collected first and erased after the loop, because erasing inside a range loop would
    // invalidate its iterator.
    std::vector<std::string> gone;
    keptMarches.clear();
    constexpr bool labels = std::is_same_v<T, engine::Label>;
    for (const auto& entry : map) {
        std::shared_ptr<MarchQueue> q = labelsMarch(labels, entry.first, entry.second);
        if (!q) {
            q = getMarchQueue(entry.second);
            if (!(q && q->hasAnimationSpriteId(entry.first) && q->isBusy() && isUnfinished(*q) &&
                  viewArea.intersect(*q))) {
                q = nullptr;
            }
        }
        if (q) {
            // The next two passes touch exactly the nodes kept here, with the same marches.
            keptMarches.emplace_back(entry.second, std::move(q));
            continue;
        }
        // Taking the node off its parent may free it, so its actions are stopped before that and
        // the pointer is not used afterwards.
        entry.second->stopAllActions();
        entry.second->removeFromParent();
        gone.push_back(entry.first);
    }
    for (const std::string& id : gone) map.erase(id);
}

std::shared_ptr<MarchQueue> WorldMapAnimationLayer::labelsMarch(bool label, const std::string& id,
                                                                const engine::Node* node) const {
    if (!label) return nullptr;
    // A label of a sprite the sprite pass kept this frame passes the same test.
    const auto sprite = marchSprites.find(id);
    // Finding the id is not enough: the sprite may have been replaced by one for a different
    // relation or queue. On any mismatch the null result sends the label through the full test
    // instead of removing it.
    if (sprite == marchSprites.end() || !sameMarch(sprite->second, node)) return nullptr;
    // The binary search relies on keptSprites being sorted by the same std::less, which gives
    // pointers a total order where a bare < need not.
    const auto kept = std::lower_bound(keptSprites.begin(), keptSprites.end(), sprite->second,
                                       [](const auto& entry, const engine::Node* n) {
                                           return std::less<const engine::Node*>()(entry.first, n);
                                       });
    if (kept == keptSprites.end() || kept->first != sprite->second) return nullptr;
    return kept->second;
}

void WorldMapAnimationLayer::updateAnimationSpriteOpacity() {
    // The clock is read once, so all nodes of a pass fade against the same moment. The saturating
    // subtraction keeps extreme times from wrapping round and turning an old march into a new one.
    const int64_t at = GameUser::correctedNow();
    for (const auto& [node, q] : keptMarches) {
        node->setOpacity(
            marchOpacity(engine::saturatingSub(at, q->getStartTime()), engine::saturatingSub(q->getEndTime(), at)));
    }
}

void WorldMapAnimationLayer::updateAnimationSpritePosition(bool labels) {
    for (const auto& [node, q] : keptMarches) {
        node->setPosition(getFixedPosition(*q, engine::Vec2(0, labels ? kLabelOffsetY : 0)));
    }
}

void WorldMapAnimationLayer::updateSolider() {
    keptSprites.clear();
    removeAnimationSprite(marchSprites);
    updateAnimationSpriteOpacity();
    updateAnimationSpritePosition(false);
    // A copy is needed because the label pass clears keptMarches as soon as it starts.
    keptSprites = keptMarches;
    std::sort(keptSprites.begin(), keptSprites.end(),
              [](const auto& a, const auto& b) { return std::less<const engine::Node*>()(a.first, b.first); });
}

void WorldMapAnimationLayer::updateLabel() {
    removeAnimationSprite(marchLabels);
    updateAnimationSpriteOpacity();
    updateAnimationSpritePosition(true);
    // The list holds plain node pointers that are valid only for this frame. Emptied, it cannot
    // match a node removed before the next sprite pass, and it no longer keeps the marches alive.
    keptSprites.clear();
}

// ---- Notifications ----

void WorldMapAnimationLayer::onMarchUpdated() { showMyMarchQueue(); }

// Marches are drawn at once here, while fire and smoke are only queued and wait in updateTask
// until both march sets are empty.
void WorldMapAnimationLayer::onMapDataAreaUpdated() {
    initFireAnimationTasks();
    initSmokeAnimationTasks();
    showOtherMarchQueue();
    showMyMarchQueue();
}
