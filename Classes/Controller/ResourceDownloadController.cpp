/*
 * Tells whether a gift bag's pictures and name text are on the device, and requests the missing
 * ones as one download group. The check and the download both take their pictures from
 * getImageNames and ask the same question about the name, so a change to the list reaches both.
 */
#include "Controller/ResourceDownloadController.h"

#include "Constants/DownloadConstants.h"
#include "Controller/DownloadController.h"
#include "Controller/DownloadTaskGroup.h"
#include "Controller/ImageDownloadController.h"
#include "Controller/LanguageDownloadController.h"
#include "Data/Recharge/GiftBagData.h"
#include "Plugin/ZUBFileUtil.h"

std::vector<std::string> ResourceDownloadController::getImageNames(const GiftBagData& giftBag) {
    return {giftBag.getImage1(), giftBag.getImage2(), giftBag.getIcon(), giftBag.getIcon1(), giftBag.getIcon2()};
}

bool ResourceDownloadController::isResourcesDownloaded(const GiftBagData* giftBag) {
    if (giftBag == nullptr) return true;
    return ImageDownloadController::isImagesDownloaded(getImageNames(*giftBag)) &&
           LanguageDownloadController::isLanguageDownloaded(DOWNLOAD_TEXT_PACK, giftBag->getName());
}

std::shared_ptr<DownloadTaskGroup> ResourceDownloadController::downloadResources(const GiftBagData* giftBag,
                                                                                 const std::string& eventName) {
    if (giftBag == nullptr) return nullptr;
    ZUBFileUtil::createDirectory(DOWNLOAD_IMAGE_DIRECTORY);
    ZUBFileUtil::createDirectory(DOWNLOAD_LANGUAGE_DIRECTORY);
    std::vector<std::string> files = ImageDownloadController::getMissingImageFiles(getImageNames(*giftBag));
    // The test is for this bag's name, but what gets queued is the file of the whole text pack.
    if (!LanguageDownloadController::isLanguageDownloaded(DOWNLOAD_TEXT_PACK, giftBag->getName())) {
        files.push_back(LanguageDownloadController::getLanguageFileName(DOWNLOAD_TEXT_PACK));
    }
    // With nothing to fetch, eventName is handed to no one, so a caller that gets null must not
    // wait for it.
    if (files.empty()) return nullptr;
    return DownloadController::getInstance()->downloadFiles(std::to_string(giftBag->getId()), files, eventName);
}
