#include "View/World/Layers/MapAssetName.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

#include "base/Log.h"
#include "core/ProcessInstance.h"

namespace {

// Logged once per process; again after the engine starts afresh. Kept, its
// mutex with it: another thread may be naming an asset at the reset.
struct RefusedNames {
    std::mutex mutex;
    std::unordered_set<std::string> names;
};

RefusedNames& refused() {
    return *engine::process_instance::once<RefusedNames>([] { return new RefusedNames(); }, [](RefusedNames& held) {
        std::lock_guard<std::mutex> lock(held.mutex);
        held.names.clear();
    });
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
        RefusedNames& held = refused();
        std::lock_guard<std::mutex> lock(held.mutex);
        first = held.names.insert(name).second;
    }
    if (first) {
        engine::Log::info("world map: refused asset name \"%s\"", printable(name).c_str());
    }
    return false;
}
