/*
 * Loads pictures into RGBA pixels and checks the bytes, the hit test on their alpha, the buffers
 * registered in place of files, and the failures. Two vertical directions are in play: rows of
 * pixel data run from the top, while hit-test points run from the bottom. A load that fails leaves
 * the image empty even if it held a picture before, which is why the tests reuse one image over
 * several loads.
 */
#include "2d/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "core/Engine.h"
#include "platform/FileUtils.h"

using engine::FileUtils;
using engine::Image;

namespace {

const std::string kFixtures = std::string(KC_TEST_FIXTURES) + "/2d";

class ImageTest : public ::testing::Test {
protected:
    // Lets the tests name fixtures by bare file name; the path the image reports is the full one
    // found through this search path.
    void SetUp() override { FileUtils::getInstance().setSearchPaths({kFixtures}); }
    Image image;
};

}  // namespace

// pixels.png, 2 x 2: top row red (alpha 255) and green (alpha 0), bottom row
// blue (alpha 1) and white (alpha 128).
TEST_F(ImageTest, DecodesAPlainPngToRgbaRowsTopFirst) {
    ASSERT_TRUE(image.initWithImageFile("pixels.png"));
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 2);
    // 2 x 2 pixels of 4 bytes each. The colours come out unmultiplied: the green pixel keeps its
    // 255 although its alpha is 0.
    ASSERT_EQ(image.getDataLen(), 16u);
    const std::vector<unsigned char> pixels(image.getData(), image.getData() + image.getDataLen());
    EXPECT_EQ(pixels, (std::vector<unsigned char>{255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 1, 255, 255, 255, 128}));
    EXPECT_EQ(image.getFilePath(), kFixtures + "/pixels.png");

    // A picture without alpha comes out opaque RGBA.
    Image grey;
    // Three grey pixels, 0, 128 and 255, with each value repeated for red, green and blue and
    // given alpha 255.
    ASSERT_TRUE(grey.initWithImageFile("grey.png"));
    const std::vector<unsigned char> greys(grey.getData(), grey.getData() + grey.getDataLen());
    EXPECT_EQ(greys, (std::vector<unsigned char>{0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 255}));
}

TEST_F(ImageTest, HitTestReadsTheAlphaWithYRunningUp) {
    ASSERT_TRUE(image.initWithImageFile("pixels.png"));
    struct Case {
        float x, y;
        bool hit;
    };
    // A point is cut down to its pixel and then flipped: y 1.5 falls in the second row from the
    // bottom, which is data row 0. Any alpha above 0 is a hit, and the right and top edges lie
    // outside, as 2.0 is already past the last pixel.
    const std::vector<Case> cases = {
        {0.5f, 1.5f, true},    // top left, alpha 255
        {1.5f, 1.5f, false},   // top right, alpha 0
        {0.0f, 0.0f, true},    // bottom left, alpha 1 counts
        {1.99f, 0.99f, true},  // bottom right, alpha 128
        {2.0f, 0.0f, false},   // past the right edge
        {0.0f, 2.0f, false},   // past the top
        {-0.1f, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(image.hitTest(c.x, c.y), c.hit);
    }
    // Unlike the hit test, this counts rows from the top, and gives 0 for a column outside the
    // picture.
    EXPECT_EQ(image.getAlphaAt(0, 1), 1);  // row 1 is the bottom one
    EXPECT_EQ(image.getAlphaAt(2, 0), 0);
}

TEST_F(ImageTest, ARegisteredBufferStandsForItsFileUntilReset) {
    // The picture need not exist on disk, as for an enciphered city picture.
    ASSERT_TRUE(Image::registerTestImage("image/lot.epng", 1, 2, {9, 9, 9, 0, 9, 9, 9, 200}));
    EXPECT_FALSE(Image::registerTestImage("image/bad.epng", 2, 2, {1, 2, 3}));  // wrong length
    ASSERT_TRUE(image.initWithImageFile("image/lot.epng"));
    EXPECT_EQ(image.getWidth(), 1);
    EXPECT_EQ(image.getHeight(), 2);
    // The buffer's first row, alpha 0, is the upper one, so y 0.5 meets the alpha 200 of the
    // second row and y 1.5 misses.
    EXPECT_TRUE(image.hitTest(0.5f, 0.5f));
    EXPECT_FALSE(image.hitTest(0.5f, 1.5f));

    // The reset forgets registered buffers, so the same name now fails to load, and the picture
    // loaded above is cleared from the image.
    engine::Engine::reset();
    LogCapture log;
    EXPECT_FALSE(image.initWithImageFile("image/lot.epng"));
    EXPECT_TRUE(image.isEmpty());
}

TEST_F(ImageTest, AMissingOrDamagedPictureGivesAnEmptyImageAndALogLine) {
    const std::vector<unsigned char> good = FileUtils::getInstance().getDataFromFile("pixels.png");
    ASSERT_FALSE(good.empty());
    const std::string writable = FileUtils::getInstance().getWritablePath();
    // A PNG's signature and header chunk take 33 bytes, so 45 keep a valid size and the failure
    // comes later, from the pixels. The fixture must be at least this long.
    const std::vector<unsigned char> cut(good.begin(), good.begin() + 45);  // inside the pixel data
    ASSERT_TRUE(FileUtils::getInstance().writeDataToFile(cut, writable + "cut.png"));
    ASSERT_TRUE(FileUtils::getInstance().writeStringToFile("not a picture", writable + "text.png"));

    struct Case {
        std::string file;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"absent.png", "Image: cannot read absent.png"},
        {writable + "cut.png", "is damaged"},
        {writable + "text.png", "is not a readable PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh capture for each case, so that a line logged by an earlier one cannot satisfy
        // the check.
        LogCapture log;
        // Fills the image first; otherwise the checks for emptiness would pass without the failed
        // load having cleared anything.
        ASSERT_TRUE(image.initWithImageFile("pixels.png"));
        EXPECT_FALSE(image.initWithImageFile(c.file));
        EXPECT_TRUE(image.isEmpty());
        EXPECT_EQ(image.getData(), nullptr);
        EXPECT_FALSE(image.hitTest(0, 0));
        EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "" : log.lines().front());
    }
    // A header that claims 20000 x 20000 is refused before the pixels are allocated.
    LogCapture log;
    EXPECT_FALSE(image.initWithImageFile("huge.png"));
    EXPECT_TRUE(log.contains("Image: huge.png has an unusable size 20000x20000"));
}

TEST_F(ImageTest, RawDataMustMatchItsSize) {
    const unsigned char rgba[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // 2 x 1 pixels need exactly 8 bytes, and the last byte is the second pixel's alpha. The same 8
    // bytes are refused for 1 x 1, which needs 4, and the image is emptied.
    EXPECT_TRUE(image.initWithRawData(rgba, 8, 2, 1));
    EXPECT_EQ(image.getAlphaAt(1, 0), 8);
    EXPECT_FALSE(image.initWithRawData(rgba, 8, 1, 1));
    EXPECT_TRUE(image.isEmpty());
    Image* made = Image::createWithImageFile("pixels.png");
    EXPECT_EQ(made->getWidth(), 2);
}
