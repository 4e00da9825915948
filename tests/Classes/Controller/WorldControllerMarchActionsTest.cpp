// The world controller's march actions and map navigation in a running main
// scene against the recorded game server: following a march on the map at
// the test clock's time, with its popup and animation; recalls behind their
// confirmations and the recall item; going to a tile and a text that links
// to one; the city switch and the march popup host.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <functional>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "../Config/OneTable.h"
#include "../View/Menu/MarchStage.h"
#include "2d/SpriteFrameCache.h"
#include "Config/World/WorldConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "../View/NewAlliance/Popup/AlliancePopupProbe.h"
#include "Controller/WorldController.h"
#include "View/MainScene.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/Layers/WorldMapAnimationLayer.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/WorldMapLayer.h"
#include "WidgetQueries.h"
#include "2d/ShapeNode.h"
#include "core/Clock.h"
#include "ui/Text.h"

namespace {

using engine::ValueMap;
using march_test::kNow;

std::string text(const WorldPoint& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// A busy march of the player from (sx, sy, from) to (ex, ey, to), under way
// from kNow - 60 s to kNow + 60 s.
ValueMap marchBetween(int id, int type, int sx, int sy, int from, int ex, int ey, int to) {
    ValueMap record = march_test::marchRecord(id, type);
    record["startX"] = sx;
    record["startY"] = sy;
    record["from_server"] = from;
    record["endX"] = ex;
    record["endY"] = ey;
    record["to_server"] = to;
    return record;
}

class WorldControllerMarchActionsTest : public march_test::RecordedStage {
protected:
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        march_test::RecordedStage::TearDown();
    }

    static WorldController& world() { return *WorldController::getInstance(); }
    std::vector<SFSExtensionRequest> recalls() const {
        std::vector<SFSExtensionRequest> found;
        for (const SFSExtensionRequest& request : transport.sent()) {
            if (request.getCommand() == "rt") found.push_back(request);
        }
        return found;
    }
    std::vector<int> recalledIds() const {
        std::vector<int> ids;
        for (const SFSExtensionRequest& request : recalls()) ids.push_back(request.getParams().at("queueid").asInt());
        return ids;
    }
    std::string confirmText() const {
        CommonConfirmWindowWidget* asked = confirmWindow();
        return asked == nullptr ? "<none>"
                                : stagefixture::WidgetQueries::textOf(asked->getRootWidget(), "Label_text");
    }
    // The world map with its popup host and its background's animation layer.
    WorldMapLayer* fullMap() {
        scene->switchToWorldMode();
        WorldMapLayer* map = scene->getWorldMapLayer();
        if (map == nullptr) return nullptr;
        windows = WorldWindowLayer::create();
        map->addChild(windows);
        map->setWindowLayer(windows);
        background = WorldMapBackgroundLayer::create();
        map->addChild(background);
        map->setBackgroundLayer(background);
        // The background's own sub-layers, the march layer among them.
        background->initMapAreas();
        animations = background->getAnimationLayer();
        if (animations == nullptr) return nullptr;
        giveMarchArt(animations, background);
        scene->switchToCityMode();
        return map;
    }
    // A drawing node for the animation layer and the march art of the types
    // the tests send (1 and 3 soldiers and gatherers, 10 gatherers home).
    static void giveMarchArt(WorldMapAnimationLayer* layer, engine::Node* parent) {
        ASSERT_TRUE(
            engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("plist/world-animation-0.plist"));
        ASSERT_TRUE(one_table::loadMarches(
            {{{"id", "1"}, {"type", "1"}, {"res_m", "march_attack_m"}, {"numFrames", "4"}, {"fps", "60"}},
             {{"id", "2"}, {"type", "3"}, {"res_m", "march_gather_m"}, {"numFrames", "8"}, {"fps", "12"}},
             {{"id", "3"}, {"type", "10"}, {"res_m", "march_gather_m"}, {"numFrames", "8"}, {"fps", "12"}}}));
        engine::Node* sprites = engine::Node::create();
        parent->addChild(sprites);
        layer->setSpriteBatchNode(sprites);
    }
    static void expectTile(const WorldPoint& actual, float x, float y, float z) {
        EXPECT_NEAR(actual.x, x, 0.01) << text(actual);
        EXPECT_NEAR(actual.y, y, 0.01) << text(actual);
        EXPECT_FLOAT_EQ(actual.z, z) << text(actual);
    }

    WorldWindowLayer* windows = nullptr;
    WorldMapBackgroundLayer* background = nullptr;
    WorldMapAnimationLayer* animations = nullptr;
};

}  // namespace

