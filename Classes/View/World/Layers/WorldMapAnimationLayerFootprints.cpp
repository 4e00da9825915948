// The marches' footprint trails on the world map: which marches get one, full
// or sliced, in the relation colours, removed with their march.
#include "View/World/Layers/WorldMapAnimationLayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldDataManager.h"
#include "View/World/Layers/WorldFootprintBatchSprite.h"
#include "View/World/MapViewArea.h"

namespace {

// On its way and not yet at its end: the marches that may keep a trail.
bool isUnderWay(const MarchQueue& q) { return q.isBusy() && q.getEndTime() > GameUser::correctedNow(); }

// The march itself chooses the colour for its relation to the player; here its r, g and b are only
// repacked for setColor.
engine::Color3B footprintColour(const MarchQueue& q) {
    const MarchQueue::Color c = q.getFootprintColor();
    return engine::Color3B(c.r, c.g, c.b);
}

// A payload without "id" gives an empty string rather than an error, and otherMarchWithTrail then
// decides whether a march answers to it.
std::string payloadId(const engine::ValueMap& payload) {
    const auto it = payload.find("id");
    return it != payload.end() ? it->second.asString() : std::string();
}

// Another player's march that may have its trail switched to full.
std::shared_ptr<MarchQueue> otherMarchWithTrail(const std::string& globalId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    std::shared_ptr<MarchQueue> q = store != nullptr ? store->getMapMarchData(globalId) : nullptr;
    // Own and friends' marches are turned away because their show methods draw the full trail in
    // every case, so there is nothing to switch. A march the store does not know, one that has
    // arrived and one that shows no footprints end here too.
    if (!q || !isUnderWay(*q) || !q->canShowFootprint() || q->isSelf() || q->isFriend()) return nullptr;
    return q;
}

}  // namespace

void WorldMapAnimationLayer::showFootprint(MarchQueue& q, MapAnimationType) {
    // A march held back leaves just its global id in the delayed set of its side; this call then
    // neither checks old trails nor draws a new one.
    if (isHeldBackAfterBattle(q, 1)) {
        (q.isSelf() ? delayedMyAnimations : delayedOtherAnimations).insert(q.getGlobalId());
        return;
    }
    if (trailPassPending) {
        // The first trail of a drawing of every march: all trails pass once.
        trailPassPending = false;
        // Update and refresh both come before the drawing below. canDrawFootprint refuses a march
        // whose sprite id still has a trail, so a stale trail left standing would keep its
        // replacement from being drawn.
        updateFootprint();
        refreshFootprint();
    } else {
        // One march drawn: its own trails pass, so that a stale one goes
        // before its replacement; the others had their pass this frame.
        const std::string globalId = q.getGlobalId();
        updateFootprintOf(globalId);
        refreshFootprintOf(globalId);
    }
    if (q.isSelf()) {
        showMyFootprint(q);
    } else if (q.isFriend()) {
        showFriendFootprint(q);
    } else {
        showOtherFootprint(q);
    }
}

// The last test allows one trail per footprint sprite id. It makes repeated draw requests for the
// same march harmless, and it keeps addTrail from overwriting pieces that still hang in the batch
// node.
bool WorldMapAnimationLayer::canDrawFootprint(const MarchQueue& q) const {
    return footprintBatchNode != nullptr && isUnderWay(q) && q.canShowFootprint() &&
           footprintSprites.count(q.getFootprintSpriteId()) == 0;
}

// The relation is tested again here, so a direct call with someone else's march draws nothing.
void WorldMapAnimationLayer::showMyFootprint(MarchQueue& q) {
    if (q.isSelf() && canDrawFootprint(q)) showFullFootprint(q, MY);
}

void WorldMapAnimationLayer::showFriendFootprint(MarchQueue& q) {
    if (q.isFriend() && canDrawFootprint(q)) showFullFootprint(q, FRIEND);
}

void WorldMapAnimationLayer::showOtherFootprint(MarchQueue& q) {
    if (q.isSelf() || q.isFriend() || !canDrawFootprint(q)) return;
    // The distance is measured in all-server tiles, not in screen points, so the choice between
    // full and sliced does not depend on how the line lies on the screen.
    const engine::Vec2 a = MapViewArea::getAllServerTileFromTile(q.getStartVec3());
    const engine::Vec2 b = MapViewArea::getAllServerTileFromTile(q.getEndVec3());
    const float d = std::hypot(b.x - a.x, b.y - a.y);
    GameUser* user = GameUser::getInstance();
    const bool attacksPlayer = q.isAttacking() && user != nullptr && q.getTargetUserId() == user->getId();
    // Any one of three reasons gives the whole line: a short way, a request kept in
    // fullFootprintMarches, or an attack aimed at this player. Without a user object the third is
    // simply false.
    if (d < kFullFootprintTiles || fullFootprintMarches.count(q.getGlobalId()) != 0 || attacksPlayer) {
        showFullFootprint(q, OTHER);
    } else {
        showSlicedFootprint(q, OTHER);
    }
}

