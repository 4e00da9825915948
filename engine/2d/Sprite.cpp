/*
 * Shows a rectangle of a texture as one quad, whose corner positions, texture coordinates and
 * colours are kept up to date as properties change, so that draw only has to queue it. Texture,
 * rectangle and frame changes meet in setTextureRect or refreshQuad, while flips and batch changes
 * redo the texture coordinates alone. A sprite frame is applied through the same setters, under a
 * flag that keeps them from forgetting it. The sprite holds references to its texture, its frame
 * and a frame made on demand.
 */
#include "2d/Sprite.h"

#include <utility>

#include "2d/SpriteBatch.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "2d/TextureCache.h"
#include "base/Log.h"
#include "core/ProgramState.h"
#include "core/Renderer.h"

namespace engine {
namespace {

// Gives the create functions one rule of ownership: an initialised sprite is returned
// autoreleased, a failed one is deleted and null returned.
template <typename Init>
Sprite* makeSprite(Init&& init) {
    auto* sprite = new Sprite();
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

// Moves the slot's reference from the old frame to the new one; null just empties the slot.
void setRetained(SpriteFrame*& slot, SpriteFrame* frame) {
    if (slot == frame) return;
    if (frame) frame->retain();
    if (slot) slot->release();
    slot = frame;
}

}  // namespace

Sprite* Sprite::create() {
    return makeSprite([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::Sprite() = default;

Sprite::~Sprite() {
    if (texture_) texture_->release();
    setRetained(frame_, nullptr);
    setRetained(madeFrame_, nullptr);
}

bool Sprite::init() { return initWithTexture(nullptr, Rect(), false); }

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The texture goes first: with an empty rect_, setTexture takes the whole texture, and the
    // call below then puts the wanted rectangle in place, even an empty one.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = file.empty() ? nullptr : TextureCache::getInstance().addImage(file);
    if (!texture) return false;
    if (!initWithTexture(texture, Rect(Vec2(), texture->getContentSize()), false)) return false;
    // Replaces the path that setTexture took from the texture with the name the caller gave.
    textureFile_ = file;
    return true;
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture* texture = file.empty() ? nullptr : TextureCache::getInstance().addImage(file);
    if (!texture) return false;
    if (!initWithTexture(texture, rect, false)) return false;
    textureFile_ = file;
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    setFrameInternal(frame, "");
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = name.empty() ? nullptr : SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) return false;
    if (!initWithSpriteFrame(frame)) return false;
    frameName_ = name;
    return true;
}

// Setting the same texture again changes nothing, so a current frame survives it. Another texture
// drops the frame and its offset, but keeps a rectangle that is not empty.
void Sprite::setTexture(Texture* texture) {
    if (texture == texture_) return;
    forgetFrame();
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    textureFile_ = texture ? texture->getPath() : std::string();
    setRetained(madeFrame_, nullptr);
    if (texture && rect_.size == Size()) {
        setTextureRect(Rect(Vec2(), texture->getContentSize()));
    } else {
        refreshQuad();
    }
}

bool Sprite::setTexture(const std::string& file) {
    Texture* texture = file.empty() ? nullptr : TextureCache::getInstance().addImage(file);
    if (!texture) {
        Log::error("Sprite: no texture from file '%s'", file.c_str());
        return false;
    }
    setTexture(texture);
    textureFile_ = file;
    return true;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// Called directly, this forgets the current frame and its offset. The content size becomes the
// untrimmed size, so layout does not depend on how much of the image was trimmed away.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    forgetFrame();
    rect_ = rect;
    rectRotated_ = rotated;
    untrimmedSize_ = untrimmedSize;
    setRetained(madeFrame_, nullptr);
    setContentSize(untrimmedSize);
    refreshQuad();
}

// Centres the trimmed rectangle in the untrimmed size, then shifts it by the frame's offset. For
// 60x40 out of 100x80 with offset (5, -10) the quad starts at (5 + 20, -10 + 20) = (25, 10) and
// ends at (85, 50).
void Sprite::refreshQuad() {
    offsetPosition_ = Vec2(frameOffset_.x + (untrimmedSize_.width - rect_.size.width) / 2,
                           frameOffset_.y + (untrimmedSize_.height - rect_.size.height) / 2);
    setVertexRect(Rect(offsetPosition_, rect_.size));
    setTextureCoords(rect_);
    updateQuadColor();
}

void Sprite::setVertexRect(const Rect& rect) {
    const float x1 = rect.origin.x, y1 = rect.origin.y;
    const float x2 = x1 + rect.size.width, y2 = y1 + rect.size.height;
    quad_.bl.position = Vec2(x1, y1);
    quad_.br.position = Vec2(x2, y1);
    quad_.tl.position = Vec2(x1, y2);
    quad_.tr.position = Vec2(x2, y2);
}

// Within a batch the coordinates are fractions of the batch's texture; the sprite's own serves
// when there is no batch or the batch has none.
Texture* Sprite::coordsTexture() const {
    if (batch_ && batch_->getTexture()) return batch_->getTexture();
    return texture_;
}

void Sprite::setTextureCoords(const Rect& r) {
    Texture* texture = coordsTexture();
    // Without a usable size there is nothing to divide by, and the former coordinates stay.
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    // Half a texel inwards on every edge.
    const auto edges = [](float start, float extent, float size, float& lo, float& hi) {
        // For start 32, extent 64 and size 256 this gives 65/512 and 191/512, the centres of
        // texels 32 and 95. Sampling at the edges thus keeps off the neighbouring images of a
        // sheet.
        lo = (2 * start + 1) / (2 * size);
        hi = lo + (2 * extent - 2) / (2 * size);
    };
    float left, right, top, bottom;
    // The rectangle's size is that of the upright image, so a rotated region covers its height
    // across the texture and its width down it.
    edges(r.origin.x, rectRotated_ ? r.size.height : r.size.width, w, left, right);
    edges(r.origin.y, rectRotated_ ? r.size.width : r.size.height, h, top, bottom);
    mapTextureCoords(left, right, top, bottom);
}

void Sprite::mapTextureCoords(float left, float right, float top, float bottom) {
    // The coordinates met going along the sprite's x (left to right) and y
    // (bottom to top); a rotated region runs down the texture along x.
    float x0 = rectRotated_ ? top : left, x1 = rectRotated_ ? bottom : right;
    // Unrotated, the bottom left corner gets (left, bottom). Rotated, it gets (left, top) and the
    // bottom right one (left, bottom), since the sprite's x then follows the texture's y.
    float y0 = rectRotated_ ? left : bottom, y1 = rectRotated_ ? right : top;
    // Flips swap the ends along the sprite's own axes, before these are mapped to the texture, so
    // they work alike for rotated regions.
    if (flippedX_) std::swap(x0, x1);
    if (flippedY_) std::swap(y0, y1);
    const auto at = [this](float x, float y) { return rectRotated_ ? Vec2(y, x) : Vec2(x, y); };
    quad_.bl.texCoords = at(x0, y0);
    quad_.br.texCoords = at(x1, y0);
    quad_.tl.texCoords = at(x0, y1);
    quad_.tr.texCoords = at(x1, y1);
}

void Sprite::updateQuadColor() {
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    quad_.bl.color = quad_.br.color = quad_.tl.color = quad_.tr.color = color;
}

void Sprite::setFrameInternal(SpriteFrame* frame, const std::string& name) {
    frame->retain();  // the frame may be held by this sprite alone
    // While this is set, forgetFrame returns at once; otherwise the two setters below would drop
    // the current frame and reset the offset stored between them.
    applyingFrame_ = true;
    setTexture(frame->getTexture());
    if (!frame->getTexture()) textureFile_ = frame->getTextureFileName();
    // Must be stored before setTextureRect, whose refreshQuad reads it to place the quad.
    frameOffset_ = frame->getOffset();
    Size original = frame->getOriginalSize();
    // A frame without an original size counts as untrimmed.
    if (original == Size()) original = frame->getRect().size;
    setTextureRect(frame->getRect(), frame->isRotated(), original);
    applyingFrame_ = false;
    setRetained(frame_, frame);
    frameName_ = name;
    frame->release();
}

void Sprite::forgetFrame() {
    if (applyingFrame_) return;
    setRetained(frame_, nullptr);
    frameName_.clear();
    frameOffset_ = Vec2();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!ENGINE_CHECK(frame != nullptr, "Sprite: a null sprite frame")) return;
    setFrameInternal(frame, "");
}

bool Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = name.empty() ? nullptr : SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        Log::error("Sprite: no sprite frame named '%s'", name.c_str());
        return false;
    }
    setFrameInternal(frame, name);
    return true;
}

