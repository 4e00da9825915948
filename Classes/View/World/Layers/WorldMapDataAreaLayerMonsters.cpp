// Monsters on the map: the skeletal animation on the tile, the information
// panel under it (health bar and countdown taking turns, level and name), the
// movements the battle animations ask for, and the countdown refresh.
#include "View/World/Layers/WorldMapDataAreaLayer.h"

#include "View/Notices.h"
#include "View/World/Layers/BattleTiming.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "2d/Delay.h"
#include "2d/FadeIn.h"
#include "2d/FadeOut.h"
#include "2d/Call.h"
#include "2d/Label.h"
#include "2d/RepeatForever.h"
#include "2d/Sequence.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Config/LanguageConfig.h"
#include "Config/World/MonsterDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Constants/DownloadConstants.h"
#include "Controller/ArmatureDownloadController.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "View/World/Layers/MapAssetName.h"
#include "View/World/MapViewArea.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kPanelLayout = "new/world_map_27_1";
constexpr const char* kHealthBar = "ProgressBar_100";
constexpr const char* kPanelBackground = "Panel_1";
constexpr const char* kNameKey = "300613";
constexpr const char* kCountdownFont = "fonts/Arial_Bold_Border.fnt";
// Movement names as the skeleton data knows them. kIdle is also compared with the animator's
// current movement, so the spelling must match exactly.
constexpr const char* kIdle = "idle";
constexpr const char* kAttack = "attack";
constexpr const char* kDead = "dead";
// The same depth base the tile pictures use, so monsters and pictures are sorted among each other
// by their points.
constexpr int kZBase = 2002;

// Without a controller a tile counts as having no animation, so the drawing code treats it as free
// to rebuild.
int32_t animationStatus(int64_t tileId) {
    const WorldController* controller = WorldController::getInstance();
    return controller != nullptr ? controller->getTileAnimationStatus(tileId) : TileData::NoAnimation;
}

void setAnimationStatus(int64_t tileId, int32_t status) {
    WorldController* controller = WorldController::getInstance();
    if (controller != nullptr) controller->setTileAnimationStatus(tileId, status);
}

// Idle is not a battle status. While this holds, doUpdateMonsterSpriteAndWidget neither clears the
// monster away nor turns it back to idle.
bool isPlayingBattle(int32_t status) { return status == TileData::Attacking || status == TileData::Dying; }

// The tile of (x + dx, y + dy) of the same kingdom, in tile space.
WorldPoint offsetTile(const WorldPoint& tile, float dx, float dy) {
    // The third coordinate is carried over unchanged, which keeps the point in the same kingdom.
    return WorldPoint{tile.x + dx, tile.y + dy, tile.z};
}

// Places an element of a monster tile: anchor, view position of its tile-space
// point, depth by that point, the tile's signature, shown.
void place(engine::Node* element, const engine::Vec2& anchor, const WorldPoint& point, const std::string& signature) {
    // Leaves maps and containers alone: the caller must already have entered the element and
    // attached it.
    element->setAnchorPoint(anchor);
    element->setPosition(MapViewArea::getViewPos(point));
    element->setLocalZOrder(getWorldZOrder(kZBase, point));
    element->setTextDataId(signature);
    element->setVisible(true);
}

// Fades out, waits, fades in, waits, for ever; fadeInFirst turns it round.
engine::Action* takingTurns(bool fadeInFirst) {
    // One round lasts 1 + 5 + 1 + 5 = 12 seconds. Two elements started together, one with each
    // value of fadeInFirst, stay opposite: while one is shown for five seconds the other is
    // hidden.
    engine::Action* first = fadeInFirst ? static_cast<engine::Action*>(engine::FadeIn::create(1.0f))
                                        : static_cast<engine::Action*>(engine::FadeOut::create(1.0f));
    engine::Action* second = fadeInFirst ? static_cast<engine::Action*>(engine::FadeOut::create(1.0f))
                                         : static_cast<engine::Action*>(engine::FadeIn::create(1.0f));
    return engine::RepeatForever::create(
        engine::Sequence::create(first, engine::Delay::create(5.0f), second, engine::Delay::create(5.0f)));
}

// The battle length with a monster ("base_battle" value 2), in seconds; 0
// without the record.
float monsterBattleSeconds() { return static_cast<float>(world_battle::battleSeconds(2)); }

