// Arbitrary bytes as a tile-id file, read as a topology file and as a
// template file. The reader may refuse them but must not crash, hang or read
// outside the bytes; what it accepts must hold no more pairs than its vectors
// allow, and must read back the same after being written out again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "Config/World/TMXConfig.h"
#include "base/Log.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void fuzzTopology(const uint8_t* data, std::size_t size) {
    // A server already held keeps its topology.
    const TMXConfig::IdMap held = {{-7, -7}};
    TMXConfig::IdMaps servers = {{INT32_MIN, held}};
    if (!TMXConfig::readTMXAreaIdsBuffer(data, size, servers)) {
        check(servers.size() == 1);
        return;
    }
    check(servers.at(INT32_MIN) == held);
    servers.erase(INT32_MIN);
    check(servers.size() <= size / 4);

    std::map<int32_t, bool> numbers;
    for (const auto& entry : servers) {
        check(entry.second.size() <= size / 4);
        const int32_t number = TMXConfig::areaIdFileNumber(entry.first);
        if (number >= 0) numbers[number] = true;
    }
    for (const auto& entry : numbers) {
        const std::vector<uint8_t> again = TMXConfig::buildTMXAreaIdsBuffer(servers, entry.first);
        TMXConfig::IdMaps reread;
        check(TMXConfig::readTMXAreaIdsBuffer(again.data(), again.size(), reread));
        for (const auto& [serverId, cells] : servers) {
            if (TMXConfig::areaIdFileNumber(serverId) != entry.first) continue;
            check(reread.count(serverId) == 1 && reread.at(serverId) == cells);
        }
    }
}

void fuzzTemplate(const uint8_t* data, std::size_t size) {
    int32_t id = 0;
    TMXConfig::IdMap pairs;
    if (!TMXConfig::readTMXIdsBuffer(data, size, id, pairs)) {
        check(pairs.empty());
        return;
    }
    check(pairs.size() <= size / 4);  // keys and values may share their bytes
    const std::vector<uint8_t> again = TMXConfig::buildTMXIdsBuffer(id, pairs);
    int32_t rereadId = 0;
    TMXConfig::IdMap reread;
    check(TMXConfig::readTMXIdsBuffer(again.data(), again.size(), rereadId, reread));
    check(rereadId == id && reread == pairs);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzTopology(data, size);
    fuzzTemplate(data, size);
    // The same bytes at an odd address.
    std::vector<uint8_t> shifted(size + 1);
    std::copy(data, data + size, shifted.begin() + 1);
    fuzzTemplate(shifted.data() + 1, size);
    return 0;
}
