#pragma once
// The player's one equipment forge queue: a timed job forging one piece of an
// equipment kind and quality. Status 1 is forging, any other status idle,
// whatever the clock says. The store keeps one object and updates it in
// place: a key absent from a record keeps its field. A finish sent and not
// yet answered marks it pending for at most 30 s of server time.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>

#include "Data/Queue/IQueue.h"
#include "base/Value.h"

class EquipmentForgeQueue : public IQueue {
public:
    EquipmentForgeQueue() = default;
    ~EquipmentForgeQueue() override;

    // Status 1.
    virtual bool isBusy() const;
    // A forge is never helped by the alliance.
    virtual bool canHelp() const;
    // The server's "process", kept as it came.
    virtual int getProcess() const;
    virtual void setProcess(int process);
    virtual int getEquipmentId() const;
    virtual void setEquipmentId(int equipmentId);
    virtual int getEquipmentQuality() const;
    virtual void setEquipmentQuality(int quality);
    // The server's "help_id"; -1 until one came.
    virtual int getHelped() const;
    virtual void setHelped(int helped);

    // Busy and the end still ahead on the server clock.
    bool canSpeedup() const;

    // A finish on its way: not asked again until the server answers, the
    // answer is refused or 30 s of server time pass. Any record of the server
    // ends it.
    static constexpr int64_t kPendingBoundMs = 30000;
    bool isPending() const;
    void setPending(bool pending);

    // Reads "id", "uid", "process", "status" (each expected: a missing one is
    // logged as an assertion and the read goes on), "equipment_id",
    // "equipment_quality", "starttime" and "endtime" (texts of seconds),
    // "help_id" and the speed-up record ("boost_map", else "boost_info";
    // neither empties it).
    void fromValueMap(const engine::ValueMap& record);

private:
    int process_ = 0;
    int equipmentId_ = 0;
    int equipmentQuality_ = 0;
    int helped_ = -1;
    bool pending_ = false;
    int64_t pendingSince_ = 0;
};
