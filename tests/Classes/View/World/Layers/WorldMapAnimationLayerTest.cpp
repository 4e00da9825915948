// The march animation layer: which marches get a sprite and label (those
// whose line crosses the region around the screen centre, one created per
// task, own marches first, those that would not show dropped at no cost), how each kind looks (art by type, gender and
// heading, label text and colour by relation), what ties a sprite to its
// march (tag, data index, data id, name), the failures of the art, and the
// clean-up at destruction.
#include <gtest/gtest.h>

#include <string>

#include "../../../../support/LogCapture.h"
#include "2d/FrameAnimation.h"
#include "2d/FrameAnimationCache.h"
#include "MarchLayerStage.h"
#include "View/World/Layers/MapAssetName.h"
#include "core/NotificationCenter.h"

namespace march_layer_test {
namespace {

using engine::Color3B;

class WorldMapAnimationLayerTest : public Stage {};

TEST_F(WorldMapAnimationLayerTest, MarchesCrossingTheRegionAreQueuedAndDrawnOnePerTaskOwnFirst) {
    auto crossing = mine(march("u1", 1, 4, 95, 195, 105, 215));
    auto outside = mine(march("u1", 2, 4, 300, 600, 310, 620));
    engine::ValueMap idle = march("u1", 3, 4, 95, 195, 105, 215);
    idle["status"] = 0;
    auto idleMarch = mine(idle);
    // Passing through: both ends lie outside the region.
    auto through = onMap(march("u2", 1, 4, 60, 200, 140, 200));
    auto far = onMap(march("u3", 1, 4, 300, 600, 310, 620));

    ASSERT_TRUE(layer->screenCenterMoveTo(kCentre));
    EXPECT_EQ(layer->getMyAnimationTasks().size(), 2u);  // busy and unfinished: drawn or not, decided later
    EXPECT_EQ(layer->getOtherAnimationTasks().size(), 2u);
    EXPECT_TRUE(layer->getMarchSprites().empty());

    // Own marches first; a march outside the region costs no task.
    EXPECT_TRUE(layer->updateTask());
    EXPECT_NE(spriteOf(*crossing), nullptr);
    EXPECT_EQ(spriteOf(*through), nullptr);
    EXPECT_TRUE(layer->updateTask());
    EXPECT_TRUE(layer->getMyAnimationTasks().empty());
    EXPECT_EQ(spriteOf(*outside), nullptr);
    EXPECT_NE(spriteOf(*through), nullptr);
    EXPECT_FALSE(layer->updateTask());
    EXPECT_FALSE(layer->hasUpdateTask());
    EXPECT_NE(spriteOf(*through), nullptr);
    EXPECT_EQ(spriteOf(*far), nullptr);
    EXPECT_EQ(spriteOf(*idleMarch), nullptr);
    EXPECT_EQ(layer->getMarchSprites().size(), 2u);
    EXPECT_EQ(layer->getMarchLabels().size(), 2u);
}

// A queued march that is gone by its turn, or never was, draws nothing and
// costs no task.
TEST_F(WorldMapAnimationLayerTest, AQueuedMarchThatIsGoneIsDroppedWithoutEffect) {
    mine(march("u1", 1, 4, 95, 200, 105, 200));
    onMap(march("u2", 1, 4, 95, 200, 105, 200));
    ASSERT_TRUE(layer->screenCenterMoveTo(kCentre));
    GameUser::getInstance()->resetAllData();
    GameUser::getInstance()->setId("u1");
    WorldDataManager::getInstance()->resetAllData();
    EXPECT_EQ(drain(), 0);
    EXPECT_FALSE(layer->hasUpdateTask());
    EXPECT_TRUE(layer->getMarchSprites().empty());
    EXPECT_TRUE(layer->getMarchLabels().empty());
}

TEST_F(WorldMapAnimationLayerTest, TheRegionMovesInWholeTilesAndNeedsTheSpriteNode) {
    mine(march("u1", 1, 4, 95, 195, 105, 215));
    ASSERT_TRUE(layer->screenCenterMoveTo(kCentre));
    drain();
    const MapViewArea region = layer->getViewArea();
    EXPECT_EQ(region.getMinTile().x, kCentre.x - 18);
    EXPECT_EQ(region.getMaxTile().y, kCentre.y + 18);

    // Less than one all-server tile away: nothing moves, nothing is queued.
    EXPECT_FALSE(layer->screenCenterMoveTo(WorldPoint{kCentre.x + 0.5f, kCentre.y + 0.5f, kServer}));
    EXPECT_FALSE(layer->hasUpdateTask());
    EXPECT_EQ(layer->getViewArea().getMinX(), region.getMinX());
    EXPECT_TRUE(layer->screenCenterMoveTo(WorldPoint{kCentre.x + 1, kCentre.y, kServer}));
    EXPECT_TRUE(layer->hasUpdateTask());

    WorldMapAnimationLayer* bare = WorldMapAnimationLayer::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->screenCenterMoveTo(kCentre));
    EXPECT_FALSE(bare->hasUpdateTask());
}

// The art turns with the march: the line's heading snapped to 45 degrees,
// directions right of the vertical mirrored from the left.
TEST_F(WorldMapAnimationLayerTest, TheHeadingPicksTheDirectionOfTheArtAndItsMirroring) {
    const struct {
        const char* what;
        float dx, dy;  // tiles; y grows down the screen
        int dir;
        bool mirrored;
    } cases[] = {
        {"up the screen", 0, -20, 0, true},
        {"down", 0, 20, 180, false},
        {"right", 10, 0, 90, false},
        {"left", -10, 0, 90, true},
        {"raw 350 snaps to 360", 1, -12, 0, false},
        {"raw 22 snaps to 0", -21, -103, 0, true},
        {"raw 23 snaps to 45", -11, -51, 45, true},
        {"down and right, 225", 10, 20, 135, false},
    };
    int id = 0;
    for (const auto& c : cases) {
        mine(march("u1", ++id, 4, kCentre.x, kCentre.y, kCentre.x + c.dx, kCentre.y + c.dy));
    }
    centreAndDrain();
    id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Sprite* sprite = spriteOf(*GameUser::getInstance()->getMarchQueue(++id));
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(shows(sprite, "march_attack_m_" + std::to_string(c.dir) + "_1.png"));
        EXPECT_EQ(sprite->isFlippedX(), c.mirrored);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    }
}