// The tile id of a payload's "id", read as 64 bits; false without it.
bool payloadTileId(const engine::Notice& payload, int64_t& id) {
    // On each false return id keeps the value the caller gave it, so the result must be checked
    // before id is used.
    if (payload.map() == nullptr) return false;
    const engine::ValueMap& map = *payload.map();
    const auto it = map.find("id");
    if (it == map.end()) return false;
    id = it->second.asInt64();
    return true;
}

// The element the map holds for the tile, else the pool's front, else a new
// one from make (which adds it to its container); null when none results.
template <typename T, typename Make>
T* takeMonsterElement(WorldMapDataAreaLayer::ElementMap<T>& map, WorldMapDataAreaLayer::ElementPool<T>& pool,
                      int64_t id, Make make) {
    // The result is not entered in the map. Once taken from the pool an element is in neither
    // place until the caller stores it, so the caller must do that at once.
    const auto found = map.find(id);
    if (found != map.end() && found->second != nullptr) return found->second;
    if (!pool.empty()) {
        T* element = pool.front();
        pool.pop_front();
        return element;
    }
    return make();
}

// A missing description gives an empty name, which obtainMonsterAnimation passes on as empty and
// its callers take as nothing to draw.
std::string imageOf(const std::shared_ptr<MonsterDesc>& desc) { return desc != nullptr ? desc->getImage() : ""; }

// The key differs by receiver: the battle notices carry "id", the tile update "tile_id". The
// payload is a local that ends with this call, so a receiver must copy what it wants to keep.
void postTile(const std::string& name, const char* key, int64_t id) {
    engine::ValueMap payload{{key, engine::Value(static_cast<long long>(id))}};
    engine::NotificationCenter::getInstance().postNotification(name, &payload);
}

}  // namespace

// A monster without health left is not drawn, even if its tile still has the monster type.
bool WorldMapDataAreaLayer::canShowMonster(TileData& data) {
    return data.getType() == TileData::Monster && data.getMonsterHealth() > 0;
}

// Turns a monster's image name into one that SkeletonNode can be created from: the name itself
// once its files are downloaded, else the placeholder. An empty result means there is nothing to
// draw, either because no name was given or because the store has no data for the chosen one. Each
// drawing may call this again, and a missing animation then starts a download and puts the tile on
// the waiting list.
std::string WorldMapDataAreaLayer::obtainMonsterAnimation(const std::string& name,
                                                          const engine::Vec2& allServerTile) {
    if (name.empty()) return "";
    std::string image = name;
    if (!acceptMapAssetName(image)) {
        // A name that leaves its folder never becomes a file name.
        image = kMonsterPlaceholder;
    } else if (failedMonsterAnimations.count(image) != 0) {
        // A download that ended without files is not requested again; otherwise each refresh would
        // start the same failing download once more.
        image = kMonsterPlaceholder;
    } else if (ArmatureDownloadController::isArmatureDownloaded(image)) {
        // Registers the files with the store, which the hasData test at the end then confirms.
        ArmatureDownloadController::addArmature(image);
    } else {
        ArmatureDownloadController::downloadArmature(image, notice::kUiMonsterResourceUpdated);
        // Asked again on every drawing; the tile waits once.
        if (std::find(monsterResourceWaits.begin(), monsterResourceWaits.end(), allServerTile) ==
            monsterResourceWaits.end()) {
            monsterResourceWaits.push_back(allServerTile);
        }
        // The placeholder is shown until the download's notice puts the tile up for refresh.
        image = kMonsterPlaceholder;
    }
    if (image == kMonsterPlaceholder) {
        engine::SkeletonStore& store = engine::SkeletonStore::getInstance();
        // The placeholder's files are loaded once, on first need, and found in the store after
        // that.
        if (!store.hasData(image)) {
            store.addFiles(image, "ui/new/monster_00000.png", "ui/new/monster_00000.plist", "ui/new/monster_0000.csb");
        }
    }
    return engine::SkeletonStore::getInstance().hasData(image) ? image : "";
}

