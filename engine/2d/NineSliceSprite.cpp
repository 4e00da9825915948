/*
 * Lays a sprite frame out over the content size as a three by three grid: the corners keep their
 * size while they fit, and the edges and middle stretch. Cap insets are stored as given and fitted
 * to the frame on each read by getEffectiveCapInsets, so frame and insets may change in either
 * order. From them spans works out the widths and heights, getSliceRects turns these into
 * rectangles, and draw sends a quad for each one that has an area.
 */
#include "2d/NineSliceSprite.h"

#include <algorithm>
#include <cmath>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "base/Log.h"
#include "core/ProgramState.h"
#include "core/Renderer.h"

namespace engine {
namespace {

// NaN passes through std::clamp unchanged, so it is turned into 0 before any clamping.
float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

// The three spans of one axis: low cap, middle, high cap, fitting total.
void spans(float low, float high, float total, float out[3]) {
    // Caps that do not fit shrink in proportion and the middle vanishes: 30 and 10 in a total of
    // 20 are scaled by 0.5 to 15, 0 and 5. In a total of 100 they keep their size and the middle
    // takes 60.
    if (low + high > total) {
        const float sum = low + high;
        const float k = sum > 0 ? total / sum : 0.0f;
        out[0] = low * k;
        out[1] = 0;
        out[2] = high * k;
        return;
    }
    out[0] = low;
    out[1] = total - low - high;
    out[2] = high;
}

}  // namespace

NineSliceSprite* NineSliceSprite::create() { return createAutoreleased<NineSliceSprite>(); }

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    auto* sprite = new NineSliceSprite();
    if (!sprite->initWithSpriteFrame(frame, capInsets)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = name.empty() ? nullptr : SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    NineSliceSprite* sprite = createWithSpriteFrame(frame, capInsets);
    // The name goes in afterwards, because setSpriteFrame clears it.
    if (sprite) sprite->frameName_ = name;
    return sprite;
}

NineSliceSprite::~NineSliceSprite() {
    // Gives back the reference taken in setSpriteFrame.
    if (frame_) frame_->release();
}

bool NineSliceSprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool NineSliceSprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !init()) return false;
    capInsets_ = capInsets;
    return setSpriteFrame(frame);
}

bool NineSliceSprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    const bool first = frame_ == nullptr;
    // Retain comes before release, so setting the frame already held cannot drop its last
    // reference in between.
    frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    // A frame passed in directly comes without a name; the overload that takes a name fills it in
    // after this call.
    frameName_.clear();
    // The first frame sets the size; a later one is stretched to the size the sprite already has.
    if (first) setPreferredSize(getOriginalSize());
    return true;
}

bool NineSliceSprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = name.empty() ? nullptr : SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    // A failed lookup leaves the old frame and its name in place.
    if (!frame) {
        Log::error("NineSliceSprite: no sprite frame named '%s'", name.c_str());
        return false;
    }
    setSpriteFrame(frame);
    frameName_ = name;
    return true;
}

Size NineSliceSprite::getOriginalSize() const {
    if (!frame_) return Size();
    const Size& original = frame_->getOriginalSize();
    // A frame with no original size is measured by its rectangle.
    return original == Size() ? frame_->getRect().size : original;
}

void NineSliceSprite::setCapInsets(const Rect& insets) { capInsets_ = insets; }

Rect NineSliceSprite::getEffectiveCapInsets() const {
    const Size original = getOriginalSize();
    // Insets left at the default cut the picture into thirds: 90 x 60 gives (30, 20, 30, 20).
    if (capInsets_ == Rect()) {
        return Rect(original.width / 3, original.height / 3, original.width / 3, original.height / 3);
    }
    // The origin is clamped first, then the size to what remains beyond it, so no inset comes out
    // negative. In a picture 90 wide, x 80 and width 30 become 80 and 10, with a right inset of 0.
    const float x = std::clamp(finiteOrZero(capInsets_.origin.x), 0.0f, original.width);
    const float y = std::clamp(finiteOrZero(capInsets_.origin.y), 0.0f, original.height);
    const float w = std::clamp(finiteOrZero(capInsets_.size.width), 0.0f, original.width - x);
    const float h = std::clamp(finiteOrZero(capInsets_.size.height), 0.0f, original.height - y);
    return Rect(x, y, w, h);
}

