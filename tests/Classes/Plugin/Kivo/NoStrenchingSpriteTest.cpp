/*
 * Checks that the sprite's texture coordinates cover the exact pixel rectangle of its frame, under
 * flips, rotation in the sheet and content scale, and what creation does when a frame is missing.
 * Both tests put frames on a 128 by 128 texture into the shared frame cache and create sprites
 * from there by name. Expected corners are written out as fractions of the sheet, so any inset at
 * the edges would show as a difference.
 */
#include "Plugin/Kivo/NoStrenchingSprite.h"

#include <gtest/gtest.h>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "LogCapture.h"
#include "core/Director.h"

using engine::Rect;
using engine::Vec2;

namespace {

// With a side of 128 the expected coordinates are exact binary fractions, such as 64/128 = 0.5, so
// they can be compared without a tolerance.
engine::Texture* texture128() { return engine::Texture::createWithSize("sheet.png", 128, 128); }

void addFrame(const std::string& name, const Rect& rect, bool rotated = false) {
    engine::SpriteFrameCache::getInstance().addSpriteFrame(engine::SpriteFrame::create(texture128(), rect, rotated),
                                                           name);
}

TEST(NoStrenchingSpriteTest, MapsTheFramesPixelRectangleExactly) {
    // The rectangle is in points and the four corners are the expected u,v pairs. v grows
    // downwards, so the bottom corners of an unflipped frame have the larger v.
    struct Case {
        const char* what;
        bool rotated, flipX, flipY;
        float scale;
        Rect rect;
        Vec2 bl, br, tl, tr;
    };
    // Plain: 64/128 = 0.5 across and 32/128 = 0.25 down. At scale 2, u runs from 8*2/128 = 0.125
    // to (8+16)*2/128 = 0.375, and v from 16*2/128 = 0.25 to (16+8)*2/128 = 0.375.
    const Case cases[] = {
        {"plain", false, false, false, 1, Rect(0, 0, 64, 32), Vec2(0, 0.25f), Vec2(0.5f, 0.25f), Vec2(0, 0),
         Vec2(0.5f, 0)},
        {"flip x", false, true, false, 1, Rect(0, 0, 64, 32), Vec2(0.5f, 0.25f), Vec2(0, 0.25f), Vec2(0.5f, 0),
         Vec2(0, 0)},
        {"flip y", false, false, true, 1, Rect(0, 0, 64, 32), Vec2(0, 0), Vec2(0.5f, 0), Vec2(0, 0.25f),
         Vec2(0.5f, 0.25f)},
        // Rotated in the sheet: the height spans u, the width spans v.
        {"rotated", true, false, false, 1, Rect(0, 0, 64, 32), Vec2(0, 0), Vec2(0, 0.5f), Vec2(0.25f, 0),
         Vec2(0.25f, 0.5f)},
        {"rotated flip x", true, true, false, 1, Rect(0, 0, 64, 32), Vec2(0, 0.5f), Vec2(0, 0), Vec2(0.25f, 0.5f),
         Vec2(0.25f, 0)},
        // Content scale 2: points doubled before the division.
        {"scale 2", false, false, false, 2, Rect(8, 16, 16, 8), Vec2(0.125f, 0.375f), Vec2(0.375f, 0.375f),
         Vec2(0.125f, 0.25f), Vec2(0.375f, 0.25f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Director::getInstance().setContentScaleFactor(c.scale);
        // Each case uses the same name, so the new frame has to take the place of the previous
        // case's frame.
        addFrame("tile.png", c.rect, c.rotated);
        NoStrenchingSprite* sprite = NoStrenchingSprite::createWithSpriteFrameName("tile.png");
        ASSERT_NE(sprite, nullptr);
        // Flips are set after creation, so the coordinates have to follow later changes too.
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        const engine::Quad& quad = sprite->getQuad();
        EXPECT_EQ(quad.bl.texCoords, c.bl);
        EXPECT_EQ(quad.br.texCoords, c.br);
        EXPECT_EQ(quad.tl.texCoords, c.tl);
        EXPECT_EQ(quad.tr.texCoords, c.tr);
    }
}

TEST(NoStrenchingSpriteTest, AMissingFrameFallsBackAndOnlyTheFallbackMissingIsReported) {
    LogCapture log;
    addFrame(NoStrenchingSprite::kFallbackFrameName, Rect(0, 0, 16, 16));
    NoStrenchingSprite* fallback = NoStrenchingSprite::createWithSpriteFrameName("absent.png");
    ASSERT_NE(fallback, nullptr);
    // The 16 by 16 rectangle identifies the fallback frame. Using it is silent, with no error
    // logged.
    EXPECT_EQ(fallback->getTextureRect(), Rect(0, 0, 16, 16));
    EXPECT_EQ(log.errorCount(), 0u);

    engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(NoStrenchingSprite::kFallbackFrameName);
    EXPECT_EQ(NoStrenchingSprite::createWithSpriteFrameName("absent.png"), nullptr);
    // The message names the frame that was asked for, not the fallback that was also missing.
    EXPECT_TRUE(log.contains("Invalid spriteFrameName: absent.png"));
    // A null frame gives no sprite instead of the fallback.
    EXPECT_EQ(NoStrenchingSprite::createWithSpriteFrame(nullptr), nullptr);
}

}  // namespace
