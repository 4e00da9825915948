#include "Data/Building/CasinoData.h"

#include <mutex>
#include <string>

#include "Config/Casino/CasinoDesc.h"
#include "Constants/ValueMapUtils.h"
#include "core/Engine.h"

namespace {
std::mutex g_mutex;
std::shared_ptr<CasinoData> g_casino;
}  // namespace

CasinoData::~CasinoData() = default;

engine::ValueMap& CasinoData::getChips() { return chips_; }
void CasinoData::setChips(const engine::ValueMap& chips) { chips_ = chips; }
int CasinoData::getFreeTimes() const { return freeTimes_; }
void CasinoData::setFreeTimes(int freeTimes) { freeTimes_ = freeTimes; }
int64_t CasinoData::getNextFreeTimestamp() const { return nextFreeTimestamp_; }
void CasinoData::setNextFreeTimestamp(int64_t timestamp) { nextFreeTimestamp_ = timestamp; }
int CasinoData::getChipConvertFlag() const { return chipConvertFlag_; }
void CasinoData::setChipConvertFlag(int flag) { chipConvertFlag_ = flag; }

void CasinoData::setCasinoData(const engine::ValueMap& answer) {
    // An engine reset (a restart) forgets the casino like a fresh process.
    static const bool resetHooked = [] {
        engine::Engine::addResetHook(&CasinoData::resetCasinoData);
        return true;
    }();
    static_cast<void>(resetHooked);
    std::shared_ptr<CasinoData> casino;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_casino) g_casino = std::make_shared<CasinoData>();
        casino = g_casino;
    }
    const engine::ValueMap none;
    casino->fromValueMap(try_get_value_map(answer, "user_casino", none));
}

std::shared_ptr<CasinoData> CasinoData::getCasinoData() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_casino;
}

void CasinoData::resetCasinoData() {
    std::shared_ptr<CasinoData> released;
    std::lock_guard<std::mutex> lock(g_mutex);
    released.swap(g_casino);
}

void CasinoData::fromValueMap(const engine::ValueMap& casino) {
    const engine::ValueMap none;
    setChips(try_get_value_map(casino, "chips", none));
    setFreeTimes(try_get_int_value(casino, "free_times", 0));
    // Milliseconds: read at full width.
    setNextFreeTimestamp(try_get_longlong_value(casino, "next_free_timestamp", 0));
    setChipConvertFlag(try_get_int_value(casino, "chip_convert_flag", 0));
}

int CasinoData::getChip(const std::shared_ptr<CasinoDesc>& casino) const {
    if (!casino) return 0;
    return try_get_int_value(chips_, std::to_string(casino->getId()), 0);
}
