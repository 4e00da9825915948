/*
 * Splits a group into one loader per pair and joins their completions into one callback. Each
 * member reports to onImageLoaded, which counts under the lock and, at the last member, takes the
 * stored callback out and runs it. That stored callback is also the waiting flag that isWaiting
 * reads.
 */
#include "Plugin/Kivo/AsyncImagesLoader.h"

#include <algorithm>
#include <utility>

#include "Constants/GuardedStep.h"
#include "base/Log.h"

namespace {
constexpr const char* kOwner = "AsyncImageHolder";
}

AsyncImagesLoader::AsyncImagesLoader(const std::vector<std::string>& imageFiles,
                                     const std::vector<std::string>& sheetFiles, std::function<void()> callback)
    : callback_(std::move(callback)) {
    if (imageFiles.size() != sheetFiles.size()) ENGINE_ASSERT_LOG();
    // Three images and two sheets give two pairs; the third image is not loaded.
    const std::size_t pairs = std::min(imageFiles.size(), sheetFiles.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        // The lambda keeps a bare pointer to the group, which holds because the group cannot be
        // copied and owns its members.
        auto loader = std::make_shared<AsyncImageLoader>(imageFiles[i], sheetFiles[i],
                                                         [this](engine::Texture* texture) { onImageLoaded(texture); });
        run_locked(kOwner, mutex_, [&] { loaders_.push_back(std::move(loader)); });
    }
}

AsyncImagesLoader::~AsyncImagesLoader() {
    std::vector<std::shared_ptr<AsyncImageLoader>> loaders;
    run_locked(kOwner, mutex_, [&] {
        loaders.swap(loaders_);
        callback_ = nullptr;
    });
    // The members go outside the lock; none of them calls back any more.
}

void AsyncImagesLoader::onImageLoaded(engine::Texture*) {
    std::function<void()> callback;
    run_locked(kOwner, mutex_, [&] {
        ++loadedCount_;
        // With three members the calls at counts 1 and 2 leave here, and the third goes on.
        if (static_cast<std::size_t>(loadedCount_) != loaders_.size()) return;
        callback = std::move(callback_);
        callback_ = nullptr;
    });
    // Runs outside the lock and after the stored callback was cleared, so isWaiting already
    // answers false inside it.
    if (callback) callback();
}

std::size_t AsyncImagesLoader::getLoaderCount() const {
    std::size_t count = 0;
    run_locked(kOwner, mutex_, [&] { count = loaders_.size(); });
    return count;
}

bool AsyncImagesLoader::isWaiting() const {
    bool waiting = false;
    run_locked(kOwner, mutex_, [&] { waiting = static_cast<bool>(callback_); });
    return waiting;
}
