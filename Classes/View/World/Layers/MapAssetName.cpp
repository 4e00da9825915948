#include "View/World/Layers/MapAssetName.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

#include "base/Log.h"
#include "core/Engine.h"

namespace {

std::mutex& refusedMutex() {
    static std::mutex mutex;
    return mutex;
}

// Logged once per process; again after the engine starts afresh.
std::unordered_set<std::string>& refusedNames() {
    static std::unordered_set<std::string> names;
    static const bool hooked = [] {
        engine::Engine::addResetHook([] {
            std::lock_guard<std::mutex> lock(refusedMutex());
            names.clear();
        });
        return true;
    }();
    (void)hooked;
    return names;
}

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// The name as it may stand in a log line: control characters escaped.
std::string printable(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (unsigned char c : name) {
        if (isControl(c)) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

bool isMapAssetNameSafe(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) {
        return false;
    }
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || isControl(c)) {
            return false;
        }
    }
    return true;
}

bool acceptMapAssetName(const std::string& name) {
    if (isMapAssetNameSafe(name)) {
        return true;
    }
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(refusedMutex());
        first = refusedNames().insert(name).second;
    }
    if (first) {
        engine::Log::info("world map: refused asset name \"%s\"", printable(name).c_str());
    }
    return false;
}
