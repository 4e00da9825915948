// The tile content elements: each mark's frame, anchor, place and depth, the
// plate's colours and width, the capture badge's small badges, pictures from
// downloaded files, and what a monster, the kingdom city or a running monster
// animation leaves alone. Names from the server are shown and used as they
// are only where that is safe.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "Config/LanguageConfig.h"
#include "ContentStage.h"
#include "LogCapture.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"

namespace {

// The tests put one tile at (100, 200), draw it and then read the layer's element maps under that
// tile's id. An element that is no longer wanted leaves its map and is hidden, so both the map
// entry and the visibility are checked.
class WorldMapDataAreaLayerElementsTest : public ContentStage {
public:
    // Draws the one tile at (100, 200) with the window around it.
    void drawOne(const engine::ValueMap& t) {
        store({t});
        // When the window move returns false, the tile's update notification asks for the redraw
        // instead. This lets a test call drawOne repeatedly for the same place and still see the
        // newly stored data.
        if (!layer->screenCenterMoveTo(at(100, 200))) {
            engine::ValueMap payload{{"tile_id", engine::Value(idOf(100, 200))}};
            engine::NotificationCenter::getInstance().postNotification("world_map_tile_update", &payload);
        }
        // Both ways only queue the drawing, so the element maps may be read only after the queue
        // has been drained.
        drain();
    }
    // Takes a point in tile space, fractions allowed, and adds dx and dy in view units after the
    // conversion. viewAt(100, 201, 0, 96) is therefore 96 units up from where (100, 201) lies.
    static engine::Vec2 viewAt(float x, float y, float dx = 0, float dy = 0) {
        const engine::Vec2 v = MapViewArea::getViewPos(at(x, y));
        return engine::Vec2(v.x + dx, v.y + dy);
    }
    // Depth follows from the point an element hangs at, not from the tile it belongs to. A picture
    // hung at (100, 201) is expected with the depth of that point, although its tile is (100,
    // 200).
    static int depth(int base, float x, float y) { return getWorldZOrder(base, at(x, y)); }
    const int64_t id = idOf(100, 200);
};

// Visibility is part of the check because a recycled element can still exist while hidden. The
// fatal null check returns from this helper only, before the reads below it.
void expectPlaced(engine::Node* node, const engine::Vec2& anchor, const engine::Vec2& position, int z) {
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getAnchorPoint(), anchor);
    EXPECT_EQ(node->getPosition(), position);
    EXPECT_EQ(node->getLocalZOrder(), z);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(WorldMapDataAreaLayerElementsTest, APictureAndALevelBadgeStandOnTheirTile) {
    drawOne(city(100, 200, 7, "u1", "Ann"));
    engine::Sprite* picture = elementAt(layer->getDataSprites(), id);
    expectPlaced(picture, engine::Vec2(0.5f, 0), viewAt(100, 201), depth(2002, 100, 201));
    EXPECT_EQ(picture->getSpriteFrameName(), "map_city_03.png");
    EXPECT_EQ(picture->getParent(), containers[0]);
    // The element keeps the signature of the record it was drawn from. The builders compare it
    // with the record's current one to decide whether an unforced call has anything to do.
    EXPECT_EQ(picture->getTextDataId(), record(100, 200)->getClientSignature());

    engine::Sprite* level = elementAt(layer->getLevelSprites(), id);
    // The badge hangs by the middle of its right edge at a fractional tile point, and its depth is
    // taken from that same fractional point.
    expectPlaced(level, engine::Vec2(1, 0.5f), viewAt(100.6f, 200.3f), depth(10000, 100.6f, 200.3f));
    EXPECT_EQ(level->getSpriteFrameName(), "worldmap_lv_07.png");

    // A level without a badge frame draws none and leaves the old badge as it was.
    store({city(100, 200, 99, "u1", "Ann")});
    // The call is forced, so a matching signature cannot be the reason why the badge stays as it
    // was. Storing the tile alone draws nothing, which is why the builder is called directly.
    layer->initLevel(*record(100, 200), true);
    EXPECT_EQ(elementAt(layer->getLevelSprites(), id), level);
    EXPECT_EQ(level->getSpriteFrameName(), "worldmap_lv_07.png");
}

TEST_F(WorldMapDataAreaLayerElementsTest, AnOccupiedFieldFlagsWhoGathersThere) {
    struct Case {
        const char* what;
        const char* occupant;
        const char* alliance;
        const char* frame;
        int tag;
    };
    // The relation is decided by the occupant first and then by the alliance: "me" counts as the
    // player even with an empty alliance, and "ally" as the player's own alliance. Each relation
    // has its own frame and tag.
    const std::vector<Case> cases = {
        {"the player", "me", "", "occupy_05.png", 1},
        {"an alliance member", "u2", "ally", "occupy_04.png", 2},
        {"anyone else", "u3", "foe", "occupy_03.png", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases run on the same tile without clearing it, so each draw also has to replace the
        // frame and tag left by the case before.
        drawOne(tile(100, 200, 4,
                     {{"level", 1}, {"resource_tile_id", 1}, {"occupied", c.occupant}, {"occupied_alliance", c.alliance}}));
        engine::Sprite* flag = elementAt(layer->getOccupySprites(), id);
        // The 96 units raise only the position. The depth still comes from (100, 201) without
        // them.
        expectPlaced(flag, engine::Vec2(0.5f, 0), viewAt(100, 201, 0, 96), depth(11000, 100, 201));
        EXPECT_EQ(flag->getSpriteFrameName(), c.frame);
        EXPECT_EQ(flag->getTag(), c.tag);
        EXPECT_EQ(flag->getParent(), containers[3]);
    }
    // The gatherer leaves: the flag goes back on the tile's next update.
    engine::Sprite* flag = elementAt(layer->getOccupySprites(), id);
    drawOne(tile(100, 200, 4, {{"level", 1}, {"resource_tile_id", 1}}));
    EXPECT_EQ(layer->getOccupySprites().count(id), 0u);
    // The pointer was taken before the redraw, because afterwards the map has no entry to find it
    // by. Reading it here relies on the flag being hidden and not destroyed.
    EXPECT_FALSE(flag->isVisible());
}

TEST_F(WorldMapDataAreaLayerElementsTest, TheShieldSitsBelowTheTileAboveItsNeighbours) {
    auto guarded = city(100, 200, 1, "u1", "Ann");
    guarded["is_guard"] = 1;
    drawOne(guarded);
    engine::Sprite* shield = elementAt(layer->getProtectSprites(), id);
    // The added 1 puts the shield just over anything that gets its depth from the same base and
    // point.
    expectPlaced(shield, engine::Vec2(0.5f, 0.5f), viewAt(100, 199), getWorldZOrder(10000, 100, 199) + 1);
    EXPECT_EQ(shield->getSpriteFrameName(), "map_city_a_0.png");
    EXPECT_EQ(shield->getParent(), containers[2]);
    // Unlike the picture, the badge and the plate, the shield carries no signature, so its text id
    // cannot tell which record it was drawn for.
    EXPECT_EQ(shield->getTextDataId(), "");
}

TEST_F(WorldMapDataAreaLayerElementsTest, ThePlateShowsTheNameInTheRelationsColourOnAFittedBackground) {
    struct Case {
        const char* what;
        const char* occupant;
        const char* alliance;
        bool disguised;  // carries the invader status
        engine::Color4B colour;
    };
    const std::vector<Case> cases = {
        {"own city", "me", "", false, engine::Color4B(100, 220, 255, 255)},
        {"alliance member", "u2", "ally", false, engine::Color4B(120, 250, 170, 255)},
        {"anyone else", "u3", "foe", false, engine::Color4B(250, 160, 100, 255)},
        {"an invader", "u4", "foe", true, engine::Color4B(255, 0, 0, 255)},
    };
    // The status times are given in seconds while the clock gives milliseconds.
    const int64_t nowSeconds = engine::Clock::nowMillis() / 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = city(100, 200, 1, c.occupant, "Ann");
        t["occupied_alliance"] = c.alliance;
        if (c.disguised) {
            // The status began 10 s ago and ends in 600 s, so it is running while the tile is
            // drawn. The tile is otherwise a stranger's like the case before, which leaves the
            // status as the only cause of the red colour and the prefix before the name.
            t["buff"] = engine::ValueVector{engine::Value(engine::ValueMap{
                {"buff_type", WorldController::kInvaderStatus},
                {"starttime", engine::Value(nowSeconds - 10)},
                {"endtime", engine::Value(nowSeconds + 600)}})};
        }
        drawOne(t);
        engine::BitmapFontLabel* text = elementAt(layer->getLabels(), id);
        expectPlaced(text, engine::Vec2(0.5f, 0.5f), viewAt(100, 200.8f), depth(12000, 100, 200.8f));
        EXPECT_EQ(text->getTextColor(), c.colour);
        EXPECT_EQ(text->getString(), c.disguised ? "#19601 Ann" : "Ann");
        EXPECT_EQ(text->getBMFontFilePath(), "fonts/Arial_Bold_Border.fnt");
        EXPECT_EQ(text->getParent(), containers[4]);
        engine::Sprite* background = elementAt(layer->getLabelBackgrounds(), id);
        expectPlaced(background, engine::Vec2(0.5f, 0.5f), viewAt(100, 200.8f), depth(12000, 100, 200.8f));
        EXPECT_EQ(background->getSpriteFrameName(), "world_label_bg.png");
        EXPECT_EQ(background->getContentSize(), engine::Size(30, 32));
        const engine::Size rendered = text->getRenderedSize();
        // The expected scale below divides by this height, so the test stops here if nothing was
        // rendered.
        ASSERT_GT(rendered.height, 0);
        // The text's width is brought to a height of 32, 20 is added as margin, and the sum is
        // divided by the background's own width of 30. A text rendered at 64 x 16 gives 64 * 32 /
        // 16 = 128, then 148 with the margin, and a scale of about 4.93.
        EXPECT_FLOAT_EQ(background->getScaleX(), (rendered.width * 32 / rendered.height + 20) / 30);
        EXPECT_EQ(background->getTextDataId(), text->getTextDataId());
    }
}

TEST_F(WorldMapDataAreaLayerElementsTest, PlayerAndAllianceNamesAreShownAsTheyAreNeverAsTextKeys) {
    // Names that are also text keys of the language.
    const std::string file = engine::FileUtils::getInstance().getWritablePath() + "names.properties";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the language loads it.
    std::ofstream(file) << "Ann=Translated player\nABC=Translated alliance\n";
    LanguageConfig::getInstance()->loadPath(file);
    auto t = city(100, 200, 1, "u1", "Ann");
    t["alliance_name"] = "ABC";
    t["alliance_short_name"] = "ABC";
    drawOne(t);
    // The language is changed only after the draw, so the entries above were in place while the
    // plate's text was built.
    LanguageConfig::getInstance()->loadFile("none");
    engine::BitmapFontLabel* text = elementAt(layer->getLabels(), id);
    ASSERT_NE(text, nullptr);
    // The short alliance name stands in brackets directly before the player's name, without a
    // space.
    EXPECT_EQ(text->getString(), "(ABC)Ann");
    EXPECT_EQ(text->getString().find("Translated"), std::string::npos);
}

TEST_F(WorldMapDataAreaLayerElementsTest, TheCaptureBadgeShowsTheFirstTitleWithTheOthersAndTheHeroesBesideIt) {
    const auto titled = [](std::vector<int> ids, bool capture, double bounty) {
        auto t = city(100, 200, 1, "u1", "Ann");
        engine::ValueVector titles;
        for (int title : ids) titles.push_back(engine::Value(engine::ValueMap{{"kingdom_title", title}}));
        t["kingdom_titles"] = titles;
        t["has_capture"] = capture;
        t["bounty"] = bounty;
        return t;
    };
    struct Case {
        const char* what;
        engine::ValueMap tile;
        const char* frame;
        // The height depends on what the badge itself shows: 143 for a title, 96 for either of the
        // hero pictures.
        float up;
        std::vector<std::pair<std::string, float>> small;  // frame and scale, in order
    };
    // The first described title becomes the badge only if it is also the first in the list;
    // otherwise the heroes' picture takes that place. The small badges are the other described
    // titles, then the heroes if a title leads. With {1, 77, 2} the sorted order is 1, 2, 77, so 1
    // leads, 2 is small and 77 is dropped.
    const std::vector<Case> cases = {
        {"two titles and captured heroes", titled({1, 2}, true, 0), "icon_title_1.png", 143,
         {{"icon_title_2.png", 0.33f}, {"world_hero_cap_icon.png", 0.47f}}},
        {"one title", titled({2}, false, 0), "icon_title_2.png", 143, {}},
        {"captured heroes with a bounty", titled({}, true, 5), "world_hero_bounty.png", 96, {}},
        {"captured heroes without a bounty", titled({}, true, 0), "world_hero_cap_icon.png", 96, {}},
        // Titles the title table does not describe are left off, never read
        // (the record keeps its titles sorted by id).
        {"first title undescribed", titled({0, 2}, true, 0), "world_hero_cap_icon.png", 96,
         {{"icon_title_2.png", 0.33f}}},
        {"later title undescribed", titled({1, 77, 2}, false, 0), "icon_title_1.png", 143,
         {{"icon_title_2.png", 0.33f}}},
    };
    // One badge reused for every case: each rebuild removes the last small badges.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drawOne(c.tile);
        engine::Sprite* badge = elementAt(layer->getCaptureSprites(), id);
        expectPlaced(badge, engine::Vec2(0.5f, 0), viewAt(100, 201, 0, c.up), depth(11000, 100, 201));
        EXPECT_EQ(badge->getSpriteFrameName(), c.frame);
        ASSERT_EQ(badge->getChildrenCount(), c.small.size());
        for (size_t k = 0; k < c.small.size(); ++k) {
            // Small badges are numbered from 2729 in display order, and the same number serves as
            // tag and depth, so a later one lies over an earlier one.
            auto* small = dynamic_cast<engine::Sprite*>(badge->getChildByTag(2729 + static_cast<int>(k)));
            ASSERT_NE(small, nullptr) << k;
            EXPECT_EQ(small->getSpriteFrameName(), c.small[k].first);
            EXPECT_FLOAT_EQ(small->getScale(), c.small[k].second);
            EXPECT_EQ(small->getLocalZOrder(), 2729 + static_cast<int>(k));
            EXPECT_EQ(small->getAnchorPoint(), engine::Vec2(0.5f, 0));
            // The small badges form a column 44 to the right of the badge's middle, going down by
            // 36: the first stands at height 72, the second at 36.
            EXPECT_EQ(small->getPosition(),
                      engine::Vec2(badge->getContentSize().width / 2 + 44, 72 - 36 * static_cast<float>(k)));
        }
    }
    // Neither titles nor heroes: the badge goes back.
    drawOne(titled({}, false, 0));
    EXPECT_EQ(layer->getCaptureSprites().count(id), 0u);
}

