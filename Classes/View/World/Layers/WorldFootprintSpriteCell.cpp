#include "View/World/Layers/WorldFootprintSpriteCell.h"

#include <cmath>
#include <new>

#include "2d/Texture.h"
#include "2d/TextureCache.h"
#include "Controller/WorldController.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/ProgramState.h"
#include "core/ShaderProgram.h"
#include "View/ShaderEffect.h"

namespace {

// The cell's own fade program and its state, rebuilt in the same state when
// the GL context comes back.
class FootprintFadeEffect : public ShaderEffect {
public:
    static FootprintFadeEffect* create() {
        auto* effect = new (std::nothrow) FootprintFadeEffect();
        if (effect == nullptr) return nullptr;
        effect->initGLProgramState(WorldFootprintSpriteCell::kShaderFile);
        effect->autorelease();
        return effect;
    }
};

// The design width the fade distance is measured against.
constexpr double kDesignFrameWidth = 640.0;
// Map pixels over which the prints fade.
constexpr double kFadeMapPixels = 256.0;

// 1 / the fade length in window pixels at the current zoom; 0 when the
// window or the zoom gives no length.
float fadeFactor() {
    const engine::GlView* view = engine::Director::getInstance().getGlView();
    const double frameWidth = view != nullptr ? view->getFrameSize().width : 0.0;
    WorldController* world = WorldController::getInstance();
    const double mapScale = world != nullptr ? world->getWorldMapScale() : 1.0;
    const double length = (frameWidth / kDesignFrameWidth) * kFadeMapPixels * mapScale;
    return length > 0 ? static_cast<float>(1.0 / length) : 0.0f;
}

}  // namespace

WorldFootprintSpriteCell::WorldFootprintSpriteCell(float speedValue, float halfWidth, const engine::Rect& rect)
    : textureRect(rect), speed(speedValue), halfTextureWidth(halfWidth) {}

WorldFootprintSpriteCell::~WorldFootprintSpriteCell() {
    if (fadeEffect != nullptr) fadeEffect->release();
}

WorldFootprintSpriteCell* WorldFootprintSpriteCell::create(float speed, float halfTextureWidth,
                                                           const engine::Rect& textureRect) {
    auto* cell = new (std::nothrow) WorldFootprintSpriteCell(speed, halfTextureWidth, textureRect);
    if (cell == nullptr) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    engine::Texture* texture = engine::TextureCache::getInstance().addImage(kTextureFile);
    if (texture == nullptr) {
        delete cell;
        return nullptr;
    }
    cell->setTexture(texture);
    cell->setTextureRect(cell->textureRect);
    cell->autorelease();
    return cell;
}

bool WorldFootprintSpriteCell::init() {
    if (!engine::Sprite::init()) return false;
    // Without the program the cell draws with the standard one and never fades.
    FootprintFadeEffect* effect = FootprintFadeEffect::create();
    if (effect != nullptr && effect->getGLProgramState() != nullptr) {
        fadeEffect = effect;
        fadeEffect->retain();
        setProgramState(effect->getGLProgramState());
    }
    return true;
}

void WorldFootprintSpriteCell::onEnter() {
    engine::Sprite::onEnter();
    scheduleUpdate();
}

void WorldFootprintSpriteCell::onExit() {
    unscheduleUpdate();
    engine::Sprite::onExit();
}

void WorldFootprintSpriteCell::update(float dt) {
    // A picture without width has nothing to scroll.
    if (halfTextureWidth > 0) {
        progress += speed * dt / halfTextureWidth;
        if (progress >= 1) progress -= 1;
        const float offset = progress * halfTextureWidth * 2;
        textureRect.origin.x = -std::trunc(offset);
        setTextureRect(textureRect);
    }
    const engine::Node* parent = getParent();
    const engine::Vec2 start = parent != nullptr ? parent->convertToWorldSpace(getPosition()) : getPosition();
    engine::ProgramState* state = getProgramState();
    if (state == nullptr) return;
    // The uniforms keep their values: only what changed is set again (all of
    // them into a state the cell has not written yet).
    const Uniforms now{state, start, useOpacity, useReverse, fadeFactor()};
    const bool fresh = now.state != written.state;
    if (fresh || now.position != written.position) state->setUniformVec2("fppos", now.position);
    if (fresh || now.opacity != written.opacity) state->setUniformInt("fpopacity", now.opacity);
    if (fresh || now.reverse != written.reverse) state->setUniformInt("fpreverse", now.reverse);
    if (fresh || !(now.distance == written.distance)) state->setUniformFloat("fpdistance", now.distance);
    written = now;
}
