// The kingdom borders and the kingdom city of the ring of map areas, driven
// headless: the ring on a terrain batch of the game's own map sheet, the
// world store's kingdom records filled by hand, frames stepped by the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "RingStage.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatch.h"
#include "2d/SpriteFrameCache.h"
#include "2d/SpriteFrame.h"
#include "2d/Texture.h"
#include "2d/TextureCache.h"
#include "Config/LanguageConfig.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Data/World/WorldDataManager.h"
#include "KingdomList.h"
#include "LogCapture.h"
#include "View/World/Background/WorldMapCarmackLayer.h"
#include "View/World/MapViewArea.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using engine::Value;
using engine::ValueMap;

using ring_test::kOwn;
// Every war end time in these tests is this instant plus whole hours, so the countdown texts come
// out exact: 3600000 ms more reads as 01:00:00.
constexpr int64_t kNowMs = 1700000000000;

WorldCrossServerController& layout() { return *WorldCrossServerController::getInstance(); }

// The lookup uses at(), so an id the controller has no cell for throws instead of yielding an
// empty cell. The reference points into the controller's own record, not a copy.
const CrossServerViewInfo& cellOf(int serverId) { return *layout().getInfosByServerId().at(serverId); }

// The kingdom in the cell beside a kingdom's.
int kingdomBeside(int serverId, int rows, int columns) {
    // Rows grow to the south and columns to the east: (0, 1) gives the east neighbour, (1, 0) the
    // south one and (-1, 0) the north one. The cell must exist, because at() throws for an offset
    // that leads off the layout.
    const CrossServerViewInfo& cell = cellOf(serverId);
    return layout()
        .getInfosByCell()
        .at(WorldCrossServerController::getInfoId(cell.row + rows, cell.col + columns))
        ->serverId;
}

// A kingdom spans 512 columns and 1024 rows, so a kingdom in cell column 3 starts at all-server
// column 1536. The result is a float because the tests compare it with sprite positions turned
// back into tiles.
float firstColumn(int serverId) { return static_cast<float>(cellOf(serverId).col * 512); }
float firstRow(int serverId) { return static_cast<float>(cellOf(serverId).row * 1024); }

// The war record of a kingdom as the kingdom-information push gives it.
void putWar(int serverId, ValueMap push) {
    // The push is taken by value, so adding the id leaves the caller's map alone, and an id
    // already in it is overwritten by the argument.
    push["server_id"] = Value(serverId);
    WorldDataManager::getInstance()->addKingdomWarData(push);
}

// A complete record with status 2, the one status that brings the shield. Banner numbers 3 and 5
// lead to the frames flag_bg3_0, flag_bg3_1 and flag_icon5, which SetUp registers, so changing
// them here means changing the names there too.
ValueMap kingOf(const std::string& shortName, const std::string& nickname) {
    return ValueMap{{"status", Value(2)},
                    {"endtime", Value(static_cast<long long>(kNowMs + 3600000))},
                    {"kingdom_uid", Value("u77")},
                    {"kingdom_nickname", Value(nickname)},
                    {"alliance_id", Value("a5")},
                    {"alliance_shortname", Value(shortName)},
                    {"banner1", Value(3)},
                    {"banner2", Value(4)},
                    {"banner3", Value(5)}};
}