// A march under way is shown where it is at the clock's time, along its way
// from its start tile (moved on by its position parameter) to its end tile,
// in the kingdom under that point; the march is drawn there unless it ended.
TEST_F(WorldControllerMarchActionsTest, AMovingMarchIsShownOnItsCurrentPoint) {
    const struct {
        const char* what;
        ValueMap record;
        double positionParam;
        int64_t clock;
        float x, y, z;
        bool drawn;
    } cases[] = {
        {"halfway in its kingdom", marchBetween(1, 1, 100, 200, 7, 140, 280, 7), 0, kNow, 120, 240, 7, true},
        {"three quarters", marchBetween(2, 3, 100, 200, 7, 140, 280, 7), 0, kNow + 30000, 130, 260, 7, true},
        {"just left", marchBetween(3, 1, 100, 200, 7, 140, 280, 7), 0, kNow - 60000, 100, 200, 7, true},
        {"past its end", marchBetween(4, 1, 100, 200, 7, 140, 280, 7), 0, kNow + 90000, 140, 280, 7, false},
        {"start moved on by half", marchBetween(5, 1, 100, 200, 7, 140, 280, 7), 0.5, kNow, 130, 260, 7, true},
        {"returning home", marchBetween(6, 10, 140, 280, 7, 100, 200, 7), 0, kNow + 30000, 110, 220, 7, true},
    };
    WorldMapLayer* map = fullMap();
    ASSERT_NE(map, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ValueMap record = c.record;
        record["position_param"] = c.positionParam;
        putMarch(record);
        engine::Clock::setMillis(c.clock);
        GameUser::getInstance()->setTimeDiff(0);
        scene->switchToCityMode();
        world().goToMap(*march(record.at("id").asInt()));
        EXPECT_EQ(scene->getSceneMode(), MainScene::World);
        ASSERT_TRUE(map->hasTarget());
        expectTile(map->getTarget(), c.x, c.y, c.z);
        EXPECT_EQ(windows->getShownMarchId(), record.at("id").asInt());
        EXPECT_EQ(animations->isForcedShown(record.at("id").asInt()), c.drawn);
    }
}

// Halfway between two neighbouring kingdoms (1 west of 7 in the layout), the
// all-server midpoint lies on the last column of the western kingdom.
TEST_F(WorldControllerMarchActionsTest, AMarchBetweenKingdomsIsShownInTheKingdomUnderItsPoint) {
    putMarch(marchBetween(1, 1, 500, 512, 1, 10, 512, 7));
    world().goToMap(*march(1));
    WorldMapLayer* map = scene->getWorldMapLayer();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->hasTarget());
    expectTile(map->getTarget(), 511, 512, 1);
}

// A march whose popup may not follow it (stationed, camped, not busy) is
// shown on its end tile, with no popup and no forced animation.
TEST_F(WorldControllerMarchActionsTest, AMarchThatItsPopupMayNotFollowIsShownOnItsEndTileAlone) {
    const struct {
        const char* what;
        int type;
        int status;
    } cases[] = {{"stationed as reinforcement", 21, 1}, {"camped", 13, 1}, {"not busy", 3, 0}};
    WorldMapLayer* map = fullMap();
    ASSERT_NE(map, nullptr);
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ValueMap record = marchBetween(++id, c.type, 100, 200, 7, 140, 280, 7);
        record["status"] = c.status;
        putMarch(record);
        world().goToMap(*march(id));
        EXPECT_EQ(scene->getSceneMode(), MainScene::World);
        expectTile(map->getTarget(), 140, 280, 7);
        EXPECT_EQ(windows->getShownMarchId(), 0);
        EXPECT_FALSE(animations->isForcedShown(id));
    }
}

