/*
 * Turns image names into file names and leaves checking and fetching to DownloadController and
 * showing to ImageDownloaderNode. Both download calls first filter out what is already there, so a
 * null result means that no download was started and the event name was not passed on.
 */
#include "Controller/ImageDownloadController.h"

#include "Constants/DownloadConstants.h"
#include "Constants/ui/ui.h"
#include "Controller/DownloadController.h"
#include "Controller/DownloadTask.h"
#include "Controller/DownloadTaskGroup.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/ZUBFileUtil.h"
#include "ui/ImageView.h"

// "hero_12" becomes "image/hero_12.png". The check, the download and the display all use this one
// text, so a change here moves all three together.
std::string ImageDownloadController::getImageFileName(const std::string& imageName) {
    return "image/" + imageName + ".png";
}

bool ImageDownloadController::isImageDownloaded(const std::string& imageName) {
    return DownloadController::getInstance()->isFileDownloaded(getImageFileName(imageName));
}

bool ImageDownloadController::isImagesDownloaded(const std::vector<std::string>& imageNames) {
    // Stops at the first missing image; empty names are skipped and do not count as missing.
    for (const std::string& name : imageNames) {
        if (!name.empty() && !isImageDownloaded(name)) return false;
    }
    return true;
}

std::vector<std::string> ImageDownloadController::getMissingImageFiles(const std::vector<std::string>& imageNames) {
    std::vector<std::string> files;
    for (const std::string& name : imageNames) {
        // A missing name that is listed twice also comes back twice.
        if (!name.empty() && !isImageDownloaded(name)) files.push_back(getImageFileName(name));
    }
    return files;
}

std::shared_ptr<DownloadTask> ImageDownloadController::downloadImage(const std::string& imageName,
                                                                     const std::string& eventName) {
    // Made before the download is requested, so the directory is there when the file arrives; this
    // runs even if the image is already present.
    ZUBFileUtil::createDirectory(DOWNLOAD_IMAGE_DIRECTORY);
    if (isImageDownloaded(imageName)) return nullptr;
    return DownloadController::getInstance()->downloadFile(getImageFileName(imageName), eventName);
}

std::shared_ptr<DownloadTaskGroup> ImageDownloadController::downloadImages(const std::vector<std::string>& imageNames,
                                                                           const std::string& eventName) {
    ZUBFileUtil::createDirectory(DOWNLOAD_IMAGE_DIRECTORY);
    const std::vector<std::string> files = getMissingImageFiles(imageNames);
    if (files.empty()) return nullptr;
    return DownloadController::getInstance()->downloadFiles(files, eventName);
}

void ImageDownloadController::setImage(engine::Widget* root, const std::string& childName,
                                       const std::string& imageName) {
    if (root == nullptr || childName.empty() || imageName.empty()) return;
    // If the lookup yields null, the null test of the other overload ends the call.
    setImage(ui_get_child_imageview(root, childName), imageName);
}

void ImageDownloadController::setImage(engine::ImageView* view, const std::string& imageName) {
    if (view == nullptr || imageName.empty()) return;
    ImageDownloaderNode::doSetImage(view, getImageFileName(imageName));
}
