/*
 * Turns an armature name into its three file names, tests them against the download controller and
 * hands complete sets to the skeleton store. downloadArmature fetches what is absent; addArmature
 * repeats the completeness test itself, so calling it too early does nothing.
 */
#include "Controller/ArmatureDownloadController.h"

#include "2d/SkeletonStore.h"
#include "Constants/DownloadConstants.h"
#include "Controller/DownloadController.h"
#include "Controller/DownloadTaskGroup.h"
#include "Plugin/ZUBFileUtil.h"

namespace {

std::string layoutFile(const std::string& name) { return "csb/" + name + ".csb"; }
std::string imageFile(const std::string& name) { return "csb/" + name + "0.png"; }
std::string listFile(const std::string& name) { return "csb/" + name + "0.plist"; }

}  // namespace

std::vector<std::string> ArmatureDownloadController::getArmatureFileNames(const std::string& name) {
    return {layoutFile(name), imageFile(name), listFile(name)};
}

bool ArmatureDownloadController::isArmatureDownloaded(const std::string& name) {
    DownloadController* downloads = DownloadController::getInstance();
    // The list must also read as a value map, so its presence alone is not enough. The && chain
    // stops at the first failure, so the list is read only once it counts as downloaded.
    return downloads->isFileDownloaded(imageFile(name)) && downloads->isFileDownloaded(listFile(name)) &&
           downloads->isFileExistAsValueMap(listFile(name)) && downloads->isFileDownloaded(layoutFile(name));
}

void ArmatureDownloadController::addArmature(const std::string& name) {
    if (name.empty()) return;
    engine::SkeletonStore& store = engine::SkeletonStore::getInstance();
    // A name the store already holds is left alone, which makes repeated calls harmless.
    if (store.hasData(name) || !isArmatureDownloaded(name)) return;
    store.addFiles(name, ZUBFileUtil::fullPathForFilename(imageFile(name)),
                   ZUBFileUtil::fullPathForFilename(listFile(name)),
                   ZUBFileUtil::fullPathForFilename(layoutFile(name)));
}

std::shared_ptr<DownloadTaskGroup> ArmatureDownloadController::downloadArmature(const std::string& name,
                                                                                const std::string& eventName) {
    ZUBFileUtil::createDirectory(DOWNLOAD_ARMATURE_DIRECTORY);
    DownloadController* downloads = DownloadController::getInstance();
    std::vector<std::string> files;
    for (const std::string& file : getArmatureFileNames(name)) {
        // Only the gaps are fetched: with image and list in place, the group holds just the layout
        // file.
        if (!downloads->isFileDownloaded(file)) files.push_back(file);
    }
    if (files.empty()) return nullptr;
    return downloads->downloadFiles(name, files, eventName);
}
