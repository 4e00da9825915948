#pragma once
// Skeletal animations (armatures): "csb/<name>.csb" (the layout file),
// "csb/<name>0.png" and "csb/<name>0.plist" (its sprite sheet) in the
// writable directory, registered with the engine's skeleton store by name.
// Stateless; every operation is static.
//
// Use: if (ArmatureDownloadController::isArmatureDownloaded(n)) ArmatureDownloadController::addArmature(n);
// GL thread only: the skeleton store is the GL thread's; no state of its own.

#include <memory>
#include <string>
#include <vector>

class DownloadTaskGroup;

class ArmatureDownloadController {
public:
    ArmatureDownloadController() = delete;

    // Layout, sprite-sheet image and sprite-sheet list, in this order.
    static std::vector<std::string> getArmatureFileNames(const std::string& name);
    // Image and list downloaded, the list a readable property list, layout downloaded.
    static bool isArmatureDownloaded(const std::string& name);
    // Registers the three files once the armature is downloaded and not yet known.
    static void addArmature(const std::string& name);
    // A group, with the armature name as its id, of the files not downloaded;
    // null when none is missing.
    static std::shared_ptr<DownloadTaskGroup> downloadArmature(const std::string& name, const std::string& eventName);
};