// Works in three steps: clear what belongs to older data, build node and panel, then settle the
// monster into idle. During an attack or a death the first and last steps are skipped, so the
// movement plays to its end even if the tile's data has changed meanwhile.
void WorldMapDataAreaLayer::doUpdateMonsterSpriteAndWidget(TileData& data, bool forced) {
    const int64_t id = data.getId();
    int32_t status = animationStatus(id);
    if (!isPlayingBattle(status) && !hasSameSignature(monsterNodes, id, data)) {
        // The node is removed outright, while panel and texts go to their pools for another tile.
        // This comes before the canShowMonster test so that a tile whose monster is gone is
        // cleaned up as well.
        removeSprite(monsterNodes, id);
        recycleSprite(monsterWidgets, monsterWidgetPool, id);
        recycleSprite(monsterNameLabels, monsterNameLabelPool, id);
        recycleSprite(monsterTimeLabels, monsterTimeLabelPool, id);
        setAnimationStatus(id, TileData::NoAnimation);
    }
    if (!canShowMonster(data)) return;
    initMonsterSprite(data, forced);
    initMonsterWidget(data, forced);
    status = animationStatus(id);
    // resetMonsterSprite would break off the battle movement by playing idle.
    if (isPlayingBattle(status)) return;
    if (!resetMonsterSprite(data, forced)) return;
    // Idle is set only once the monster is really there. From then on animationRuns holds for the
    // tile, and the builders that use leftAlone keep off it.
    if (resetMonsterWidget(data, forced)) setAnimationStatus(id, TileData::Idle);
}

// Creates the tile's node or updates the one it has, then sees to the skeletal animation as a
// tagged child. Node and animation are kept apart so that the animation can be replaced without
// losing the node's place, tag and signature.
void WorldMapDataAreaLayer::initMonsterSprite(TileData& data, bool forced) {
    if (!canShowMonster(data)) return;
    const int64_t id = data.getId();
    if (!forced && hasSameSignature(monsterNodes, id, data)) return;
    if (data.getType() != TileData::Monster) return;
    const std::string image =
        obtainMonsterAnimation(imageOf(data.getMonsterDesc()), TileData::getAllServerTileById(id));
    if (image.empty()) return;

    engine::Node* node = nullptr;
    const auto found = monsterNodes.find(id);
    if (found != monsterNodes.end()) node = found->second;
    if (node == nullptr) {
        if (monsterBatchNode == nullptr) return;
        node = engine::Node::create();
        if (node == nullptr) return;
        monsterBatchNode->addChild(node);
    }
    const WorldPoint tile = data.getVec3();
    node->setPosition(MapViewArea::getViewPos(tile));
    node->setLocalZOrder(getWorldZOrder(kZBase, tile));
    // The monster's id is kept as the node's tag because doPlayMonsterAnimation gets only a tile
    // id and reads the monster from here to find its image.
    node->setTag(data.getMonsterId());
    node->setTextDataId(data.getClientSignature());
    node->setVisible(true);
    monsterNodes[id] = node;

    showReplaceTerrain(data);

    engine::Node* current = node->getChildByTag(kMonsterAnimationTag);
    // The animation child carries its image name as text id. If the name is unchanged the child
    // stays and its movement runs on; a placeholder is replaced as soon as the real name comes
    // back.
    if (current != nullptr && current->getTextDataId() == image) return;
    if (current != nullptr) node->removeChild(current, true);
    engine::SkeletonNode* animation = engine::SkeletonNode::create(image);
    if (animation == nullptr) return;
    if (engine::SkeletonAnimator* animator = animation->getAnimator()) animator->play(kIdle);
    animation->setTag(kMonsterAnimationTag);
    animation->setTextDataId(image);
    node->addChild(animation);
}

// Succeeds only if the tile has a node with a working animation; doUpdateMonsterSpriteAndWidget
// sets the Idle status on that condition.
bool WorldMapDataAreaLayer::resetMonsterSprite(TileData& data, bool /*forced*/) {
    if (!canShowMonster(data) || data.getType() != TileData::Monster) return false;
    const int64_t id = data.getId();
    const std::string image =
        obtainMonsterAnimation(imageOf(data.getMonsterDesc()), TileData::getAllServerTileById(id));
    if (image.empty()) return false;
    const auto found = monsterNodes.find(id);
    if (found == monsterNodes.end() || found->second == nullptr) return false;
    auto* animation = dynamic_cast<engine::SkeletonNode*>(found->second->getChildByTag(kMonsterAnimationTag));
    if (animation == nullptr || animation->getAnimator() == nullptr) return false;
    engine::SkeletonAnimator* animator = animation->getAnimator();
    // Playing idle again while it already runs would throw it back to its start on each drawing.
    if (animator->getCurrentMovementId() != kIdle) animator->play(kIdle);
    return true;
}

