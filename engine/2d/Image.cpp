/*
 * Decodes PNG data into RGBA bytes, top row first, and answers alpha lookups on them.
 * initWithImageFile looks in a table of registered test pictures, then resolves and reads the file
 * and passes the bytes to initWithImageData. Each init begins by clearing the image, so a failed
 * one leaves it 0 by 0, where lookups give 0 and hit tests miss. The table is shared by all images
 * behind a mutex; an image's own pixels have no lock.
 */
#include "2d/Image.h"

#include <png.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "base/Log.h"
#include "core/Engine.h"
#include "platform/FileUtils.h"

namespace engine {
namespace {

// Far above any picture of the game; a header claiming more is damaged.
constexpr png_uint_32 kMaxSide = 16384;
// 16,777,216 pixels, or 64 MiB at four bytes each. The side limit alone would allow sixteen times
// as many.
constexpr std::size_t kMaxPixels = std::size_t(1) << 24;

struct TestPicture {
    int width;
    int height;
    std::vector<unsigned char> rgba;
};

struct TestPictures {
    std::mutex mutex;
    std::unordered_map<std::string, TestPicture> byName;
};

TestPictures& testPictures() {
    // Made on first use and never deleted, so the table outlasts static destruction at exit. The
    // initialiser runs once, and so does the registration of the reset hook.
    static TestPictures* pictures = [] {
        auto* made = new TestPictures();
        Engine::addResetHook([] { Image::clearTestImages(); });
        return made;
    }();
    return *pictures;
}

// The sides are tested before the product, which is therefore at most 2^28 and cannot overflow
// even a 32-bit size_t.
bool validSize(long width, long height) {
    return width > 0 && height > 0 && width <= long(kMaxSide) && height <= long(kMaxSide) &&
           std::size_t(width) * std::size_t(height) <= kMaxPixels;
}

}  // namespace

Image* Image::createWithImageFile(const std::string& file) {
    Image* image = new Image();
    // The result is not checked: when loading fails the caller still gets an image, 0 by 0, and
    // not null.
    image->initWithImageFile(file);
    image->autorelease();
    return image;
}

void Image::clear() {
    width_ = 0;
    height_ = 0;
    pixels_.clear();
}

bool Image::initWithImageFile(const std::string& file) {
    clear();
    filePath_ = file;
    {
        TestPictures& pictures = testPictures();
        // Held for the lookup and the copy only, and released before any file is read. As the
        // pixels are copied, removing the test picture later does not affect this image.
        std::lock_guard<std::mutex> lock(pictures.mutex);
        auto found = pictures.byName.find(file);
        if (found != pictures.byName.end()) {
            width_ = found->second.width;
            height_ = found->second.height;
            pixels_ = found->second.rgba;
            return true;
        }
    }
    FileUtils& files = FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(file);
    if (!path.empty()) filePath_ = path;
    const std::vector<unsigned char> bytes = path.empty() ? std::vector<unsigned char>() : files.getDataFromFile(path);
    if (bytes.empty()) {
        Log::error("Image: cannot read %s", file.c_str());
        return false;
    }
    return initWithImageData(bytes.data(), bytes.size(), file);
}

bool Image::initWithImageData(const unsigned char* data, std::size_t length, const std::string& source) {
    clear();
    if (!data || length == 0) {
        Log::error("Image: %s is empty", source.c_str());
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, length)) {
        Log::error("Image: %s is not a readable PNG: %s", source.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    // Judged from the header alone, before any memory is allocated for the pixels.
    if (!validSize(long(png.width), long(png.height))) {
        Log::error("Image: %s has an unusable size %ux%u", source.c_str(), png.width, png.height);
        png_image_free(&png);
        return false;
    }
    // Must be set between the two read calls and before PNG_IMAGE_SIZE, which depends on it.
    // libpng converts whatever layout the file has to four bytes per pixel.
    png.format = PNG_FORMAT_RGBA;
    // A local buffer, swapped in only after a full read, so damaged data never reaches the
    // members.
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(png));
    // A positive row stride stores the top row first.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        Log::error("Image: %s is damaged: %s", source.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    width_ = int(png.width);
    height_ = int(png.height);
    pixels_.swap(pixels);
    png_image_free(&png);
    return true;
}

bool Image::initWithRawData(const unsigned char* rgba, std::size_t length, int width, int height) {
    clear();
    // The length must match exactly: 2 by 3 pixels need 24 bytes.
    if (!rgba || !validSize(width, height) || length != std::size_t(width) * std::size_t(height) * 4) return false;
    width_ = width;
    height_ = height;
    pixels_.assign(rgba, rgba + length);
    return true;
}

uint8_t Image::getAlphaAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return 0;
    // Alpha is the last of a pixel's four bytes: column 1, row 2 at width 10 is byte (20 + 1) * 4
    // + 3 = 87.
    return pixels_[(std::size_t(row) * std::size_t(width_) + std::size_t(column)) * 4 + 3];
}

bool Image::hitTest(float x, float y) const {
    // A NaN would slip through the range test below, where each comparison with it is false, and
    // converting it to int is undefined.
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (x < 0 || y < 0 || x >= float(width_) || y >= float(height_)) return false;
    const int column = int(std::floor(x));
    // y counts up from the bottom edge, rows count down from the top: at height 10, y = 0.5 is row
    // 9 and y = 9.5 is row 0.
    const int row = height_ - 1 - int(std::floor(y));
    return getAlphaAt(column, row) != 0;
}

bool Image::registerTestImage(const std::string& file, int width, int height, std::vector<unsigned char> rgba) {
    if (!validSize(width, height) || rgba.size() != std::size_t(width) * std::size_t(height) * 4) return false;
    TestPictures& pictures = testPictures();
    std::lock_guard<std::mutex> lock(pictures.mutex);
    // Replaces a picture already registered under this name; images loaded from the earlier one
    // keep their copy.
    pictures.byName[file] = TestPicture{width, height, std::move(rgba)};
    return true;
}

void Image::unregisterTestImage(const std::string& file) {
    TestPictures& pictures = testPictures();
    std::lock_guard<std::mutex> lock(pictures.mutex);
    pictures.byName.erase(file);
}

void Image::clearTestImages() {
    TestPictures& pictures = testPictures();
    std::lock_guard<std::mutex> lock(pictures.mutex);
    pictures.byName.clear();
}

}  // namespace engine