TEST_F(WorldMapDataAreaLayerElementsTest, MonstersTheKingdomCityAndRunningMonsterAnimationsAreLeftAlone) {
    drawOne(tile(100, 200, TileData::Monster, {{"health", 3}, {"level", 2}}));
    EXPECT_EQ(layer->getDataSprites().count(id), 0u);
    drawOne(tile(100, 200, TileData::KingdomCity, {{"level", 2}}));
    EXPECT_EQ(layer->getDataSprites().count(id), 0u);

    // Guard and capture are set so that the shield and the capture badge belong to the tile before
    // the animation starts, as well as the picture and the level badge.
    auto full = city(100, 200, 2, "u1", "Ann");
    full["is_guard"] = 1;
    full["has_capture"] = true;
    drawOne(full);
    engine::Sprite* picture = elementAt(layer->getDataSprites(), id);
    engine::Sprite* level = elementAt(layer->getLevelSprites(), id);
    ASSERT_NE(picture, nullptr);
    const std::string before = picture->getTextDataId();
    // The status has to be set before the changed tile is drawn, since it is what holds the other
    // elements back. Level and name both differ in the new data, so an old value can be told from
    // a new one.
    animate(id, TileData::Attacking);
    auto changed = city(100, 200, 4, "u1", "Bea");
    changed["is_guard"] = 1;
    changed["has_capture"] = true;
    drawOne(changed);
    // Picture, badge, shield and capture badge keep what they showed; the plate follows.
    EXPECT_EQ(picture->getTextDataId(), before);
    EXPECT_EQ(level->getSpriteFrameName(), "worldmap_lv_02.png");
    EXPECT_EQ(elementAt(layer->getLabels(), id)->getString(), "Bea");
    EXPECT_EQ(elementAt(layer->getLabels(), id)->getTextDataId(), record(100, 200)->getClientSignature());
}