TEST_F(WorldControllerMarchActionsTest, AMarchWaitingInARallyStaysOffTheMapAndWithoutAScenePartsAreSkipped) {
    for (int type : {16, 17, 33, 34}) {
        SCOPED_TRACE(type);
        putMarch(marchBetween(type, type, 100, 200, 7, 140, 280, 7));
        world().goToMap(*march(type));
        EXPECT_EQ(scene->getSceneMode(), MainScene::City);
    }
    // A map without its popup host or background: centred, nothing more.
    putMarch(marchBetween(1, 1, 100, 200, 7, 140, 280, 7));
    engine::Clock::setMillis(kNow);
    GameUser::getInstance()->setTimeDiff(0);
    world().goToMap(*march(1));
    ASSERT_NE(scene->getWorldMapLayer(), nullptr);
    expectTile(scene->getWorldMapLayer()->getTarget(), 120, 240, 7);
}

TEST_F(WorldControllerMarchActionsTest, TheAnimationLayerForcesOnlyThePlayersOwnMarches) {
    WorldMapAnimationLayer* layer = WorldMapAnimationLayer::create();
    ASSERT_NE(layer, nullptr);
    layer->retain();
    engine::Node* parent = engine::Node::create();
    parent->retain();
    giveMarchArt(layer, parent);
    putMarch(march_test::marchRecord(4, 1));
    layer->forceShowMyAnimation(4);
    layer->forceShowMyAnimation(5);
    EXPECT_TRUE(layer->isForcedShown(4));
    EXPECT_FALSE(layer->isForcedShown(5));
    layer->release();
    parent->release();
}

