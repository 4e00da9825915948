#pragma once
// The chest of a casino event as the server reports it: its state, its count
// and its slots in the order received.
// GL thread only; no lock.

#include "Constants/RowTable.h"
#include <cstdint>
#include <memory>
#include <vector>

#include "Config/Casino/CasinoChestContent.h"
#include "base/Value.h"

// Final: records are freed through their own type, so no virtual destructor is needed.
class CasinoChest final {
public:
    // 0: the chest can still be opened (the chest windows show their confirm
    // button); any other value: it cannot.
    enum Status : int32_t { STATUS_OPEN = 0 };

    using Contents = std::vector<std::shared_ptr<CasinoChestContent>>;

    CasinoChest() = default;

    virtual Status getStatus() const;
    virtual void setStatus(Status status);
    virtual int getTimes() const;
    virtual void setTimes(int times);

    const Contents& getContents() const;

    // "status", "times" and the list "content": only its non-empty value maps
    // become slots; the slots read before are dropped.
    void fromValueMap(RowView map);

private:
    Status _status = STATUS_OPEN;
    int _times = 0;
    Contents _contents;
};