// Builds three separate elements, the panel with its health bar, the name and the countdown, each
// with its own map, pool and container. The panel is required; name and countdown may be missing
// and are then left out of sizing and placing. All three get the same signature and are recycled
// together.
void WorldMapDataAreaLayer::initMonsterWidget(TileData& data, bool forced) {
    if (!canShowMonster(data)) return;
    const int64_t id = data.getId();
    if (!forced && hasSameSignature(monsterWidgets, id, data)) return;
    // A monster without an animation to show gets no panel either.
    if (data.getType() != TileData::Monster || imageOf(data.getMonsterDesc()).empty()) return;

    engine::Widget* panel = takeMonsterElement(monsterWidgets, monsterWidgetPool, id, [this] {
        engine::Widget* made = nullptr;
        addCacheWidget(monsterWidgetBatchNode, made, kPanelLayout, engine::Vec2());
        return made;
    });
    if (panel == nullptr) return;
    // Stored at once, since the panel may have just left the pool.
    monsterWidgets[id] = panel;

    if (engine::LoadingBar* bar = ui_get_child_loadingbar(panel, kHealthBar)) {
        bar->setVisible(true);
        const int32_t most = data.getMonsterHealthMax();
        // A monster without a maximum shows an empty bar rather than a division by zero.
        const double percent = most > 0 ? static_cast<double>(data.getMonsterHealth()) * 100.0 / most : 0.0;
        // Health 300 of 1200 gives 25. The sum is done in double, so fractions survive and a large
        // health value times 100 cannot overflow 32 bits.
        bar->setPercent(static_cast<float>(percent));
        // A reused bar still runs its endless fading; without the stop a second one would be added
        // on top and the two would fight over the opacity.
        bar->stopAllActions();
        // The bar starts shown and the countdown hidden, so a reused pair never fades in step.
        bar->setOpacity(255);
        bar->runAction(takingTurns(false));
    }

    // The type name serves as a language key; level and translated name then fill the two places
    // of the panel's text.
    const std::string monsterName = LanguageConfig::getInstance()->getString(data.getTypeName());
    const std::string nameText =
        game::ui::getText(kNameKey, std::vector<std::string>{std::to_string(data.getLevel()), monsterName});
    engine::Label* name = takeMonsterElement(monsterNameLabels, monsterNameLabelPool, id, [&]() -> engine::Label* {
        if (monsterNameLabelBatchNode == nullptr) return nullptr;
        engine::Label* made = engine::Label::createWithSystemFont(nameText, "Arial", 18, engine::Size(),
                                                                  engine::TextHAlignment::Left,
                                                                  engine::TextVAlignment::Top);
        if (made == nullptr) return nullptr;
        made->setColor(engine::Color3B(255, 255, 255));
        made->setTextColor(engine::Color4B(255, 150, 10, 255));
        monsterNameLabelBatchNode->addChild(made);
        return made;
    });
    if (name != nullptr) {
        // Needed for a held or pooled label, where the creating function did not run and the old
        // text is still in place.
        name->setString(nameText);
        monsterNameLabels[id] = name;
    }

    const std::string countdownText = getTimestampDeviationString(data.getMonsterUpdateTime(), true);
    engine::BitmapFontLabel* countdown =
        takeMonsterElement(monsterTimeLabels, monsterTimeLabelPool, id, [&]() -> engine::BitmapFontLabel* {
            if (labelBatchNode == nullptr) return nullptr;
            engine::BitmapFontLabel* made =
                engine::BitmapFontLabel::create(countdownText, kCountdownFont, 0, engine::TextHAlignment::Left);
            if (made == nullptr) return nullptr;
            made->setFontSize(20);
            made->setColor(engine::Color3B(255, 255, 255));
            made->setTextColor(engine::Color4B(255, 255, 255, 255));
            labelBatchNode->addChild(made);
            return made;
        });
    if (countdown != nullptr) {
        countdown->setString(countdownText);
        monsterTimeLabels[id] = countdown;
        // Same order as for the bar: stop the old fading, set the starting opacity, here hidden,
        // then start. Both are started within this one call, which keeps them taking turns.
        countdown->stopAllActions();
        countdown->setOpacity(0);
        countdown->runAction(takingTurns(true));
    }

    // The panel is as wide as its widest text, at least 80 points, plus 10.
    float width = 80.0f;
    if (name != nullptr) {
        // Measured after the text was set, as the panel's width depends on it.
        name->setContentSize(name->getRenderedSize());
        width = std::max(width, name->getRenderedSize().width);
    }
    if (countdown != nullptr) width = std::max(width, countdown->getRenderedSize().width);
    if (engine::Widget* background = ui_get_child_widget(panel, kPanelBackground)) {
        // The height is fixed at 60. Texts of 70 and 130 give a width of 140, while two short ones
        // give 80 + 10 = 90.
        background->setContentSize(engine::Size(width + 10.0f, 60.0f));
    }

    const WorldPoint tile = data.getVec3();
    const std::string signature = data.getClientSignature();
    // The panel is anchored at its corner, so a wider one must start further left to stay under
    // the monster: at width 196 the shift is (196 + 60) / 256 = 1 tile, at 80 it is about 0.55.
    // The width must be final by now. Name and countdown are anchored at their middle and need no
    // such shift.
    place(panel, engine::Vec2(0.0f, 0.0f), offsetTile(tile, -(width + 60.0f) / 256.0f, 1.625f), signature);
    if (name != nullptr) place(name, engine::Vec2(0.5f, 0.0f), offsetTile(tile, 0.0f, 1.15625f), signature);
    if (countdown != nullptr) place(countdown, engine::Vec2(0.5f, 0.0f), offsetTile(tile, 0.0f, 1.546875f), signature);
}