// Four frames at 60 ticks of 1/30 s per cycle: half a second a frame, built
// once per art and direction and shared through the animation cache.
TEST_F(WorldMapAnimationLayerTest, TheFrameAnimationIsBuiltOncePerArtAndDirection) {
    mine(march("u1", 1, 4, 95, 200, 105, 200));
    mine(march("u1", 2, 4, 95, 190, 105, 190));
    centreAndDrain();
    engine::FrameAnimation* animation = engine::FrameAnimationCache::getInstance().getAnimation("march_attack_m_90");
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->getFrameCount(), 4u);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.5f);
    EXPECT_TRUE(animation->getRestoreOriginalFrame());
    EXPECT_EQ(animation->getFrames().at(3),
              engine::SpriteFrameCache::getInstance().getSpriteFrameByName("march_attack_m_90_4.png"));
    EXPECT_EQ(layer->getAnimationNames().size(), 1u);

    // The sprite walks through the frames: the second after half a second.
    engine::Sprite* sprite = spriteOf(*GameUser::getInstance()->getMarchQueue(1));
    ASSERT_TRUE(shows(sprite, "march_attack_m_90_1.png"));
    director().step(0.6f);
    EXPECT_TRUE(shows(sprite, "march_attack_m_90_2.png"));
}

TEST_F(WorldMapAnimationLayerTest, EachKindOfMarchHasItsArtAndItsName) {
    const struct {
        const char* what;
        int type;
        int head;
        const char* art;  // nullptr: no sprite and no label
        const char* label;
    } cases[] = {
        {"scouting", 6, 5, "march_scout_m", "Anna"},
        {"scout returning", 9, 5, "march_scout_m", "Anna"},
        {"gathering", 3, 4, "march_gather_m", "Anna"},
        {"gather returning", 10, 5, "march_gather_m", "Anna"},
        {"resource help", 22, 5, "march_gather_m", "Anna"},
        {"attacking a city, female general", 4, 4, "march_attack_m", "Anna"},
        {"reinforcing", 11, 5, "march_attack_m", "Anna"},
        {"monster attack, male hero", 24, 5, "march_attack_m", "Hero"},
        {"monster attack, female hero", 24, 4, "march_attack_f", "Hero"},
        {"hero release, male", 26, 3, "march_attack_m", "Hero"},
        {"hero release, female", 26, 2, "march_attack_f", "Hero"},
        {"rally member's attack", 19, 5, nullptr, ""},
        {"kingdom rally member's attack", 36, 5, nullptr, ""},
        {"male art empty", 1, 5, nullptr, ""},
        {"art missing from the sheet", 29, 5, nullptr, ""},
        {"no art for the type", 8, 5, nullptr, ""},
        {"camping", 13, 5, nullptr, ""},
    };
    int id = 0;
    for (const auto& c : cases) {
        engine::ValueMap record = march("u1", ++id, c.type, 95, 200, 105, 200);
        record["head"] = c.head;
        mine(record);
    }
    centreAndDrain();
    id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto q = GameUser::getInstance()->getMarchQueue(++id);
        engine::Sprite* sprite = spriteOf(*q);
        engine::Label* label = labelOf(*q);
        if (c.art == nullptr) {
            EXPECT_EQ(sprite, nullptr);
            EXPECT_EQ(label, nullptr);
            continue;
        }
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(shows(sprite, std::string(c.art) + "_90_1.png"));
        EXPECT_EQ(label->getString(), c.label);
    }
}

