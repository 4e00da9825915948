#pragma once
// A sprite drawn with any number of effects in layers: every effect of
// negative order under the sprite, the sprite itself with its own program
// state (the default effect's, when one is set), then the effects of order 0
// or more over it, each layer in ascending order. Every layer is the
// sprite's quad at the sprite's global drawing order.
//
// GL thread only.

#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "core/QuadCommand.h"

class ShaderEffect;

class ShaderEffectSprite : public engine::Sprite {
public:
    // Plain sprites without effects; null when the picture or frame cannot be had.
    static ShaderEffectSprite* create(const std::string& file);
    static ShaderEffectSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static ShaderEffectSprite* createWithSpriteFrameName(const std::string& name);

    ShaderEffectSprite();
    ~ShaderEffectSprite() override;

    // Replaces the default effect; its program state becomes the sprite's.
    // The same effect again changes nothing, and null is refused.
    void setEffect(ShaderEffect* effect);
    ShaderEffect* getDefaultEffect() const { return defaultEffect; }
    // Adds one more layer; effects of equal order keep the order they came in.
    void addEffect(ShaderEffect* effect, int order);
    std::size_t getEffectCount() const { return effects.size(); }

    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) override;

private:
    struct EffectLayer {
        int order = 0;
        ShaderEffect* effect = nullptr;  // retained
        engine::QuadCommand command;
    };
    void drawLayer(engine::Renderer* renderer, EffectLayer& layer, const engine::AffineTransform& transform,
                   uint32_t flags);

    std::vector<EffectLayer> effects;
    ShaderEffect* defaultEffect = nullptr;
    bool insideBounds = true;
};
