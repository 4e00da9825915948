#pragma once
// One stretch of a footprint trail: a window onto the repeating footprint
// picture that slides along the picture every frame, so the prints move
// towards the trail's end while the quad stays put. Each cell has a program
// and state of its own (rebuilt when the GL context comes back), so its fade
// uniforms ("fppos", "fpopacity", "fpreverse", "fpdistance") are its own.
//
// GL thread only.

#include "2d/Sprite.h"
#include "base/Geometry.h"

class ShaderEffect;

namespace engine {
class ProgramState;
}  // namespace engine

class WorldFootprintSpriteCell : public engine::Sprite {
public:
    // The picture every trail shows; it repeats along its width.
    static constexpr const char* kTextureFile = "plist/footprint.png";
    static constexpr const char* kShaderFile = "shaders/footprint.fsh";

    // Autoreleased; null when the cell cannot be initialised or the picture is
    // missing.
    static WorldFootprintSpriteCell* create(float speed, float halfTextureWidth, const engine::Rect& textureRect);

    ~WorldFootprintSpriteCell() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool init() override;

    virtual float getSpScale() const { return spScale; }
    virtual void setSpScale(float value) { spScale = value; }
    virtual int getUseOpacity() const { return useOpacity; }
    virtual void setUseOpacity(int value) { useOpacity = value; }
    virtual int getUseReverse() const { return useReverse; }
    virtual void setUseReverse(int value) { useReverse = value; }

    void setSpeed(float value) { speed = value; }
    float getSpeed() const { return speed; }
    float getProgress() const { return progress; }
    float getHalfTextureWidth() const { return halfTextureWidth; }
    const engine::Rect& getWindowRect() const { return textureRect; }

protected:
    WorldFootprintSpriteCell(float speed, float halfTextureWidth, const engine::Rect& textureRect);

private:
    engine::Rect textureRect;
    float progress = 0;
    float speed = 0;
    float halfTextureWidth = 0;
    float spScale = 0.23f;
    int useOpacity = 0;
    int useReverse = 0;
    ShaderEffect* fadeEffect = nullptr;  // retained: the program and its state
    // The uniforms last written, and into which state.
    struct Uniforms {
        const engine::ProgramState* state = nullptr;
        engine::Vec2 position;
        int opacity = 0;
        int reverse = 0;
        float distance = 0;
    };
    Uniforms written;
};