TEST_F(WorldMapDataAreaLayerElementsTest, ABuilderNotForcedLeavesAnElementWithTheTilesSignature) {
    drawOne(city(100, 200, 2, "u1", "Ann"));
    engine::Sprite* level = elementAt(layer->getLevelSprites(), id);
    // Hiding the badge serves as a probe: a rebuild makes it visible again, so a badge that stays
    // hidden means the builder returned early.
    level->setVisible(false);
    layer->initLevel(*record(100, 200), false);
    EXPECT_FALSE(level->isVisible());
    layer->initLevel(*record(100, 200), true);
    EXPECT_TRUE(level->isVisible());
    // A stale signature is rebuilt unforced.
    level->setTextDataId("old");
    level->setVisible(false);
    layer->initLevel(*record(100, 200), false);
    EXPECT_TRUE(level->isVisible());
    // The rebuild also writes the current signature back, so a further unforced call would find
    // nothing to do.
    EXPECT_EQ(level->getTextDataId(), record(100, 200)->getClientSignature());
}

TEST_F(WorldMapDataAreaLayerElementsTest, APictureMissingFromTheSheetsWaitsForItsDownloadUnderThePlaceholder) {
    drawOne(tile(100, 200, 4, {{"level", 1}, {"resource_tile_id", 9}}));
    engine::Sprite* picture = elementAt(layer->getDataSprites(), id);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getSpriteFrameName(), "map_resource_0000.png");
    ASSERT_EQ(layer->getTileResourceWaits().size(), 1u);
    // The wait list holds tile coordinates, not tile ids.
    EXPECT_EQ(layer->getTileResourceWaits().front(), engine::Vec2(100, 200));
    // Drawn again before it arrives: asked again, waiting once.
    drawOne(tile(100, 200, 4, {{"level", 1}, {"resource_tile_id", 9}}));
    EXPECT_EQ(layer->getTileResourceWaits().size(), 1u);

    // The file arrives: the waiting tile is redrawn from it and loses its sheet picture.
    std::filesystem::create_directories(engine::FileUtils::getInstance().getWritablePath() + "image");
    // The file has to be there before the notification is posted, because the redraw looks for it.
    // Its bytes are not a real picture; only the file name of the texture is checked.
    std::ofstream(engine::FileUtils::getInstance().getWritablePath() + "image/tile_far_away.png") << "0123456789";
    engine::NotificationCenter::getInstance().postNotification("ui_tile_resource_updated");
    EXPECT_TRUE(layer->getTileResourceWaits().empty());
    // The notification only moves the tile from the wait list to the refresh queue. The picture
    // changes when the queue is drained.
    EXPECT_EQ(layer->getRefreshTasks().size(), 1u);
    drain();
    // A tile shows either a sheet picture or a downloaded one, so its entry moves from one map to
    // the other.
    EXPECT_EQ(layer->getDataSprites().count(id), 0u);
    engine::Sprite* downloaded = elementAt(layer->getDownloadSprites(), id);
    ASSERT_NE(downloaded, nullptr);
    EXPECT_EQ(downloaded->getParent(), containers[1]);
    EXPECT_NE(downloaded->getTextureFileName().find("image/tile_far_away.png"), std::string::npos);
    // The downloaded picture hangs in another container, but takes the anchor, place and depth a
    // sheet picture would have.
    expectPlaced(downloaded, engine::Vec2(0.5f, 0), viewAt(100, 201), depth(2002, 100, 201));

    // Once the sheets hold the picture, the sheet picture takes the downloaded one's place.
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    // An existing frame is registered under the missing name, which is enough for the sheets to
    // count as holding the picture.
    frames.addSpriteFrame(frames.getSpriteFrameByName("tile_wood.png"), "tile_far_away.png");
    drawOne(tile(100, 200, 4, {{"level", 2}, {"resource_tile_id", 9}}));
    EXPECT_EQ(layer->getDownloadSprites().count(id), 0u);
    EXPECT_FALSE(downloaded->isVisible());
    ASSERT_NE(elementAt(layer->getDataSprites(), id), nullptr);
    EXPECT_EQ(elementAt(layer->getDataSprites(), id)->getSpriteFrameName(), "tile_far_away.png");
}