// Each recall: what it asks first, what a "no" sends, what a "yes" sends.
TEST_F(WorldControllerMarchActionsTest, RecallsAskFirstAndSendTheMarchOfTheTileOrTheQueueIdTakenThen) {
    putMarch(marchBetween(3, 5, 100, 200, 7, 140, 280, 7));
    putMarch(marchBetween(8, 1, 100, 200, 7, 60, 80, 7));
    const WorldPoint gathered{140, 280, 7};
    const struct {
        const char* what;
        std::function<void()> start;
        std::vector<int> afterYes;
    } cases[] = {
        {"by tile", [&] { world().troopGoHome(gathered); }, {3}},
        {"by march", [&] { world().troopGoHome(*march(8)); }, {8}},
        {"by a tile without a march of the player", [&] { world().troopGoHome(WorldPoint{1, 3, 7}); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        transport.clear();
        c.start();
        EXPECT_EQ(confirmText(), "Send the troops home?");
        ASSERT_NO_FATAL_FAILURE(answerConfirm(false));
        EXPECT_TRUE(recalls().empty());
        c.start();
        ASSERT_NO_FATAL_FAILURE(answerConfirm(true));
        EXPECT_EQ(recalledIds(), c.afterYes);
    }
    // The queue id is the one of the march when it was asked.
    transport.clear();
    MarchQueue copy = *march(8);
    world().troopGoHome(copy);
    copy.setId(99);
    ASSERT_NO_FATAL_FAILURE(answerConfirm(true));
    EXPECT_EQ(recalledIds(), std::vector<int>{8});

    transport.clear();
    world().troopGoHomeDirectly(gathered);
    EXPECT_EQ(confirmWindow(), nullptr);
    EXPECT_EQ(recalledIds(), std::vector<int>{3});
}

// The recall item through the alliance popups' use-item confirmation, then
// the item held, bought, or the gems missing.
TEST_F(WorldControllerMarchActionsTest, TheRecallItemIsHeldBoughtOrMissing) {
    putMarch(march_test::marchRecord(8, 1));
    auto agree = [&] {
        world().showTroopFallback(*march(8));
        engine::Button* use = alliance_popup_probe::useItemButton();
        ASSERT_NE(use, nullptr);
        EXPECT_TRUE(alliance_popup_probe::tap(use));
        step(1.0f / 60, 2);
        EXPECT_EQ(alliance_popup_probe::shownLayer(), nullptr);
    };
    // No record of the item: the window stays hidden and offers nothing.
    world().showTroopFallback(*march(8));
    EXPECT_EQ(alliance_popup_probe::useItemButton(), nullptr);
    EXPECT_TRUE(recalls().empty());
    if (NewAlliancePopupLayer* open = alliance_popup_probe::shownLayer()) open->closeLayer();
    step(1.0f / 60, 2);

    ItemConfig::addItemConfig({{"id", WorldController::kRecallItemId}, {"price", 100.7}});
    ItemDesc::addItemDesc({{"id", WorldController::kRecallItemId}, {"name", "Recall"}, {"icon", "item_recall"}});
    // Neither the item nor the gems: only the out-of-gems message.
    setGems(20);
    agree();
    EXPECT_TRUE(recalls().empty());
    ASSERT_NE(popup->getConfirmWindow(), nullptr);
    EXPECT_TRUE(popup->getConfirmWindow()->isVisible());
    popup->getConfirmWindow()->setVisible(false);

    // Gems for the price rounded toward zero: the purchase, which the
    // player's default setting takes without asking for a small price,
    // recalls.
    setGems(100);
    agree();
    step(1.0f / 60, 2);
    EXPECT_FALSE(popup->getConfirmWindow()->isVisible());
    EXPECT_EQ(recalledIds(), std::vector<int>{8});

    // The item held: recalled at once.
    transport.clear();
    GameUser::getInstance()->addItem(
        {{"id", 1}, {"uid", "u1"}, {"item_id", WorldController::kRecallItemId}, {"item_nums", 1}});
    agree();
    EXPECT_EQ(recalledIds(), std::vector<int>{8});
}

TEST_F(WorldControllerMarchActionsTest, ALinkUnderlinesItsTextOnceAndGoesToItsTile) {
    engine::Text* label = engine::Text::create("K:7 X:120 Y:340", "Arial", 20);
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    world().addJumpHyperLink(nullptr, WorldPoint{1, 1, 7});
    world().addJumpHyperLink(label, WorldPoint{10, 20, 7});
    label->setString("K:7 X:120 Y:340 far");
    world().addJumpHyperLink(label, WorldPoint{120, 340, 7});

    int underlines = 0;
    for (engine::Node* child : label->getChildren()) {
        if (child->getTag() == WorldController::kHyperLinkUnderlineTag) ++underlines;
    }
    EXPECT_EQ(underlines, 1);
    auto* line = dynamic_cast<engine::ShapeNode*>(label->getChildByTag(WorldController::kHyperLinkUnderlineTag));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->getLines().size(), 1u);
    EXPECT_EQ(line->getLines()[0].from, engine::Vec2(0, 0));
    EXPECT_EQ(line->getLines()[0].to, engine::Vec2(label->getTextRenderInfo().width, 0));
    EXPECT_GT(line->getLines()[0].to.x, 0);
    EXPECT_EQ(line->getLines()[0].color, engine::Color4F(1, 1, 1, 1));
    EXPECT_TRUE(label->isEnabled());
    EXPECT_TRUE(label->isTouchEnabled());

    tapOn(label);
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
    ASSERT_NE(scene->getWorldMapLayer(), nullptr);
    expectTile(scene->getWorldMapLayer()->getTarget(), 120, 340, 7);
}

TEST_F(WorldControllerMarchActionsTest, TheCitySwitchTheMarchPopupAndClosingThePopups) {
    world().goToTile(WorldPoint{30, 40, 7});
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
    expectTile(scene->getWorldMapLayer()->getTarget(), 30, 40, 7);
    world().enterCity();
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);

    // No popup host: nothing to show or hide.
    world().setWindowLayer(nullptr);
    world().showMarchWindow(5);
    world().hideWindows();
    WorldWindowLayer* host = WorldWindowLayer::create();
    ASSERT_NE(host, nullptr);
    scene->addChild(host);
    EXPECT_EQ(world().getWorldWindowLayer(), host);
    // A march the player does not have opens no popup.
    world().showMarchWindow(5);
    EXPECT_EQ(host->getShownMarchId(), 0);
    putMarch(march_test::marchRecord(5, 1));
    world().showMarchWindow(5);
    EXPECT_EQ(host->getShownMarchId(), 5);
    putMarch(march_test::marchRecord(6, 1));
    world().showMarchWindow(*march(6));
    EXPECT_EQ(host->getShownMarchId(), 6);
    world().hideWindows();
    EXPECT_EQ(host->getShownMarchId(), 0);
    host->removeFromParent();
}
