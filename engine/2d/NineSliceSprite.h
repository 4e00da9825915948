#pragma once
// A sprite frame cut in nine by its cap insets (the centre region, in the
// frame's points, y down from the frame's top): the corners keep their size,
// the edges stretch along one axis and the centre along both, to fill the
// preferred size. Zero insets mean the middle third of each side. A preferred
// size smaller than both caps of an axis shrinks those caps in proportion.
// A re-skin (a new frame) keeps the preferred size and the insets.
//
// GL thread only.

#include <array>
#include <string>

#include "2d/Node.h"
#include "core/BlendFunc.h"
#include "core/QuadCommand.h"

namespace engine {

class SpriteFrame;

class NineSliceSprite : public Node {
public:
    // Null for a null frame or a name the frame cache lacks.
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());
    // Empty: no frame until one is set.
    static NineSliceSprite* create();

    NineSliceSprite() = default;
    ~NineSliceSprite() override;

    bool init() override;
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // Re-skin; false (unchanged) for a null frame or a missing name. The
    // first frame of an empty sprite sets the preferred size to its own.
    bool setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    const std::string& getSpriteFrameName() const { return frameName_; }
    // The frame's untrimmed size, zero without a frame.
    Size getOriginalSize() const;

    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }
    // The insets in force: the given ones clamped into the frame, or the
    // middle third when none were given.
    Rect getEffectiveCapInsets() const;
    float getInsetLeft() const;
    float getInsetRight() const;
    float getInsetTop() const;
    float getInsetBottom() const;

    // The content size; negative dimensions count as 0.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;

    // The nine regions in the node's space: bottom row left to right, then
    // the middle row, then the top row. Empty regions have zero size.
    std::array<Rect, 9> getSliceRects() const;

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;
    void describe(NodeDescription& out) const override;

private:
    SpriteFrame* frame_ = nullptr;
    std::string frameName_;
    Rect capInsets_;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
    QuadCommand command_;
};

}  // namespace engine