// Tag, data index and data id tie sprite and label to the march; the
// sprite's name is the global id the tap opens the popup by. Labels are in
// the relation colours and show the names raw, the alliance tag in front.
TEST_F(WorldMapAnimationLayerTest, SpritesAndLabelsCarryTheirMarchAndTheRelationColours) {
    AllianceDataManager::getInstance()->setAllianceId("A1");
    engine::ValueMap own = march("u1", 3, 4, 95, 200, 105, 200);
    own["alliance_shortname"] = "ABC";
    own["aid"] = "A1";
    engine::ValueMap friendly = march("u2", 4, 4, 95, 190, 105, 190);
    friendly["aid"] = "A1";
    friendly["nickname"] = "{0} 100001";
    engine::ValueMap other = march("u3", 5, 4, 95, 210, 105, 210);
    other["aid"] = "A9";
    other["alliance_shortname"] = "ZZ";
    const struct {
        const char* what;
        std::shared_ptr<MarchQueue> q;
        MapAnimationType tag;
        Color3B colour;
        const char* text;
    } cases[] = {
        {"own", mine(own), MY, Color3B(100, 220, 255), "(ABC)Anna"},
        {"alliance", onMap(friendly), FRIEND, Color3B(120, 250, 170), "{0} 100001"},
        {"other", onMap(other), OTHER, Color3B(250, 160, 100), "(ZZ)Anna"},
    };
    centreAndDrain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.q, nullptr);
        engine::Sprite* sprite = spriteOf(*c.q);
        engine::Label* label = labelOf(*c.q);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(sprite->getParent(), sprites);
        EXPECT_EQ(label->getParent(), labels);
        for (engine::Node* node : {static_cast<engine::Node*>(sprite), static_cast<engine::Node*>(label)}) {
            EXPECT_EQ(node->getTag(), c.tag);
            EXPECT_EQ(node->getDataIndex(), c.q->getId());
            EXPECT_EQ(node->getTextDataId(), c.q->getAnimationSpriteId());
            EXPECT_EQ(node->getLocalZOrder(), 1002);
            EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
            EXPECT_EQ(WorldMapAnimationLayer::getMarchQueue(node), c.q);
        }
        EXPECT_EQ(sprite->getName(), c.q->getGlobalId());
        EXPECT_EQ(label->getName(), "");
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getColor(), c.colour);
        EXPECT_EQ(label->getFontName(), "fonts/Arial_Bold_Border.fnt");
        EXPECT_FLOAT_EQ(label->getFontSize(), 20);
        EXPECT_EQ(layer->getMarchSoldier(c.q->getGlobalId()), sprite);
    }
    EXPECT_EQ(layer->getMarchSoldier("u9_1"), nullptr);
}