class KingdomBordersAndCityTest : public ring_test::RingStage {
protected:
    void SetUp() override {
        // The base stage must be set up first, since the container and terrain batch copied at the
        // end of this method come from it.
        RingStage::SetUp();
        engine::Clock::setMillis(kNowMs);
        GameUser::getInstance()->setTimeDiff(0);
        GameUser::getInstance()->setTimeDiff(0);
        // The label checks compare with English sentences, so the real text file has to be loaded
        // before any panel is filled.
        LanguageConfig::getInstance()->loadPath(ring_test::assetsFolder() + "/language/en.properties");
        // The alliance flag's layers come with the alliance screens' sheet.
        engine::Texture* flags = engine::Texture::createWithSize("flags.png", 256, 256);
        // All three frames share one rectangle of a blank texture. The tests compare frame names,
        // not pixels, so the picture content does not matter.
        for (const char* name : {"flag_bg3_0.png", "flag_bg3_1.png", "flag_icon5.png"}) {
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(flags, engine::Rect(0, 0, 36, 42)), name);
        }
        map = container;
        terrain = terrainBatch;
    }
    void TearDown() override {
        // The texts sit in a singleton that outlives the fixture, so they are dropped here rather
        // than left for the next test.
        LanguageConfig::getInstance()->clearStringMap();
        RingStage::TearDown();
    }

    // The border sprites of the terrain batch: vertical ones run along the
    // left and right edges.
    std::vector<engine::Sprite*> borders(bool vertical, bool visibleOnly) const {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : terrain->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // The frame names read the other way round from the directions used here: border_h.png
            // is the sprite of the vertical borders and border_l.png that of the horizontal ones.
            if (sprite == nullptr || sprite->getSpriteFrameName() != (vertical ? "border_h.png" : "border_l.png")) {
                continue;
            }
            // Pooled sprites stay children of the batch and are merely hidden. Asking without the
            // visible filter therefore counts every border sprite ever made and still attached,
            // which is how the reuse test proves that none was added.
            if (!visibleOnly || sprite->isVisible()) found.push_back(sprite);
        }
        return found;
    }
    std::vector<std::string> sentKingdomInfo() const {
        std::vector<std::string> asked;
        for (const SFSExtensionRequest& request : transport.sent()) {
            // Other commands may be in the sent list, so they are skipped. The order of sending is
            // kept, and a kingdom asked for twice would appear twice, which makes the comparisons
            // with a one-element list strict.
            if (request.getCommand() != "gki") continue;
            asked.push_back("gki " + std::to_string(request.getParams().at("server_id").asInt()));
        }
        return asked;
    }
    // Moves the ring to the kingdom city of a kingdom and lets the sheet in.
    void showCityOf(int serverId) {
        // Column 256, row 512 is the tile the kingdom city stands on, the middle of a 512 by 1024
        // kingdom. The frames stepped afterwards let the sheet arrive and the city be drawn; war
        // data may need up to ten more frames to show, so callers step again for it.
        ring->screenCenterMoveTo(WorldPoint{256, 512, static_cast<float>(serverId)}, false);
        step(1.0f / 60, 3);
    }
    engine::Widget* panel() const { return ring->getKingdomCityWidget(); }
    engine::Widget* child(const std::string& name) const { return engine::seekWidgetByName(panel(), name); }
    std::string image(const std::string& name) const {
        auto* view = dynamic_cast<engine::ImageView*>(child(name));
        // A missing widget or one of another type gives a plain text, so a comparison fails with a
        // readable message instead of a null access.
        return view != nullptr ? view->getImage().describe() : "<none>";
    }
    std::string labelText() const {
        auto* label = dynamic_cast<engine::Text*>(child("Label_font"));
        // A missing label and an invisible one give the same text, so "<hidden>" alone does not
        // prove that the label exists.
        return label != nullptr && label->isVisible() ? label->getString() : "<hidden>";
    }

    // Both pointers are set in SetUp from the base stage and are not retained here, so they are
    // good only while that stage stands.
    engine::Node* map = nullptr;
    engine::SpriteBatch* terrain = nullptr;
};

