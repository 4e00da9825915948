#pragma once
// What the sprites drawn with one shader effect share: they make the effect
// of their kind when created, draw their quad with its program state, and
// expose its "f_addcolor" parameter as the incremental value. The quad is
// drawn only while it lies in the visible area, tested again whenever the
// transform changed.
//
// GL thread only.

#include <new>
#include <string>

#include "2d/Sprite.h"
#include "View/ShaderEffect.h"
#include "base/Log.h"
#include "core/ProgramState.h"
#include "core/QuadCommand.h"
#include "core/Renderer.h"

template <typename Derived, typename Effect>
class SingleEffectSprite : public engine::Sprite {
public:
    // Each null when the picture or frame cannot be had.
    static Derived* create(const std::string& file) {
        return made([&](Derived* sprite) { return sprite->initWithFile(file); });
    }
    static Derived* createWithSpriteFrameName(const std::string& name) {
        return made([&](Derived* sprite) { return sprite->initWithSpriteFrameName(name); });
    }
    static Derived* createWithSpriteFrame(engine::SpriteFrame* frame) {
        return made([&](Derived* sprite) { return frame != nullptr && sprite->initWithSpriteFrame(frame); });
    }

    // The effect's program state becomes the sprite's; the same effect again
    // changes nothing, and null is refused.
    void setEffect(ShaderEffect* next) {
        if (next == effect) return;
        if (!ENGINE_CHECK(next != nullptr, "an effect sprite needs an effect")) return;
        next->retain();
        if (effect != nullptr) effect->release();
        effect = next;
        setProgramState(effect->getGLProgramState());
    }
    ShaderEffect* getEffect() const { return effect; }

    void setIncremental(float value) {
        incremental = value;
        setUniformFloat("f_addcolor", value);
    }
    float getIncremental() const { return incremental; }

    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) override {
        if (renderer == nullptr || getBatch() != nullptr || getTexture() == nullptr) return;
        if ((flags & kFlagTransformDirty) != 0) insideBounds = renderer->checkVisibility(transform, getContentSize());
        if (!insideBounds) return;
        effectCommand.init(engine::Node::kDrawCommandOrder, getTexture(), getProgramState(), getBlendFunc(), &getQuad(),
                           1, transform, flags);
        renderer->addCommand(&effectCommand);
    }

    ~SingleEffectSprite() override {
        if (effect != nullptr) effect->release();
    }

protected:
    SingleEffectSprite() = default;

    void setUniformFloat(const char* name, float value) {
        if (engine::ProgramState* state = getProgramState()) state->setUniformFloat(name, value);
    }
    void setUniformVec2(const char* name, const engine::Vec2& value) {
        if (engine::ProgramState* state = getProgramState()) state->setUniformVec2(name, value);
    }

    float incremental = 0;
    ShaderEffect* effect = nullptr;

private:
    template <typename Init>
    static Derived* made(Init&& init) {
        auto* sprite = new (std::nothrow) Derived();
        if (sprite == nullptr) return nullptr;
        if (!init(sprite)) {
            sprite->release();
            return nullptr;
        }
        sprite->autorelease();
        if (Effect* made = Effect::create()) sprite->setEffect(made);
        return sprite;
    }

    engine::QuadCommand effectCommand;
    bool insideBounds = true;
};