float NineSliceSprite::getInsetLeft() const { return getEffectiveCapInsets().origin.x; }

float NineSliceSprite::getInsetRight() const {
    const Rect r = getEffectiveCapInsets();
    return getOriginalSize().width - r.origin.x - r.size.width;
}

// The insets' y counts down from the picture's top edge, unlike node space.
float NineSliceSprite::getInsetTop() const { return getEffectiveCapInsets().origin.y; }

float NineSliceSprite::getInsetBottom() const {
    const Rect r = getEffectiveCapInsets();
    return getOriginalSize().height - r.origin.y - r.size.height;
}

void NineSliceSprite::setPreferredSize(const Size& size) { setContentSize(size); }

void NineSliceSprite::setContentSize(const Size& size) {
    Node::setContentSize(Size(std::max(0.0f, finiteOrZero(size.width)), std::max(0.0f, finiteOrZero(size.height))));
}

std::array<Rect, 9> NineSliceSprite::getSliceRects() const {
    std::array<Rect, 9> rects{};
    if (!frame_) return rects;
    const Size& size = getContentSize();
    float xs[3], ys[3];
    spans(getInsetLeft(), getInsetRight(), size.width, xs);
    // Bottom comes first because node y runs up: index 0 is the lower-left slice and index 8 the
    // upper-right.
    spans(getInsetBottom(), getInsetTop(), size.height, ys);
    float y = 0;
    for (int row = 0; row < 3; ++row) {
        float x = 0;
        for (int col = 0; col < 3; ++col) {
            rects[static_cast<std::size_t>(row * 3 + col)] = Rect(x, y, xs[col], ys[row]);
            x += xs[col];
        }
        y += ys[row];
    }
    return rects;
}

void NineSliceSprite::draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) {
    if (!renderer || !frame_) return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    std::vector<Quad> quads;
    for (const Rect& r : getSliceRects()) {
        // Slices without area are skipped, such as the middle ones when the caps fill the whole
        // size.
        if (r.size.width <= 0 || r.size.height <= 0) continue;
        const float x2 = r.origin.x + r.size.width, y2 = r.origin.y + r.size.height;
        Quad q;
        q.bl = QuadVertex{r.origin, color, Vec2()};
        q.br = QuadVertex{Vec2(x2, r.origin.y), color, Vec2()};
        q.tl = QuadVertex{Vec2(r.origin.x, y2), color, Vec2()};
        q.tr = QuadVertex{Vec2(x2, y2), color, Vec2()};
        quads.push_back(q);
    }
    if (quads.empty()) return;
    ProgramState* state = getQuadProgramState();
    // The command is a member because the renderer receives its address.
    command_.init(kDrawCommandOrder, frame_->getTexture(), state, blend_, quads.data(), quads.size(), transform,
                  flags);
    renderer->addCommand(&command_);
}

void NineSliceSprite::describe(NodeDescription& out) const {
    Node::describe(out);
    if (!frameName_.empty()) {
        out.images.push_back(frameName_);
    } else if (frame_) {
        out.images.push_back(frame_->getTextureFileName());
    }
    // The insets written are the fitted ones, which may differ from those that were set.
    const Rect r = getEffectiveCapInsets();
    out.fields.emplace_back("capInsets", "(" + formatDumpNumber(r.origin.x) + "," + formatDumpNumber(r.origin.y) +
                                             "," + formatDumpNumber(r.size.width) + "," +
                                             formatDumpNumber(r.size.height) + ")");
}

}  // namespace engine
