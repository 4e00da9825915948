#pragma once
// Stand-in for the player's equipment forge queue: only its status, which the
// forging rules read. The timed queue comes with the equipment data.

// Final: records are freed through their own type, so no virtual destructor is needed.
class EquipmentForgeQueue final {
public:
    EquipmentForgeQueue() = default;

    virtual int getStatus() const;
    virtual void setStatus(int status);
    // A forge is running.
    bool isBusy() const;

private:
    int status_ = 0;
};