TEST_F(KingdomBordersAndCityTest, BordersRunOnlyAlongTheEdgesOfShownKingdoms) {
    const int east = kingdomBeside(kOwn, 0, 1);
    const int south = kingdomBeside(kOwn, 1, 0);
    struct Case {
        const char* name;
        WorldPoint centre;
        bool eastOpened;
        std::size_t vertical;
        // All-server column of every vertical sprite, row of every horizontal one.
        float column;
        std::size_t horizontal;
        float row;
    };
    // A vertical border stands 0.35 of a column before the first column of the kingdom on its
    // right, and a horizontal one half a row before the first row of the kingdom below it. For a
    // kingdom starting at column 512 that is 511.65.
    const float ownLeft = firstColumn(kOwn) - 0.35f;
    const float eastLeft = firstColumn(east) - 0.35f;
    const float ownTop = firstRow(kOwn) - 0.5f;
    const float southTop = firstRow(south) - 0.5f;
    // The centres lie four tiles from an edge, near enough for the ring to reach over it. Along a
    // straight edge the ring holds 49 vertical or 27 horizontal sprites; at the corner the runs
    // end where the own kingdom ends, leaving 32 and 16.
    const Case cases[] = {
        {"inside the own kingdom", {256, 300, kOwn}, false, 0, 0, 0, 0},
        // The own right edge lands on the neighbour's first column.
        {"own right edge, closed neighbour", {508, 300, kOwn}, false, 49, eastLeft, 0, 0},
        {"own right edge seen from the closed neighbour", {4, 300, float(east)}, false, 49, eastLeft, 0, 0},
        // Two shown kingdoms share one sprite per row.
        {"own right edge, opened neighbour", {508, 300, kOwn}, true, 49, eastLeft, 0, 0},
        {"own left edge", {4, 300, kOwn}, false, 49, ownLeft, 0, 0},
        {"own top edge", {256, 4, kOwn}, false, 0, 0, 27, ownTop},
        {"own bottom edge", {256, 1020, kOwn}, false, 0, 0, 27, southTop},
        // Only the own side of the corner.
        {"own bottom right corner", {508, 1020, kOwn}, false, 32, eastLeft, 16, southTop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The neighbour's state is set before the ring moves, because the move is what lays out
        // the borders.
        kingdom_list::list({{east, c.eastOpened ? 1 : 0}});
        ring->screenCenterMoveTo(c.centre, true);
        // The sum is taken before the comparison, so a border is expected as soon as either
        // direction has sprites.
        EXPECT_EQ(ring->hasBorders(), c.vertical + c.horizontal > 0);
        const std::vector<engine::Sprite*> vertical = borders(true, true);
        const std::vector<engine::Sprite*> horizontal = borders(false, true);
        EXPECT_EQ(vertical.size(), c.vertical);
        EXPECT_EQ(horizontal.size(), c.horizontal);
        std::set<float> rows;
        for (engine::Sprite* sprite : vertical) {
            // The view position is turned back into an all-server tile, so the expected values do
            // not depend on where the map is scrolled. The small tolerance absorbs the float error
            // of that conversion.
            const engine::Vec2 at = MapViewArea::getAllServerTileFromViewPos(sprite->getPosition());
            EXPECT_NEAR(at.x, c.column, 0.01f);
            EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0));
            // Borders are ordered from a base of 1000000, while the kingdom city uses 2000; the
            // tile is the second ingredient of the order in both cases.
            EXPECT_EQ(sprite->getLocalZOrder(), getWorldZOrder(1000000, at.x, at.y));
            // Rounding makes two sprites on the same row fall on one set entry despite float
            // noise, so a set smaller than the sprite list reveals a doubled sprite.
            rows.insert(std::round(at.y));
        }
        EXPECT_EQ(rows.size(), vertical.size()) << "one sprite per row";
        std::set<float> columns;
        for (engine::Sprite* sprite : horizontal) {
            const engine::Vec2 at = MapViewArea::getAllServerTileFromViewPos(sprite->getPosition());
            EXPECT_NEAR(at.y, c.row, 0.01f);
            columns.insert(std::round(at.x));
        }
        EXPECT_EQ(columns.size(), horizontal.size()) << "one sprite per column";
    }
}

TEST_F(KingdomBordersAndCityTest, BorderSpritesAreReusedAlongTheEdgeAndPooledAwayFromIt) {
    ring->screenCenterMoveTo(WorldPoint{508, 300, kOwn}, false);
    // The pointers are kept, so the later comparison checks that the very same sprites, in the
    // same child order, are in use and not just that their number agrees.
    const std::vector<engine::Sprite*> first = borders(true, true);
    ASSERT_EQ(first.size(), 49u);
    // A step along the edge keeps the border's place in the ring: the same sprites.
    ASSERT_TRUE(ring->screenCenterMoveTo(WorldPoint{508, 340, kOwn}, false));
    EXPECT_EQ(borders(true, true), first);
    EXPECT_EQ(borders(true, false).size(), 49u);
    // No border in the ring: every sprite hidden at the origin and pooled.
    ASSERT_TRUE(ring->screenCenterMoveTo(WorldPoint{256, 340, kOwn}, false));
    EXPECT_TRUE(borders(true, true).empty());
    EXPECT_TRUE(ring->getVerticalBorderSprites().empty());
    // The sprites are handed over to the pool and not destroyed: the map of sprites in use is
    // empty while the pool holds all 49.
    EXPECT_EQ(ring->getVerticalBorderPool().size(), 49u);
    for (engine::Sprite* sprite : borders(true, false)) EXPECT_EQ(sprite->getPosition(), engine::Vec2(0, 0));
    // Another edge takes them from the pool; none is made.
    ASSERT_TRUE(ring->screenCenterMoveTo(WorldPoint{4, 340, kOwn}, false));
    EXPECT_EQ(borders(true, true).size(), 49u);
    EXPECT_EQ(borders(true, false).size(), 49u);
    EXPECT_TRUE(ring->getVerticalBorderPool().empty());
    // A ring that did not move leaves the borders as they are.
    EXPECT_FALSE(ring->screenCenterMoveTo(WorldPoint{5, 341, kOwn}, false));
    EXPECT_EQ(borders(true, true).size(), 49u);
}

