/*
 * Lays a trail of footprints from one point to another. create() loads the picture, and init()
 * measures the trail, turns and scales the batch, then cuts the length into cells placed along its
 * x axis. Lengths inside the batch are in picture pixels, since its scale brings them to view
 * size. Later changes of speed, colour and fades are passed on to the cells that init() added.
 */
#include "View/World/Layers/WorldFootprintBatchSprite.h"

#include <cmath>
#include <new>

#include "2d/Texture.h"
#include "2d/TextureCache.h"
#include "View/World/Layers/WorldFootprintSpriteCell.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

WorldFootprintBatchSprite::WorldFootprintBatchSprite(const engine::Vec2& start, const engine::Vec2& end,
                                                     float height, float speedValue)
    : startPos(start), endPos(end), trailHeight(height), speed(speedValue) {}

WorldFootprintBatchSprite::~WorldFootprintBatchSprite() = default;

WorldFootprintBatchSprite* WorldFootprintBatchSprite::create(const engine::Vec2& start, const engine::Vec2& end,
                                                             float trailHeight, float speed) {
    auto* batch = new (std::nothrow) WorldFootprintBatchSprite(start, end, trailHeight, speed);
    if (batch == nullptr) return nullptr;
    engine::Texture* texture = engine::TextureCache::getInstance().addImage(WorldFootprintSpriteCell::kTextureFile);
    if (!batch->init(texture)) {
        // Not autoreleased yet, so a failed batch is deleted directly.
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

bool WorldFootprintBatchSprite::init(engine::Texture* texture) {
    if (texture == nullptr) return false;
    const int imageWidth = texture->getPixelsWide();
    const int imageHeight = texture->getPixelsHigh();
    // A picture without size gives no scale and no cells that end.
    if (imageWidth <= 0 || imageHeight <= 0) return false;
    if (!initWithTexture(texture, engine::Rect(0, 0, static_cast<float>(imageWidth), static_cast<float>(imageHeight)),
                         false)) {
        return false;
    }
    const float dx = endPos.x - startPos.x;
    const float dy = endPos.y - startPos.y;
    distance = std::sqrt(dx * dx + dy * dy);

    engine::Texture::TexParams params;
    params.minFilter = engine::Texture::kLinear;
    params.magFilter = engine::Texture::kLinear;
    // Repeating lets a cell's rectangle be wider than the picture and slide along it. The
    // parameters belong to the cached texture, which the cells load under the same file name.
    params.wrapS = engine::Texture::kRepeat;
    params.wrapT = engine::Texture::kRepeat;
    texture->setTexParameters(params);

    // A trail 16 high with a picture 64 high gives a scale of 0.25.
    scale = trailHeight / static_cast<float>(imageHeight);
    halfTextureWidth = static_cast<float>(imageWidth / 2);

    // The engine turns clockwise; this points the x axis from start to end.
    const double back = std::atan2(static_cast<double>(-dy), static_cast<double>(-dx));
    // An end straight to the right gives an angle of -pi and so 360 degrees, which is no turn. An
    // end straight above gives -pi / 2 and so 270 degrees clockwise, which points up.
    setRotation(static_cast<float>((1.0 - back / kPi) * 180.0));

    // The anchor at the left middle makes the batch turn about the start point and centres the
    // prints on the line. The empty rectangle below keeps the batch itself from drawing.
    setAnchorPoint(engine::Vec2(0, 0.5f));
    setTextureRect(engine::Rect(0, 0, 0, 0));
    setScale(scale);
    setPosition(startPos);

    // Cells of whole pictures, at most kMaxCellWidth long, end to end; the
    // last one stops at the trail's length.
    const double lengthInPixels = scale > 0 ? static_cast<double>(distance) / scale : 0.0;
    // A distance of 300 at scale 0.25 is 1200 picture pixels. A length that is not finite becomes
    // 0, because converting it to int would be undefined.
    const int length = std::isfinite(lengthInPixels) ? static_cast<int>(lengthInPixels) : 0;
    int covered = 0;
    int chunk = 0;
    int x = 0;
    // covered counts the pictures laid along the whole trail, chunk those of the cell being built,
    // and x is where that cell starts.
    while (chunk < kMaxCellWidth && covered <= length) {
        covered += imageWidth;
        chunk += imageWidth;
        if (chunk >= kMaxCellWidth) {
            addCell(chunk, x, imageHeight);
            x += kMaxCellWidth;
            if (covered > length) break;
            chunk = 0;
        }
        if (covered > length) {
            // Takes the overshoot off the last cell. With a picture 5120 wide and a length of
            // 20000, the first cell is 15360; then covered is 20480 and chunk 5120, so this one is
            // 4640 and ends at 20000.
            const int width = length - covered + chunk;
            addCell(width, x, imageHeight);
            x += width;
            break;
        }
    }
    return true;
}

void WorldFootprintBatchSprite::addCell(int width, int x, int imageHeight) {
    WorldFootprintSpriteCell* cell = WorldFootprintSpriteCell::create(
        speed, halfTextureWidth, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(imageHeight)));
    // A cell that cannot be made leaves a gap, since init() moves x on regardless.
    if (cell == nullptr) return;
    cell->setAnchorPoint(engine::Vec2(0, 0.5f));
    cell->setPosition(engine::Vec2(static_cast<float>(x), 0));
    cell->setSpScale(scale);
    addChild(cell);
}

void WorldFootprintBatchSprite::onExit() { engine::Sprite::onExit(); }

void WorldFootprintBatchSprite::setColor(const engine::Color3B& color) {
    engine::Sprite::setColor(color);
    // The batch draws nothing, so its colour shows only through the cells.
    for (engine::Node* child : getChildren()) {
        if (auto* cell = dynamic_cast<WorldFootprintSpriteCell*>(child)) cell->setColor(color);
    }
}

void WorldFootprintBatchSprite::changeUpdatingSpeed(float newSpeed) {
    // The comparison is with the last speed passed on, so small steps add up: from 1.0, a change
    // to 1.0006 is dropped but a later 1.0012 goes through.
    if (std::fabs(newSpeed - speed) < 0.001f) return;
    speed = newSpeed;
    for (engine::Node* child : getChildren()) {
        // Only the speed changes; the cell's progress stays, so the prints do not jump.
        if (auto* cell = dynamic_cast<WorldFootprintSpriteCell*>(child)) cell->setSpeed(newSpeed);
    }
}

void WorldFootprintBatchSprite::setUseOpacity(int value) {
    for (engine::Node* child : getChildren()) {
        // The cell stores the value and writes it to its shader at its next update().
        if (auto* cell = dynamic_cast<WorldFootprintSpriteCell*>(child)) cell->setUseOpacity(value);
    }
}

void WorldFootprintBatchSprite::setUseReverse(int value) {
    for (engine::Node* child : getChildren()) {
        if (auto* cell = dynamic_cast<WorldFootprintSpriteCell*>(child)) cell->setUseReverse(value);
    }
}
