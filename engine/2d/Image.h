#pragma once
// A decoded picture: 32-bit RGBA pixels, rows stored top row first. Read from a
// plain PNG file (an enciphered picture is read as plain PNG headlessly), from
// PNG bytes in memory, or from an RGBA buffer a test registered under a file
// name. A missing or damaged file leaves the image empty (0 x 0) with a log
// line; nothing here throws.
//
// An image is one thread's at a time; the registered buffers are locked, so any
// thread may read or register.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/RefCounted.h"

namespace engine {

class Image : public RefCounted {
public:
    // Autoreleased; the image may be empty.
    static Image* createWithImageFile(const std::string& file);

    // The file by name (through the search paths), or the buffer registered
    // under that name. False, with a log line, when nothing could be decoded.
    bool initWithImageFile(const std::string& file);
    // PNG bytes; source names them in log lines.
    bool initWithImageData(const unsigned char* data, std::size_t length, const std::string& source = "data");
    // Rows top first, 4 bytes a pixel; false when the buffer is not width x height x 4.
    bool initWithRawData(const unsigned char* rgba, std::size_t length, int width, int height);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool isEmpty() const { return width_ == 0 || height_ == 0; }
    const unsigned char* getData() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    std::size_t getDataLen() const { return pixels_.size(); }
    const std::string& getFilePath() const { return filePath_; }

    // The alpha of a pixel, column from the left and row from the top; 0
    // outside the picture.
    uint8_t getAlphaAt(int column, int row) const;
    // Whether a point in picture coordinates (x right, y up from the bottom
    // edge, as node space runs) lies on a pixel whose alpha is not 0.
    bool hitTest(float x, float y) const;

    // Test pictures: a later read of the file name takes this buffer (rows
    // top first, width x height x 4 bytes) in place of the file. False when
    // the buffer's length is wrong. Cleared by the engine's reset.
    static bool registerTestImage(const std::string& file, int width, int height, std::vector<unsigned char> rgba);
    static void unregisterTestImage(const std::string& file);
    static void clearTestImages();

private:
    void clear();

    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> pixels_;
    std::string filePath_;
};

}  // namespace engine
