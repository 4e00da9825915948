#pragma once
// The five city resources, numbered as the building level table and the
// city's resource store count them. Gems are no resource type.
// Any thread: constants only.

#include <cstdint>

enum ResourceType : int32_t {
    WOOD = 1,
    IRON = 2,
    FOOD = 3,
    GOLD = 4,
    STONE = 5,
};
