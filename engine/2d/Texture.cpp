/*
 * Makes texture records from a file's first bytes or from a given size, with no pixel decoding.
 * The create functions allocate an object, run the matching init and return it autoreleased.
 * Loading reads one short header and hands it to readPixelSize, which tries the PNG layout before
 * the "{w,h}" text.
 */
#include "2d/Texture.h"

#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/PlistDictionary.h"

namespace engine {
namespace {

// Enough for a PNG's signature and header chunk, or a short size text.
constexpr std::size_t kHeaderBytes = 64;
// Larger than any texture a phone takes; anything above is a broken file.
constexpr long kMaxDimension = 1 << 16;

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Each byte passes through unsigned char, since a plain char of 0x80 or more may be negative and
// would sign-extend over the higher bytes. Bytes 00 00 01 00 give 256. The caller ensures that at
// + 3 is inside the string.
uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// Taking a double lets int, uint32_t and float arguments arrive unwrapped: 0xFFFFFFFF is refused
// as 4294967295 instead of becoming -1.
bool inRange(double v) { return std::isfinite(v) && v >= 0 && v <= kMaxDimension; }

}  // namespace

Texture* Texture::createWithFile(const std::string& fullPath) {
    Texture* texture = new Texture();
    if (!texture->initWithFile(fullPath)) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture* Texture::createWithSize(const std::string& key, int pixelsWide, int pixelsHigh) {
    Texture* texture = new Texture();
    texture->initWithSize(key, pixelsWide, pixelsHigh);
    texture->autorelease();
    return texture;
}

bool Texture::initWithFile(const std::string& fullPath) {
    if (fullPath.empty()) return false;
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return false;
    std::string header(kHeaderBytes, '\0');
    in.read(&header[0], static_cast<std::streamsize>(header.size()));
    if (in.bad()) return false;
    // A file shorter than the buffer sets eof and fail but not bad, so it is accepted; the resize
    // drops the unread zero padding.
    header.resize(static_cast<std::size_t>(in.gcount()));
    path_ = fullPath;
    // An unrecognised header is not a load failure: the texture exists with size 0 x 0.
    if (!readPixelSize(header, pixelsWide_, pixelsHigh_)) {
        pixelsWide_ = 0;
        pixelsHigh_ = 0;
    }
    return true;
}

bool Texture::initWithSize(const std::string& key, int pixelsWide, int pixelsHigh) {
    path_ = key;
    // Each side is judged alone, so (-1, 32) becomes 0 x 32.
    pixelsWide_ = inRange(pixelsWide) ? pixelsWide : 0;
    pixelsHigh_ = inRange(pixelsHigh) ? pixelsHigh : 0;
    return true;
}

Size Texture::getContentSize() const {
    return Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
}

bool Texture::readPixelSize(const std::string& header, int& wide, int& high) {
    // Signature, then the first chunk: length, "IHDR", width, height.
    if (header.size() >= 24 && header.compare(0, 8, reinterpret_cast<const char*>(kPngSignature), 8) == 0) {
        // Height ends at byte 23, hence the 24-byte minimum. Once the signature matches, a bad
        // header fails here and is never tried as text.
        if (header.compare(12, 4, "IHDR") != 0) return false;
        uint32_t w = bigEndian32(header, 16);
        uint32_t h = bigEndian32(header, 20);
        if (!inRange(w) || !inRange(h)) return false;
        wide = static_cast<int>(w);
        high = static_cast<int>(h);
        return true;
    }
    if (header.find('{') == std::string::npos) return false;
    Size s = PlistDictionary::sizeFromString(header);
    // The reader gives zeros for anything that is not exactly "{w,h}".
    if (!inRange(s.width) || !inRange(s.height) || (s.width == 0 && s.height == 0)) return false;
    wide = static_cast<int>(s.width);
    high = static_cast<int>(s.height);
    return true;
}

}  // namespace engine
