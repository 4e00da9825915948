// Fire and smoke over attacked cities, the pushed battles over cities, tiles
// and monsters with the falling damage figure, and another player's city
// move, on the march animation layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "2d/FrameAnimation.h"
#include "2d/FrameAnimationCache.h"
#include "2d/Label.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "Config/DataConfig.h"
#include "Config/World/MarchDesc.h"
#include "Constants/RowTable.h"
#include "Data/World/TileData.h"
#include "LogCapture.h"
#include "MarchLayerStage.h"
#include "View/World/Layers/MapAssetName.h"
#include "core/NotificationCenter.h"

namespace march_layer_test {
namespace {

// "base_battle" of the stage's database.
const char* const kBaseBattle = R"(<table name="data_config"><row id="base_battle" k1="3" k2="2" k3="3"/></table>)";

// "base_battle", and march rows with battle art: type 4 has it in both
// genders, type 24 (monsters) a male and a female one, type 2 a name that
// leaves its folder, type 29 a name without a file.
std::string battleDatabase() {
    // The march sheets are the same in every row made here, so rows differ in their type and
    // battle art names alone, and the type serves as the row id too. A test that changes the march
    // type of a push therefore changes which battle art is looked up and nothing else about the
    // art.
    const auto row = [](const char* type, const char* male, const char* female) {
        return std::vector<std::pair<std::string, std::string>>{{"id", type},
                                                                {"type", type},
                                                                {"res_m", "march_attack_m"},
                                                                {"res_f", "march_attack_f"},
                                                                {"battle_m", male},
                                                                {"battle_f", female},
                                                                {"numFrames", "4"},
                                                                {"fps", "60"}};
    };
    return std::string("<database>") + kBaseBattle +
           tableXml(MarchDesc::TABLE_NAME, {row("4", "battle_attack_m", "battle_attack_f"),
                                            row("24", "battle_monster_m", "battle_monster_f"),
                                            row("2", "../../secret", ""),
                                            row("29", "battle_missing", "")}) +
           "</database>";
}

// Its tile id is the key the fire sprite is looked up by, and the city battle must stand exactly
// at its view position.
const WorldPoint kCity{101, 201, kServer};
// The monster pushes and tile records below spell this tile out as x 103, y 199, so the constant
// and those literals have to change together. The id generated from it is what the monster notices
// must carry.
const WorldPoint kMonster{103, 199, kServer};

// Drives the layer through notifications and checks what it draws and what it posts back. Notices
// of interest are copied into posts in the order they arrive, so a test can check both their
// number and their sequence.
class WorldMapAnimationLayerBattlesTest : public Stage {
protected:
    // The database text is set during construction because gtest builds the fixture before it
    // calls SetUp, so it is in place when the stage's setup runs. A derived fixture can replace it
    // in its own constructor, which runs after this one.
    WorldMapAnimationLayerBattlesTest() { databaseXml = battleDatabase(); }

    void SetUp() override {
        Stage::SetUp();
        // A fatal failure in the base setup returns from that function alone. Without this check
        // the lines below would go on working with a stage that was not completely built.
        if (HasFatalFailure()) return;
        // City battles last 4 s and monster battles 3 s. This replaces the 2 s for cities in the
        // database row, and the times stepped through in the battle tests are worked out from
        // these two numbers.
        setBattleSeconds(4, 3);
        // What the scene root registers when the world map opens.
        registerAnimation(WorldMapAnimationLayer::kFireAnimation, "world_fire_%03d.png", 0, 10);
        registerAnimation(WorldMapAnimationLayer::kSmokeAnimation, "world_smoke_%03d.png", 0, 10);
        // This sequence is numbered from 1, so its frames are qiancheng_001.png to
        // qiancheng_014.png, while fire and smoke run from 000 to 009.
        registerAnimation(WorldMapAnimationLayer::kCityMoveAnimation, "qiancheng_%03d.png", 1, 14);
        for (const char* name : {"ui_world_attack_city_animation_removed", "ui_world_attack_monster_animation_removed",
                                 "ui_monster_will_play_attack", "ui_monster_will_play_dead",
                                 "ui_monster_will_play_idle", "world_map_tile_update"}) {
            // The name is captured by value because the loop variable changes with each pass; the
            // pointer stays valid since it points to a string literal. The fixture itself is the
            // observer key, which lets TearDown remove all of these in one call.
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    // The map is copied because the notice only points to it and the tests read it
                    // after the post has returned. A notice without a map is recorded with an
                    // empty one, so it still counts.
                    posts.push_back({name, object.map() != nullptr ? *object.map() : engine::ValueMap()});
                },
                name);
        }
    }
    void TearDown() override {
        // The observers write into this fixture's posts, so they have to go before it is
        // destroyed. Removing them ahead of the base teardown also keeps notices posted during
        // that teardown out of the record.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        Stage::TearDown();
    }