TEST_F(KingdomBordersAndCityTest, TheCityWaitsForItsSheetThenStandsOnItsTileWithItsPanel) {
    // Automatic completion is switched off so that the test decides when the sheet arrives and can
    // look at the ring while the load is still pending.
    engine::TextureCache::getInstance().setAsyncAutoComplete(false);
    ring->screenCenterMoveTo(WorldPoint{256, 512, kOwn}, false);
    EXPECT_TRUE(ring->hasKingdomCity());
    // The kingdom's information is asked for during the move itself, before the sheet is there and
    // before a frame has passed.
    EXPECT_EQ(sentKingdomInfo(), std::vector<std::string>{"gki 1"});
    EXPECT_EQ(ring->getKingdomCitySprite(), nullptr);
    step(1.0f / 60, 2);
    EXPECT_EQ(ring->getKingdomCitySprite(), nullptr);
    // The result of 1 shows that exactly one load of the sheet was pending. The city is then built
    // in the next frame.
    ASSERT_EQ(engine::TextureCache::getInstance().completeAsync("plist/kingdom-city-0.pvr.ccz"), 1u);
    step(1.0f / 60);
    engine::Sprite* city = ring->getKingdomCitySprite();
    ASSERT_NE(city, nullptr);
    const WorldPoint tile{256, 512, kOwn};
    EXPECT_EQ(city->getSpriteFrameName(), "kingdomcity_1.png");
    const engine::Vec2 view = MapViewArea::getViewPos(tile);
    // The sprite is lifted 100 px above the view position of its tile, whereas its drawing order
    // is still taken from the tile itself.
    EXPECT_EQ(city->getPosition(), engine::Vec2(view.x, view.y + 100));
    EXPECT_EQ(city->getLocalZOrder(), getWorldZOrder(2000, tile));
    EXPECT_EQ(city->getTag(), kOwn);
    // The containers lie beside the terrain batch, above it.
    EXPECT_EQ(ring->getKingdomCityNode()->getParent(), map);
    EXPECT_EQ(ring->getKingdomCityUINode()->getParent(), map);
    // The city container has the same local order as the terrain, so the order among the children
    // decides which is drawn on top. That is why the positions in the child list are compared
    // below.
    EXPECT_EQ(ring->getKingdomCityNode()->getLocalZOrder(), terrain->getLocalZOrder());
    const std::vector<engine::Node*>& order = map->getChildren();
    const auto at = [&order](engine::Node* node) {
        return std::find(order.begin(), order.end(), node) - order.begin();
    };
    EXPECT_LT(at(terrain), at(ring->getKingdomCityNode()));
    EXPECT_LT(at(ring->getKingdomCityNode()), at(ring->getKingdomCityUINode()));
    // The panel hangs 50 px below the sprite; without war data it shows nothing.
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->getAnchorPoint(), engine::Vec2(0.5f, 0));
    // The offset is measured from the sprite's position: half its height plus 50. A sprite 200 px
    // high would put the panel's bottom middle 150 px below that position.
    EXPECT_EQ(panel()->getPosition(), engine::Vec2(city->getPosition().x, city->getPosition().y -
                                                                        (city->getContentSize().height / 2 + 50)));
    EXPECT_EQ(panel()->getLocalZOrder(), city->getLocalZOrder() + 2);
    EXPECT_EQ(labelText(), "<hidden>");
    EXPECT_FALSE(child("Panel_king")->isVisible());
    EXPECT_EQ(ring->getKingdomCityShield(), nullptr);
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("images=[\"kingdomcity_1.png\"]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("name=\"Panel_king\" tag=-1 visible=false"), std::string::npos) << dump;
}

