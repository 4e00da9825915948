#include "Plugin/ThreadSafeFileUtils.h"

#include <algorithm>
#include <cctype>
#include <new>

#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/md5.h>

#include "platform/FileUtils.h"

namespace {

std::unique_ptr<ThreadSafeFileUtils> instance;
std::once_flag instanceOnce;

// The result of the map readers on failure, made once when the library loads.
const engine::ValueMap emptyValueMap;

engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

}  // namespace

const std::unique_ptr<ThreadSafeFileUtils>& ThreadSafeFileUtils::getInstance() {
    std::call_once(instanceOnce, &ThreadSafeFileUtils::initInstance);
    return instance;
}

void ThreadSafeFileUtils::initInstance() {
    ThreadSafeFileUtils* created = new (std::nothrow) ThreadSafeFileUtils();
    if (created == nullptr) return;
    instance.reset(created);
    instance->init();
}

std::string ThreadSafeFileUtils::getWritablePath() {
    return callLocked(std::string(), [] { return files().getWritablePath(); });
}

bool ThreadSafeFileUtils::isDirectoryExist(const std::string& path) {
    return callLocked(false, [&] { return files().isDirectoryExist(path); });
}

bool ThreadSafeFileUtils::isFileExist(const std::string& filename) {
    return callLocked(false, [&] { return files().isFileExist(filename); });
}

std::vector<unsigned char> ThreadSafeFileUtils::getDataFromFile(const std::string& filename) {
    return callLocked(std::vector<unsigned char>(), [&] { return files().getDataFromFile(filename); });
}

std::string ThreadSafeFileUtils::getStringFromFile(const std::string& filename) {
    return callLocked(std::string(), [&] { return files().getStringFromFile(filename); });
}

bool ThreadSafeFileUtils::createDirectory(const std::string& path) {
    return callLocked(false, [&] { return files().createDirectory(path); });
}

bool ThreadSafeFileUtils::removeFile(const std::string& path) {
    return callLocked(false, [&] { return files().removeFile(path); });
}

std::string ThreadSafeFileUtils::fullPathForFilename(const std::string& filename) {
    return callLocked(std::string(), [&] { return files().fullPathForFilename(filename); });
}

engine::ValueMap ThreadSafeFileUtils::getValueMapFromFile(const std::string& filename) {
    return callLocked(emptyValueMap, [&] { return files().getValueMapFromFile(filename); });
}

bool ThreadSafeFileUtils::isImageExist(const std::string& name) { return isFileExist("image/" + name + ".epng"); }

bool ThreadSafeFileUtils::isAnimationExist(const std::string& name) { return isFileExist("ui/new/" + name + ".csb"); }

std::string ThreadSafeFileUtils::md5(const std::string& path) {
    if (!isFileExist(path)) return std::string();
    std::vector<unsigned char> data = getDataFromFile(path);
    if (data.empty()) return std::string();
    try {
        CryptoPP::Weak::MD5 hash;
        std::string digest;
        CryptoPP::StringSource source(data.data(), data.size(), true,
                                      new CryptoPP::HashFilter(hash, new CryptoPP::HexEncoder(new CryptoPP::StringSink(digest))));
        std::transform(digest.begin(), digest.end(), digest.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return digest;
    } catch (const std::exception&) {
        return std::string();
    }
}
