/*
 * Maps names to animations and owns one reference to each entry. getAnimation hands out the bare
 * pointer without a retain, so a caller who needs the animation beyond its removal or replacement
 * has to retain it.
 */
#include "2d/FrameAnimationCache.h"

#include <algorithm>

#include "2d/FrameAnimation.h"
#include "core/Engine.h"

namespace engine {

FrameAnimationCache& FrameAnimationCache::getInstance() {
    static FrameAnimationCache instance;
    return instance;
}

FrameAnimationCache::FrameAnimationCache() {
    // The hook keeps this pointer, which stays valid until program exit because the only instance
    // is a static.
    Engine::addResetHook([this] { resetForTests(); });
}

FrameAnimationCache::~FrameAnimationCache() { resetForTests(); }

void FrameAnimationCache::addAnimation(FrameAnimation* animation, const std::string& name) {
    if (!animation || name.empty()) return;
    animation->retain();
    // A new name gets a null slot here, hence the test before the release.
    FrameAnimation*& slot = animations_[name];
    // Released after the retain: re-adding the held animation keeps it alive.
    if (slot) slot->release();
    slot = animation;
}

FrameAnimation* FrameAnimationCache::getAnimation(const std::string& name) const {
    auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second;
}

void FrameAnimationCache::removeAnimation(const std::string& name) {
    auto found = animations_.find(name);
    if (found == animations_.end()) return;
    FrameAnimation* animation = found->second;
    // Erased before the release, so the map never holds a pointer to a destroyed animation.
    animations_.erase(found);
    animation->release();
}

std::vector<std::string> FrameAnimationCache::getAnimationNames() const {
    std::vector<std::string> names;
    names.reserve(animations_.size());
    for (const auto& entry : animations_) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

void FrameAnimationCache::resetForTests() {
    std::unordered_map<std::string, FrameAnimation*> dropped;
    // Swapped out first, so that anything the releases set off finds an empty cache and cannot
    // disturb the loop.
    dropped.swap(animations_);
    for (auto& entry : dropped) entry.second->release();
}

}  // namespace engine
