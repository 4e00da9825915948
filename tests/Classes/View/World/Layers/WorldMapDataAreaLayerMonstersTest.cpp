// Monsters on the world map: the animation on the tile and its panel, the
// movements the battle announces (idle, attack, dead) with the status the
// world controller keeps, the countdown, the panel's fade turns, the
// placeholder of a missing or refused animation, and the redraw after death.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../../Config/TableDatabaseFile.h"
#include "../../../Controller/DownloadTestFixture.h"
#include "ContentStage.h"
#include "2d/Label.h"
#include "2d/Scene.h"
#include "2d/ScenePicture.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "Config/ConfigController.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "LogCapture.h"
#include "StageFixture.h"
#include "View/World/Layers/MapAssetName.h"
#include "View/World/Layers/WorldMapDataAreaLayer.h"
#include "View/World/MapViewArea.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr int64_t kNow = 1'700'000'000'000;
constexpr int kMonsterId = 300101;
const WorldPoint kTile{256, 500, 1};
constexpr int kAnimationTag = 3333;

const std::string kPlist =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><string>x</string>"
    "</dict></plist>";

std::string animationFile(const std::string& name) {
    return "{\"name\": \"" + name +
           "\", \"movements\": [{\"name\": \"idle\", \"duration\": 1.0, \"loop\": true}, {\"name\": \"attack\", "
           "\"duration\": 0.5, \"loop\": true}, {\"name\": \"dead\", \"duration\": 1.5, \"loop\": false}]}";
}

class WorldMapMonstersTest : public DownloadTestFixture {
protected:
    void SetUp() override {
        DownloadTestFixture::SetUp();
        stagefixture::open(stagefixture::Setup{"monsters", 640, 960, 0, kNow}, view, scene);
        const std::string assets = std::string(KC_TEST_FIXTURES) + "/../../../assets";
        engine::FileUtils::getInstance().addSearchPath(assets);
        LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
        // A battle with a monster lasts 5 s.
        TableDatabaseFile file;
        ASSERT_TRUE(file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><database><table name=\"data_config\">"
                               "<row id=\"base_battle\" k1=\"0\" k2=\"3\" k3=\"5\"/></table></database>"));
        ConfigController::getInstance()->loadConfig();
        GameUser::getInstance()->setTimeDiff(0);
        GameUser::getInstance()->setWorldServerId(1);
        ASSERT_TRUE(MapViewArea::isPointValid(kTile));
        id = TileData::generateId(kTile);

