/*
 * Tests sprites from creation to drawing: which inputs give null, how a named frame sets the quad
 * and content size, how texture coordinates are computed, and what ends up in the renderer's
 * command list. The fixture loads one sprite sheet into the shared frame cache, and the tests look
 * up their named frames there. Geometry can be read straight from the sprite, while drawing and
 * the frame animation need the sprite in the running scene and a call to step().
 */
#include "2d/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/AnimateFrames.h"
#include "2d/SpriteBatch.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "LogCapture.h"
#include "SpriteStage.h"
#include "core/Renderer.h"

using namespace engine;

namespace {

class SpriteTest : public SpriteStage {
protected:
    void SetUp() override {
        // The base goes first because it sets the search path by which the two sheet names are
        // found. A failed assertion here keeps the test body from running with an empty frame
        // cache.
        SpriteStage::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist", "sheet.pvr.ccz"));
    }
    static Texture* texture128() { return Texture::createWithSize("atlas", 128, 128); }
};

}  // namespace

TEST_F(SpriteTest, MissingFilesAndFramesGiveNull) {
    LogCapture log;
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(Sprite::create("absent.png", Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("absent.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName(""), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(SpriteBatch::create("absent.png"), nullptr);
}

TEST_F(SpriteTest, AFrameByNameGivesItsGeometry) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("button_ok.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrameName(), "button_ok.png");
    EXPECT_EQ(sprite->getTextureRect(), Rect(2, 4, 60, 20));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getContentSize(), Size(64, 24));  // the untrimmed size
    // Trimmed region centred, then moved by the frame's offset.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(3, 0));
    // The 60 x 20 region centred in 64 x 24 starts at (2, 2), and the frame's offset of (1, -2)
    // moves it to (3, 0). The opposite corner is then (3 + 60, 0 + 20). The region is stored
    // rotated in the texture, but the quad keeps its upright width and height.
    EXPECT_EQ(sprite->getQuad().bl.position, Vec2(3, 0));
    EXPECT_EQ(sprite->getQuad().tr.position, Vec2(63, 20));
    EXPECT_EQ(sprite->getSpriteFrame(), SpriteFrameCache::getInstance().getSpriteFrameByName("button_ok.png"));
    EXPECT_NE(sprite->dump().find("images=[\"button_ok.png\"]"), std::string::npos) << sprite->dump();
}

TEST_F(SpriteTest, SettingAMissingFrameLeavesTheSpriteAsItWas) {
    LogCapture log;
    Sprite* sprite = Sprite::createWithSpriteFrameName("icon_gold.png");
    ASSERT_NE(sprite, nullptr);
    // A failed change returns false and must not leave the sprite half updated, so the frame name
    // and size are read again after both attempts.
    EXPECT_FALSE(sprite->setSpriteFrame("absent.png"));
    EXPECT_FALSE(sprite->setTexture("absent.png"));
    EXPECT_EQ(sprite->getSpriteFrameName(), "icon_gold.png");
    EXPECT_EQ(sprite->getContentSize(), Size(34, 34));
    EXPECT_TRUE(log.contains("absent.png"));

    ASSERT_TRUE(sprite->setSpriteFrame("panel_bg.png"));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 32, 128, 96));
    EXPECT_FALSE(sprite->isTextureRectRotated());
    // A rectangle set by hand shows no named frame any more.
    sprite->setTextureRect(Rect(0, 0, 8, 8));
    EXPECT_EQ(sprite->getSpriteFrameName(), "");
    // The 34 x 34 or 128 x 96 of earlier frames is gone: with no frame behind it, the content size
    // is that of the rectangle.
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
}

TEST_F(SpriteTest, TextureCoordinatesAreSampledHalfATexelInwardsAndFlipsSwapThem) {
    struct Case {
        const char* what;
        bool rotated, flipX, flipY;
        Vec2 bl, tr;
    };
    // A 64 x 32 region at (0, 0) of a 128 x 128 texture.
    const float l = 1.0f / 256, r = l + 126.0f / 256;     // u over 64 texels
    // Half a texel of 128 is 1/256, so u runs from texel 0.5 to 63.5 and v from 0.5 to 31.5. That
    // span is one texel less than the region: 63 texels are 126/256 and 31 are 62/256.
    const float t = 1.0f / 256, b = t + 62.0f / 256;      // v over 32 texels
    // A rotated region takes 32 texels across and 64 down in the texture, so the two spans change
    // places. The sprite's horizontal axis then runs along v, which is why flip x on a rotated
    // sprite swaps t and rv and leaves u alone.
    const float ru = l + 62.0f / 256, rv = t + 126.0f / 256;  // rotated: u over 32, v over 64
    const Case cases[] = {
        {"plain", false, false, false, Vec2(l, b), Vec2(r, t)},
        {"flip x", false, true, false, Vec2(r, b), Vec2(l, t)},
        {"flip y", false, false, true, Vec2(l, t), Vec2(r, b)},
        {"rotated", true, false, false, Vec2(l, t), Vec2(ru, rv)},
        {"rotated flip x", true, true, false, Vec2(l, rv), Vec2(ru, t)},
    };
    for (const Case& c : cases) {
        Sprite* sprite = Sprite::createWithTexture(texture128(), Rect(0, 0, 64, 32), c.rotated);
        ASSERT_NE(sprite, nullptr);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        // Two opposite corners are enough to tell the cases apart, as each flip or rotation
        // changes at least one of their coordinates.
        EXPECT_FLOAT_EQ(sprite->getQuad().bl.texCoords.x, c.bl.x) << c.what;
        EXPECT_FLOAT_EQ(sprite->getQuad().bl.texCoords.y, c.bl.y) << c.what;
        EXPECT_FLOAT_EQ(sprite->getQuad().tr.texCoords.x, c.tr.x) << c.what;
        EXPECT_FLOAT_EQ(sprite->getQuad().tr.texCoords.y, c.tr.y) << c.what;
    }
}

