#include "Plugin/ZUBFileUtil.h"

#include <cstdio>

#include "Plugin/ThreadSafeFileUtils.h"
#include "base/Log.h"

namespace {

ThreadSafeFileUtils& files() { return *ThreadSafeFileUtils::getInstance(); }

// Plain stream writes, outside the file lock; the directory must exist.
bool writeBytes(const std::string& name, const void* data, std::size_t length) {
    std::string path = ZUBFileUtil::fullPathForFilename(name);
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        engine::Log::error("save file error.");
        return false;
    }
    // A short write or a failed close is reported like a failed open, so the
    // caller never takes a cut file for a saved one.
    bool written = length == 0 || std::fwrite(data, 1, length, file) == length;
    bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        engine::Log::error("save file error.");
        return false;
    }
    return true;
}

}  // namespace

std::string ZUBFileUtil::fullPathForFilename(const std::string& name) {
    return files().fullPathForFilename(files().getWritablePath() + "/" + name);
}

bool ZUBFileUtil::isFileExist(const std::string& name) { return files().isFileExist(fullPathForFilename(name)); }

std::string ZUBFileUtil::getFile(const std::string& name) { return files().getStringFromFile(fullPathForFilename(name)); }

bool ZUBFileUtil::saveFile(const std::string& name, const std::vector<unsigned char>& data) {
    return writeBytes(name, data.data(), data.size());
}

bool ZUBFileUtil::saveFile(const std::string& name, const std::string& data) {
    return writeBytes(name, data.data(), data.size());
}

bool ZUBFileUtil::saveFile(const std::string& name, const unsigned char* data, std::size_t length) {
    if (data == nullptr) length = 0;
    return writeBytes(name, data, length);
}

bool ZUBFileUtil::createDirectory(const std::string& name) {
    std::string path = fullPathForFilename(name);
    if (files().isDirectoryExist(path)) return true;
    return files().createDirectory(path);
}

bool ZUBFileUtil::deleteFile(const std::string& name) {
    std::string path = fullPathForFilename(name);
    if (!files().isFileExist(path)) return true;
    return files().removeFile(path);
}

engine::ValueMap ZUBFileUtil::getValueMapFromFile(const std::string& name) {
    std::string path = fullPathForFilename(name);
    if (!files().isFileExist(path)) return engine::ValueMap();
    return files().getValueMapFromFile(path);
}
