#include "Plugin/ZUBFileUtil.h"

#include <cstdio>

#include "Plugin/ThreadSafeFileUtils.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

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

bool ZUBFileUtil::isSafeName(const std::string& name) {
    // A leading "/" is harmless: the name is always joined under the writable
    // directory (the system's own "/json/..." names rely on that). What could
    // escape is a ".." component.
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return name.find('\0') == std::string::npos;
}

std::string ZUBFileUtil::fullPathForFilename(const std::string& name) {
    // Names come from the server, the tables and the update list: one that
    // climbs out with ".." resolves to no path, so nothing outside the
    // writable directory is read or written.
    if (!isSafeName(name)) {
        engine::Log::error("ZUBFileUtil refused name outside the writable directory");
        return std::string();
    }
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

bool ZUBFileUtil::replaceFile(const std::string& name, const std::string& data) {
    const std::string path = fullPathForFilename(name);
    if (path.empty() || !engine::FileUtils::getInstance().writeStringToFile(data, path)) {
        engine::Log::error("save file error.");
        return false;
    }
    return true;
}

bool ZUBFileUtil::createDirectory(const std::string& name) {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    if (files().isDirectoryExist(path)) return true;
    return files().createDirectory(path);
}

bool ZUBFileUtil::deleteFile(const std::string& name) {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    if (!files().isFileExist(path)) return true;
    return files().removeFile(path);
}

engine::ValueMap ZUBFileUtil::getValueMapFromFile(const std::string& name) {
    std::string path = fullPathForFilename(name);
    if (!files().isFileExist(path)) return engine::ValueMap();
    return files().getValueMapFromFile(path);
}