        // The containers as the background layer makes them, shifted so that
        // the tile's centre is the middle of the screen.
        const engine::Vec2 centre = MapViewArea::getViewPos(kTile);
        for (engine::Node*& node : containers) {
            node = engine::Node::create();
            node->setPosition(engine::Vec2(320 - centre.x, 480 - centre.y));
            scene->addChild(node);
        }
        layer = WorldMapDataAreaLayer::create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        handContainers(layer, containers);
        for (const char* name : {"ui_monster_did_play_attack", "ui_monster_did_play_dead", "world_map_tile_update"}) {
            observe(name);
        }
    }
    void TearDown() override {
        if (WorldController* controller = WorldController::getInstance()) {
            controller->setTileAnimationStatus(id, TileData::NoAnimation);
        }
        WorldDataManager::getInstance()->resetAllData();
        LanguageConfig::getInstance()->clearStringMap();
        GameUser::getInstance()->setTimeDiff(0);
        DownloadTestFixture::TearDown();
    }

    // The monster's animation files in the download folder.
    void downloaded(const std::string& image) {
        store("csb/" + image + ".csb", animationFile(image));
        store("csb/" + image + "0.png", "png-bytes");
        store("csb/" + image + "0.plist", kPlist);
    }

    // The monster tile as a map answer brings it.
    void monster(int health, int healthMax, int64_t updateInSeconds, const std::string& image = "monster_1",
                 const std::string& nameKey = "monster_name_1", int level = 5) {
        ValueMap tile{{"x", static_cast<int>(kTile.x)},
                      {"y", static_cast<int>(kTile.y)},
                      {"server_id", static_cast<int>(kTile.z)},
                      {"type", 10},
                      {"monster_id", kMonsterId},
                      {"level", level},
                      {"health", health},
                      {"health_max", healthMax},
                      {"updatetime", static_cast<long long>(kNow / 1000 + updateInSeconds)},
                      {"monster_cfg", ValueMap{{"id", kMonsterId},
                                               {"level_monster", level},
                                               {"name", nameKey},
                                               {"icon", "icon_monster_1"},
                                               {"image", image}}}};
        WorldDataManager::getInstance()->addTileDatas(ValueMap{{"map_data", ValueVector{Value(tile)}}});
    }
    std::shared_ptr<TileData> data() const { return WorldDataManager::getInstance()->getTileData(id); }

    // The layer's work runs to its end (a bounded number of slices).
    void drain() {
        for (int i = 0; i < 2000 && layer->hasUpdateTask(); ++i) layer->updateTask();
        ASSERT_FALSE(layer->hasUpdateTask());
    }
    // The first drawing: the content window moves onto the tile.
    void draw() {
        layer->screenCenterMoveTo(kTile);
        drain();
    }
    // The tile's data changed: the layer redraws it.
    void redraw() {
        ValueMap payload{{"tile_id", Value(static_cast<long long>(id))}};
        engine::NotificationCenter::getInstance().postNotification("world_map_tile_update", &payload);
        drain();
    }
    void announce(const std::string& name) {
        ValueMap payload{{"id", Value(static_cast<long long>(id))}};
        engine::NotificationCenter::getInstance().postNotification(name, &payload);
    }

    int32_t status() const { return WorldController::getInstance()->getTileAnimationStatus(id); }

    // The visible children of a container.
    std::vector<engine::Node*> shown(int container) const {
        std::vector<engine::Node*> out;
        for (engine::Node* child : containers[container]->getChildren()) {
            if (child->isVisible()) out.push_back(child);
        }
        return out;
    }
    engine::Node* monsterNode() const {
        const std::vector<engine::Node*> nodes = shown(5);
        return nodes.size() == 1 ? nodes[0] : nullptr;
    }
    engine::SkeletonNode* animation() const {
        engine::Node* node = monsterNode();
        return node != nullptr ? dynamic_cast<engine::SkeletonNode*>(node->getChildByTag(kAnimationTag)) : nullptr;
    }
    std::string movement() const {
        engine::SkeletonNode* a = animation();
        return a != nullptr && a->getAnimator() != nullptr ? a->getAnimator()->getCurrentMovementId() : "<none>";
    }
    engine::Widget* panel() const {
        const std::vector<engine::Node*> panels = shown(6);
        return panels.size() == 1 ? dynamic_cast<engine::Widget*>(panels[0]) : nullptr;
    }
    engine::Label* nameLabel() const {
        const std::vector<engine::Node*> labels = shown(7);
        return labels.size() == 1 ? dynamic_cast<engine::Label*>(labels[0]) : nullptr;
    }
    engine::Label* countdown() const {
        const std::vector<engine::Node*> labels = shown(4);
        return labels.size() == 1 ? dynamic_cast<engine::Label*>(labels[0]) : nullptr;
    }
    static void frames(int count, float dt) { stagefixture::step(dt, count); }

    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
    engine::Node* containers[8] = {};
    WorldMapDataAreaLayer* layer = nullptr;
    int64_t id = 0;
};