TEST_F(KingdomBordersAndCityTest, EachWarStateShowsItsTextAndOnlyPeaceItsShield) {
    struct Case {
        int status;
        bool shield;
        const char* text;
    };
    // Status 0 has a fixed text without a countdown, 1 and 2 share a text and differ in the
    // shield, and a status outside the handled ones, here 7, hides the label.
    const Case cases[] = {
        {0, false, "No kingdom war"},
        {1, false, "Kingdom war: 01:00:00"},
        {2, true, "Kingdom war: 01:00:00"},
        {3, false, "Peace time: 01:00:00"},
        {7, false, "<hidden>"},
    };
    showCityOf(kOwn);
    ASSERT_NE(ring->getKingdomCitySprite(), nullptr);
    // The city stays on screen through all the cases, so each push must also undo what the
    // previous one showed: the shield of status 2 has to be gone at status 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        putWar(kOwn, ValueMap{{"status", Value(c.status)},
                              {"endtime", Value(static_cast<long long>(kNowMs + 3600000))}});
        step(1.0f / 60, 10);
        EXPECT_EQ(labelText(), c.text);
        engine::Sprite* shield = ring->getKingdomCityShield();
        // This has to be an ASSERT, because the checks below dereference the shield whenever the
        // case expects one.
        ASSERT_EQ(shield != nullptr, c.shield);
        if (shield == nullptr) continue;
        EXPECT_EQ(shield->getParent(), ring->getKingdomCityNode());
        EXPECT_EQ(shield->getSpriteFrameName(), "world_city_a_0.png");
        EXPECT_EQ(shield->getPosition(), ring->getKingdomCitySprite()->getPosition());
        // The shield shares the city's container and position, so one step more in the order is
        // what puts it in front of the sprite.
        EXPECT_EQ(shield->getLocalZOrder(), ring->getKingdomCitySprite()->getLocalZOrder() + 1);
    }
}

TEST_F(KingdomBordersAndCityTest, AStoreChangeShowsWithinTenFrames) {
    showCityOf(kOwn);
    putWar(kOwn, ValueMap{{"status", Value(2)}, {"endtime", Value(static_cast<long long>(kNowMs + 3600000))}});
    step(1.0f / 60, 10);
    ASSERT_NE(ring->getKingdomCityShield(), nullptr);
    putWar(kOwn, ValueMap{{"status", Value(3)}, {"endtime", Value(static_cast<long long>(kNowMs + 7200000))}});
    int frames = 0;
    // The limit of 20 frames ends the loop even if the shield never goes, so a broken refresh
    // fails the check below instead of hanging the test.
    while (ring->getKingdomCityShield() != nullptr && frames < 20) {
        step(1.0f / 60);
        ++frames;
    }
    // At least one frame must pass: storing the record does not redraw the panel by itself, the
    // ring picks the change up on a later frame.
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 10);
    EXPECT_EQ(labelText(), "Peace time: 02:00:00");
    // The countdown follows the clock at the next refresh.
    engine::Clock::useManualClock(kNowMs + 3600000);
    GameUser::getInstance()->setTimeDiff(0);
    step(1.0f / 60, 10);
    EXPECT_EQ(labelText(), "Peace time: 01:00:00");
}

TEST_F(KingdomBordersAndCityTest, TheKingsPanelNeedsAKingAnAllianceAndAWholeFlag) {
    struct Case {
        const char* name;
        const char* key;
        Value value;
        bool shown;
    };
    // The first case has an empty key and leaves the record whole. Each of the others blanks a
    // single field, so a panel that stays visible points at exactly one unchecked condition.
    const Case cases[] = {
        {"a whole king", "", Value(), true},
        {"no king", "kingdom_uid", Value(""), false},
        {"no nickname", "kingdom_nickname", Value(""), false},
        {"no alliance", "alliance_id", Value(""), false},
        {"no short name", "alliance_shortname", Value(""), false},
        {"no flag shape", "banner1", Value(0), false},
        {"no flag colour", "banner2", Value(0), false},
        {"no flag icon", "banner3", Value(0), false},
    };
    showCityOf(kOwn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is built anew for each case, otherwise the blanks of earlier cases would pile
        // up.
        ValueMap push = kingOf("ABC", "Ruler");
        if (*c.key != '\0') push[c.key] = c.value;
        putWar(kOwn, push);
        step(1.0f / 60, 10);
        EXPECT_EQ(child("Panel_king")->isVisible(), c.shown);
        if (!c.shown) continue;
        auto* name = dynamic_cast<engine::Text*>(child("Label_name"));
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->isVisible());
        EXPECT_EQ(name->getString(), "(ABC)Ruler");
        // Banner shape 3 gives both background layers, flag_bg3_0 and flag_bg3_1, and icon 5 gives
        // the third image. The colour number does not appear in any of the frame names.
        EXPECT_EQ(image("Image_flag1"), "frame:flag_bg3_0.png");
        EXPECT_EQ(image("Image_flag2"), "frame:flag_bg3_1.png");
        EXPECT_EQ(image("Image_flag3"), "frame:flag_icon5.png");
    }
}

