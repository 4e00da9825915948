#pragma once
// The player's casino state: chips held per casino (keyed by the casino's id
// in decimal), free draws left, the next free draw (server ms) and the chip
// conversion flag. One shared instance, made by the first casino answer,
// rewritten whole by each later one and released with the player state, so
// that chips never carry over to another account.
// Any thread: a mutex guards the shared instance; its fields are written and read on the GL thread.

#include <cstdint>
#include <memory>

#include "base/Value.h"

class CasinoDesc;

class CasinoData {
public:
    CasinoData() = default;
    virtual ~CasinoData();

    virtual engine::ValueMap& getChips();
    virtual void setChips(const engine::ValueMap& chips);
    virtual int getFreeTimes() const;
    virtual void setFreeTimes(int freeTimes);
    virtual int64_t getNextFreeTimestamp() const;
    virtual void setNextFreeTimestamp(int64_t timestamp);
    virtual int getChipConvertFlag() const;
    virtual void setChipConvertFlag(int flag);

    // Makes the shared instance when missing and reads the answer's "user_casino" map.
    static void setCasinoData(const engine::ValueMap& answer);
    // Empty until the first casino answer, and again after a reset.
    static std::shared_ptr<CasinoData> getCasinoData();
    // Drops the shared instance (the player state's reset).
    static void resetCasinoData();

    // All four fields, absent keys giving empty chips and 0.
    void fromValueMap(const engine::ValueMap& casino);
    // The chips of the casino; 0 without one or without an entry.
    int getChip(const std::shared_ptr<CasinoDesc>& casino) const;

private:
    engine::ValueMap chips_;
    int freeTimes_ = 0;
    int64_t nextFreeTimestamp_ = 0;
    int chipConvertFlag_ = 0;
};