TEST_F(WorldMapMonstersTest, AMonsterStandsOnItsTileWithItsPanel) {
    downloaded("monster_1");
    monster(30, 120, 65);
    draw();

    engine::Node* node = monsterNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getPosition(), MapViewArea::getViewPos(kTile));
    EXPECT_EQ(node->getLocalZOrder(), getWorldZOrder(2002, kTile));
    EXPECT_EQ(node->getTag(), kMonsterId);
    EXPECT_EQ(node->getTextDataId(), data()->getClientSignature());
    ASSERT_NE(animation(), nullptr);
    EXPECT_EQ(animation()->getSkeletonName(), "monster_1");
    EXPECT_EQ(animation()->getTextDataId(), "monster_1");
    EXPECT_EQ(movement(), "idle");
    EXPECT_EQ(status(), TileData::Idle);

    // Health 30 of 120 is a quarter; level 5 and the localised name.
    ASSERT_NE(panel(), nullptr);
    engine::LoadingBar* bar = ui_get_child_loadingbar(panel(), "ProgressBar_100");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->getPercent(), 25.0f);
    ASSERT_NE(nameLabel(), nullptr);
    EXPECT_EQ(nameLabel()->getString(), "Lv.5 Wolf");
    EXPECT_EQ(nameLabel()->getKind(), engine::Label::Kind::SystemFont);
    EXPECT_EQ(nameLabel()->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(nameLabel()->getFontSize(), 18.0f);
    EXPECT_EQ(nameLabel()->getTextColor(), engine::Color4B(255, 150, 10, 255));
    ASSERT_NE(countdown(), nullptr);
    EXPECT_EQ(countdown()->getKind(), engine::Label::Kind::BitmapFont);
    EXPECT_EQ(countdown()->getFontName(), "fonts/Arial_Bold_Border.fnt");
    EXPECT_EQ(countdown()->getString(), "01:05");

    // Each element hangs at its tile-space point, ordered by it, with the tile's signature.
    const float a = std::max({80.0f, nameLabel()->getRenderedSize().width, countdown()->getRenderedSize().width});
    struct Placed {
        engine::Node* element;
        engine::Vec2 anchor;
        WorldPoint point;
    };
    const Placed placed[] = {
        {panel(), {0, 0}, {kTile.x - (a + 60) / 256, kTile.y + 1.625f, kTile.z}},
        {nameLabel(), {0.5f, 0}, {kTile.x, kTile.y + 1.15625f, kTile.z}},
        {countdown(), {0.5f, 0}, {kTile.x, kTile.y + 1.546875f, kTile.z}},
    };
    for (const Placed& p : placed) {
        EXPECT_EQ(p.element->getAnchorPoint(), p.anchor);
        EXPECT_EQ(p.element->getPosition(), MapViewArea::getViewPos(p.point));
        EXPECT_EQ(p.element->getLocalZOrder(), getWorldZOrder(2002, p.point));
        EXPECT_EQ(p.element->getTextDataId(), data()->getClientSignature());
    }
    // The panel's left edge lies (a + 60) / 2 px left of the tile's centre.
    EXPECT_FLOAT_EQ(MapViewArea::getViewPos(kTile).x - panel()->getPosition().x, (a + 60) / 2);

    const std::string dump = scene->dump();
    std::filesystem::create_directories("pictures");
    std::ofstream("pictures/world_monster.txt") << dump;
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/world_monster.png");
    EXPECT_TRUE(picture.written) << picture.error;
    // Six seconds on, the countdown has taken the health bar's place.
    frames(60, 0.1f);
    EXPECT_EQ(countdown()->getOpacity(), 255);
    EXPECT_EQ(bar->getOpacity(), 0);
    const engine::ScenePictureResult later =
        engine::writeScenePicture(scene, "pictures/world_monster_countdown.png");
    EXPECT_TRUE(later.written) << later.error;
}


// The panel is as wide as its widest text, at least 80 points, plus 10.
TEST_F(WorldMapMonstersTest, ThePanelFitsItsWidestText) {
    downloaded("monster_1");
    struct Case {
        const char* what;
        const char* name;
        int64_t updateIn;
        int wins;  // 0: the 80 points, 1: the name, 2: the countdown
    } const cases[] = {
        {"short texts", "Rat", 5, 0},
        {"a long name", "Ancient_Mountain_Troll_of_the_Northern_Wastes", 5, 1},
        {"a long countdown", "monster_name_1", 100 * 86400 + 3600, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        monster(60, 120, c.updateIn, "monster_1", c.name);
        draw();
        redraw();
        ASSERT_NE(panel(), nullptr);
        ASSERT_NE(nameLabel(), nullptr);
        ASSERT_NE(countdown(), nullptr);
        const float name = nameLabel()->getRenderedSize().width;
        const float time = countdown()->getRenderedSize().width;
        const float widths[] = {80.0f, name, time};
        const float a = widths[c.wins];
        for (float w : widths) EXPECT_LE(w, a);
        engine::Widget* background = ui_get_child_widget(panel(), "Panel_1");
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getContentSize(), engine::Size(a + 10, 60));
        EXPECT_FLOAT_EQ(MapViewArea::getViewPos(kTile).x - panel()->getPosition().x, (a + 60) / 2);
    }
}