TEST_F(KingdomBordersAndCityTest, AllianceAndKingNamesAreShownAsTheyAre) {
    showCityOf(kOwn);
    // Names that happen to be text keys are not looked up.
    putWar(kOwn, kingOf("301800", "301802"));
    step(1.0f / 60, 10);
    EXPECT_EQ(dynamic_cast<engine::Text*>(child("Label_name"))->getString(), "(301800)301802");
}

TEST_F(KingdomBordersAndCityTest, AKingdomWithoutARecordShowsItsCityAloneAndAsksForItsInformation) {
    const int east = kingdomBeside(kOwn, 0, 1);
    kingdom_list::list({{east, 1}});
    // The own city is shown first with king and shield, so anything carried over to the
    // neighbour's city would be seen.
    putWar(kOwn, kingOf("ABC", "Ruler"));
    showCityOf(kOwn);
    step(1.0f / 60, 10);
    ASSERT_NE(ring->getKingdomCityShield(), nullptr);
    // The opened neighbour's city: another kingdom, no record of it yet.
    transport.clear();
    showCityOf(east);
    step(1.0f / 60, 10);
    ASSERT_NE(ring->getKingdomCitySprite(), nullptr);
    EXPECT_EQ(ring->getKingdomCitySprite()->getTag(), east);
    // Only the neighbour is asked for, and just once, although more than ten frames have passed.
    EXPECT_EQ(sentKingdomInfo(), std::vector<std::string>{"gki " + std::to_string(east)});
    EXPECT_EQ(ring->getKingdomCityShield(), nullptr);
    EXPECT_EQ(labelText(), "<hidden>");
    EXPECT_FALSE(child("Panel_king")->isVisible());
    // A closed kingdom shows no city at all.
    const int north = kingdomBeside(kOwn, -1, 0);
    // The ring is moved to the very tile where a city would stand, so its absence comes from the
    // closed kingdom and not from the distance.
    kingdom_list::list({{north, 0}});
    showCityOf(north);
    EXPECT_FALSE(ring->hasKingdomCity());
    EXPECT_EQ(ring->getKingdomCitySprite(), nullptr);
    EXPECT_EQ(ring->getKingdomCityWidget(), nullptr);
}

TEST_F(KingdomBordersAndCityTest, TheCityLeavesTheRingAndComesBackWithoutLoadingItsSheetAgain) {
    putWar(kOwn, kingOf("ABC", "Ruler"));
    showCityOf(kOwn);
    step(1.0f / 60, 10);
    ASSERT_NE(ring->getKingdomCityShield(), nullptr);
    // The containers are remembered to show later that they are emptied and kept, not rebuilt,
    // when the city leaves the ring and returns.
    engine::Node* cityNode = ring->getKingdomCityNode();
    engine::Node* panelNode = ring->getKingdomCityUINode();
    ring->screenCenterMoveTo(WorldPoint{256, 300, kOwn}, false);
    EXPECT_EQ(ring->getKingdomCitySprite(), nullptr);
    EXPECT_EQ(ring->getKingdomCityShield(), nullptr);
    EXPECT_EQ(ring->getKingdomCityWidget(), nullptr);
    EXPECT_EQ(cityNode->getChildrenCount(), 0u);
    EXPECT_EQ(panelNode->getChildrenCount(), 0u);
    // The periodic refresh runs with the war record still in the store, and it must not put up a
    // shield for a city that is no longer there.
    step(1.0f / 60, 10);
    EXPECT_EQ(ring->getKingdomCityShield(), nullptr);
    ring->screenCenterMoveTo(WorldPoint{256, 512, kOwn}, false);
    EXPECT_TRUE(engine::TextureCache::getInstance().getPendingAsyncFiles().empty());
    // No frame is stepped after the move: with the sheet already loaded, the city, its shield and
    // its filled panel are all made within the move.
    ASSERT_NE(ring->getKingdomCitySprite(), nullptr);
    EXPECT_NE(ring->getKingdomCityShield(), nullptr);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(child("Panel_king")->isVisible());
    EXPECT_EQ(ring->getKingdomCityNode(), cityNode);
    EXPECT_EQ(ring->getKingdomCityUINode(), panelNode);
}

