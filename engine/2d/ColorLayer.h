#pragma once
// A layer filled with one colour (the node's colour and opacity): masks and
// veils. It draws one untextured quad.
// GL thread only.

#include "2d/Layer.h"
#include "core/BlendFunc.h"
#include "core/QuadCommand.h"

namespace engine {

class ColorLayer : public Layer {
public:
    // The window's size, or the given one; the colour's alpha is the opacity.
    static ColorLayer* create();
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // The quad as drawn: the content rectangle in the displayed colour.
    virtual Quad buildQuad() const;

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;
    void describe(NodeDescription& out) const override;

protected:
    ColorLayer() = default;

private:
    BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
    QuadCommand command_;
};

}  // namespace engine
