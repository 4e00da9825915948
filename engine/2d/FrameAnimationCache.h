#pragma once
// Frame animations by name, shared by the screens that play them. GL thread.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FrameAnimation;

class FrameAnimationCache {
public:
    static FrameAnimationCache& getInstance();

    FrameAnimationCache(const FrameAnimationCache&) = delete;
    FrameAnimationCache& operator=(const FrameAnimationCache&) = delete;

    // Holds the animation (retained) under the name, in place of any before it.
    // A null animation or an empty name adds nothing.
    void addAnimation(FrameAnimation* animation, const std::string& name);
    // Null when absent: the existence test.
    FrameAnimation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);

    std::size_t getAnimationCount() const { return animations_.size(); }
    // Names held, sorted.
    std::vector<std::string> getAnimationNames() const;

    // Empties the cache. Run by the engine's reset.
    void resetForTests();

private:
    FrameAnimationCache();
    ~FrameAnimationCache();

    std::unordered_map<std::string, FrameAnimation*> animations_;
};

}  // namespace engine