TEST_F(KingdomBordersAndCityTest, ATapUnderTheCityFlashesItsHighlightThenAsksForTheTileWindow) {
    ring_test::Posts posts({"ui_world_show_tile_window", "ui_world_normal_tile_clicked"});
    auto& centre = engine::NotificationCenter::getInstance();
    // The tapped tile is one column and one row off the city's own tile, which lets the checks
    // tell the two apart.
    ValueMap tap{{"x", Value(257)}, {"y", Value(513)}, {"server_id", Value(kOwn)}};
    // Before the city is drawn the tap does nothing.
    ring->screenCenterMoveTo(WorldPoint{256, 512, kOwn}, false);
    centre.postNotification("ui_world_tile_clicked", &tap);
    step(0.1f, 8);
    EXPECT_TRUE(posts.seen.empty());
    step(1.0f / 60, 3);
    ASSERT_NE(ring->getKingdomCitySprite(), nullptr);
    // The highlight goes straight into the map node, not into the city's container, so the map's
    // child count shows it coming and going.
    const std::size_t before = map->getChildrenCount();
    centre.postNotification("ui_world_tile_clicked", &tap);
    ASSERT_EQ(map->getChildrenCount(), before + 1);
    auto* flash = dynamic_cast<engine::Sprite*>(map->getChildren().back());
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getSpriteFrameName(), "black_002.png");
    EXPECT_EQ(flash->getScaleX(), 3.0f);
    EXPECT_EQ(flash->getScaleY(), 3.0f);
    // The highlight lies on the city's tile 256,512 without the 100 px lift of the sprite, and not
    // on the tile that was tapped.
    EXPECT_EQ(flash->getPosition(), MapViewArea::getViewPos(WorldPoint{256, 512, kOwn}));
    EXPECT_EQ(flash->getLocalZOrder(), ring->getKingdomCitySprite()->getLocalZOrder());
    EXPECT_TRUE(posts.seen.empty());
    step(0.1f, 4);
    ASSERT_EQ(posts.of("ui_world_show_tile_window").size(), 1u);
    // The window is asked for with the tapped tile, 257,513, and not with the city's tile. The
    // request comes once, some time after the tap, while the plain tile click is not posted.
    EXPECT_EQ(ring_test::tileText(posts.of("ui_world_show_tile_window")[0]), "257,513,1");
    EXPECT_TRUE(posts.of("ui_world_normal_tile_clicked").empty());
    step(0.1f, 4);
    EXPECT_EQ(map->getChildrenCount(), before) << "the highlight removes itself";
}

