#pragma once
// Loads several sprite sheets (one AsyncImageLoader per image and sheet pair)
// and calls back once, when every one of them has called back. A group with
// no pairs never calls back; a destroyed group never calls back.
//
// GL thread only. The owner keeps the group (as a member or by shared
// pointer) until it no longer wants the sheets; the callback must not destroy
// its own group.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Plugin/Kivo/AsyncImageLoader.h"

class AsyncImagesLoader {
public:
    // The two lists pair up by index; when their lengths differ the fault is
    // logged and the pairs both lists have are loaded.
    AsyncImagesLoader(const std::vector<std::string>& imageFiles, const std::vector<std::string>& sheetFiles,
                      std::function<void()> callback);
    ~AsyncImagesLoader();

    AsyncImagesLoader(const AsyncImagesLoader&) = delete;
    AsyncImagesLoader& operator=(const AsyncImagesLoader&) = delete;

    // The completion of one member loader; the texture is ignored.
    void onImageLoaded(engine::Texture* texture);

    std::size_t getLoaderCount() const;
    // Until every member has called back (for ever with no members).
    bool isWaiting() const;

private:
    std::vector<std::shared_ptr<AsyncImageLoader>> loaders_;
    std::function<void()> callback_;
    int loadedCount_ = 0;
    mutable std::recursive_mutex mutex_;
};
