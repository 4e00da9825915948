#pragma once
// The engine's source of chance: draws in [0, 1). By default each draw comes
// from a generator seeded with the microseconds of the system's time of day;
// a test switches it to a source of its own, as it does with the clock.
// Usable from any thread; the source is switched on the GL thread.

#include <functional>

namespace engine {

class Random {
public:
    static double uniform01();
    // A whole number in [low, high], each as likely, from the same draws.
    static int uniformInt(int low, int high);

    // Draws come from the source until useSystemSource() (an empty source
    // restores the system's). The engine reset restores it too.
    static void useSource(std::function<double()> source);
    static void useSystemSource();
};

}  // namespace engine
