#pragma once
// Loads a sprite sheet without pausing the screen: the texture cache loads the
// image asynchronously, and at the next "ui_image_loaded_event" on the GL
// thread the sheet's frames are added to the sprite-frame cache and the
// callback runs, once, with a null texture.
//
// The event names no image: its first posting after a loader's construction
// completes the loader, loading its texture there and then when its own load
// has not finished. A destroyed loader never calls back.
//
// GL thread only. Held by a shared pointer for as long as the sheet is wanted
// (the engine's reference count is not used); the callback must not drop the
// last reference to its own loader. Destroying the last loader of an image
// drops its pending load and unloads the sheet (AsyncImageHolder).

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "base/RefCounted.h"
#include "core/Notice.h"

namespace engine {
class Texture;
}

class AsyncImageHolder;

// Posted on the GL thread after every asynchronous image load completes.
inline constexpr const char* UI_IMAGE_LOADED_EVENT = "ui_image_loaded_event";

using AsyncImageCallback = std::function<void(engine::Texture*)>;

// The completion of every asynchronous load the loaders ask for: queues the
// posting of "ui_image_loaded_event" on the GL thread. The texture is ignored.
void onAsyncImageLoaded(engine::Texture* texture);

class AsyncImageLoader : public engine::RefCounted {
public:
    // Starts loading the image; the sheet is its frame list.
    AsyncImageLoader(const std::string& imageFile, const std::string& sheetFile, AsyncImageCallback callback);
    ~AsyncImageLoader() override;

    // Observer of "ui_image_loaded_event"; the object is ignored.
    void onImageLoadedEvent(const engine::Notice& object);

    // Until the first posting after construction.
    bool isWaiting() const;

    const std::string& getImageFile() const { return imageFile_; }
    const std::string& getSheetFile() const { return sheetFile_; }

private:
    std::string imageFile_;
    std::string sheetFile_;
    AsyncImageCallback callback_;
    std::shared_ptr<AsyncImageHolder> holder_;
    mutable std::recursive_mutex mutex_;
};
