#pragma once
// One slot of a casino chest as the server reports it: its kind and its reward.
// GL thread only; no lock.

#include "Constants/RowTable.h"
#include <cstdint>
#include <memory>

#include "base/Value.h"

class RewardContent;

// Final: records are freed through their own type, so no virtual destructor is needed.
class CasinoChestContent final {
public:
    // The slot kind as the server sends it; the chest windows show the rewards
    // of kinds 1 (with a particle effect) and 3.
    enum Type : int32_t { TYPE_NONE = 0, TYPE_HIGHLIGHTED = 1, TYPE_PLAIN = 3 };

    CasinoChestContent() = default;

    virtual Type getType() const;
    virtual void setType(Type type);

    // Null when the slot carries no reward.
    std::shared_ptr<RewardContent> getRewardContent() const;

    // "type" and the map "reward_content" (none when absent, empty or not a map).
    void fromValueMap(RowView map);

private:
    Type _type = TYPE_NONE;
    std::shared_ptr<RewardContent> _rewardContent;
};
