/*
 * Tests how a texture gets its size: from the header of a PNG file, from a short text such as
 * "{32, 16}", or from the numbers given when it is made in memory. Sizes that are broken or out of
 * range are refused by the reader and clamped for textures made in memory.
 */
#include "2d/Texture.h"

#include <gtest/gtest.h>

#include <string>

using engine::Size;
using engine::Texture;

namespace {

const std::string kFixtures = std::string(KC_TEST_FIXTURES) + "/2d";

// Builds the first 29 bytes of a PNG file, as far as the end of the IHDR data. The explicit
// lengths keep the zero bytes, at which a plain literal would end. Width and height are written
// with the highest byte first: 640 becomes 00 00 02 80.
std::string pngHeader(unsigned w, unsigned h) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (unsigned v : {w, h}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

}  // namespace

TEST(Texture, SizeComesFromAPngHeaderOrASizeText) {
    Texture* png = Texture::createWithFile(kFixtures + "/other.png");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->getPixelsWide(), 4);
    EXPECT_EQ(png->getPixelsHigh(), 2);
    EXPECT_EQ(png->getContentSize(), Size(4, 2));
    EXPECT_EQ(png->getPath(), kFixtures + "/other.png");

    Texture* record = Texture::createWithFile(kFixtures + "/sheet.pvr.ccz");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getContentSizeInPixels(), Size(256, 128));

    // A file of another kind is still a texture, of unknown (zero) size.
    Texture* other = Texture::createWithFile(kFixtures + "/sheet.plist");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getContentSize(), Size());

    EXPECT_EQ(Texture::createWithFile(kFixtures + "/absent.png"), nullptr);
    EXPECT_EQ(Texture::createWithFile(""), nullptr);
}

TEST(Texture, HeaderReaderRefusesBrokenOrOutOfRangeSizes) {
    struct Case {
        std::string header;
        bool ok;
        int w;
        int h;
    };
    // The header cut to 20 bytes ends right after the width: 8 for the signature, 4 for the
    // length, 4 for the name and 4 for the width.
    const Case cases[] = {
        {pngHeader(640, 480), true, 640, 480},
        {pngHeader(1, 70000), false, 0, 0},                  // beyond any texture
        {pngHeader(0x80000000u, 2), false, 0, 0},            // would be negative as an int
        {pngHeader(8, 8).substr(0, 20), false, 0, 0},        // cut off: no size text either
        {"{32, 16}\n", true, 32, 16},
        {"{-3,16}", false, 0, 0},
        {"{1e30,2}", false, 0, 0},
        {"{0,0}", false, 0, 0},
        {"{12}", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(Texture::readPixelSize(c.header, w, h), c.ok) << c.header;
        // After a refusal only the return value counts, so w and h are not checked.
        if (c.ok) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        }
    }
}

TEST(Texture, MadeInMemoryKeepsItsKeyAndClampsBadSizes) {
    Texture* t = Texture::createWithSize("mem:1", 16, 8);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPath(), "mem:1");
    EXPECT_EQ(t->getContentSize(), Size(16, 8));
    // Only the negative side becomes 0; the valid height is kept.
    EXPECT_EQ(Texture::createWithSize("mem:2", -1, 8)->getContentSize(), Size(0, 8));
}
