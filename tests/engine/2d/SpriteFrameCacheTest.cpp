/*
 * Loads sprite sheet lists into the shared frame cache and checks the frames, their textures and
 * the bookkeeping of which list owns which frame. The fixture points the file search at the test
 * data, and the tests then add lists, look frames up by name and remove them again. Textures come
 * from the caller, by name or as an object, or are found through the list itself. The cache is a
 * singleton, so the exact frame counts hold only if it is empty when a test begins.
 */
#include "2d/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/SpriteFrame.h"
#include "2d/Texture.h"
#include "2d/TextureCache.h"
#include "LogCapture.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "platform/FileUtils.h"

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Texture;
using engine::TextureCache;
using engine::Vec2;

namespace {

const std::string kFixtures = std::string(KC_TEST_FIXTURES) + "/2d";

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    // Runs before each test, so the other search path set by the sample bundle test does not carry
    // over into a test that runs after it.
    void SetUp() override { engine::FileUtils::getInstance().setSearchPaths({kFixtures}); }
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
};

}  // namespace

TEST_F(SpriteFrameCacheTest, ReadsEachFramesGeometryFromTheList) {
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist", "sheet.pvr.ccz"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("sheet.plist"));
    // The list is known by its full path as well as by the relative name it was added with.
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded(kFixtures + "/sheet.plist"));
    Texture* texture = TextureCache::getInstance().getTextureForKey("sheet.pvr.ccz");
    ASSERT_NE(texture, nullptr);

    // One expected frame. The original size may be larger than the rectangle, as with
    // button_ok.png, where 60 x 20 belongs to an original of 64 x 24. For panel_bg.png, which
    // relies on defaults, it equals the rectangle's 128 x 96.
    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    };
    const Case cases[] = {
        {"button_ok.png", Rect(2, 4, 60, 20), true, Vec2(1, -2), Size(64, 24)},
        {"icon_gold.png", Rect(64, 0, 32, 32), false, Vec2(0, 0), Size(34, 34)},  // the other key names
        {"panel_bg.png", Rect(0, 32, 128, 96), false, Vec2(), Size(128, 96)},     // defaults
    };
    for (const Case& c : cases) {
        SpriteFrame* frame = cache.getSpriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->getTexture(), texture) << c.name;
        EXPECT_EQ(frame->getRect(), c.rect) << c.name;
        EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
        EXPECT_EQ(frame->getOffset(), c.offset) << c.name;
        EXPECT_EQ(frame->getOriginalSize(), c.original) << c.name;
    }
    // Entries without a rectangle or that are no dictionary are skipped.
    EXPECT_EQ(cache.getSpriteFrameByName("no_rect.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("not_a_dict.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("absent.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameCount(), 3u);
    // Comparing vectors also fixes the order of the names, which is alphabetical here.
    EXPECT_EQ(cache.getSpriteFrameNamesOfFile("sheet.plist"),
              (std::vector<std::string>{"button_ok.png", "icon_gold.png", "panel_bg.png"}));
}

TEST_F(SpriteFrameCacheTest, TheTextureComesFromTheMetadataTheListNameOrTheCaller) {
    // Metadata: "sheet.pvr.ccz" beside the list.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    EXPECT_EQ(cache.getSpriteFrameByName("panel_bg.png")->getTexture()->getPath(), kFixtures + "/sheet.pvr.ccz");
    // No metadata: the list's name with ".png".
    ASSERT_TRUE(cache.addSpriteFramesWithFile("other.plist"));
    // The width of 4 pixels serves to recognise the image that was picked.
    EXPECT_EQ(cache.getSpriteFrameByName("dot.png")->getTexture()->getPixelsWide(), 4);

    // Needed before the same list is added with another texture: a list that is still loaded is
    // not read again, so dot.png would keep the texture it already has.
    cache.removeSpriteFrames();
    Texture* made = Texture::createWithSize("made", 8, 8);
    ASSERT_TRUE(cache.addSpriteFramesWithFile("other.plist", made));
    EXPECT_EQ(cache.getSpriteFrameByName("dot.png")->getTexture(), made);
}

TEST_F(SpriteFrameCacheTest, BadListsAddNothingAndSayWhy) {
    LogCapture log;
    struct Case {
        const char* plist;
        const char* texture;
        const char* line;
    };
    // sheet.plist is a good list and its own metadata leads to a texture, yet it fails here: a
    // texture name given by the caller is not replaced by the one in the metadata. In the last row
    // the caller gives no name, so missing.pvr.ccz can only come from the list.
    const Case cases[] = {
        {"absent.plist", "sheet.pvr.ccz", "no frames in absent.plist"},
        {"no_frames.plist", "sheet.pvr.ccz", "no frames in no_frames.plist"},
        {"sheet.plist", "absent.pvr.ccz", "texture absent.pvr.ccz of sheet.plist not found"},
        {"no_texture.plist", nullptr, "texture missing.pvr.ccz of no_texture.plist not found"},
    };
    for (const Case& c : cases) {
        // A null texture in the row selects the overload that takes the list alone.
        bool added = c.texture ? cache.addSpriteFramesWithFile(c.plist, c.texture)
                               : cache.addSpriteFramesWithFile(c.plist);
        EXPECT_FALSE(added) << c.plist;
        // A failed list must not count as loaded, or a later attempt with the right texture would
        // be taken for a repeat and read nothing.
        EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(c.plist)) << c.plist;
        EXPECT_TRUE(log.contains(c.line)) << c.line;
    }
    // The cast selects the overload that takes a texture object. Null is refused there, although
    // other.plist can find a texture when added alone.
    EXPECT_FALSE(cache.addSpriteFramesWithFile("other.plist", static_cast<Texture*>(nullptr)));
    EXPECT_FALSE(cache.addSpriteFramesWithFile("absent.plist"));
    EXPECT_EQ(cache.getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, AFrameNameKeepsItsFirstFrameAndAListRemovesOnlyItsOwn) {
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist", "sheet.pvr.ccz"));
    SpriteFrame* first = cache.getSpriteFrameByName("button_ok.png");
    ASSERT_TRUE(cache.addSpriteFramesWithFile("other.plist", "other.png"));
    EXPECT_EQ(cache.getSpriteFrameByName("button_ok.png"), first);
    // button_ok.png stays with sheet.plist and is not listed under other.plist, which is why
    // removing other.plist below leaves it in place.
    EXPECT_EQ(cache.getSpriteFrameNamesOfFile("other.plist"), std::vector<std::string>{"dot.png"});
    // Adding a list again reads nothing new.
    EXPECT_TRUE(cache.addSpriteFramesWithFile("other.plist", "other.png"));
    // Three frames from sheet.plist plus dot.png.
    EXPECT_EQ(cache.getSpriteFrameCount(), 4u);

    cache.removeSpriteFramesFromFile("other.plist");
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("other.plist"));
    EXPECT_EQ(cache.getSpriteFrameByName("dot.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("button_ok.png"), first);

    cache.removeSpriteFrameByName("button_ok.png");
    // Removing an unknown name does nothing, and the same goes for the list that was never added,
    // further down.
    cache.removeSpriteFrameByName("never-there.png");
    EXPECT_EQ(cache.getSpriteFrameByName("button_ok.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameNamesOfFile("sheet.plist"),
              (std::vector<std::string>{"icon_gold.png", "panel_bg.png"}));
    // A list stays added while some of its frames were removed one by one.
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("sheet.plist"));
    // Takes the two frames that are left. Of the four, dot.png went with its list and
    // button_ok.png by name, so the count ends at 0.
    cache.removeSpriteFramesFromFile("sheet.plist");
    cache.removeSpriteFramesFromFile("never-added.plist");
    EXPECT_EQ(cache.getSpriteFrameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, OneFrameAddedByHandReplacesAFrameOfThatName) {
    ASSERT_TRUE(cache.addSpriteFramesWithFile("other.plist", "other.png"));
    SpriteFrame* mine = SpriteFrame::create("hand.png", Rect(0, 0, 1, 1));
    // Adding by hand overwrites, whereas a list leaves a name that is already taken alone. A null
    // frame is ignored and its name stays unknown.
    cache.addSpriteFrame(mine, "dot.png");
    cache.addSpriteFrame(nullptr, "null.png");
    EXPECT_EQ(cache.getSpriteFrameByName("dot.png"), mine);
    EXPECT_EQ(cache.getSpriteFrameByName("null.png"), nullptr);
    // No longer the list's frame: removing the list leaves it.
    cache.removeSpriteFramesFromFile("other.plist");
    EXPECT_EQ(cache.getSpriteFrameByName("dot.png"), mine);
}

TEST_F(SpriteFrameCacheTest, ResetLeavesNoFrameOrTextureAlive) {
    // The baseline has to be taken before anything is loaded, because the count after the reset
    // must match it exactly.
    const std::size_t live = engine::RefCounted::liveObjectCount();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist", "sheet.pvr.ccz"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("other.plist"));
    // A frame with no time passes before counting, so the growth checked next is what outlives
    // that frame.
    engine::Director::getInstance().step(0);
    EXPECT_GT(engine::RefCounted::liveObjectCount(), live);

    engine::Engine::reset();
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), live);
    // The reference fetched before the reset is still used here: the reset empties the cache,
    // including its record of loaded lists.
    EXPECT_EQ(cache.getSpriteFrameCount(), 0u);
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("sheet.plist"));
}

TEST_F(SpriteFrameCacheTest, TheSampleBundlesUiAtlasLoadsAsTheLoadingStageAsksForIt) {
    // Reads the real assets instead of the test data, so a repacked atlas can change the rotation,
    // the 128 x 64 texture size and the count of 4 expected below.
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
    ASSERT_NE(TextureCache::getInstance().addImage("plist/ui-8888-0.pvr.ccz"), nullptr);
    ASSERT_TRUE(cache.addSpriteFramesWithFile("plist/ui-8888-0.plist", "plist/ui-8888-0.pvr.ccz"));
    SpriteFrame* button = cache.getSpriteFrameByName("common_button.png");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isRotated());
    EXPECT_EQ(button->getTexture()->getContentSize(), Size(128, 64));
    // The waiting screens' spinner.
    EXPECT_NE(cache.getSpriteFrameByName("33567.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameCount(), 4u);
}
