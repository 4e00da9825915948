/*
 * Keeps one shared casino state, made by the first answer and overwritten by later ones.
 * setCasinoData creates or fetches the instance under the mutex and then fills it through
 * fromValueMap; getCasinoData hands out a shared pointer, and resetCasinoData drops the instance,
 * also on an engine reset. The mutex covers the pointer only, not the fields.
 */
#include "Data/Building/CasinoData.h"

#include <mutex>
#include <string>

#include "Config/Casino/CasinoDesc.h"
#include "Constants/ValueMapUtils.h"
#include "core/ProcessInstance.h"

namespace {
// An engine reset (a restart) forgets the casino like a fresh process.
struct SharedCasino {
    std::mutex mutex;
    std::shared_ptr<CasinoData> casino;
};

SharedCasino& shared() {
    return *engine::process_instance::once<SharedCasino>([] { return new SharedCasino(); },
                                                        [](SharedCasino&) { CasinoData::resetCasinoData(); });
}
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
    std::shared_ptr<CasinoData> casino;
    {
        // The lock ends with this block, before the answer is read into the fields.
        SharedCasino& held = shared();
        std::lock_guard<std::mutex> lock(held.mutex);
        if (!held.casino) held.casino = std::make_shared<CasinoData>();
        casino = held.casino;
    }
    const engine::ValueMap none;
    casino->fromValueMap(try_get_value_map(answer, "user_casino", none));
}

std::shared_ptr<CasinoData> CasinoData::getCasinoData() {
    SharedCasino& held = shared();
    std::lock_guard<std::mutex> lock(held.mutex);
    return held.casino;
}

void CasinoData::resetCasinoData() {
    // Declared before the lock, so it is destroyed after the unlock: if this was the last
    // reference, the destructor runs without the mutex held.
    std::shared_ptr<CasinoData> released;
    SharedCasino& held = shared();
    std::lock_guard<std::mutex> lock(held.mutex);
    released.swap(held.casino);
}

// Every field is assigned, so nothing of an earlier answer survives; an answer without
// "user_casino" clears them all.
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
    // Chips are keyed by the id as text: casino 3 is looked up under "3".
    return try_get_int_value(chips_, std::to_string(casino->getId()), 0);
}