// The bar shows the share of health left; a monster without a maximum shows
// an empty bar.
TEST_F(WorldMapMonstersTest, TheHealthBarShowsTheShareLeft) {
    downloaded("monster_1");
    const struct Case {
        int health;
        int most;
        float percent;
    } cases[] = {{30, 120, 25.0f}, {120, 120, 100.0f}, {1, 3, 100.0f / 3}, {5, 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        monster(c.health, c.most, 3600);
        draw();
        redraw();
        ASSERT_NE(panel(), nullptr);
        engine::LoadingBar* bar = ui_get_child_loadingbar(panel(), "ProgressBar_100");
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.percent);
    }
}

// The health bar fades out while the countdown fades in, and the other way
// round, in a 12 s cycle.
TEST_F(WorldMapMonstersTest, HealthBarAndCountdownTakeTurns) {
    downloaded("monster_1");
    monster(60, 120, 3600);
    draw();
    ASSERT_NE(panel(), nullptr);
    engine::LoadingBar* bar = ui_get_child_loadingbar(panel(), "ProgressBar_100");
    ASSERT_NE(bar, nullptr);
    engine::Label* time = countdown();
    ASSERT_NE(time, nullptr);
    struct Turn {
        float at;  // seconds since drawing
        int bar;
        int countdown;
    } const turns[] = {{0.0f, 255, 0}, {1.0f, 0, 255}, {6.0f, 0, 255}, {7.0f, 255, 0}, {12.0f, 255, 0},
                       {13.0f, 0, 255}, {19.0f, 255, 0}};
    float elapsed = 0;
    for (const Turn& t : turns) {
        frames(static_cast<int>((t.at - elapsed) * 10 + 0.5f), 0.1f);
        elapsed = t.at;
        SCOPED_TRACE(t.at);
        EXPECT_NEAR(bar->getOpacity(), t.bar, 2);
        EXPECT_NEAR(time->getOpacity(), t.countdown, 2);
    }
}

// idle -> attack -> idle: the battle's length (5 s) ends the attack.
TEST_F(WorldMapMonstersTest, AnAttackPlaysForTheBattleAndReturnsToIdle) {
    downloaded("monster_1");
    monster(60, 120, 3600);
    draw();
    ASSERT_EQ(status(), TileData::Idle);
    engine::SkeletonNode* idle = animation();

    announce("ui_monster_will_play_attack");
    EXPECT_EQ(status(), TileData::Attacking);
    ASSERT_NE(animation(), nullptr);
    EXPECT_NE(animation(), idle);
    EXPECT_EQ(movement(), "attack");
    EXPECT_TRUE(animation()->getAnimator()->isLooping());

    // 1 s fade in, 3 s wait, 1 s fade out.
    frames(49, 0.1f);
    EXPECT_EQ(postedCount("ui_monster_did_play_attack"), 0);
    EXPECT_EQ(movement(), "attack");
    ASSERT_TRUE(runUntil([&] { return postedCount("ui_monster_did_play_attack") == 1; }, 5, 0.1f));
    ASSERT_TRUE(posted.back().payload.count("id"));
    EXPECT_EQ(posted.back().payload.at("id").asInt64(), id);
    EXPECT_EQ(status(), TileData::Idle);
    EXPECT_EQ(movement(), "idle");
    EXPECT_TRUE(animation()->getAnimator()->isLooping());
}

