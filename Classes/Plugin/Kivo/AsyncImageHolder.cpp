/*
 * Keeps a shared count per image file and unloads when it falls to zero. The destructor first
 * settles under the lock whether it was the last holder, then clears the caches. The count is
 * keyed by the image alone, so the sheet removed is the one the last holder named.
 */
#include "Plugin/Kivo/AsyncImageHolder.h"

#include "2d/SpriteFrameCache.h"
#include "2d/TextureCache.h"
#include "Constants/GuardedStep.h"
#include "core/Director.h"

namespace {
constexpr const char* kOwner = "AsyncImageHolder";
}

std::map<std::string, int> AsyncImageHolder::_holderCounts;
std::recursive_mutex AsyncImageHolder::_mutex;

AsyncImageHolder::AsyncImageHolder(const std::string& imageFile, const std::string& sheetFile)
    : imageFile_(imageFile), sheetFile_(sheetFile) {
    // The first holder of an image creates its entry at 0 and raises it to 1.
    run_locked(kOwner, _mutex, [&] { ++_holderCounts[imageFile_]; });
}

AsyncImageHolder::~AsyncImageHolder() {
    bool last = false;
    run_locked(kOwner, _mutex, [&] {
        auto found = _holderCounts.find(imageFile_);
        if (found == _holderCounts.end()) return;
        // This return leaves only the lambda; last stays false, so the destructor ends without
        // unloading.
        if (--found->second > 0) return;
        _holderCounts.erase(found);
        last = true;
    });
    if (!last) return;
    // Unloaded outside the count's lock: the caches take locks of their own.
    engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(sheetFile_);
    if (engine::Director::getInstance().isValid()) {
        engine::TextureCache::getInstance().removeTextureForKey(imageFile_);
    }
}

int AsyncImageHolder::getHolderCount(const std::string& imageFile) {
    int count = 0;
    run_locked(kOwner, _mutex, [&] {
        auto found = _holderCounts.find(imageFile);
        if (found != _holderCounts.end()) count = found->second;
    });
    return count;
}
