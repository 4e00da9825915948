// The city's pixel masks: kept once read, and a picture that could not be read
// is read again at the next test instead of staying a blank for good.
#include "View/Main/CityHitMask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Image.h"
#include "2d/Sprite.h"
#include "core/Touch.h"

namespace {

constexpr const char* kLate = "image/late_picture.epng";

// A 4 x 2 picture whose left half is opaque.
std::vector<unsigned char> halfOpaque() {
    std::vector<unsigned char> rgba(4 * 2 * 4, 0);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) rgba[(row * 4 + column) * 4 + 3] = 255;
    }
    return rgba;
}

class CityHitMaskTest : public ::testing::Test {
protected:
    void SetUp() override { CityHitMask::getInstance().clear(); }
    void TearDown() override {
        engine::Image::unregisterTestImage(kLate);
        CityHitMask::getInstance().clear();
    }
};

TEST_F(CityHitMaskTest, APictureThatCouldNotBeReadIsReadAgainLaterAndThenKept) {
    CityHitMask& masks = CityHitMask::getInstance();
    // Not there yet: an empty mask, nothing kept.
    EXPECT_EQ(masks.mask(kLate)->width, 0);
    EXPECT_EQ(masks.mask(kLate)->width, 0);
    EXPECT_EQ(masks.size(), 0u);

    // The picture arrives (a later download): the next test reads it.
    ASSERT_TRUE(engine::Image::registerTestImage(kLate, 4, 2, halfOpaque()));
    const auto found = masks.mask(kLate);
    EXPECT_EQ(found->width, 4);
    EXPECT_EQ(found->height, 2);
    EXPECT_TRUE(found->at(0, 0));
    EXPECT_FALSE(found->at(3, 1));
    EXPECT_EQ(masks.size(), 1u);

    // Kept from then on: read once, whatever becomes of the file.
    engine::Image::unregisterTestImage(kLate);
    EXPECT_EQ(masks.mask(kLate), found);
    EXPECT_EQ(masks.mask(kLate)->width, 4);
    EXPECT_EQ(masks.size(), 1u);
}

TEST_F(CityHitMaskTest, ASpriteWhosePictureCameLateCanBeTappedThen) {
    engine::Sprite* sprite = engine::Sprite::create();
    ASSERT_NE(sprite, nullptr);
    sprite->retain();
    sprite->setContentSize(engine::Size(4, 2));
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(engine::Vec2(0, 0));
    sprite->setVisible(true);
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(1, 1), engine::Vec2(1, 1));

    EXPECT_FALSE(CityHitMask::getInstance().isClicked(sprite, kLate, &touch));
    ASSERT_TRUE(engine::Image::registerTestImage(kLate, 4, 2, halfOpaque()));
    EXPECT_TRUE(CityHitMask::getInstance().isClicked(sprite, kLate, &touch));
    sprite->release();
}

}  // namespace