TEST_F(KingdomBordersAndCityTest, WithoutAPlacedTerrainBatchNothingIsDrawnButTheCityIsStillAskedFor) {
    // A ring whose terrain batch is in no tree yet.
    engine::SpriteBatch* loose = engine::SpriteBatch::create("plist/world-0.pvr.ccz");
    // The batch has no parent to keep it alive, so the test holds its own reference until the ring
    // using it has been removed.
    loose->retain();
    WorldMapCarmackLayer* early = WorldMapCarmackLayer::create();
    ASSERT_NE(early, nullptr);
    container->addChild(early);
    early->setSpriteBatchNode(loose);
    early->setDarkBatchNode(loose);
    early->screenCenterMoveTo(WorldPoint{256, 512, kOwn}, false);
    EXPECT_EQ(sentKingdomInfo(), std::vector<std::string>{"gki 1"});
    step(1.0f / 60, 12);
    EXPECT_TRUE(early->isKingdomCityLoaded());
    // The city containers are placed beside the terrain batch in its parent. With no parent there
    // is nowhere to put them, so loading finishes but neither container nor sprite is made.
    EXPECT_EQ(early->getKingdomCityNode(), nullptr);
    EXPECT_EQ(early->getKingdomCitySprite(), nullptr);
    // Borders still go into the batch itself.
    early->screenCenterMoveTo(WorldPoint{508, 300, kOwn}, false);
    EXPECT_EQ(early->getVerticalBorderSprites().size(), 49u);
    for (const auto& entry : early->getVerticalBorderSprites()) EXPECT_EQ(entry.second->getParent(), loose);
    early->removeFromParent();
    loose->release();
    // Without a terrain batch at all no border is drawn.
    WorldMapCarmackLayer* bare = WorldMapCarmackLayer::create();
    ASSERT_NE(bare, nullptr);
    container->addChild(bare);
    EXPECT_TRUE(bare->screenCenterMoveTo(WorldPoint{508, 300, kOwn}, false));
    // Whether the ring has borders is worked out from its place on the map, independently of
    // drawing, so it is true here although no sprite exists.
    EXPECT_TRUE(bare->hasBorders());
    EXPECT_TRUE(bare->getVerticalBorderSprites().empty());
    EXPECT_TRUE(bare->getVerticalBorderPool().empty());
}

TEST_F(KingdomBordersAndCityTest, APanelLayoutWithoutItsWidgetsIsReportedAndTheCityStillStands) {
    // A layout of the same name ahead of the game's, with none of the panel's widgets.
    const std::string folder = engine::FileUtils::getInstance().getWritablePath() + "ui/new";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the panel layout is read.
    std::ofstream(folder + "/world_map_30_1.csb") << R"({"kind": "Layout", "name": "root", "size": [100, 40]})";
    putWar(kOwn, kingOf("ABC", "Ruler"));
    LogCapture log;
    showCityOf(kOwn);
    step(1.0f / 60, 10);
    // The file goes before the first ASSERT, so a failure below cannot leave it behind to replace
    // the real layout in later tests.
    std::filesystem::remove(folder + "/world_map_30_1.csb");
    ASSERT_NE(ring->getKingdomCitySprite(), nullptr);
    EXPECT_NE(ring->getKingdomCityShield(), nullptr);
    ASSERT_NE(panel(), nullptr);
    // Each of the three steps that look up panel widgets must name itself in the log, while the
    // sprite and shield, which need no layout, are still made.
    for (const char* function : {"doInitKingdomCity", "updateKingdomCityStatus", "updateKingdomCityAllianceFlag"}) {
        EXPECT_TRUE(log.contains(std::string("function:") + function)) << function;
    }
}

TEST_F(KingdomBordersAndCityTest, PicturesOfTheKingdomCityAndOfABorder) {
    struct Case {
        const char* name;
        WorldPoint centre;
        // A lower bound on the nodes drawn: it catches an empty picture without tying the test to
        // an exact count.
        std::size_t atLeast;
    };
    const Case cases[] = {
        // The city at peace with its king, in the middle of a view wide enough for all of it.
        {"kingdom_city", {256, 512, kOwn}, 8},
        // The own kingdom's right edge beside its closed neighbour.
        {"kingdom_border", {510, 300, kOwn}, 20},
    };
    putWar(kOwn, kingOf("ABC", "Ruler"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ring->screenCenterMoveTo(c.centre, false);
        // Twelve frames cover both the arrival of the city's sheet and the refresh that fills the
        // panel from the war record.
        step(1.0f / 60, 12);
        const engine::Vec2 centre = MapViewArea::getViewPos(c.centre);
        // This brings the centre tile to (500, 450), the middle of the 1000 by 900 picture. A view
        // position of (3000, 2000) moves the map to (-2500, -1550).
        map->setPosition(500 - centre.x, 450 - centre.y);
        std::filesystem::create_directories("pictures");
        // The scene text is written before the picture, so it is there to read even when the
        // picture cannot be made.
        std::ofstream("pictures/" + std::string(c.name) + ".txt") << scene->dump();
        const engine::ScenePictureResult picture =
            engine::writeScenePicture(scene, "pictures/" + std::string(c.name) + ".png", engine::Size(1000, 900));
        ASSERT_TRUE(picture.written) << picture.error;
        EXPECT_GE(picture.nodesDrawn, c.atLeast);
    }
}

}  // namespace
