#pragma once
// The one clock of the engine: the scheduler's frame delta, the director's
// real-time loop and the system's time stamp all read it. By default it is the
// system's time of day; a test switches it to a manual clock that only the
// test moves. Beside the time of day it keeps a steady reading that counts
// the device's sleep and that a change of its clock does not move: elapsed
// times are measured on it (timed waits of threads on std::chrono). Any thread.

#include <cstdint>

namespace engine {

class Clock {
public:
    // Microseconds since the epoch.
    static int64_t nowMicros();
    // Milliseconds since the epoch: seconds * 1000 + microseconds / 1000.
    static int64_t nowMillis();
    // Steady microseconds and milliseconds from an arbitrary origin, sleep
    // counted: they only grow, whatever the time of day does. On the manual
    // clock they move with advance (the frames, or a sleep), not with set.
    static int64_t steadyMicros();
    static int64_t steadyMillis();

    // Switches to a manual clock standing at startMs, its steady reading too;
    // only advance/set move it. On a manual clock already it sets a new date
    // alone, as setMillis does: the steady reading goes on growing.
    static void useManualClock(int64_t startMs);
    // Back to the system's time of day.
    static void useSystemClock();
    static bool isManual();

    // Move the manual clock; ignored on the system clock. Saturates instead of
    // overflowing. Time passing (advance) moves both readings; a set is a
    // change of the time of day and leaves the steady reading where it is.
    static void advance(int64_t ms);
    static void advanceMicros(int64_t micros);
    static void setMillis(int64_t ms);
    static void setMicros(int64_t micros);
};

}  // namespace engine