TEST_F(WorldMapDataAreaLayerElementsTest, APictureNameThatLeavesItsFolderShowsThePlaceholderAndIsNeverFetched) {
    TileDesc::addTileDesc({{"id", 11}, {"type", 0}, {"icon", "../../secret"}});
    // The capture starts before the first draw, because the refusal is logged only once.
    LogCapture log;
    drawOne(tile(100, 200, 4, {{"level", 1}, {"resource_tile_id", 11}}));
    engine::ValueMap payload{{"tile_id", engine::Value(id)}};
    // This asks for a second drawing of the same tile, so the count below shows that a repeated
    // draw does not log the name again.
    engine::NotificationCenter::getInstance().postNotification("world_map_tile_update", &payload);
    drain();
    engine::Sprite* picture = elementAt(layer->getDataSprites(), id);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getSpriteFrameName(), "map_resource_0000.png");
    // An ordinary missing picture would put the tile on this list; a refused name must not, as no
    // download will ever end the wait.
    EXPECT_TRUE(layer->getTileResourceWaits().empty());
    const std::vector<std::string> lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "world map: refused asset name \"../../secret\""), 1);
    // Asked directly for the downloaded picture, it shows nothing.
    layer->initDownloadSprite(*record(100, 200), true);
    EXPECT_EQ(layer->getDownloadSprites().count(id), 0u);
}

}  // namespace