// For a sprite set up by texture and rectangle, a matching frame is made on the first call and
// kept until either changes, so repeated calls return the same object. The caller gets no
// reference of its own.
SpriteFrame* Sprite::getSpriteFrame() const {
    if (frame_) return frame_;
    if (!texture_) return nullptr;
    if (!madeFrame_) {
        SpriteFrame* made = SpriteFrame::create(texture_, rect_, rectRotated_, frameOffset_, untrimmedSize_);
        setRetained(madeFrame_, made);
    }
    return madeFrame_;
}

// Compares the texture, rectangle and rotation rather than the object, so a different frame
// showing the same region matches too. Offset and original size are not looked at.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    return frame->getTexture() == texture_ && frame->getRect() == rect_ && frame->isRotated() == rectRotated_;
}

void Sprite::setFlippedX(bool flipped) {
    if (flipped == flippedX_) return;
    flippedX_ = flipped;
    setTextureCoords(rect_);
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped == flippedY_) return;
    flippedY_ = flipped;
    setTextureCoords(rect_);
}

// The batch is not retained here. The coordinates are worked out again because the texture they
// are fractions of may have changed.
void Sprite::setBatch(SpriteBatch* batch) {
    batch_ = batch;
    setTextureCoords(rect_);
}

// The quad carries its own copy of the displayed colour and opacity, so each of these four
// overrides must refresh it after the base class has worked out the new values.
void Sprite::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    updateQuadColor();
}

void Sprite::setColor(const Color3B& color) {
    Node::setColor(color);
    updateQuadColor();
}

void Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    updateQuadColor();
}

void Sprite::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    updateQuadColor();
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) {
    // A sprite in a batch queues no command of its own, and one without a texture has nothing to
    // show.
    if (!renderer || batch_ || !texture_) return;
    ProgramState* state = getQuadProgramState();
    command_.init(kDrawCommandOrder, texture_, state, blend_, &quad_, 1, transform, flags);
    renderer->addCommand(&command_);
    ++queuedQuads_;
}

void Sprite::describe(NodeDescription& out) const {
    Node::describe(out);
    // The frame's name is preferred. A frame set by pointer has none, so the texture's file is
    // given instead.
    if (!frameName_.empty()) {
        out.images.push_back(frameName_);
    } else if (!textureFile_.empty()) {
        out.images.push_back(textureFile_);
    }
    if (flippedX_) out.fields.emplace_back("flipX", "true");
    if (flippedY_) out.fields.emplace_back("flipY", "true");
}

}  // namespace engine
