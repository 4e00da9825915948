#pragma once
// Skeletal-animation data by name: the files of each registered skeleton (its
// sprite sheet image, the sheet's frame list and the animation file), so that
// a skeleton node can be created by name. Any thread.
//
// Headless: a record store; nothing is parsed.

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SkeletonStore {
public:
    struct Files {
        std::string image;
        std::string frameList;
        std::string animation;
    };

    static SkeletonStore& getInstance();

    SkeletonStore(const SkeletonStore&) = delete;
    SkeletonStore& operator=(const SkeletonStore&) = delete;

    // Registers (or replaces) the files of a skeleton; false, and nothing
    // stored, when the name or any path is empty.
    bool addFiles(const std::string& name, const std::string& image, const std::string& frameList,
                  const std::string& animation);
    void remove(const std::string& name);
    bool hasData(const std::string& name) const;
    // False when the name is not registered.
    bool getFiles(const std::string& name, Files& out) const;
    std::size_t getCount() const;
    // Registered names, sorted.
    std::vector<std::string> getNames() const;

    // Empties the store. Run by the engine's reset.
    void resetForTests();

private:
    SkeletonStore();
    ~SkeletonStore() = default;

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Files> skeletons_;
};

}  // namespace engine