    // "base_battle" value 1 (cities and tiles) and value 2 (monsters).
    static void setBattleSeconds(int city, int monster) {
        // The value number is one less than the column number: value 1 is k2 and value 2 is k3.
        // The loaded row is refilled in place, so a test that wants other times calls this before
        // it pushes a battle.
        ConfigManager::getInstance()->getDataConfig("base_battle")->fromValueMap(
            RowView{{"id", "base_battle"}, {"k1", 3}, {"k2", city}, {"k3", monster}});
    }
    static void registerAnimation(const char* name, const char* pattern, int first, int count) {
        engine::FrameAnimation* animation = engine::FrameAnimation::create();
        char frame[64];
        // The end is first + count and is itself left out: 1 and 14 give frames 1 to 14, 0 and 10
        // give 0 to 9.
        for (int i = first; i < first + count; ++i) {
            std::snprintf(frame, sizeof frame, pattern, i);
            animation->addSpriteFrameWithName(frame);
        }
        animation->setDelayPerUnit(0.1f);
        engine::FrameAnimationCache::getInstance().addAnimation(animation, name);
    }
    // The payload is taken by value so that tests can write it as a braced list. It is gone once
    // this call returns, so an observer that wants to keep any of it has to copy it.
    static void post(const std::string& name, engine::ValueMap payload) {
        engine::NotificationCenter::getInstance().postNotification(name, &payload);
    }
    // A city of "u5" (or nobody) attacked `ago` ms before kNow.
    static std::shared_ptr<TileData> city(const WorldPoint& at, int status, int64_t ago, int type = 2,
                                          const char* owner = "u5") {
        WorldDataManager* store = WorldDataManager::getInstance();
        // The tile goes in through the same map-shaped data the store takes for the world map,
        // with the point's z as the server id. The attack status and time are then set on the
        // stored tile itself, which is why a later change through the returned pointer is seen by
        // the layer.
        store->addTileDatas({{"map_data", engine::ValueVector{engine::Value(engine::ValueMap{
                                              {"x", static_cast<int>(at.x)},
                                              {"y", static_cast<int>(at.y)},
                                              {"server_id", static_cast<int>(at.z)},
                                              {"type", type},
                                              {"occupied", owner}})}}});
        std::shared_ptr<TileData> d = store->getTileData(at);
        d->setAttackedStatus(status);
        d->setAttackedTime(kNow - ago);
        return d;
    }
    // Steps the scene by dt, in frames of at most 0.1 s.
    void run(float seconds) {
        // Repeated subtraction of 0.1f leaves a tiny rest instead of zero, and the 1e-4 bound
        // keeps that rest from becoming an extra frame. For example 0.25 s is stepped as 0.1, 0.1
        // and 0.05.
        for (; seconds > 1e-4f; seconds -= 0.1f) director().step(seconds < 0.1f ? seconds : 0.1f);
    }
    // Counts what the test posts itself as well as what the layer posts, since both pass through
    // the same observers.
    std::size_t count(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& p : posts) n += p.first == name ? 1 : 0;
        return n;
    }
    // Searches from the newest notice back and returns null when there is none of that name. The
    // pointer leads into posts, so it is good until the next recorded notice or a clear.
    const engine::ValueMap* last(const std::string& name) const {
        for (auto it = posts.rbegin(); it != posts.rend(); ++it) {
            if (it->first == name) return &it->second;
        }
        return nullptr;
    }
    static engine::Vec2 below(const WorldPoint& t) {
        const engine::Vec2 p = MapViewArea::getViewPos(t);
        return engine::Vec2(p.x, p.y - 64);
    }
    // Gives null unless the node has exactly one child and that child is a skeleton, so an
    // unexpected extra child makes the callers' checks fail too.
    static engine::SkeletonNode* armatureIn(engine::Node* node) {
        return node != nullptr && node->getChildrenCount() == 1
                   ? dynamic_cast<engine::SkeletonNode*>(node->getChildren().front())
                   : nullptr;
    }

    // Arrival order is kept because one test reads the first two entries by index to prove that
    // the attack notice comes before the death notice.
    std::vector<std::pair<std::string, engine::ValueMap>> posts;
};

