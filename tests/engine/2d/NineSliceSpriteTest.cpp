/*
 * Checks how a NineSliceSprite cuts a frame into nine rectangles and fits them to a preferred
 * size. The fixture loads a sprite sheet first, and the tests then build sprites from its frames
 * by name. The slices run row by row from the bottom left, so 0 to 2 are the bottom row and 0, 3
 * and 6 the left column.
 */
#include "2d/NineSliceSprite.h"

#include <gtest/gtest.h>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "LogCapture.h"
#include "SpriteStage.h"

using namespace engine;

namespace {

class NineSliceSpriteTest : public SpriteStage {
protected:
    // A failed ASSERT in here makes gtest skip the test body, so no test runs without the sheet's
    // frames.
    void SetUp() override {
        SpriteStage::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist", "sheet.pvr.ccz"));
    }
};

}  // namespace

TEST_F(NineSliceSpriteTest, MissingFramesGiveNull) {
    LogCapture log;
    EXPECT_EQ(NineSliceSprite::createWithSpriteFrameName("absent.png"), nullptr);
    EXPECT_EQ(NineSliceSprite::createWithSpriteFrame(nullptr), nullptr);
    NineSliceSprite* empty = NineSliceSprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->setSpriteFrame("absent.png"));
    EXPECT_EQ(empty->getSpriteFrame(), nullptr);
}

TEST_F(NineSliceSpriteTest, CornersKeepTheirSizeAndTheMiddleStretches) {
    // panel_bg.png is 128 x 96.
    struct Case {
        const char* what;
        Rect insets;
        Size preferred;
        float left, middle, right;  // widths of the bottom row
        float bottom, centre, top;  // heights of the left column
    };
    // Insets are counted from the frame's top left. For (10, 20, 100, 50) the right cap is 128 -
    // 10 - 100 = 18 and the bottom one 96 - 20 - 50 = 26, which leaves 300 - 28 = 272 and 200 - 46
    // = 154 for the middle. At 14 x 23, half of the caps' 28 x 46, the caps shrink by half and the
    // middle is 0. For (120, 90, 50, 50) only 8 x 6 of the frame is left, so the right and bottom
    // caps are 0.
    const Case cases[] = {
        {"given insets", Rect(10, 20, 100, 50), Size(300, 200), 10, 272, 18, 26, 154, 20},
        {"no insets: middle thirds", Rect(), Size(300, 200), 128.0f / 3, 300 - 256.0f / 3, 128.0f / 3, 32, 136, 32},
        {"smaller than the caps", Rect(10, 20, 100, 50), Size(14, 23), 5, 0, 9, 13, 0, 10},
        {"insets past the frame are clamped", Rect(120, 90, 50, 50), Size(200, 100), 120, 80, 0, 0, 10, 90},
    };
    for (const Case& c : cases) {
        NineSliceSprite* sprite = NineSliceSprite::createWithSpriteFrameName("panel_bg.png", c.insets);
        ASSERT_NE(sprite, nullptr) << c.what;
        EXPECT_EQ(sprite->getPreferredSize(), Size(128, 96)) << c.what;
        sprite->setPreferredSize(c.preferred);
        EXPECT_EQ(sprite->getContentSize(), c.preferred) << c.what;
        const auto slices = sprite->getSliceRects();
        EXPECT_FLOAT_EQ(slices[0].size.width, c.left) << c.what;
        EXPECT_FLOAT_EQ(slices[1].size.width, c.middle) << c.what;
        EXPECT_FLOAT_EQ(slices[2].size.width, c.right) << c.what;
        EXPECT_FLOAT_EQ(slices[0].size.height, c.bottom) << c.what;
        EXPECT_FLOAT_EQ(slices[3].size.height, c.centre) << c.what;
        EXPECT_FLOAT_EQ(slices[6].size.height, c.top) << c.what;
        // The far edges of the top right slice must meet the preferred size, which checks the
        // origins as well.
        EXPECT_FLOAT_EQ(slices[8].origin.x + slices[8].size.width, c.preferred.width) << c.what;
        EXPECT_FLOAT_EQ(slices[8].origin.y + slices[8].size.height, c.preferred.height) << c.what;
    }
}

TEST_F(NineSliceSpriteTest, AReSkinKeepsThePreferredSizeAndInsets) {
    NineSliceSprite* sprite = NineSliceSprite::createWithSpriteFrameName("panel_bg.png", Rect(4, 4, 20, 20));
    ASSERT_NE(sprite, nullptr);
    sprite->setPreferredSize(Size(240, 60));
    ASSERT_TRUE(sprite->setSpriteFrame("icon_gold.png"));
    EXPECT_EQ(sprite->getSpriteFrameName(), "icon_gold.png");
    EXPECT_EQ(sprite->getContentSize(), Size(240, 60));
    EXPECT_EQ(sprite->getCapInsets(), Rect(4, 4, 20, 20));
    EXPECT_EQ(sprite->getOriginalSize(), Size(34, 34));
    // The kept insets are measured on the new frame: 34 - 4 - 20 = 10.
    EXPECT_FLOAT_EQ(sprite->getInsetRight(), 10);

    LogCapture log;
    // A negative width and an infinite height both end as 0.
    sprite->setPreferredSize(Size(-5, 1.0f / 0.0f));
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
}