// While attack or dead plays, a redraw keeps the movement and the status.
TEST_F(WorldMapMonstersTest, ARedrawDuringTheBattleLeavesTheMovementRunning) {
    downloaded("monster_1");
    const struct Case {
        const char* announcement;
        const char* movement;
        TileData::AnimationStatus status;
    } cases[] = {{"ui_monster_will_play_attack", "attack", TileData::Attacking},
                 {"ui_monster_will_play_dead", "dead", TileData::Dying}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movement);
        monster(60, 120, 3600);
        draw();
        redraw();
        ASSERT_EQ(status(), TileData::Idle);
        announce(c.announcement);
        engine::SkeletonNode* playing = animation();
        ASSERT_NE(playing, nullptr);
        // The map update brings other health: another signature.
        monster(40, 120, 3600);
        redraw();
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(animation(), playing);
        EXPECT_EQ(movement(), c.movement);
        EXPECT_EQ(nameLabel() != nullptr ? nameLabel()->getTextDataId() : "", data()->getClientSignature());
        announce("ui_monster_will_play_idle");
        EXPECT_EQ(status(), TileData::Idle);
        EXPECT_EQ(movement(), "idle");
    }
}

// attack -> dead -> removed: the death plays once, then the tile is redrawn
// from its data and the dead monster goes.
TEST_F(WorldMapMonstersTest, ADeadMonsterIsRemovedWhenItsDeathHasPlayed) {
    downloaded("monster_1");
    monster(60, 120, 3600);
    draw();
    announce("ui_monster_will_play_attack");
    // The battle killed it.
    monster(0, 120, 3600);
    redraw();
    ASSERT_NE(monsterNode(), nullptr) << "kept while its status is not 0";
    ASSERT_NE(panel(), nullptr);
    announce("ui_monster_will_play_dead");
    EXPECT_EQ(status(), TileData::Dying);
    EXPECT_EQ(movement(), "dead");
    EXPECT_FALSE(animation()->getAnimator()->isLooping());

    const int redraws = postedCount("world_map_tile_update");
    ASSERT_TRUE(runUntil([&] { return postedCount("ui_monster_did_play_dead") == 1; }, 40, 0.1f));
    EXPECT_EQ(status(), TileData::NoAnimation);
    ASSERT_EQ(postedCount("world_map_tile_update"), redraws + 1);
    const auto redraw = std::find_if(posted.rbegin(), posted.rend(),
                                     [](const Posted& p) { return p.name == "world_map_tile_update"; });
    ASSERT_NE(redraw, posted.rend());
    ASSERT_TRUE(redraw->payload.count("tile_id"));
    EXPECT_EQ(redraw->payload.at("tile_id").asInt64(), id);
    drain();
    EXPECT_TRUE(containers[5]->getChildren().empty()) << "monster nodes are removed, not pooled";
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(nameLabel(), nullptr);
    EXPECT_EQ(countdown(), nullptr);
    EXPECT_EQ(containers[6]->getChildrenCount(), 1u) << "the panel waits in its pool";
    EXPECT_EQ(containers[6]->getChildren()[0]->getPosition(), engine::Vec2());
}