bool WorldMapDataAreaLayer::resetMonsterWidget(TileData& /*data*/, bool /*forced*/) { return true; }

// Shared by all battle notices: finds the tile's node, puts a fresh animation in it, starts the
// movement and records the status. With a doneNotification it also arranges for that notice to be
// posted when the movement is over, by time for a looping one and by the animator's event for one
// played once.
void WorldMapDataAreaLayer::doPlayMonsterAnimation(const engine::Notice& payload, const std::string& movement,
                                                   int32_t status, bool loop, const std::string& doneNotification) {
    int64_t id = 0;
    if (!payloadTileId(payload, id)) return;
    const auto found = monsterNodes.find(id);
    if (found == monsterNodes.end() || found->second == nullptr) {
        // The battle ended while its monster was not drawn (recycled meanwhile):
        // a status left at attack would keep the tile from its data for good.
        if (status != TileData::Attacking && isPlayingBattle(animationStatus(id))) {
            setAnimationStatus(id, TileData::NoAnimation);
        }
        return;
    }
    engine::Node* node = found->second;
    // Only the tile id is at hand here, so the position is worked out from it again.
    node->setPosition(MapViewArea::getViewPos(TileData::getTileById(id)));

    const WorldConfigManager* monsters = WorldConfigManager::getInstance();
    // The node's tag is the monster id that initMonsterSprite stored. The image is looked up anew,
    // so a monster whose files are not there yet fights as the placeholder.
    const std::string image = obtainMonsterAnimation(
        imageOf(monsters != nullptr ? monsters->getMonsterDesc(node->getTag()) : nullptr),
        TileData::getAllServerTileById(id));
    if (image.empty()) return;
    // Unlike initMonsterSprite this replaces the child even if the image is the same, so the
    // movement begins on a fresh animation without the fades or callback of the previous one.
    node->removeChildByTag(kMonsterAnimationTag, true);
    engine::SkeletonNode* animation = engine::SkeletonNode::create(image);
    if (animation == nullptr) return;
    animation->setTag(kMonsterAnimationTag);
    animation->setTextDataId(image);
    node->addChild(animation);

    engine::SkeletonAnimator* animator = animation->getAnimator();
    if (animator == nullptr) return;
    if (loop) {
        animator->play(movement, -1, 1);
        if (!doneNotification.empty()) {
            // The battle's length less the two fades; a shorter battle waits not at all.
            const float wait = std::max(0.0f, monsterBattleSeconds() - 2.0f);
            // A looping movement has no end of its own to report, so the end is timed. A battle of
            // 5 seconds gives 1 + 3 + 1; one of 1.5 seconds gives a wait of 0 and still takes the
            // 2 seconds of the fades. The actions run on the animation child and so go when it is
            // replaced.
            animation->runAction(engine::Sequence::create(
                engine::FadeIn::create(1.0f), engine::Delay::create(wait), engine::FadeOut::create(1.0f),
                engine::Call::create([doneNotification, id] { postTile(doneNotification, "id", id); })));
        }
    } else {
        animator->play(movement, -1, 0);
        if (!doneNotification.empty()) {
            // The function runs long after this call has returned, so it holds copies of the names
            // and the id.
            animator->setMovementEventCallback(
                [movement, doneNotification, id](engine::SkeletonNode*, engine::MovementEventType type,
                                                 const std::string& movementId) {
                    // Other events and the end of a different movement are ignored, so the notice
                    // stands for this movement alone.
                    if (type == engine::MovementEventType::Complete && movementId == movement) {
                        postTile(doneNotification, "id", id);
                    }
                });
        }
    }
    // Set last, when the movement has been started; each earlier return after the node was found
    // leaves the status as it was.
    setAnimationStatus(id, status);
}

