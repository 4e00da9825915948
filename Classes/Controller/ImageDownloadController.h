#pragma once
// Server images: "image/<name>.png" in the writable directory, fetched on
// demand. Stateless; every operation is static.
//
// Use: ImageDownloadController::downloadImage("hero_12", "hero_icon_loaded")
// GL thread: screens call it and the arrivals are posted there; no state of its own.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ImageView;
class Widget;
}  // namespace engine

class DownloadTask;
class DownloadTaskGroup;

class ImageDownloadController {
public:
    ImageDownloadController() = delete;

    static std::string getImageFileName(const std::string& imageName);
    static bool isImageDownloaded(const std::string& imageName);
    // True when every non-empty name is downloaded (an empty list is true).
    static bool isImagesDownloaded(const std::vector<std::string>& imageNames);
    // The file names of the non-empty images not downloaded, in the given order.
    static std::vector<std::string> getMissingImageFiles(const std::vector<std::string>& imageNames);
    // Null when the image is present and current.
    static std::shared_ptr<DownloadTask> downloadImage(const std::string& imageName, const std::string& eventName);
    // A group of the missing images, in the given order; null when none is missing.
    static std::shared_ptr<DownloadTaskGroup> downloadImages(const std::vector<std::string>& imageNames,
                                                             const std::string& eventName);
    // Shows the downloaded image in the root's image view of that name;
    // nothing for a null root or an empty name.
    static void setImage(engine::Widget* root, const std::string& childName, const std::string& imageName);
    // Makes the view visible and loads the downloaded file by its full path
    // in the writable directory; nothing for a null view or an empty name.
    static void setImage(engine::ImageView* view, const std::string& imageName);
};