TEST_F(WorldMapAnimationLayerBattlesTest, OnlyOccupiedCitiesAttackedInTheLastTenMinutesBurnOrSmoke) {
    // Status 2 burns, status 1 smokes and 0 does neither, and type 2 with an owner is the
    // combination that qualifies. The age limit excludes its end: 599000 ms still shows, 600000 ms
    // does not.
    const struct {
        const char* what;
        int type;
        const char* owner;
        int status;
        int64_t ago;
        bool fire, smoke;
    } cases[] = {
        {"burning 599 s ago", 2, "u5", 2, 599000, true, false},
        {"smoking 599 s ago", 2, "u5", 1, 599000, false, true},
        {"burning exactly 600 s ago", 2, "u5", 2, 600000, false, false},
        {"burning just now", 2, "u5", 2, 0, true, false},
        {"unoccupied city", 2, "", 2, 1000, false, false},
        {"camp", 3, "u5", 2, 1000, false, false},
        {"resource field", 1, "u5", 2, 1000, false, false},
        {"not attacked", 2, "u5", 0, 1000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases reuse one tile, and the helper rewrites its type, owner, status and time each
        // time, so no row depends on the one before it.
        const std::shared_ptr<TileData> d = city(kCity, c.status, c.ago, c.type, c.owner);
        EXPECT_EQ(WorldMapAnimationLayer::canShowFireAnimation(*d), c.fire);
        EXPECT_EQ(WorldMapAnimationLayer::canShowSmokeAnimation(*d), c.smoke);
    }
}

// Map data queues the region's burning and smoking cities behind the
// marches; each is drawn by one task, and leaves once its ten minutes are up.
TEST_F(WorldMapAnimationLayerBattlesTest, FireAndSmokeFollowTheAttackAndLeaveWhenItIsOld) {
    // Moving to the region and draining first leaves the queue empty, so the task counts checked
    // below come from the one data update that follows.
    layer->screenCenterMoveTo(kCentre);
    drain();
    const WorldPoint smoking{96, 206, kServer};
    const WorldPoint far{100, 240, kServer};
    city(kCity, 2, 599000);
    city(smoking, 1, 1000);
    // This city burns too but lies about 40 tiles from the centre, outside the region. That is why
    // one fire task is expected although two cities are on fire.
    city(far, 2, 1000);
    mine(march("u1", 1, 4, 95, 200, 105, 200));
    post("world_map_data_update", {});
    EXPECT_EQ(layer->getFireAnimationTasks().size(), 1u);
    EXPECT_EQ(layer->getSmokeAnimationTasks().size(), 1u);
    drain();
    ASSERT_EQ(layer->getFireSprites().size(), 1u);
    ASSERT_EQ(layer->getSmokeSprites().size(), 1u);
    engine::Sprite* fire = layer->getFireSprites().at(TileData::generateId(kCity));
    EXPECT_EQ(fire->getParent(), sprites);
    EXPECT_EQ(fire->getPosition(), below(kCity));
    EXPECT_EQ(fire->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(fire->getLocalZOrder(), 1003);
    EXPECT_EQ(fire->getDataIndex(), TileData::generateId(kCity));
    EXPECT_EQ(fire->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(shows(fire, "world_fire_000.png"));
    EXPECT_TRUE(shows(layer->getSmokeSprites().at(TileData::generateId(smoking)), "world_smoke_000.png"));
    // The flames play on.
    run(0.25f);
    // At 0.1 s per frame, 0.25 s lies within the third frame, which is number 002 because the
    // sequence starts at 000.
    EXPECT_TRUE(shows(fire, "world_fire_002.png"));

    // A second later the fire is ten minutes old.
    fire->retain();
    // The fire was lit 599000 ms before kNow, so one more second makes it exactly 600000 ms old
    // and past the limit. The smoke is then 2000 ms old and has to stay. The extra reference taken
    // above keeps the fire sprite readable after the layer drops it.
    at(1000);
    layer->update(0);
    EXPECT_TRUE(layer->getFireSprites().empty());
    EXPECT_EQ(fire->getParent(), nullptr);
    EXPECT_EQ(fire->getNumberOfRunningActions(), 0u);
    fire->release();
    EXPECT_EQ(layer->getSmokeSprites().size(), 1u);
    // Dropped tile data ends the smoke.
    WorldDataManager::getInstance()->resetTileData(smoking);
    // The smoke is still far from ten minutes old here, so its removal shows that the pass also
    // drops effects whose tile data can no longer be found.
    layer->update(0);
    EXPECT_TRUE(layer->getSmokeSprites().empty());
}

TEST_F(WorldMapAnimationLayerBattlesTest, SmokeTurningToFireReplacesItsSprite) {
    layer->screenCenterMoveTo(kCentre);
    const std::shared_ptr<TileData> d = city(kCity, 1, 1000);
    post("world_map_data_update", {});
    drain();
    ASSERT_EQ(layer->getSmokeSprites().size(), 1u);
    // The tile is the store's own object, so the new status is what the layer reads when the next
    // data update queues this city again, now as a fire.
    d->setAttackedStatus(2);
    post("world_map_data_update", {});
    drain();
    EXPECT_EQ(layer->getFireSprites().size(), 1u);
    EXPECT_TRUE(layer->getSmokeSprites().empty());
    // One child in total proves that the smoke sprite left the scene node and not just the layer's
    // table.
    EXPECT_EQ(sprites->getChildrenCount(), 1u);
}

TEST_F(WorldMapAnimationLayerBattlesTest, WithoutTheFrameAnimationsTheEffectsStayOff) {
    // Smoke stays registered; the two effects under test here lose their frames.
    engine::FrameAnimationCache::getInstance().removeAnimation(WorldMapAnimationLayer::kFireAnimation);
    engine::FrameAnimationCache::getInstance().removeAnimation(WorldMapAnimationLayer::kCityMoveAnimation);
    layer->screenCenterMoveTo(kCentre);
    city(kCity, 2, 1000);
    post("world_map_data_update", {});
    drain();
    EXPECT_TRUE(layer->getFireSprites().empty());
    // All four coordinates are given, so the absent city move animation is what stops the move.
    // The teleports themselves are skeletons, yet without that animation neither they nor the old
    // tile's update notice appear.
    post("world_other_move_city_ok", {{"fromX", 100}, {"fromY", 200}, {"toX", 101}, {"toY", 201}});
    EXPECT_EQ(sprites->getChildrenCount(), 0u);
    EXPECT_EQ(count("world_map_tile_update"), 0u);
}

// A battle of "base_battle" value 1 seconds: in over 1 s, it stays, out over
// 1 s, then it goes, posts its removal and the march is queued for drawing.
TEST_F(WorldMapAnimationLayerBattlesTest, ACityBattleFadesInStaysFadesOutAndQueuesTheMarch) {
    // The battle's id joins uid and queue_id with an underscore, giving "u3_9", and march_type 4
    // picks the row with the art. The push has no hero_head, in which case the male art is used.
    post("world_push_battle_animation",
         {{"uid", "u3"}, {"queue_id", 9}, {"march_type", 4}, {"x", 101}, {"y", 201}, {"to_server", kServer}});
    engine::Node* battle = layer->getAttackCityAnimation("u3_9");
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getParent(), layer);
    EXPECT_EQ(battle->getPosition(), MapViewArea::getViewPos(kCity));
    EXPECT_EQ(battle->getTextDataId(), "u3_9");
    EXPECT_EQ(battle->getDataIndex(), 9);
    EXPECT_EQ(battle->getOpacity(), 0);
    // The fades run on the container node, so cascading has to be on for them to reach the
    // skeleton inside it. The displayed opacity checked after one second depends on this.
    EXPECT_TRUE(battle->isCascadeOpacityEnabled());
    engine::SkeletonNode* armature = armatureIn(battle);
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getSkeletonName(), "battle_attack_m");
    EXPECT_EQ(armature->getAnimator()->getCurrentMovementId(), "attack");
    EXPECT_EQ(layer->getArmatureNames().count("battle_attack_m"), 1u);

    // The same march again while it plays: nothing new.
    post("world_push_battle_animation", {{"uid", "u3"}, {"queue_id", 9}, {"march_type", 4}, {"x", 90}, {"y", 190}});
    // The second push names another tile but the same uid and queue, and the running battle is
    // kept. The id decides whether a battle is a repeat, not the place.
    EXPECT_EQ(layer->getAttackCityAnimation("u3_9"), battle);
    EXPECT_EQ(layer->getChildrenCount(), 1u);

    // The layer drops the battle when it ends, and the reference held here lets the test still ask
    // for its parent afterwards.
    battle->retain();
    run(1.0f);
    EXPECT_EQ(battle->getOpacity(), 255);
    EXPECT_EQ(armatureIn(battle)->getDisplayedOpacity(), 255);
    run(2.0f);
    EXPECT_EQ(battle->getOpacity(), 255);
    // With 4 s in all, the battle fades in until 1 s, stays until 3 s and fades out until 4 s.
    // This step reaches 3.5 s, half way through the fade, so the opacity is near 255 / 2. The next
    // one stops at 4.1 s, a little past the end, so float rounding cannot matter.
    run(0.5f);
    EXPECT_NEAR(battle->getOpacity(), 127, 2);
    EXPECT_EQ(count("ui_world_attack_city_animation_removed"), 0u);
    run(0.6f);
    EXPECT_EQ(battle->getParent(), nullptr);
    battle->release();
    ASSERT_EQ(count("ui_world_attack_city_animation_removed"), 1u);
    EXPECT_EQ(last("ui_world_attack_city_animation_removed")->at("id").asString(), "u3_9");
    EXPECT_EQ(layer->getAttackCityAnimation("u3_9"), nullptr);
    // No march "u3_9" was added in this test, and its id lands in both the player's and the
    // others' queue.
    EXPECT_EQ(layer->getOtherAnimationTasks().count("u3_9"), 1u);
    EXPECT_EQ(layer->getMyAnimationTasks().count("u3_9"), 1u);
}

TEST_F(WorldMapAnimationLayerBattlesTest, AShortBattleHasNoStayBetweenItsFades) {
    // Two fades of 1 s do not fit into 1 s, and the stay would come out as 1 - 2 = -1 s. It is
    // left out instead and the fades keep their length, so the battle lasts 2 s: half faded at 1.5
    // s and gone by 2.1 s.
    setBattleSeconds(1, 1);
    post("world_push_battle_animation", {{"uid", "u3"}, {"queue_id", 9}, {"march_type", 4}, {"x", 101}, {"y", 201}});
    engine::Node* battle = layer->getAttackCityAnimation("u3_9");
    ASSERT_NE(battle, nullptr);
    run(1.0f);
    EXPECT_EQ(battle->getOpacity(), 255);
    run(0.5f);
    EXPECT_NEAR(battle->getOpacity(), 127, 2);
    run(0.6f);
    EXPECT_EQ(count("ui_world_attack_city_animation_removed"), 1u);
}

TEST_F(WorldMapAnimationLayerBattlesTest, PushesWithoutBattleArtShowNothing) {
    // Type 11 has no row in the march table, while type 29 has a row whose art name has no file.
    // The last case leaves out the keys the battle id is made from.
    const struct {
        const char* what;
        engine::ValueMap push;
    } cases[] = {
        {"no march table row", {{"uid", "u3"}, {"queue_id", 1}, {"march_type", 11}, {"x", 101}, {"y", 201}}},
        {"art file missing", {{"uid", "u3"}, {"queue_id", 2}, {"march_type", 29}, {"x", 101}, {"y", 201}}},
        {"no uid or queue", {{"march_type", 11}, {"x", 101}, {"y", 201}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        post("world_push_battle_animation", c.push);
    }
    // The same notice without any payload must be tolerated as well.
    engine::NotificationCenter::getInstance().postNotification("world_push_battle_animation");
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // A push that shows nothing must not post a removal either, since a removal would queue the
    // march for drawing.
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(layer->getArmatureNames().count("battle_missing"), 0u);
}

TEST_F(WorldMapAnimationLayerBattlesTest, BattleArtNamesLeavingTheirFolderShowThePlaceholderLoggedOnce) {
    LogCapture log;
    post("world_push_battle_animation", {{"uid", "u3"}, {"queue_id", 1}, {"march_type", 2}, {"x", 101}, {"y", 201}});
    // The second push uses another queue id so that it creates a battle of its own. With the same
    // id it would be dropped as a repeat, and the single log line would prove nothing.
    post("world_push_battle_animation", {{"uid", "u3"}, {"queue_id", 2}, {"march_type", 2}, {"x", 101}, {"y", 201}});
    engine::SkeletonNode* armature = armatureIn(layer->getAttackCityAnimation("u3_1"));
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getSkeletonName(), WorldMapAnimationLayer::kBattlePlaceholder);
    EXPECT_NE(armatureIn(layer->getAttackCityAnimation("u3_2")), nullptr);
    // The refused name must appear neither in the layer's list of loaded art nor in the skeleton
    // store; the placeholder stands in for it.
    EXPECT_EQ(layer->getArmatureNames().count("../../secret"), 0u);
    EXPECT_FALSE(engine::SkeletonStore::getInstance().hasData("../../secret"));
    const std::vector<std::string> lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("refused asset name \"../../secret\"") != std::string::npos; }),
              1);
}

