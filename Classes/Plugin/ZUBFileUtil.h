#pragma once
// Files of the application's writable directory, named relative to it with
// "/" as separator (for example "image/a.png", "lang/x-en.properties").
// Stateless; every operation may run on any thread.
//
// Use: ZUBFileUtil::fullPathForFilename("image/a.png")

#include <cstddef>
#include <string>
#include <vector>

#include "base/Value.h"

class ZUBFileUtil {
public:
    ZUBFileUtil() = delete;

    // The writable directory and the name joined as "%s/%s", then resolved by
    // ThreadSafeFileUtils::fullPathForFilename; "" (and an error line) for a
    // name that climbs out with ".." (or holds a NUL), so every operation
    // below fails on it. A leading "/" stays under the writable directory.
    static std::string fullPathForFilename(const std::string& name);
    // A relative name that stays inside the writable directory.
    static bool isSafeName(const std::string& name);
    static bool isFileExist(const std::string& name);
    // The whole file as text; "" when missing.
    static std::string getFile(const std::string& name);

    // Replace or create the file with the bytes; false with the line
    // "save file error." when it cannot be opened. The directory must exist.
    static bool saveFile(const std::string& name, const std::vector<unsigned char>& data);
    static bool saveFile(const std::string& name, const std::string& data);
    static bool saveFile(const std::string& name, const unsigned char* data, std::size_t length);
    // Written aside and renamed over the file when whole, so a cut write never
    // replaces a good copy; false when the name is refused or the write fails.
    static bool replaceFile(const std::string& name, const std::string& data);

    // True at once when the directory already exists; else creates it.
    static bool createDirectory(const std::string& name);
    // True at once when there is no such file; else removes it.
    static bool deleteFile(const std::string& name);
    // The property list read into a value map; an empty map when missing.
    static engine::ValueMap getValueMapFromFile(const std::string& name);
};