// Tag, data index and text data id tie the piece to its march; keepsTrail compares these three
// later, so they must be set on every piece. The speed scales with the march's rate: a rate of 2
// doubles kFootprintSpeed. The caller has to check the batch node and to register the piece with
// addTrail.
WorldFootprintBatchSprite* WorldMapAnimationLayer::addFootprintPiece(const MarchQueue& q, MapAnimationType type,
                                                                     const engine::Vec2& from,
                                                                     const engine::Vec2& to) {
    WorldFootprintBatchSprite* piece =
        WorldFootprintBatchSprite::create(from, to, kFootprintHeight, kFootprintSpeed * q.getSpeedRate());
    if (piece == nullptr) return nullptr;
    piece->setColor(footprintColour(q));
    piece->setTag(type);
    piece->setDataIndex(q.getId());
    piece->setTextDataId(q.getFootprintSpriteId());
    footprintBatchNode->addChild(piece);
    return piece;
}

void WorldMapAnimationLayer::showFullFootprint(MarchQueue& q, MapAnimationType type) {
    if (footprintBatchNode == nullptr) return;
    WorldFootprintBatchSprite* piece =
        addFootprintPiece(q, type, MapViewArea::getStartScreenPoint(q), MapViewArea::getEndScreenPoint(q));
    // A piece that could not be created leaves no entry behind, so a later draw of this march may
    // try again.
    if (piece != nullptr) addTrail(q, {piece});
}

void WorldMapAnimationLayer::showSlicedFootprint(MarchQueue& q, MapAnimationType type) {
    if (footprintBatchNode == nullptr) return;
    const engine::Vec2 s = MapViewArea::getStartScreenPoint(q);
    const engine::Vec2 e = MapViewArea::getEndScreenPoint(q);
    const float length = std::hypot(e.x - s.x, e.y - s.y);
    // A line too short for two ends apart is drawn whole.
    if (!(length >= 2 * kSlicedFootprintLength)) {
        // The test above is written in the negative so that a length that is not a number also
        // ends here instead of reaching the division below.
        showFullFootprint(q, type);
        return;
    }
    // The share of the line that one slice covers, at most one half after the test above. For a
    // line four slices long k is 0.25: from (0, 0) to (400, 0) the first piece ends at (100, 0)
    // and the last begins at (300, 0).
    const float k = kSlicedFootprintLength / length;
    const engine::Vec2 afterStart(s.x + (e.x - s.x) * k, s.y + (e.y - s.y) * k);
    const engine::Vec2 beforeEnd(e.x + (s.x - e.x) * k, e.y + (s.y - e.y) * k);
    WorldFootprintBatchSprite* first = addFootprintPiece(q, OTHER, s, afterStart);
    WorldFootprintBatchSprite* last = addFootprintPiece(q, OTHER, beforeEnd, e);
    if (first == nullptr || last == nullptr) {
        // Half a trail would read as a march that starts or ends elsewhere.
        if (first != nullptr) first->removeFromParent();
        if (last != nullptr) last->removeFromParent();
        return;
    }
    // Both ends get the same opacity setting, while the reverse flag differs: 0 for the piece at
    // the start, 1 for the piece at the end.
    first->setUseOpacity(1);
    first->setUseReverse(0);
    last->setUseOpacity(1);
    last->setUseReverse(1);
    addTrail(q, {first, last});
}

// Keeps three maps in step: sprite id to pieces, sprite id to march, and march to its sprite ids.
// The last lets one march be checked without walking over the trails of the others.
void WorldMapAnimationLayer::addTrail(const MarchQueue& q, std::vector<engine::Node*> pieces) {
    const std::string fid = q.getFootprintSpriteId();
    const std::string globalId = q.getGlobalId();
    footprintSprites[fid] = std::move(pieces);
    const auto [at, added] = trailMarches.emplace(fid, globalId);
    // A sprite id that already has an owner is in that march's list; pushing it again would list
    // it twice.
    if (!added) return;
    marchTrails[globalId].push_back(fid);
}

// The id must be a copy and not a reference into these maps, since the entries that hold it are
// erased on the way. The callers pass strings from lists of their own. Pieces and owner are looked
// up separately, so an id known to just one side is still cleaned up.
void WorldMapAnimationLayer::removeTrail(const std::string& fid) {
    const auto trail = footprintSprites.find(fid);
    if (trail != footprintSprites.end()) {
        // The pieces of one trail stand for one march: they go together.
        for (engine::Node* piece : trail->second) {
            piece->stopAllActions();
            piece->removeFromParent();
        }
        footprintSprites.erase(trail);
    }
    const auto owner = trailMarches.find(fid);
    if (owner == trailMarches.end()) return;
    const auto trails = marchTrails.find(owner->second);
    if (trails != marchTrails.end()) {
        std::vector<std::string>& fids = trails->second;
        fids.erase(std::remove(fids.begin(), fids.end(), fid), fids.end());
        // No empty list stays behind, so an entry in marchTrails means the march has at least one
        // trail.
        if (fids.empty()) marchTrails.erase(trails);
    }
    trailMarches.erase(owner);
}