TEST_F(WorldMapAnimationLayerTest, OnlyNodesTaggedWithARelationBelongToAMarch) {
    auto q = mine(march("u1", 1, 4, 95, 200, 105, 200));
    centreAndDrain();
    engine::Sprite* sprite = spriteOf(*q);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(WorldMapAnimationLayer::getMarchQueue(nullptr), nullptr);
    EXPECT_EQ(WorldMapAnimationLayer::getMarchQueueByFootprint(nullptr), nullptr);
    for (int tag : {-1, 3, 7}) {
        SCOPED_TRACE(tag);
        sprite->setTag(tag);
        EXPECT_EQ(WorldMapAnimationLayer::getMarchQueue(sprite), nullptr);
        EXPECT_EQ(WorldMapAnimationLayer::getMarchQueueByFootprint(sprite), nullptr);
    }
    // A node without its march is taken away by the next frame.
    layer->update(0);
    EXPECT_EQ(spriteOf(*q), nullptr);
    EXPECT_EQ(sprite->getParent(), nullptr);
}

// A table resource that would leave the sheet's folder walks as the
// placeholder art; the refusal is logged once.
TEST_F(WorldMapAnimationLayerTest, ArtNamesLeavingTheirFolderShowThePlaceholderLoggedOnce) {
    LogCapture log;
    mine(march("u1", 1, 2, 95, 200, 105, 200));
    mine(march("u1", 2, 2, 95, 190, 85, 190));
    centreAndDrain();
    for (int id : {1, 2}) {
        engine::Sprite* sprite = spriteOf(*GameUser::getInstance()->getMarchQueue(id));
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(shows(sprite, "march_placeholder_90_1.png"));
    }
    int refusals = 0;
    for (const std::string& line : log.lines()) {
        if (line.find("refused asset name \"../../secret\"") != std::string::npos) ++refusals;
    }
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(engine::FrameAnimationCache::getInstance().getAnimation("../../secret_90"), nullptr);
}

TEST_F(WorldMapAnimationLayerTest, WithoutALabelNodeMarchesWalkWithoutLabels) {
    layer->setLabelBatchNode(nullptr);
    auto q = mine(march("u1", 1, 4, 95, 200, 105, 200));
    centreAndDrain();
    EXPECT_NE(spriteOf(*q), nullptr);
    EXPECT_TRUE(layer->getMarchLabels().empty());
    EXPECT_EQ(labels->getChildrenCount(), 0u);
}