namespace {

// A kind that maps the region exactly, as a cropping sprite does.
class ExactSprite : public Sprite {
protected:
    // Maps the edges of the region without the half-texel inset. The bottom corner takes the
    // larger v because v grows downwards in the texture. Without a texture there is no size to
    // divide by, so the coordinates stay as they are.
    void setTextureCoords(const Rect& r) override {
        Texture* texture = coordsTexture();
        if (!texture) return;
        const float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
        quad_.bl.texCoords = Vec2(r.origin.x / w, (r.origin.y + r.size.height) / h);
        quad_.tr.texCoords = Vec2((r.origin.x + r.size.width) / w, r.origin.y / h);
    }
};

}  // namespace

TEST_F(SpriteTest, AKindMayOverrideTheTextureCoordinates) {
    auto* sprite = new ExactSprite();
    // Initialising has to reach the override by itself, since the test never calls
    // setTextureCoords. The exact mapping gives 64/128 = 0.5 and 32/128 = 0.25, where the inset
    // one would give 127/256 and 63/256.
    ASSERT_TRUE(sprite->initWithTexture(texture128(), Rect(0, 0, 64, 32), false));
    sprite->autorelease();
    EXPECT_FLOAT_EQ(sprite->getQuad().tr.texCoords.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->getQuad().bl.texCoords.y, 0.25f);
}

TEST_F(SpriteTest, SpritesQueueOneQuadEachAndABatchOneCommandForAll) {
    Texture* atlas = texture128();
    for (int i = 0; i < 2; ++i) scene->addChild(Sprite::createWithTexture(atlas, Rect(0, 0, 8, 8)));
    scene->addChild(Sprite::create());  // no texture: nothing to draw
    SpriteBatch* batch = SpriteBatch::createWithTexture(atlas);
    ASSERT_NE(batch, nullptr);
    Sprite* inBatch[3];
    for (Sprite*& s : inBatch) {
        s = Sprite::createWithTexture(atlas, Rect(0, 0, 8, 8));
        batch->addChild(s);
    }
    // A hidden child stays in the batch but adds no quad, so three children give two quads.
    inBatch[2]->setVisible(false);
    scene->addChild(batch);
    {
        LogCapture log;  // another texture is refused
        Sprite* stranger = Sprite::createWithTexture(Texture::createWithSize("other", 4, 4));
        batch->addChild(stranger);
        // A refused child is left without a parent, because one batch command can draw from one
        // texture only.
        EXPECT_EQ(stranger->getParent(), nullptr);
    }

    // Drawing this frame fills the command records counted below.
    step(0.1f);
    std::size_t quadCommands = 0, quads = 0;
    for (const CommandRecord& c : director().getRenderer().getCommandRecords()) {
        if (c.type == RenderCommand::Type::Quad) ++quadCommands;
    }
    quads = batch->collectQuads().size();
    EXPECT_EQ(quadCommands, 3u);  // two sprites, one batch
    EXPECT_EQ(quads, 2u);         // the visible ones of the batch
    // A sprite inside a batch queues nothing itself; its quad goes out with the batch's command.
    EXPECT_EQ(inBatch[0]->getQueuedQuadCount(), 0u);
    EXPECT_EQ(inBatch[0]->getBatch(), batch);
    batch->removeChild(inBatch[0]);
    // Taking one child out must not detach the others from the batch.
    EXPECT_EQ(inBatch[1]->getBatch(), batch);
}

TEST_F(SpriteTest, AnimateFramesShowsEachFrameAndRestoresTheFirst) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("icon_gold.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    std::vector<SpriteFrame*> frames = {cache.getSpriteFrameByName("panel_bg.png"),
                                        cache.getSpriteFrameByName("button_ok.png")};
    // One loop of two frames at 0.5 seconds lasts one second. After the short first step, one step
    // of 0.5 reaches the second frame and another reaches the end, where the last argument asks
    // for the frame shown before the action.
    sprite->runAction(AnimateFrames::create(frames, 0.5f, 1, true));
    step(0.01f);  // the action's first step
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[0]));
    step(0.5f);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames[1]));
    EXPECT_EQ(sprite->getContentSize(), Size(64, 24));
    step(0.5f);
    EXPECT_TRUE(sprite->isFrameDisplayed(cache.getSpriteFrameByName("icon_gold.png")));
    EXPECT_EQ(sprite->getContentSize(), Size(34, 34));
}