// A monster battle: the monster is told to attack, the damage figure falls in
// red from 1.5 s, and the end tells it to die or to stand idle.
TEST_F(WorldMapAnimationLayerBattlesTest, AMonsterBattleShowsTheDamageAndEndsInDeathOrIdle) {
    // The monster's tile has to be known before the push, because without it the layer does
    // nothing at all for a monster battle.
    WorldDataManager::getInstance()->addTileDatas(
        {{"map_data", engine::ValueVector{engine::Value(engine::ValueMap{
                          {"x", 103}, {"y", 199}, {"server_id", kServer}, {"type", TileData::Monster}})}}});
    const int64_t tileId = TileData::generateId(kMonster);
    // An odd hero_head selects the male art and an even one the female art. The dead flag selects
    // which of the two end notices the monster gets.
    const struct {
        const char* what;
        int queue;
        int head;
        bool dead;
        const char* art;
        const char* end;
    } cases[] = {
        {"odd head, killed", 1, 3, true, "battle_monster_m", "ui_monster_will_play_dead"},
        {"even head, survived", 2, 4, false, "battle_monster_f", "ui_monster_will_play_idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rounds expect exactly one attack notice and one end notice, so the record of the
        // round before has to go first.
        posts.clear();
        const std::string id = "u1_" + std::to_string(c.queue);
        post("world_push_battle_animation", {{"uid", "u1"},
                                             {"queue_id", c.queue},
                                             {"march_type", 24},
                                             {"x", 103},
                                             {"y", 199},
                                             {"hero_head", c.head},
                                             {"damage_percent", 0.5},
                                             {"monster_dead", c.dead}});
        ASSERT_EQ(count("ui_monster_will_play_attack"), 1u);
        EXPECT_EQ(last("ui_monster_will_play_attack")->at("id").asInt64(), tileId);
        engine::Node* battle = layer->getAttackMonsterAnimation(id);
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(armatureIn(battle)->getSkeletonName(), c.art);
        ASSERT_EQ(labels->getChildrenCount(), 1u);
        auto* figure = dynamic_cast<engine::BitmapFontLabel*>(labels->getChildren().front());
        ASSERT_NE(figure, nullptr);
        // The damage arrives as a fraction and is shown as a negative percentage with two
        // decimals: 0.5 becomes "-50.00%".
        EXPECT_EQ(figure->getString(), "-50.00%");
        EXPECT_EQ(figure->getBMFontFilePath(), "fonts/Arial_Bold_Border.fnt");
        EXPECT_EQ(figure->getColor(), engine::Color3B(255, 0, 0));
        const engine::Vec2 p = MapViewArea::getViewPos(kMonster);
        EXPECT_EQ(figure->getPosition(), engine::Vec2(p.x, p.y + 50));
        // The figure exists from the push on but is still invisible at 1.5 s. It is fully opaque
        // at 2.5 s, and by 3 s it has moved from 50 above the tile's view position to 150 above
        // it.
        run(1.5f);
        EXPECT_EQ(figure->getOpacity(), 0);
        run(1.0f);
        EXPECT_EQ(figure->getOpacity(), 255);
        run(0.5f);
        EXPECT_NEAR(figure->getPosition().y, p.y + 150, 0.01f);
        // The steps so far add up to 1.5 + 1.0 + 0.5 = 3 s, the length set for monster battles, so
        // the end notice and the removal are both due now.
        EXPECT_EQ(count(c.end), 1u);
        EXPECT_EQ(last(c.end)->at("id").asInt64(), tileId);
        const engine::ValueMap* removed = last("ui_world_attack_monster_animation_removed");
        ASSERT_NE(removed, nullptr);
        EXPECT_EQ(removed->at("id").asString(), id);
        EXPECT_EQ(removed->at("tile_id").asInt64(), tileId);
        EXPECT_EQ(removed->at("is_dead").asBool(), c.dead);
        EXPECT_EQ(layer->getAttackMonsterAnimation(id), nullptr);
        EXPECT_EQ(layer->getMyAnimationTasks().count(id), 1u);
        // The figure outlives the battle for a moment. It has to be gone before the next round,
        // which expects a single label.
        run(1.1f);
        EXPECT_EQ(labels->getChildrenCount(), 0u);
    }
}

// The same stage with "base_battle" and no march table: no battle has art.
class WorldMapAnimationLayerBattlesWithoutArtTest : public WorldMapAnimationLayerBattlesTest {
protected:
    // The base constructor has already set the full database, and this assignment replaces it
    // before SetUp runs.
    WorldMapAnimationLayerBattlesWithoutArtTest() {
        databaseXml = std::string("<database>") + kBaseBattle + "</database>";
    }
};

TEST_F(WorldMapAnimationLayerBattlesWithoutArtTest, MonsterPushesOnUnknownTilesOrWithoutArtLeaveNoMonsterAttacking) {
    // No tile known: nothing at all.
    post("world_push_battle_animation", {{"uid", "u1"}, {"queue_id", 1}, {"march_type", 24}, {"x", 103}, {"y", 199}});
    // Without a tile even the attack notice is held back, so no monster is set into a state that
    // nothing would end.
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(layer->getChildrenCount(), 0u);

    // Known tile, no art for the monster battle: the monster is not left in
    // its attack.
    WorldDataManager::getInstance()->addTileDatas(
        {{"map_data", engine::ValueVector{engine::Value(engine::ValueMap{
                          {"x", 103}, {"y", 199}, {"server_id", kServer}, {"type", TileData::Monster}})}}});
    post("world_push_battle_animation",
         {{"uid", "u1"}, {"queue_id", 1}, {"march_type", 24}, {"x", 103}, {"y", 199}, {"monster_dead", true}});
    // Exactly two notices means that no battle removal was posted, as no battle was ever started.
    // The attack is still announced first and is then ended at once, with death because
    // monster_dead is true.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].first, "ui_monster_will_play_attack");
    EXPECT_EQ(posts[1].first, "ui_monster_will_play_dead");
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(labels->getChildrenCount(), 0u);
}

TEST_F(WorldMapAnimationLayerBattlesTest, RemovalNoticesWithoutTheirKeysAreIgnoredOrUseAnEmptyId) {
    // This one has no is_dead, the next has no id and the third has no payload. The monster
    // handler needs all its keys and ignores the notice otherwise.
    post("ui_world_attack_monster_animation_removed", {{"id", "u1_1"}, {"tile_id", 5}});
    post("ui_world_attack_monster_animation_removed", {{"tile_id", 5}, {"is_dead", true}});
    engine::NotificationCenter::getInstance().postNotification("ui_world_attack_monster_animation_removed");
    // The notices posted here are recorded too, so posts cannot be expected to be empty; the
    // replies are counted by name instead.
    EXPECT_EQ(count("ui_monster_will_play_dead") + count("ui_monster_will_play_idle"), 0u);
    EXPECT_TRUE(layer->getMyAnimationTasks().empty());
    post("ui_world_attack_city_animation_removed", {});
    // The city handler is more lenient than the monster one: a missing id is read as an empty
    // string and queued under that.
    EXPECT_EQ(layer->getMyAnimationTasks().count(""), 1u);
}

// Another player's city moves: a teleport at the new tile and one at the old,
// each 64 view pixels below the tile, the old tile's data reset and named.
TEST_F(WorldMapAnimationLayerBattlesTest, AnotherPlayersCityMovePlaysTwoTeleportsAndClearsTheOldTile) {
    const WorldPoint from{100, 200, kServer};
    const WorldPoint to{104, 196, kServer};
    city(from, 0, 0);
    // toY is missing, and an incomplete move must change nothing. The single tile update counted
    // further down confirms that this notice did not post one either.
    post("world_other_move_city_ok", {{"fromX", 100}, {"fromY", 200}, {"toX", 104}});
    EXPECT_EQ(sprites->getChildrenCount(), 0u);
    post("world_other_move_city_ok", {{"fromX", 100}, {"fromY", 200}, {"toX", 104}, {"toY", 196}});
    ASSERT_EQ(sprites->getChildrenCount(), 2u);
    // The order is that of the child nodes: the teleport at the new tile is added first, the one
    // at the old tile second.
    const struct {
        WorldPoint tile;
    } ends[] = {{to}, {from}};
    for (std::size_t i = 0; i < 2; ++i) {
        auto* teleport = dynamic_cast<engine::SkeletonNode*>(sprites->getChildren()[i]);
        ASSERT_NE(teleport, nullptr);
        EXPECT_EQ(teleport->getSkeletonName(), "teleport");
        EXPECT_EQ(teleport->getAnimator()->getCurrentMovementId(), "teleport");
        EXPECT_EQ(teleport->getLocalZOrder(), 1000);
        EXPECT_EQ(teleport->getPosition(), below(ends[i].tile));
        EXPECT_EQ(teleport->getDataIndex(), TileData::generateId(ends[i].tile));
    }
    // The teleport art is kept out of the layer's own list, so it is not unloaded together with
    // the layer.
    EXPECT_EQ(layer->getArmatureNames().count("teleport"), 0u);
    EXPECT_EQ(WorldDataManager::getInstance()->getTileData(from), nullptr);
    ASSERT_EQ(count("world_map_tile_update"), 1u);
    EXPECT_EQ(last("world_map_tile_update")->at("tile_id").asInt64(), TileData::generateId(from));
    // The teleports leave when their movement completes.
    run(1.3f);
    EXPECT_EQ(sprites->getChildrenCount(), 0u);

    // Servers default to the player's world server.
    post("world_other_move_city_ok",
         {{"fromX", 10}, {"fromY", 20}, {"fromServer", 3}, {"toX", 11}, {"toY", 21}});
    ASSERT_EQ(sprites->getChildrenCount(), 2u);
    // The move names a server for its start alone, so the old tile's id is built with server 3 and
    // the new one's with the default.
    EXPECT_EQ(sprites->getChildren()[0]->getDataIndex(), TileData::generateId(WorldPoint{11, 21, kServer}));
    EXPECT_EQ(sprites->getChildren()[1]->getDataIndex(), TileData::generateId(WorldPoint{10, 20, 3}));
}

TEST_F(WorldMapAnimationLayerBattlesTest, TheLayerUnloadsTheBattleArtItLoaded) {
    post("world_push_battle_animation", {{"uid", "u3"}, {"queue_id", 9}, {"march_type", 4}, {"x", 101}, {"y", 201}});
    post("world_other_move_city_ok", {{"fromX", 100}, {"fromY", 200}, {"toX", 104}, {"toY", 196}});
    ASSERT_TRUE(engine::SkeletonStore::getInstance().hasData("battle_attack_m"));
    layer->removeFromParent();
    // The node was just taken out of the scene, so the stage's pointer is cleared to keep later
    // code from using it.
    layer = nullptr;
    director().step(0);
    EXPECT_FALSE(engine::SkeletonStore::getInstance().hasData("battle_attack_m"));
    // Battle art goes with the layer that loaded it, while the teleport art stays in the store
    // although this layer played it.
    EXPECT_TRUE(engine::SkeletonStore::getInstance().hasData("teleport"));
}

// What the map shows during a city battle, a monster battle, a fire and a
// city move.
TEST_F(WorldMapAnimationLayerBattlesTest, SceneDumpOfBattlesFireAndAMove) {
    layer->screenCenterMoveTo(kCentre);
    city(kCity, 2, 1000);
    post("world_map_data_update", {});
    drain();
    WorldDataManager::getInstance()->addTileDatas(
        {{"map_data", engine::ValueVector{engine::Value(engine::ValueMap{
                          {"x", 103}, {"y", 199}, {"server_id", kServer}, {"type", TileData::Monster}})}}});
    post("world_push_battle_animation", {{"uid", "u3"}, {"queue_id", 9}, {"march_type", 4}, {"x", 101}, {"y", 201}});
    post("world_push_battle_animation", {{"uid", "u1"},
                                         {"queue_id", 2},
                                         {"march_type", 24},
                                         {"x", 103},
                                         {"y", 199},
                                         {"hero_head", 1},
                                         {"damage_percent", 0.1234}});
    // The two steps put the battles at 2.5 s, before the city's 4 s and the monster's 3 s are
    // over, and the teleports at 0.5 s. Everything the dump is searched for is therefore on the
    // map at once.
    run(2.0f);
    post("world_other_move_city_ok", {{"fromX", 98}, {"fromY", 202}, {"toX", 99}, {"toY", 203}});
    run(0.5f);
    const std::string dump = layer->dump() + sprites->dump() + labels->dump();
    std::printf("%s", dump.c_str());
    // The z order 1003 and the endless repeat belong to the fire. An odd hero_head gives the male
    // monster art, and 0.1234 is written as "-12.34%".
    for (const char* part : {"battle_attack_m", "battle_monster_m", "z=1003", "RepeatForever", "teleport", "-12.34%"}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part;
    }
}

}  // namespace
}  // namespace march_layer_test
