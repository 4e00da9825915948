#include "Plugin/ThreadSafeFileUtils.h"

#include <new>

#include "Plugin/Security/MD5Util.h"
#include "base/Log.h"
#include "core/ProcessInstance.h"
#include "platform/FileUtils.h"

namespace {

// The result of the map readers on failure, made once when the library loads.
const engine::ValueMap emptyValueMap;

engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

// The file utilities take a name up to its first NUL: a name holding one
// would reach another file, so it reaches none.
bool refused(const std::string& name) {
    if (name.find('\0') == std::string::npos) return false;
    engine::Log::error("ThreadSafeFileUtils refused a file name holding a NUL");
    return true;
}

}  // namespace

ThreadSafeFileUtils* ThreadSafeFileUtils::getInstance() {
    return engine::process_instance::once<ThreadSafeFileUtils>([] { return new (std::nothrow) ThreadSafeFileUtils(); },
                                                               engine::process_instance::nothingToReset);
}

std::string ThreadSafeFileUtils::getWritablePath() {
    return callLocked(std::string(), [] { return files().getWritablePath(); });
}

bool ThreadSafeFileUtils::isDirectoryExist(const std::string& path) {
    if (refused(path)) return false;
    return callLocked(false, [&] { return files().isDirectoryExist(path); });
}

bool ThreadSafeFileUtils::isFileExist(const std::string& filename) {
    if (refused(filename)) return false;
    return callLocked(false, [&] { return files().isFileExist(filename); });
}

std::vector<unsigned char> ThreadSafeFileUtils::getDataFromFile(const std::string& filename) {
    if (refused(filename)) return std::vector<unsigned char>();
    return callLocked(std::vector<unsigned char>(), [&] { return files().getDataFromFile(filename); });
}

std::string ThreadSafeFileUtils::getStringFromFile(const std::string& filename) {
    if (refused(filename)) return std::string();
    return callLocked(std::string(), [&] { return files().getStringFromFile(filename); });
}

bool ThreadSafeFileUtils::createDirectory(const std::string& path) {
    if (refused(path)) return false;
    return callLocked(false, [&] { return files().createDirectory(path); });
}

bool ThreadSafeFileUtils::removeFile(const std::string& path) {
    if (refused(path)) return false;
    return callLocked(false, [&] { return files().removeFile(path); });
}

std::string ThreadSafeFileUtils::fullPathForFilename(const std::string& filename) {
    if (refused(filename)) return std::string();
    return callLocked(std::string(), [&] { return files().fullPathForFilename(filename); });
}

engine::ValueMap ThreadSafeFileUtils::getValueMapFromFile(const std::string& filename) {
    if (refused(filename)) return emptyValueMap;
    return callLocked(emptyValueMap, [&] { return files().getValueMapFromFile(filename); });
}

bool ThreadSafeFileUtils::isImageExist(const std::string& name) { return isFileExist("image/" + name + ".epng"); }

bool ThreadSafeFileUtils::isAnimationExist(const std::string& name) { return isFileExist("ui/new/" + name + ".csb"); }

std::string ThreadSafeFileUtils::md5(const std::string& path) {
    return md5(path, [](const unsigned char* data, std::size_t size) { return md5_hex(data, size); });
}

std::string ThreadSafeFileUtils::md5(const std::string& path, const Digest& digest) {
    if (!isFileExist(path)) return std::string();
    std::vector<unsigned char> data = getDataFromFile(path);
    if (data.empty()) return std::string();
    // The update check compares the text: a failed digest is no digest, and
    // never an exception on the downloader's thread.
    try {
        return digest(data.data(), data.size());
    } catch (...) {
        return std::string();
    }
}
