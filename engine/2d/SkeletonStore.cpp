/*
 * Keeps three file paths per skeleton name in a map, with one mutex held around each access.
 * Lookups copy the record out, so a caller's paths stay valid when another thread replaces or
 * removes the entry. Whether the files exist is not checked here.
 */
#include "2d/SkeletonStore.h"

#include <algorithm>

#include "core/Engine.h"

namespace engine {

SkeletonStore& SkeletonStore::getInstance() {
    static SkeletonStore instance;
    return instance;
}

SkeletonStore::SkeletonStore() {
    // The hook may keep this pointer because the only instance is a function static.
    Engine::addResetHook([this] { resetForTests(); });
}

bool SkeletonStore::addFiles(const std::string& name, const std::string& image, const std::string& frameList,
                             const std::string& animation) {
    if (name.empty() || image.empty() || frameList.empty() || animation.empty()) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // A second registration under the same name replaces all three paths together.
    skeletons_[name] = Files{image, frameList, animation};
    return true;
}

void SkeletonStore::remove(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    skeletons_.erase(name);
}

bool SkeletonStore::hasData(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return skeletons_.count(name) > 0;
}

bool SkeletonStore::getFiles(const std::string& name, Files& out) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = skeletons_.find(name);
    if (found == skeletons_.end()) return false;
    out = found->second;
    return true;
}

std::size_t SkeletonStore::getCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return skeletons_.size();
}

std::vector<std::string> SkeletonStore::getNames() const {
    std::vector<std::string> names;
    {
        // The lock covers just the copying; sorting works on the local vector and need not hold up
        // other threads.
        std::lock_guard<std::mutex> lock(mutex_);
        names.reserve(skeletons_.size());
        for (const auto& entry : skeletons_) names.push_back(entry.first);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void SkeletonStore::resetForTests() {
    std::lock_guard<std::mutex> lock(mutex_);
    skeletons_.clear();
}

}  // namespace engine
