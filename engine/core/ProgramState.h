#pragma once
// The uniform values and vertex attributes of one use of a shader program.
// Headless: values are kept and readable, apply() is counted with its
// transform. getOrCreateWithProgram gives one shared state per program.
//
// GL thread only.

#include <cstdint>
#include <map>
#include <string>

#include "base/Geometry.h"
#include "base/RefCounted.h"
#include "core/AffineTransform.h"

namespace engine {

class ShaderProgram;

class ProgramState : public RefCounted {
public:
    struct Uniform {
        enum class Kind { Float, Int, Vec2 };
        Kind kind = Kind::Float;
        float floatValue = 0;
        int intValue = 0;
        Vec2 vec2Value;
    };
    struct Attribute {
        int components = 0;
        bool normalized = false;
        int stride = 0;
        const void* data = nullptr;  // never dereferenced
    };

    // The state the cache keeps for this program, made on first request; null
    // for a null program.
    static ProgramState* getOrCreateWithProgram(ShaderProgram* program);
    // A state of its own for the program. Autoreleased; null for a null program.
    static ProgramState* create(ShaderProgram* program);

    ~ProgramState() override;

    ShaderProgram* getProgram() const { return program_; }

    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    // Null when the uniform was never set.
    const Uniform* findUniform(const std::string& name) const;
    // The value, or the fallback when unset or of another kind.
    float getUniformFloat(const std::string& name, float fallback = 0) const;
    int getUniformInt(const std::string& name, int fallback = 0) const;
    Vec2 getUniformVec2(const std::string& name, const Vec2& fallback = Vec2()) const;
    std::size_t getUniformCount() const { return uniforms_.size(); }

    void setVertexAttribPointer(const std::string& name, int components, bool normalized, int stride,
                                const void* data);
    const Attribute* findAttribute(const std::string& name) const;

    // Makes the program current with the uniforms and the transform.
    void apply(const AffineTransform& transform);
    int getApplyCount() const { return applyCount_; }
    const AffineTransform& getLastAppliedTransform() const { return lastTransform_; }

private:
    explicit ProgramState(ShaderProgram* program);

    ShaderProgram* program_;
    std::map<std::string, Uniform> uniforms_;
    std::map<std::string, Attribute> attributes_;
    int applyCount_ = 0;
    AffineTransform lastTransform_;
};

}  // namespace engine