// Notifications draw at once, without the queue: the player's marches on a
// change of their list, the map's marches (as OTHER) and the player's on
// new map data.
TEST_F(WorldMapAnimationLayerTest, MarchAndMapNotificationsDrawAtOnce) {
    layer->screenCenterMoveTo(kCentre);
    drain();
    auto q = mine(march("u1", 1, 4, 95, 200, 105, 200));
    engine::NotificationCenter::getInstance().postNotification("ui_march_queues_updated");
    EXPECT_NE(spriteOf(*q), nullptr);

    AllianceDataManager::getInstance()->setAllianceId("A1");
    engine::ValueMap friendly = march("u2", 1, 4, 95, 190, 105, 190);
    friendly["aid"] = "A1";
    for (const char* name : {"world_map_data_update", "ui_world_map_march_queue_updated", "world_map_tiles_update"}) {
        SCOPED_TRACE(name);
        WorldDataManager::getInstance()->resetAllData();
        layer->update(0);
        auto other = onMap(friendly);
        ASSERT_EQ(spriteOf(*other), nullptr);
        engine::NotificationCenter::getInstance().postNotification(name);
        engine::Sprite* sprite = spriteOf(*other);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTag(), OTHER);
        EXPECT_EQ(labelOf(*other)->getColor(), Color3B(120, 250, 170));
    }
}

TEST_F(WorldMapAnimationLayerTest, TheLayerRemovesItsAnimationsAndObserversWhenDestroyed) {
    mine(march("u1", 1, 4, 95, 200, 105, 200));
    mine(march("u1", 2, 6, 95, 200, 95, 220));
    centreAndDrain();
    engine::FrameAnimationCache& cache = engine::FrameAnimationCache::getInstance();
    ASSERT_NE(cache.getAnimation("march_attack_m_90"), nullptr);
    ASSERT_NE(cache.getAnimation("march_scout_m_180"), nullptr);
    cache.addAnimation(engine::FrameAnimation::create(), "kept");
    WorldMapAnimationLayer* gone = layer;
    layer = nullptr;
    gone->removeFromParent();
    director().step(0);
    EXPECT_EQ(cache.getAnimation("march_attack_m_90"), nullptr);
    EXPECT_EQ(cache.getAnimation("march_scout_m_180"), nullptr);
    EXPECT_NE(cache.getAnimation("kept"), nullptr);
    EXPECT_FALSE(engine::NotificationCenter::getInstance().hasObserver(gone, "ui_march_queues_updated"));
    engine::NotificationCenter::getInstance().postNotification("world_map_data_update");
}

// What the map shows of several marches.
TEST_F(WorldMapAnimationLayerTest, SceneDumpOfSeveralMarches) {
    AllianceDataManager::getInstance()->setAllianceId("A1");
    engine::ValueMap own = march("u1", 1, 4, 95, 200, 105, 200, 5000, 15000);
    own["alliance_shortname"] = "ABC";
    mine(own);
    engine::ValueMap scout = march("u1", 2, 6, 100, 215, 100, 185, 15000, 5000);
    mine(scout);
    engine::ValueMap friendly = march("u2", 7, 3, 110, 210, 90, 190);
    friendly["aid"] = "A1";
    friendly["nickname"] = "Bo";
    onMap(friendly);
    engine::ValueMap hero = march("u3", 8, 24, 90, 190, 110, 210, 500, 19500);
    hero["head"] = 4;
    hero["hero_name"] = "Cleo";
    onMap(hero);
    centreAndDrain();
    layer->update(0);
    const std::string dump = sprites->dump() + labels->dump();
    std::printf("%s", dump.c_str());
    for (const char* part : {"name=\"u1_1\" tag=0", "images=[\"march_attack_m_90_1.png\"]", "name=\"u1_2\" tag=0",
                             "march_scout_m_0_1.png", "name=\"u2_7\" tag=1", "march_gather_m_45_1.png",
                             "name=\"u3_8\" tag=2", "march_attack_f_135_1.png", "texts=[\"(ABC)Anna\"]",
                             "texts=[\"Bo\"]", "texts=[\"Cleo\"]"}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(layer->getMarchSprites().size(), 4u);
    EXPECT_EQ(layer->getMarchLabels().size(), 4u);
}

}  // namespace
}  // namespace march_layer_test
