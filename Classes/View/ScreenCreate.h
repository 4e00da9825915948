#pragma once
// The create() of a screen whose members have defaults only: the storage is
// cleared before construction, so a member without a default of its own also
// starts as 0, false or null. Then init; on true the screen goes to the
// release pool, on false it is destroyed and null returned. A failed
// allocation or a throwing member constructor propagates, with the storage
// freed.
//
// Use from the class's own create(), where its constructor is reachable:
//     return screen_create::zeroFilled<ItemLayer>([](void* at) { return new (at) ItemLayer(); });
//
// GL thread only.

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "base/RefCounted.h"

namespace screen_create {

// A chosen id or count that nothing has chosen yet.
inline constexpr int32_t kNoneChosen = std::numeric_limits<int32_t>::max();

// construct(void* storage) builds the screen in place and returns it.
template <typename Screen, typename Construct>
Screen* zeroFilled(Construct construct) {
    void* storage = ::operator new(sizeof(Screen));
    std::memset(storage, 0, sizeof(Screen));
    Screen* screen = nullptr;
    try {
        screen = construct(storage);
    } catch (...) {
        ::operator delete(storage);
        throw;
    }
    return engine::initAutoreleased(screen);
}

}  // namespace screen_create
