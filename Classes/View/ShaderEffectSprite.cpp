/*
 * Draws a sprite as a stack of quads, one for each effect plus the sprite's own. addEffect keeps
 * the layers sorted by order, and draw relies on that to walk them once, with the sprite's own
 * drawing at the point where the orders reach 0. The sprite holds a reference to each layer effect
 * and to the default effect until it is destroyed or, for the default, replaced.
 */
#include "View/ShaderEffectSprite.h"

#include <algorithm>
#include <new>

#include "View/ShaderEffect.h"
#include "base/Log.h"
#include "core/Renderer.h"

namespace {

// Shared by the create functions, which differ only in the init they pass in. The sprite is
// autoreleased only after that init succeeds, so the failing path can release it directly.
template <typename Init>
ShaderEffectSprite* made(Init&& init) {
    auto* sprite = new (std::nothrow) ShaderEffectSprite();
    if (sprite == nullptr) return nullptr;
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

ShaderEffectSprite* ShaderEffectSprite::create(const std::string& file) {
    return made([&](ShaderEffectSprite* sprite) { return sprite->initWithFile(file); });
}

ShaderEffectSprite* ShaderEffectSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) return nullptr;
    return made([&](ShaderEffectSprite* sprite) { return sprite->initWithSpriteFrame(frame); });
}

ShaderEffectSprite* ShaderEffectSprite::createWithSpriteFrameName(const std::string& name) {
    return made([&](ShaderEffectSprite* sprite) { return sprite->initWithSpriteFrameName(name); });
}

// Room for two layers up front; more can still be added.
ShaderEffectSprite::ShaderEffectSprite() { effects.reserve(2); }

ShaderEffectSprite::~ShaderEffectSprite() {
    for (EffectLayer& layer : effects) layer.effect->release();
    if (defaultEffect != nullptr) defaultEffect->release();
}

void ShaderEffectSprite::setEffect(ShaderEffect* effect) {
    // Null while no default is set also ends here, before the check below can report it.
    if (effect == defaultEffect) return;
    if (!ENGINE_CHECK(effect != nullptr, "ShaderEffectSprite: the default effect cannot be null")) return;
    // The new effect is retained before the old one is released.
    effect->retain();
    if (defaultEffect != nullptr) defaultEffect->release();
    defaultEffect = effect;
    setProgramState(effect->getGLProgramState());
}

void ShaderEffectSprite::addEffect(ShaderEffect* effect, int order) {
    if (!ENGINE_CHECK(effect != nullptr, "ShaderEffectSprite: a null effect cannot be added")) return;
    effect->retain();
    EffectLayer layer;
    layer.order = order;
    layer.effect = effect;
    effects.push_back(layer);
    // Effects added with orders 1, -1 and 1 end up as -1, then the first 1, then the second 1. A
    // plain sort could swap the equal ones.
    std::stable_sort(effects.begin(), effects.end(), [](const EffectLayer& a, const EffectLayer& b) { return a.order < b.order; });
}

void ShaderEffectSprite::drawLayer(engine::Renderer* renderer, EffectLayer& layer, const engine::AffineTransform& transform,
                                   uint32_t flags) {
    layer.command.init(engine::Node::kDrawCommandOrder, getTexture(), layer.effect->getGLProgramState(), getBlendFunc(),
                       &getQuad(), 1, transform, flags);
    // The command is part of the layer, so its address outlasts this call. Adding an effect can
    // move the layers, and with them their commands.
    renderer->addCommand(&layer.command);
}

void ShaderEffectSprite::draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) {
    if (renderer == nullptr || getBatch() != nullptr || getTexture() == nullptr) return;
    // Visibility is worked out again only when the transform has changed; otherwise the last
    // result still holds.
    if ((flags & kFlagTransformDirty) != 0) insideBounds = renderer->checkVisibility(transform, getContentSize());
    if (!insideBounds) return;
    auto layer = effects.begin();
    // The iterator is shared with the loop below. With orders -2, 0 and 3 this loop draws -2 and
    // stops at 0, the sprite follows, and the second loop draws 0 and 3.
    for (; layer != effects.end() && layer->order < 0; ++layer) drawLayer(renderer, *layer, transform, flags);
    engine::Sprite::draw(renderer, transform, flags);
    for (; layer != effects.end(); ++layer) drawLayer(renderer, *layer, transform, flags);
}
