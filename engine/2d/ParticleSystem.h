#pragma once
// A particle emitter read from a particle file (a property list). Headless:
// a record of its settings and state; nothing is simulated. It runs from its
// creation; with a positive duration it stops by itself once that much time
// has passed on the stage, and then removes itself when asked to.
//
// GL thread only.

#include <string>

#include "2d/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    // Where emitted particles live: free in the world, relative to the
    // emitter's parent, or grouped with the emitter.
    enum class PositionType { Free, Relative, Grouped };
    // A duration for ever.
    static constexpr float kDurationInfinity = -1.0f;

    // Null when the file is missing or holds no settings.
    static ParticleSystem* create(const std::string& particleFile);

    ParticleSystem() = default;

    bool initWithFile(const std::string& particleFile);

    const std::string& getFileName() const { return file_; }
    const std::string& getTextureFileName() const { return textureFile_; }
    int getTotalParticles() const { return totalParticles_; }
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }

    // Starts emitting again from the beginning; counted.
    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    int getResetCount() const { return resets_; }
    float getElapsed() const { return elapsed_; }

    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void update(float dt) override;
    void describe(NodeDescription& out) const override;

private:
    std::string file_;
    std::string textureFile_;
    int totalParticles_ = 0;
    float duration_ = kDurationInfinity;
    PositionType positionType_ = PositionType::Free;
    bool active_ = false;
    bool autoRemove_ = false;
    int resets_ = 0;
    float elapsed_ = 0;
};

}  // namespace engine