// The attack loops for the length of the battle, and the Attacking status holds off rebuilding
// until the status changes again.
void WorldMapDataAreaLayer::onMonsterWillPlayAttack(const engine::Notice& payload) {
    doPlayMonsterAnimation(payload, kAttack, TileData::Attacking, true, UI_MONSTER_DID_PLAY_ATTACK);
}

// Played once. The Dying status keeps the node on the map during the movement, although a monster
// without health would otherwise be cleared away.
void WorldMapDataAreaLayer::onMonsterWillPlayDead(const engine::Notice& payload) {
    doPlayMonsterAnimation(payload, kDead, TileData::Dying, false, UI_MONSTER_DID_PLAY_DEAD);
}

// The empty notification name means no fading and no notice: idle runs until something else
// replaces it.
void WorldMapDataAreaLayer::onMonsterWillPlayIdle(const engine::Notice& payload) {
    doPlayMonsterAnimation(payload, kIdle, TileData::Idle, true, "");
}

// Goes back to idle after the attack. Idle is not a battle status, so the next update of the tile
// takes up data that changed during the fight.
void WorldMapDataAreaLayer::onMonsterDidPlayAttack(const engine::Notice& payload) {
    doPlayMonsterAnimation(payload, kIdle, TileData::Idle, true, "");
}

void WorldMapDataAreaLayer::onMonsterDidPlayDead(const engine::Notice& payload) {
    int64_t id = 0;
    if (!payloadTileId(payload, id)) return;
    // The status must be cleared before the notice goes out: a redraw that still found Dying would
    // keep the dead monster's node.
    setAnimationStatus(id, TileData::NoAnimation);
    postTile(notice::kWorldMapTileUpdate, "tile_id", id);
}

void WorldMapDataAreaLayer::onMonsterResourceUpdated(const engine::Notice& payload) {
    // A finished download names its animation; without its files it failed.
    if (!payload.empty()) {
        // A payload of another kind is ignored, and the waiting tiles stay on their list. An empty
        // payload skips the check for failure and goes straight to the refresh.
        if (payload.map() == nullptr) return;
        const engine::ValueMap& done = *payload.map();
        auto it = done.find(DOWNLOAD_KEY_ID);
        if (it != done.end() && it->second.getType() == engine::Value::Type::STRING) {
            const std::string name = it->second.asString();
            if (!name.empty() && !ArmatureDownloadController::isArmatureDownloaded(name)) {
                // From now on obtainMonsterAnimation answers this name with the placeholder and
                // starts no further download.
                failedMonsterAnimations.insert(name);
            }
        }
    }
    // All waiting tiles are handed over, whichever animation has arrived. A tile whose own
    // download is still running gets back on the list when it is drawn again. The copy has to come
    // before the clear.
    refreshTasks.insert(refreshTasks.end(), monsterResourceWaits.begin(), monsterResourceWaits.end());
    monsterResourceWaits.clear();
}

// Rewrites only the countdown texts; the panel keeps the width it was given in initMonsterWidget.
// The labels are keyed by tile id, which leads back to the tile's current data, and a tile the
// manager no longer has is passed over.
void WorldMapDataAreaLayer::updatePerSecond(float /*dt*/) {
    WorldDataManager* world = WorldDataManager::getInstance();
    if (world == nullptr) return;
    const int64_t now = GameUser::correctedNow();
    for (const auto& entry : monsterTimeLabels) {
        if (entry.second == nullptr) continue;
        const std::shared_ptr<TileData> tile = world->getTileData(entry.first);
        if (tile == nullptr) continue;
        const int64_t update = tile->getMonsterUpdateTime();
        // Once the time has passed the label keeps its last text. With now at 1000, an update time
        // of 1000 is still written and one of 999 is not.
        if (update < now) continue;
        entry.second->setString(getTimestampDeviationString(update, true));
    }
}
