/*
 * Checks that a sprite frame keeps the texture, rectangle, rotation, offset and original size it
 * was made with, and that it shares ownership of the texture. The second test covers a frame made
 * from a file name, which holds no texture yet, and the defaults for what is not given.
 */
#include "2d/SpriteFrame.h"

#include <gtest/gtest.h>

#include "2d/Texture.h"

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::Texture;
using engine::Vec2;

TEST(SpriteFrame, HoldsItsTextureAndGeometry) {
    Texture* texture = Texture::createWithSize("atlas", 64, 64);
    // Counts are compared with this starting value, so the test does not depend on how many
    // references a new texture has.
    const unsigned before = texture->getReferenceCount();
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(1, 2, 10, 20), true, Vec2(3, -4), Size(12, 22));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(texture->getReferenceCount(), before + 1);
    EXPECT_EQ(frame->getTexture(), texture);
    EXPECT_EQ(frame->getTextureFileName(), "atlas");
    EXPECT_EQ(frame->getRect(), Rect(1, 2, 10, 20));
    EXPECT_EQ(frame->getRectInPixels(), Rect(1, 2, 10, 20));
    EXPECT_TRUE(frame->isRotated());
    EXPECT_EQ(frame->getOffset(), Vec2(3, -4));
    EXPECT_EQ(frame->getOriginalSize(), Size(12, 22));

    SpriteFrame* copy = frame->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, frame);
    EXPECT_EQ(copy->getTexture(), texture);
    EXPECT_EQ(copy->getRect(), frame->getRect());
    EXPECT_EQ(copy->getOriginalSize(), frame->getOriginalSize());

    // Frame and clone each hold a reference, so dropping the frame's takes the count from before +
    // 2 to before + 1.
    frame->setTexture(nullptr);
    EXPECT_EQ(frame->getTexture(), nullptr);
    EXPECT_EQ(texture->getReferenceCount(), before + 1);  // the clone's
}

TEST(SpriteFrame, OriginalSizeDefaultsToTheRectangleAndAFileNameFrameHasNoTexture) {
    SpriteFrame* frame = SpriteFrame::create("ui/atlas.png", Rect(0, 0, 5, 6));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), nullptr);
    EXPECT_EQ(frame->getTextureFileName(), "ui/atlas.png");
    EXPECT_EQ(frame->getOriginalSize(), Size(5, 6));
    EXPECT_FALSE(frame->isRotated());
    EXPECT_EQ(frame->getOffset(), Vec2());
}
