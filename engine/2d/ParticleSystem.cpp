/*
 * Reads a property list into plain settings, then counts elapsed time in update until a positive
 * duration is used up. initWithFile turns the emitter on and schedules the updates; stopSystem
 * turns it off without touching the elapsed time, and resetSystem starts the count again from
 * zero. describe reports the file and the current state.
 */
#include "2d/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace engine {
namespace {

const Value* member(const ValueMap& map, const char* key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

const char* positionTypeName(ParticleSystem::PositionType type) {
    switch (type) {
        case ParticleSystem::PositionType::Relative: return "relative";
        case ParticleSystem::PositionType::Grouped: return "grouped";
        default: return "free";
    }
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& particleFile) {
    auto* system = new ParticleSystem();
    if (!system->initWithFile(particleFile)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithFile(const std::string& particleFile) {
    // An empty name gives an empty map without a file lookup, so it ends in the same error as a
    // file without settings.
    const ValueMap settings =
        particleFile.empty() ? ValueMap() : FileUtils::getInstance().getValueMapFromFile(particleFile);
    if (settings.empty()) {
        Log::error("ParticleSystem: no particle settings in '%s'", particleFile.c_str());
        return false;
    }
    if (!Node::init()) return false;
    file_ = particleFile;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (const Value* v = member(settings, "maxParticles")) totalParticles_ = std::max(0, v->asInt());
    if (const Value* v = member(settings, "duration")) {
        const float d = v->asFloat();
        // Zero, negative and non-finite durations all become the endless value.
        duration_ = std::isfinite(d) && d > 0 ? d : kDurationInfinity;
    }
    if (const Value* v = member(settings, "textureFileName")) textureFile_ = v->asString();
    if (const Value* v = member(settings, "positionType")) {
        const int type = v->asInt();
        // Values other than 1 and 2 leave the position type as it was, which is Free on a new
        // system.
        if (type == 1) positionType_ = PositionType::Relative;
        if (type == 2) positionType_ = PositionType::Grouped;
    }
    active_ = true;
    scheduleUpdate();
    return true;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    ++resets_;
}

void ParticleSystem::stopSystem() { active_ = false; }

void ParticleSystem::update(float dt) {
    Node::update(dt);
    // A duration of zero or less never ends, and a bad or non-positive dt is dropped so that
    // elapsed_ cannot go backwards or become NaN.
    if (!active_ || duration_ <= 0 || !std::isfinite(dt) || dt <= 0) return;
    elapsed_ += dt;
    // With a duration of 1, an elapsed 0.9 and a dt of 0.2 give 1.1, so the system stops in this
    // update.
    if (elapsed_ < duration_) return;
    stopSystem();
    if (autoRemove_ && getParent()) {
        // Alive until the frame's pool drain: the scheduler is still in this update.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::describe(NodeDescription& out) const {
    Node::describe(out);
    out.images.push_back(file_);
    out.fields.emplace_back("positionType", positionTypeName(positionType_));
    out.fields.emplace_back("active", active_ ? "true" : "false");
}

}  // namespace engine