bool WorldMapAnimationLayer::keepsTrail(const std::string& fid, const std::vector<engine::Node*>& pieces) const {
    // The last piece that passed. The two ends of a sliced trail carry the same three values, so
    // the second is accepted without another march lookup.
    const engine::Node* judged = nullptr;
    for (engine::Node* piece : pieces) {
        // A piece that carries what the piece before it carried has its march.
        if (judged != nullptr && piece->getTag() == judged->getTag() &&
            piece->getDataIndex() == judged->getDataIndex() && piece->getTextDataId() == judged->getTextDataId()) {
            continue;
        }
        const std::shared_ptr<MarchQueue> q = getMarchQueueByFootprint(piece);
        // The trail goes as soon as one piece fails: its march is unknown, no longer owns this
        // sprite id, has arrived, or has left the view.
        if (!(q && q->hasFootprintSpriteId(fid) && isUnderWay(*q) && viewArea.intersect(*q))) return false;
        judged = piece;
    }
    return true;
}

std::shared_ptr<MarchQueue> WorldMapAnimationLayer::trailToRefresh(const std::vector<engine::Node*>& pieces) const {
    // The first piece speaks for the whole trail, as its pieces belong to one march.
    const std::shared_ptr<MarchQueue> q = pieces.empty() ? nullptr : getMarchQueueByFootprint(pieces.front());
    if (!q || q->isSelf() || footprintsToRefresh.count(q->getGlobalId()) == 0) return nullptr;
    return q;
}

void WorldMapAnimationLayer::updateFootprint() {
    std::vector<std::string> gone;
    for (const auto& [fid, pieces] : footprintSprites) {
        // Ids are collected first because removeTrail erases from the map this loop walks over.
        if (!keepsTrail(fid, pieces)) gone.push_back(fid);
    }
    for (const std::string& fid : gone) removeTrail(fid);
}

void WorldMapAnimationLayer::updateFootprintOf(const std::string& globalId) {
    const auto trails = marchTrails.find(globalId);
    if (trails == marchTrails.end()) return;
    std::vector<std::string> gone;
    for (const std::string& fid : trails->second) {
        const auto trail = footprintSprites.find(fid);
        // An id listed for the march but without pieces counts as gone too, so that removeTrail
        // clears the leftover entries.
        if (trail == footprintSprites.end() || !keepsTrail(fid, trail->second)) gone.push_back(fid);
    }
    for (const std::string& fid : gone) removeTrail(fid);
}

void WorldMapAnimationLayer::dropStaleTrails(const std::vector<std::string>& trails,
                                             const std::vector<std::string>& marches) {
    for (const std::string& fid : trails) removeTrail(fid);
    // Each march is drawn again by its own task.
    for (const std::string& id : marches) {
        // The request ends here, or the next pass would drop the new trail again. A march with two
        // trails may be listed twice; the second round changes nothing.
        footprintsToRefresh.erase(id);
        otherAnimationTasks.insert(id);
    }
}

void WorldMapAnimationLayer::refreshFootprint() {
    if (footprintsToRefresh.empty()) return;
    std::vector<std::string> gone;
    std::vector<std::string> marches;
    for (const auto& [fid, pieces] : footprintSprites) {
        const std::shared_ptr<MarchQueue> q = trailToRefresh(pieces);
        if (!q) continue;
        gone.push_back(fid);
        marches.push_back(q->getGlobalId());
    }
    dropStaleTrails(gone, marches);
}

void WorldMapAnimationLayer::refreshFootprintOf(const std::string& globalId) {
    if (footprintsToRefresh.count(globalId) == 0) return;
    const auto trails = marchTrails.find(globalId);
    // Without a trail there is nothing to drop, and the request stays in the set.
    if (trails == marchTrails.end()) return;
    std::vector<std::string> gone;
    std::vector<std::string> marches;
    for (const std::string& fid : trails->second) {
        const auto trail = footprintSprites.find(fid);
        const std::shared_ptr<MarchQueue> q =
            trail != footprintSprites.end() ? trailToRefresh(trail->second) : nullptr;
        if (!q) continue;
        gone.push_back(fid);
        marches.push_back(q->getGlobalId());
    }
    dropStaleTrails(gone, marches);
}

void WorldMapAnimationLayer::onWorldShowFullFootprint(const engine::ValueMap* payload) {
    switchFullFootprint(payload, true);
}

void WorldMapAnimationLayer::onWorldHideFullFootprint(const engine::ValueMap* payload) {
    switchFullFootprint(payload, false);
}

void WorldMapAnimationLayer::switchFullFootprint(const engine::ValueMap* payload, bool full) {
    if (payload == nullptr) return;
    const std::string id = payloadId(*payload);
    // Checked before either set is touched, so an id that fits no such march leaves no trace.
    if (!otherMarchWithTrail(id)) return;
    if (full) {
        fullFootprintMarches.insert(id);
    } else {
        fullFootprintMarches.erase(id);
    }
    // The next pass rebuilds the trail in its new kind.
    footprintsToRefresh.insert(id);
}
