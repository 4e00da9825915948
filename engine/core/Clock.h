#pragma once
// The one clock of the engine: the scheduler's frame delta, the director's
// real-time loop and the system's time stamp all read it. By default it is the
// system's time of day; a test switches it to a manual clock that only the
// test moves. Readable and settable from any thread.

#include <cstdint>

namespace engine {

class Clock {
public:
    // Microseconds since the epoch.
    static int64_t nowMicros();
    // Milliseconds since the epoch: seconds * 1000 + microseconds / 1000.
    static int64_t nowMillis();

    // Switches to a manual clock standing at startMs; only advance/set move it.
    static void useManualClock(int64_t startMs);
    // Back to the system's time of day.
    static void useSystemClock();
    static bool isManual();

    // Move the manual clock; ignored on the system clock. Saturates instead of
    // overflowing.
    static void advance(int64_t ms);
    static void advanceMicros(int64_t micros);
    static void setMillis(int64_t ms);
    static void setMicros(int64_t micros);
};

}  // namespace engine
