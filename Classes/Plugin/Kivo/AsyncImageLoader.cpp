#include "Plugin/Kivo/AsyncImageLoader.h"

#include <utility>

#include "2d/SpriteFrameCache.h"
#include "2d/TextureCache.h"
#include "Constants/GuardedStep.h"
#include "Plugin/Kivo/AsyncImageHolder.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {
constexpr const char* kOwner = "AsyncImageHolder";
}

void onAsyncImageLoaded(engine::Texture*) {
    engine::Director::getInstance().getScheduler().runOnGlThread(
        [] { engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT); });
}

AsyncImageLoader::AsyncImageLoader(const std::string& imageFile, const std::string& sheetFile,
                                   AsyncImageCallback callback)
    : imageFile_(imageFile),
      sheetFile_(sheetFile),
      callback_(std::move(callback)),
      holder_(std::make_shared<AsyncImageHolder>(imageFile, sheetFile)) {
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onImageLoadedEvent(object); }, UI_IMAGE_LOADED_EVENT);
    engine::TextureCache::getInstance().addImageAsync(imageFile_, onAsyncImageLoaded);
}

AsyncImageLoader::~AsyncImageLoader() {
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, UI_IMAGE_LOADED_EVENT);
    }
    // The pending load is shared by every loader of the image: only the last
    // one drops it, so another loader still waiting is not left without its
    // completion.
    if (engine::Director::getInstance().isValid() && AsyncImageHolder::getHolderCount(imageFile_) <= 1) {
        engine::TextureCache::getInstance().cancelImageAsync(imageFile_);
    }
    holder_.reset();
}

void AsyncImageLoader::onImageLoadedEvent(const engine::Notice&) {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheetFile_, imageFile_);
    // Taken out before the call, so that the callback runs at most once even
    // when it posts the event again itself.
    AsyncImageCallback callback;
    run_locked(kOwner, mutex_, [&] {
        callback = std::move(callback_);
        callback_ = nullptr;
    });
    if (callback) callback(nullptr);
}

bool AsyncImageLoader::isWaiting() const {
    bool waiting = false;
    run_locked(kOwner, mutex_, [&] { waiting = static_cast<bool>(callback_); });
    return waiting;
}
