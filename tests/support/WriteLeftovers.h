#pragma once
// What a broken or cut write leaves beside its file: the engine's temporary
// "<file>.tmp.<pid>.<n>", or a ".download" / ".partial" copy.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

inline bool isWriteLeftover(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    const std::string ext = std::filesystem::path(name).extension().string();
    return ext == ".download" || ext == ".partial" || ext == ".tmp" || name.find(".tmp.") != std::string::npos;
}

// Every leftover under the folder, searched through its subfolders.
inline std::vector<std::string> writeLeftovers(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (isWriteLeftover(it->path().string())) found.push_back(it->path().string());
    }
    return found;
}