// A battle that ends while its monster is not drawn (the map moved away and
// recycled it) leaves the tile to its data: a dead monster is gone when the
// map comes back, a living one stands idle.
TEST_F(WorldMapMonstersTest, ABattleEndingOutOfViewLeavesTheTileToItsData) {
    downloaded("monster_1");
    const struct Case {
        const char* end;
        int health;
        bool shown;
    } cases[] = {{"ui_monster_will_play_dead", 0, false}, {"ui_monster_will_play_idle", 40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        monster(60, 120, 3600);
        draw();
        redraw();
        announce("ui_monster_will_play_attack");
        ASSERT_EQ(status(), TileData::Attacking);
        layer->screenCenterMoveTo(WorldPoint{kTile.x + 100, kTile.y, kTile.z});
        drain();
        ASSERT_EQ(monsterNode(), nullptr);
        monster(c.health, 120, 3600);
        announce(c.end);
        EXPECT_EQ(status(), TileData::NoAnimation);
        draw();
        EXPECT_EQ(monsterNode() != nullptr, c.shown);
        EXPECT_EQ(panel() != nullptr, c.shown);
        EXPECT_EQ(status(), c.shown ? TileData::Idle : TileData::NoAnimation);
        if (c.shown) {
            EXPECT_EQ(movement(), "idle");
        }
    }
}

// Health 0 removes the monster at its next drawing unless an animation runs.
TEST_F(WorldMapMonstersTest, NoHealthRemovesTheMonsterOnlyWithoutAnimation) {
    downloaded("monster_1");
    const struct Case {
        TileData::AnimationStatus status;
        bool kept;
    } cases[] = {{TileData::NoAnimation, false}, {TileData::Idle, true}, {TileData::Attacking, true},
                 {TileData::Dying, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        monster(60, 120, 3600);
        draw();
        redraw();
        ASSERT_NE(monsterNode(), nullptr);
        WorldController::getInstance()->setTileAnimationStatus(id, c.status);
        monster(0, 120, 3600);
        redraw();
        EXPECT_EQ(monsterNode() != nullptr, c.kept);
        EXPECT_EQ(panel() != nullptr, c.kept);
        WorldController::getInstance()->setTileAnimationStatus(id, TileData::NoAnimation);
        redraw();
        EXPECT_EQ(monsterNode(), nullptr);
    }
}

// An animation not yet downloaded: the placeholder stands in and the download
// is asked for; its arrival redraws the tile with the monster's own.
TEST_F(WorldMapMonstersTest, APlaceholderStandsInUntilTheAnimationArrives) {
    monster(60, 120, 3600);
    draw();
    ASSERT_NE(animation(), nullptr);
    EXPECT_EQ(animation()->getSkeletonName(), "monster_0000");
    EXPECT_EQ(movement(), "idle");
    engine::SkeletonStore::Files files;
    ASSERT_TRUE(engine::SkeletonStore::getInstance().getFiles("monster_0000", files));
    EXPECT_EQ(files.image, "ui/new/monster_00000.png");
    EXPECT_EQ(files.frameList, "ui/new/monster_00000.plist");
    EXPECT_EQ(files.animation, "ui/new/monster_0000.csb");
    EXPECT_GE(requestsTo("csb/monster_1.csb"), 1u);

    downloaded("monster_1");
    engine::NotificationCenter::getInstance().postNotification("ui_monster_resource_updated");
    drain();
    ASSERT_NE(animation(), nullptr);
    EXPECT_EQ(animation()->getSkeletonName(), "monster_1");
    EXPECT_EQ(movement(), "idle");
}

// An animation whose download fails (every address answers 404): the
// placeholder stays, the failed download ends the tile's wait once, and the
// redraw asks for it no more, so the layer's work comes to an end.
TEST_F(WorldMapMonstersTest, AFailedAnimationDownloadIsNotAskedForAgain) {
    observe("ui_monster_resource_updated");
    monster(60, 120, 3600);
    draw();
    ASSERT_TRUE(runUntil([&] { return postedCount("ui_monster_resource_updated") >= 1; }, 2000));
    drain();
    const std::size_t asked = requestsTo("csb/monster_1.csb");
    EXPECT_GE(asked, 1u);
    // Long enough for several more rounds of download, failure and redraw.
    run(600);
    drain();
    EXPECT_EQ(requestsTo("csb/monster_1.csb"), asked);
    EXPECT_EQ(postedCount("ui_monster_resource_updated"), 1);
    EXPECT_TRUE(layer->getMonsterResourceWaits().empty());
    ASSERT_NE(animation(), nullptr);
    EXPECT_EQ(animation()->getSkeletonName(), "monster_0000");
}

// A name from the server that leaves its folder never becomes a file name:
// the placeholder shows, nothing is downloaded and the name is logged once.
TEST_F(WorldMapMonstersTest, ARefusedAnimationNameShowsThePlaceholder) {
    const char* names[] = {"../monster_1", "csb/monster_1", "a\\b", "mon..ster", "bad\x01name"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        LogCapture log;
        monster(60, 120, 3600, name);
        draw();
        redraw();
        ASSERT_NE(animation(), nullptr);
        EXPECT_EQ(animation()->getSkeletonName(), "monster_0000");
        std::size_t refusals = 0;
        for (const std::string& line : log.lines()) refusals += line.find("refused asset name") != std::string::npos;
        EXPECT_EQ(refusals, 1u);
        EXPECT_TRUE(transport->requests().empty());
        layer->screenCenterMoveTo(WorldPoint{kTile.x + 100, kTile.y, kTile.z});
        drain();
    }
}

// The countdown counts down once a second on the server's clock (64-bit
// offsets included) and keeps its text once the time has passed.
TEST_F(WorldMapMonstersTest, TheCountdownRefreshesOnceASecond) {
    downloaded("monster_1");
    const int64_t offsets[] = {0, 3'000'000'000LL, -3'000'000'000LL};
    for (int64_t offset : offsets) {
        SCOPED_TRACE(offset);
        GameUser::getInstance()->setTimeDiff(offset);
        // Due 65 s after the server's now.
        const int64_t due = (kNow + offset) / 1000 + 65;
        monster(60, 120, due - kNow / 1000);
        draw();
        redraw();
        ASSERT_NE(countdown(), nullptr);
        const std::string first = countdown()->getString();
        EXPECT_EQ(first, getTimestampDeviationString(due * 1000, true));
        frames(10, 0.1f);
        EXPECT_EQ(countdown()->getString(), getTimestampDeviationString(due * 1000, true));
        EXPECT_NE(countdown()->getString(), first);
        // The due time passes without a redraw: the text stays.
        data()->setMonsterUpdateTime((kNow + offset) - 60'000);
        const std::string kept = countdown()->getString();
        frames(20, 0.1f);
        EXPECT_EQ(countdown()->getString(), kept);
    }
}

// A monster without description, or whose description names no animation,
// gets neither node nor panel; the tile costs nothing more.
TEST_F(WorldMapMonstersTest, AMonsterWithoutAnimationShowsNothing) {
    const struct Case {
        const char* what;
        bool described;
    } cases[] = {{"no description", false}, {"no animation named", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        monster(60, 120, 3600, "");
        if (!c.described) {
            ValueMap tile{{"x", static_cast<int>(kTile.x)}, {"y", static_cast<int>(kTile.y)},
                          {"server_id", static_cast<int>(kTile.z)}, {"type", 10}, {"monster_id", kMonsterId},
                          {"health", 60}, {"health_max", 120}};
            WorldDataManager::getInstance()->addTileDatas(ValueMap{{"map_data", ValueVector{Value(tile)}}});
            ASSERT_EQ(data()->getMonsterDesc(), nullptr);
        }
        draw();
        redraw();
        EXPECT_EQ(monsterNode(), nullptr);
        EXPECT_EQ(panel(), nullptr);
        EXPECT_EQ(nameLabel(), nullptr);
        EXPECT_EQ(countdown(), nullptr);
        EXPECT_EQ(status(), TileData::NoAnimation);
        EXPECT_TRUE(transport->requests().empty());
    }
}

// Announcements without payload, without "id" or for a tile without monster change nothing.
TEST_F(WorldMapMonstersTest, AnnouncementsWithoutAMonsterAreIgnored) {
    downloaded("monster_1");
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    for (const char* name : {"ui_monster_will_play_attack", "ui_monster_will_play_dead", "ui_monster_will_play_idle",
                             "ui_monster_did_play_attack", "ui_monster_did_play_dead"}) {
        SCOPED_TRACE(name);
        center.postNotification(name);
        ValueMap noId{{"tile_id", Value(static_cast<long long>(id))}};
        center.postNotification(name, &noId);
        EXPECT_EQ(status(), TileData::NoAnimation);
    }
    EXPECT_EQ(postedCount("world_map_tile_update"), 0);
    // A tile the map does not show.
    const int attacksEnded = postedCount("ui_monster_did_play_attack");
    announce("ui_monster_will_play_attack");
    EXPECT_EQ(status(), TileData::NoAnimation);
    frames(60, 0.1f);
    EXPECT_EQ(postedCount("ui_monster_did_play_attack"), attacksEnded);
    // The end of a death always resets the status and asks for the redraw.
    WorldController::getInstance()->setTileAnimationStatus(id, TileData::Dying);
    announce("ui_monster_did_play_dead");
    EXPECT_EQ(status(), TileData::NoAnimation);
    EXPECT_EQ(postedCount("world_map_tile_update"), 1);
}

}  // namespace
