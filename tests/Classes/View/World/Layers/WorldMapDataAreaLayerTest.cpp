// The tile content layer: the window around the centre drawn nearest first
// within the frame's budget, the show rules, pooled elements that follow the
// centre without growing, stale elements found by their signature, and the
// notifications that redraw tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "ContentStage.h"
#include "core/NotificationCenter.h"

namespace {

using WorldMapDataAreaLayerTest = ContentStage;

// Drives the content layer through three inputs: records put in the data manager, moves of the
// centre, and notifications sent with this helper. Moves fill the update queue, notices fill the
// refresh queue, and both can leave a recycle check behind. Nothing is drawn until updateTask
// runs, so many tests look at a queue first, then run one slice or drain it, and then look at the
// elements held by tile id. Elements that are handed back stay as hidden children, which is why
// child counts and visible counts are checked apart.
void post(const char* name, engine::ValueMap payload) {
    engine::NotificationCenter::getInstance().postNotification(name, &payload);
}

// The window reaches 18 tiles from the centre on each side. Its rectangle starts at 82, 182 and is
// 36 wide and high, and both edges count, which gives 37 positions per axis and 1369 tasks.
// Positions of either parity are queued, whether or not a tile can stand there.
TEST_F(WorldMapDataAreaLayerTest, ACentreMoveReplansTheWholeWindowNearestFirst) {
    // Before the containers are set the layer ignores moves.
    WorldMapDataAreaLayer* bare = WorldMapDataAreaLayer::create();
    EXPECT_FALSE(bare->screenCenterMoveTo(at(100, 200)));
    EXPECT_FALSE(bare->hasUpdateTask());

    ASSERT_TRUE(layer->screenCenterMoveTo(at(100, 200)));
    EXPECT_EQ(layer->getContentArea().getTileRect(), engine::Rect(82, 182, 36, 36));
    const auto& tasks = layer->getUpdateTasks();
    ASSERT_EQ(tasks.size(), 37u * 37u);
    EXPECT_EQ(tasks.front(), engine::Vec2(100, 200));
    const auto dist = [](const engine::Vec2& p) { return (p.x - 100) * (p.x - 100) + (p.y - 200) * (p.y - 200); };
    // Several positions lie equally far from the centre. The strict comparison accepts them in any
    // order among themselves and fails only when a nearer one follows a farther one.
    EXPECT_TRUE(std::is_sorted(tasks.begin(), tasks.end(),
                               [&](const engine::Vec2& a, const engine::Vec2& b) { return dist(a) < dist(b); }));
    EXPECT_EQ(layer->getRecycleTasks().size(), 1u);
    EXPECT_TRUE(layer->hasUpdateTask());

    // Less than one tile away: nothing changes.
    layer->updateTask();
    const size_t left = tasks.size();
    // The step is 0.6 on each axis, about 0.85 in a straight line, so it is below one tile by
    // either measure.
    EXPECT_FALSE(layer->screenCenterMoveTo(at(100.6f, 200.6f)));
    EXPECT_EQ(tasks.size(), left);
    // A new tile drops what the old window had not drawn yet.
    ASSERT_TRUE(layer->screenCenterMoveTo(at(102, 200)));
    // The count is again exactly one window. Had the old tasks been kept, the overlap of the two
    // windows would have made the queue longer.
    EXPECT_EQ(tasks.size(), 37u * 37u);
    EXPECT_EQ(tasks.front(), engine::Vec2(102, 200));
}

// The cost is compared with ten after a tile is drawn, not before, so a slice may overshoot. One
// city of cost 6 leaves room for another, and the slice ends at 12; two of cost 8 end at 16. Tiles
// of cost 1 stop at exactly ten, and camps of cost 0 never reach the limit, so all twelve are
// drawn.
TEST_F(WorldMapDataAreaLayerTest, EachSliceDrawsTheNearestTilesUntilItsCostReachesTen) {
    struct Case {
        const char* what;
        std::function<engine::ValueMap(int x, int y)> make;
        size_t perSlice;  // tiles the first update slice draws
    };
    // The costs in the case names add up by element: the picture is free, a level badge, a shield
    // and a capture badge count 1 each, and a name plate counts 5.
    const std::vector<Case> cases = {
        {"city with plate and level (6)", [](int x, int y) { return city(x, y, 3, "u1", "Ann"); }, 2},
        {"city with plate, level, shield and badge (8)",
         [](int x, int y) {
             auto t = city(x, y, 3, "u1", "Ann");
             t["is_guard"] = 1;
             t["has_capture"] = true;
             return t;
         },
         2},
        {"field of level 2 (1)", [](int x, int y) { return tile(x, y, 4, {{"level", 2}, {"resource_tile_id", 1}}); },
         10},
        {"city without a name, level 1 (1)", [](int x, int y) { return city(x, y, 1, "u1", ""); }, 10},
        {"guarded camp (1)", [](int x, int y) { return tile(x, y, TileData::Camp, {{"is_guard", 1}}); }, 10},
        {"camp (0)", [](int x, int y) { return tile(x, y, TileData::Camp, {{"level", 4}}); }, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tiles of the previous case stand on the same positions, so they must go before the next
        // kind is stored.
        WorldDataManager::getInstance()->resetAllData();
        // Twelve tiles on a diagonal away from the centre, nearest first; the
        // positions between them have the wrong parity or no tile.
        std::vector<engine::ValueMap> tiles;
        // Both coordinates grow together, so their sum stays even and each position is valid. The
        // last one, 111, 211, is still inside the window of 18 around the centre.
        for (int i = 0; i < 12; ++i) tiles.push_back(c.make(100 + i, 200 + i));
        store(tiles);
        WorldMapDataAreaLayer* fresh = WorldMapDataAreaLayer::create();
        scene->addChild(fresh);
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        // All five containers can be the same node here, since the test counts tiles by id and not
        // by where their elements hang. They must be set before the move below, which is ignored
        // otherwise.
        for (auto set : {&WorldMapDataAreaLayer::setDataSpriteBatchNode, &WorldMapDataAreaLayer::setDownloadSpriteBatchNode,
                         &WorldMapDataAreaLayer::setShieldSpriteBatchNode, &WorldMapDataAreaLayer::setHigherSpriteBatchNode,
                         &WorldMapDataAreaLayer::setLabelBatchNode}) {
            (fresh->*set)(node);
        }
        ASSERT_TRUE(fresh->screenCenterMoveTo(at(100, 200)));
        // The first slice is the recycle pass: the window left the origin's block.
        ASSERT_TRUE(fresh->updateTask());
        ASSERT_TRUE(fresh->getDataSprites().empty());
        // This second slice is the one being measured, as the first drew nothing.
        ASSERT_TRUE(fresh->updateTask());
        std::set<int64_t> drawn;
        for (const auto& [id, s] : fresh->getDataSprites()) drawn.insert(id);
        std::set<int64_t> expected;
        for (size_t i = 0; i < c.perSlice; ++i) {
            expected.insert(idOf(100 + static_cast<float>(i), 200 + static_cast<float>(i)));
        }
        // Comparing the ids and not just their number also proves that the nearest tiles were
        // chosen.
        EXPECT_EQ(drawn, expected);
        // The drawn elements hang under the node, not under the layer, so both are removed before
        // the next case.
        node->removeFromParent();
        fresh->removeFromParent();
    }
}

// Refreshes are held to the same budget as the first drawing. Each city has a plate and a level
// badge and costs 6, so the second brings the slice to 12 and the third waits for the next one.
TEST_F(WorldMapDataAreaLayerTest, ARefreshOfThreeCitiesStopsAfterTheSecond) {
    store({city(100, 200, 2, "u1", "Ann"), city(102, 200, 2, "u2", "Bob"), city(104, 200, 2, "u3", "Cid")});
    centreOn(100, 200);
    // Move the three cities' records on and ask for them again.
    store({city(100, 200, 3, "u1", "Ann"), city(102, 200, 3, "u2", "Bob"), city(104, 200, 3, "u3", "Cid")});
    post("world_map_tiles_update",
         {{"cross_map_points", engine::ValueVector{engine::Value(idOf(100, 200)), engine::Value(idOf(102, 200)),
                                                    engine::Value(idOf(104, 200))}}});
    ASSERT_EQ(layer->getRefreshTasks().size(), 3u);
    ASSERT_TRUE(layer->updateTask());
    // The notice queued three ids and one slice took two of them, leaving the city at 104.
    EXPECT_EQ(layer->getRefreshTasks().size(), 1u);
    const auto frameOf = [&](float x) {
        return elementAt(layer->getLevelSprites(), idOf(x, 200))->getSpriteFrameName();
    };
    EXPECT_EQ(frameOf(100), "worldmap_lv_03.png");
    EXPECT_EQ(frameOf(102), "worldmap_lv_03.png");
    // The record already says level 3, but the badge still shows 2 until its own redraw runs.
    EXPECT_EQ(frameOf(104), "worldmap_lv_02.png");
    ASSERT_TRUE(layer->updateTask());
    EXPECT_EQ(frameOf(104), "worldmap_lv_03.png");
    EXPECT_FALSE(layer->hasUpdateTask());
}

// The rules are asked directly with a stored record, so no window or drawing is involved. A plate
// needs a city with both an owner id and a name. A level badge needs a level above 0 and a city or
// field, so camps, monsters and kingdom cities go without. The occupy mark belongs to gathered
// fields and not to owned cities. Titles or captured heroes are each enough for the capture badge.
TEST_F(WorldMapDataAreaLayerTest, ShowRulesAtTheirEdges) {
    struct Case {
        const char* what;
        engine::ValueMap tile;
        bool label, level, occupy, protect, capture;
    };
    const std::vector<Case> cases = {
        {"city with owner and name", city(100, 200, 5, "u1", "Ann"), true, true, false, false, false},
        {"city without a name", city(100, 200, 5, "u1", ""), false, true, false, false, false},
        {"city without an owner id", city(100, 200, 5, "", "Ann"), false, true, false, false, false},
        {"city of level 0", city(100, 200, 0, "u1", "Ann"), true, false, false, false, false},
        {"camp with a level", tile(100, 200, TileData::Camp, {{"level", 3}, {"occupied", "u1"}}), false, false, false,
         false, false},
        {"kingdom city with a level", tile(100, 200, TileData::KingdomCity, {{"level", 3}}), false, false, false,
         false, false},
        {"monster with a level", tile(100, 200, TileData::Monster, {{"level", 3}}), false, false, false, false, false},
        {"gathered field", tile(100, 200, 4, {{"level", 2}, {"resource_tile_id", 1}, {"occupied", "u2"}}), false,
         true, true, false, false},
        {"empty field", tile(100, 200, 4, {{"level", 2}, {"resource_tile_id", 1}}), false, true, false, false, false},
        {"gathered monster resource", tile(100, 200, 4, {{"resource_tile_id", 3}, {"occupied", "u2"}}), false,
         false, true, false, false},
        {"occupied city is no field", city(100, 200, 1, "u1", "Ann"), true, true, false, false, false},
        {"guarded city", [] { auto t = city(100, 200, 1, "u1", "Ann"); t["is_guard"] = 1; return t; }(), true, true,
         false, true, false},
        {"city with titles",
         [] {
             auto t = city(100, 200, 1, "u1", "Ann");
             t["kingdom_titles"] = engine::ValueVector{engine::Value(engine::ValueMap{{"kingdom_title", 1}})};
             return t;
         }(),
         true, true, false, false, true},
        {"city with captured heroes", [] { auto t = city(100, 200, 1, "u1", "Ann"); t["has_capture"] = true; return t; }(),
         true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldDataManager::getInstance()->resetAllData();
        store({c.tile});
        // The record is looked up again in each round because the reset above dropped the previous
        // one.
        TileData& d = *record(100, 200);
        EXPECT_EQ(layer->canShowLabel(d), c.label);
        EXPECT_EQ(layer->canShowLevel(d), c.level);
        EXPECT_EQ(layer->canShowOccupy(d), c.occupy);
        EXPECT_EQ(layer->canShowProtect(d), c.protect);
        EXPECT_EQ(layer->canShowCapture(d), c.capture);
    }
}

// Cities, fields and camps on every valid position of a wide area.
void fillArea(int x0, int y0, int x1, int y1) {
    std::vector<engine::ValueMap> tiles;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            // Only positions whose coordinates add up to an even number can hold a tile.
            if ((x + y) % 2 != 0) continue;
            // Spreads the kinds evenly and leaves every fourth value empty. For example, 100, 202
            // gives 252 % 4 = 0, a city; 102, 202 gives 253 % 4 = 1, a field; and 100, 200 gives
            // 250 % 4 = 2, a camp.
            switch ((x / 2 + y) % 4) {
                case 0: {
                    // The sum is even here, so the remainder is 0, 2 or 4 and the levels are 1, 3
                    // and 5. The city at 100, 202 gets 302 % 6 = 2, so level 3, and the owner u1.
                    auto t = ContentStage::city(x, y, 1 + (x + y) % 6, "u" + std::to_string(x % 3), "Lord");
                    // Shield and badge follow different divisors, so cities come with both, one or
                    // neither, and each pool sees a changing demand.
                    t["is_guard"] = (x % 5 == 0) ? 1 : 0;
                    t["has_capture"] = (y % 7 == 0);
                    tiles.push_back(t);
                    break;
                }
                case 1:
                    tiles.push_back(ContentStage::tile(x, y, 4, {{"level", 1 + x % 5}, {"resource_tile_id", 1},
                                                   {"occupied", (y % 3 == 0) ? "u9" : ""}}));
                    break;
                case 2: tiles.push_back(ContentStage::tile(x, y, TileData::Camp, {{"occupied", "u4"}})); break;
                default: break;
            }
        }
    }
    ContentStage::store(tiles);
}

TEST_F(WorldMapDataAreaLayerTest, ElementsAreReusedSoLiveNodesStaySteadyOverAHundredMoves) {
    // The centres used below run from 100 to 182 and from 200 to 262. With 18 tiles around them
    // the windows cover 82 to 200 by 182 to 280, so the filled area encloses them all with two
    // tiles to spare.
    fillArea(80, 180, 202, 282);
    std::vector<size_t> counts;
    for (int move = 0; move < 100; ++move) {
        // Back and forth between far points with small steps between them.
        const float x = (move % 4 < 2) ? 100.0f + (move % 2) * 2 : 180.0f + (move % 2) * 2;
        // Four moves make a cycle: 100, 200, then 102, 200, then 180, 260, then 182, 262. The
        // jumps between the pairs are longer than the 50 tiles that let a recycle pass hand
        // elements back, while the small steps are not.
        const float y = (move % 4 < 2) ? 200.0f : 260.0f + (move % 2) * 2;
        ASSERT_TRUE(layer->screenCenterMoveTo(at(x, y))) << move;
        drain();
        // Pooled elements stay in their containers while hidden, so this counts each node made so
        // far and would show a leak or a missed reuse as growth.
        counts.push_back(static_cast<size_t>(childCount()));
    }
    // After the first cycle no new node is ever made.
    EXPECT_EQ(counts[99], counts[4]);
    // Checks the moves in between too, so a rise that later fell back would not pass unnoticed.
    EXPECT_EQ(*std::max_element(counts.begin() + 4, counts.end()), counts[4]);
    // What is visible is exactly what the maps hold.
    const size_t held = layer->getDataSprites().size() + layer->getOccupySprites().size() +
                        layer->getLevelSprites().size() + layer->getLabelBackgrounds().size() +
                        layer->getLabels().size() + layer->getCaptureSprites().size() +
                        layer->getProtectSprites().size() + layer->getDownloadSprites().size();
    // An element that was handed back but left visible, or held but hidden, would make the two
    // numbers differ.
    EXPECT_EQ(static_cast<size_t>(visibleCount()), held);
    // Every drawn picture lies inside the windows since the last far move.
    const engine::Vec2 centre = layer->getScreenCenter();
    for (const auto& [id, sprite] : layer->getDataSprites()) {
        const engine::Vec2 p = TileData::getAllServerTileById(id);
        // The limit is the window's 18 tiles plus the last small step of 2. The final centre is at
        // 182, and the window drawn just before it around 180 reaches down to 162, which is 20
        // away.
        EXPECT_LE(std::abs(p.x - centre.x), 20.0f) << id;
        EXPECT_LE(std::abs(p.y - centre.y), 20.0f) << id;
    }
}

// A recycle pass does its work only once the centre is at least 50 tiles from where the last one
// ran. It then keeps an element only if its tile is inside the window and its stored signature
// still matches the record.
TEST_F(WorldMapDataAreaLayerTest, AFarMoveHandsBackElementsOutsideTheWindowOrStale) {
    auto eve = city(146, 200, 2, "u3", "Eve");
    eve["is_guard"] = 1;
    store({city(100, 200, 2, "u1", "Ann"), city(150, 200, 2, "u2", "Bob"), eve});
    centreOn(100, 200);
    ASSERT_NE(elementAt(layer->getDataSprites(), idOf(100, 200)), nullptr);

    // 40 tiles on: the new window is drawn, nothing goes back although Ann's city left it.
    centreOn(140, 200);
    EXPECT_NE(elementAt(layer->getDataSprites(), idOf(100, 200)), nullptr);
    engine::Sprite* bobPicture = elementAt(layer->getDataSprites(), idOf(150, 200));
    engine::Sprite* evePicture = elementAt(layer->getDataSprites(), idOf(146, 200));
    engine::Sprite* eveShield = elementAt(layer->getProtectSprites(), idOf(146, 200));
    ASSERT_NE(bobPicture, nullptr);
    ASSERT_NE(eveShield, nullptr);
    EXPECT_EQ(eveShield->getTextDataId(), "");

    // Bob's city changes; the window moves 55 tiles from the last pass.
    store({city(150, 200, 5, "u2", "Bob")});
    ASSERT_TRUE(layer->screenCenterMoveTo(at(155, 200)));
    // Called directly, before any update slice, so the state between handing back and redrawing
    // can be seen. The window now covers 137 to 173: Bob at 150 and Eve at 146 are inside, Ann at
    // 100 is not.
    ASSERT_TRUE(layer->recycleMapData());
    // Ann's city is outside, Bob's elements are stale: back to the pools.
    EXPECT_EQ(elementAt(layer->getDataSprites(), idOf(100, 200)), nullptr);
    EXPECT_EQ(elementAt(layer->getDataSprites(), idOf(150, 200)), nullptr);
    EXPECT_EQ(elementAt(layer->getLevelSprites(), idOf(150, 200)), nullptr);
    EXPECT_FALSE(bobPicture->isVisible());
    // A pooled element is hidden and also moved back to the origin.
    EXPECT_EQ(bobPicture->getPosition(), engine::Vec2(0, 0));
    // Eve's unchanged city keeps its picture; its shield, without a signature, went back.
    EXPECT_EQ(elementAt(layer->getDataSprites(), idOf(146, 200)), evePicture);
    EXPECT_TRUE(evePicture->isVisible());
    EXPECT_EQ(elementAt(layer->getProtectSprites(), idOf(146, 200)), nullptr);
    // The update pass draws them again from the pools.
    drain();
    EXPECT_EQ(elementAt(layer->getLevelSprites(), idOf(150, 200))->getSpriteFrameName(), "worldmap_lv_05.png");
    EXPECT_EQ(elementAt(layer->getDataSprites(), idOf(150, 200))->getTextDataId(),
              record(150, 200)->getClientSignature());
    // Eve's is the only guarded city, so the shield pool has just this one to give back.
    EXPECT_EQ(elementAt(layer->getProtectSprites(), idOf(146, 200)), eveShield);
    EXPECT_TRUE(eveShield->isVisible());
}

// The city is given a plate, level, shield and capture badge so that each of these pools has
// something to take back.
TEST_F(WorldMapDataAreaLayerTest, AnEmptiedTileHandsEveryElementBack) {
    auto full = city(100, 200, 2, "u1", "Ann");
    full["is_guard"] = 1;
    full["has_capture"] = true;
    store({full});
    centreOn(100, 200);
    const int64_t id = idOf(100, 200);
    ASSERT_NE(elementAt(layer->getLabels(), id), nullptr);
    ASSERT_NE(elementAt(layer->getCaptureSprites(), id), nullptr);
    const int before = childCount();
    // The record goes first, because the notice only queues the tile and the redraw then reads
    // whatever the record holds.
    WorldDataManager::getInstance()->resetTileData(id);
    post("world_map_tile_update", {{"tile_id", engine::Value(id)}});
    drain();
    EXPECT_EQ(visibleCount(), 0);
    // The same number of children with none visible means the elements were pooled, not destroyed.
    EXPECT_EQ(childCount(), before);
    for (const auto* map : {&layer->getDataSprites(), &layer->getLevelSprites(), &layer->getLabelBackgrounds(),
                            &layer->getCaptureSprites(), &layer->getProtectSprites()}) {
        EXPECT_EQ(map->count(id), 0u);
    }
    // Checked apart from the loop because this map holds labels, and the list above needs maps of
    // one sprite type.
    EXPECT_EQ(layer->getLabels().count(id), 0u);
}

TEST_F(WorldMapDataAreaLayerTest, MapNotificationsQueueTheirTilesForRedrawing) {
    centreOn(100, 200);
    // A map answer: blocks meeting the window are queued whole, nearest first; others and short entries are not.
    post("world_map_data_update",
         {{"map_data", engine::ValueVector{}},
          {"cross_map_area", engine::ValueVector{engine::Value(engine::ValueVector{96, 192, 104, 208}),
                                                 engine::Value(engine::ValueVector{500, 500, 508, 516}),
                                                 engine::Value(engine::ValueVector{1, 2, 3}), engine::Value(7)}}});
    const auto& refresh = layer->getRefreshTasks();
    // The block runs from 96 to 104 and from 192 to 208 with both ends counted, so 9 by 17
    // positions, all inside the window. The block at 500 and the two malformed entries add
    // nothing.
    EXPECT_EQ(refresh.size(), 9u * 17u);
    EXPECT_EQ(refresh.front(), engine::Vec2(100, 200));
    // A payload that lacks "map_data", or whose lists are not lists, is ignored.
    post("world_map_data_update", {{"cross_map_area", engine::ValueVector{engine::Value(engine::ValueVector{96, 192, 104, 208})}}});
    post("world_map_data_update", {{"cross_map_area", 5}, {"map_data", engine::ValueVector{}}});
    engine::NotificationCenter::getInstance().postNotification("world_map_data_update", nullptr);
    // The count is still that of the first answer, so none of the three posts, the null payload
    // included, added to the queue or cleared it.
    EXPECT_EQ(refresh.size(), 9u * 17u);
    drain();

    // A block far larger than any answer holds is clipped to the window.
    post("world_map_data_update", {{"map_data", engine::ValueVector{}},
                                   {"cross_map_area", engine::ValueVector{engine::Value(engine::ValueVector{0, 0, 50000, 100000})}}});
    // Clipping bounds the work by the window, 1369 positions, however large the block in the
    // payload is.
    EXPECT_EQ(refresh.size(), 37u * 37u);
    drain();

    post("world_map_tiles_update", {{"cross_map_points", engine::ValueVector{engine::Value(idOf(101, 201))}}});
    post("world_map_tiles_update", {{"cross_map_points", 3}});
    post("world_map_tile_update", {{"tile_id", engine::Value(idOf(90, 190))}});
    post("world_map_tile_update", {{"other", 1}});
    // Two of the four posts are well formed. The one whose points are a plain number and the one
    // without a tile id queue nothing.
    ASSERT_EQ(refresh.size(), 2u);
    EXPECT_EQ(refresh[0], engine::Vec2(101, 201));
    EXPECT_EQ(refresh[1], engine::Vec2(90, 190));
    drain();

    // Joining or leaving an alliance redraws the whole window.
    engine::ValueMap granted{{"flag", true}};
    // Each round drains the queue before the next name, so a full window in the queue can only
    // come from the notice just posted.
    for (const char* name : {"ui_join_alliance_ok", "ui_quit_alliance_ok", "ui_change_alliance_setting_ok"}) {
        SCOPED_TRACE(name);
        engine::NotificationCenter::getInstance().postNotification(name, &granted);
        EXPECT_EQ(refresh.size(), 37u * 37u);
        EXPECT_EQ(refresh.front(), engine::Vec2(100, 200));
        drain();
    }
    // A refused leave leaves the player where they were: nothing to redraw.
    engine::ValueMap refused{{"flag", false}};
    engine::NotificationCenter::getInstance().postNotification("ui_quit_alliance_ok", &refused);
    // A leave notice without a payload counts as refused too, since there is no flag to grant it.
    engine::NotificationCenter::getInstance().postNotification("ui_quit_alliance_ok");
    EXPECT_TRUE(refresh.empty());
}

// A single tile named by a notice is queued without being compared with the window; that check
// comes when the slice runs. The slice then drops the tile and leaves a recycle check instead.
TEST_F(WorldMapDataAreaLayerTest, APositionOutsideTheWindowDrawsNothingAndAsksForARecycleCheck) {
    store({city(300, 300, 2, "u1", "Ann")});
    centreOn(100, 200);
    post("world_map_tile_update", {{"tile_id", engine::Value(idOf(300, 300))}});
    ASSERT_TRUE(layer->updateTask());
    EXPECT_EQ(layer->getDataSprites().count(idOf(300, 300)), 0u);
    EXPECT_EQ(layer->getRecycleTasks().size(), 1u);
    // The window moved less than 50 tiles since the last pass: nothing is handed back.
    EXPECT_FALSE(layer->recycleMapData());
    // The recycle check is used up even though it handed nothing back, so the layer does not stay
    // busy over it.
    EXPECT_FALSE(layer->hasUpdateTask());
}

TEST_F(WorldMapDataAreaLayerTest, TheLayerObservesItsNoticesUntilItGoes) {
    const char* names[] = {"world_map_data_update", "world_map_tiles_update", "world_map_tile_update",
                           "ui_join_alliance_ok", "ui_quit_alliance_ok", "ui_change_alliance_setting_ok",
                           "ui_tile_resource_updated", "ui_monster_will_play_attack", "ui_monster_will_play_dead",
                           "ui_monster_will_play_idle", "ui_monster_did_play_attack", "ui_monster_did_play_dead",
                           "ui_monster_resource_updated"};
    auto& centre = engine::NotificationCenter::getInstance();
    for (const char* name : names) EXPECT_TRUE(centre.hasObserver(layer, name)) << name;
    // Kept only as an address to ask the centre about; it is never followed after the layer has
    // gone.
    const void* gone = layer;
    layer->removeFromParent();
    layer = nullptr;
    step(0.016f);  // the frame's end frees what nothing holds
    // An observer left behind would have the centre call into a freed layer at the next notice, so
    // each name is checked again.
    for (const char* name : names) EXPECT_FALSE(centre.hasObserver(gone, name)) << name;
}

TEST_F(WorldMapDataAreaLayerTest, JoiningAnAllianceRecoloursThePlates) {
    store({city(100, 200, 2, "u1", "Ann")});
    // Set on the record before the first drawing, so the plate starts in the colour for a foreign
    // alliance.
    record(100, 200)->setOccupiedAlliance("other");
    centreOn(100, 200);
    engine::BitmapFontLabel* plate = elementAt(layer->getLabels(), idOf(100, 200));
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getTextColor(), engine::Color4B(250, 160, 100, 255));
    // The player's alliance changes before the notice, because the queued redraw picks the colour
    // by comparing it with the city's. The notice carries no payload, which joining, unlike
    // leaving, does not need.
    AllianceDataManager::getInstance()->setAllianceId("other");
    engine::NotificationCenter::getInstance().postNotification("ui_join_alliance_ok");
    drain();
    // Read through the pointer taken before the redraw, so this also shows that the tile's own
    // label was recoloured in place.
    EXPECT_EQ(plate->getTextColor(), engine::Color4B(120, 250, 170, 255));
}

}  // namespace
