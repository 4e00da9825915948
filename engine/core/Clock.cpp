#include "core/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include "base/SaturatingMath.h"

namespace engine {
namespace {

std::atomic<bool> g_manual{false};
std::atomic<int64_t> g_manualMicros{0};
std::atomic<int64_t> g_manualSteadyMicros{0};

// Floor division, so a time before the epoch still reads as whole past milliseconds.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

int64_t Clock::nowMicros() {
    if (g_manual.load(std::memory_order_acquire)) return g_manualMicros.load(std::memory_order_acquire);
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::nowMillis() { return floorDiv(nowMicros(), 1000); }

int64_t Clock::steadyMicros() {
    if (g_manual.load(std::memory_order_acquire)) return g_manualSteadyMicros.load(std::memory_order_acquire);
#if defined(__linux__)
    // The platform's elapsed real time (Linux and Android): it goes on while
    // the device sleeps, where the monotonic clock of std::chrono stops.
    timespec reading{};
    clock_gettime(CLOCK_BOOTTIME, &reading);
    return saturatingAdd(saturatingMul(static_cast<int64_t>(reading.tv_sec), 1000000),
                         static_cast<int64_t>(reading.tv_nsec / 1000));
#else
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
#endif
}

int64_t Clock::steadyMillis() { return floorDiv(steadyMicros(), 1000); }

void Clock::useManualClock(int64_t startMs) {
    g_manualMicros.store(saturatingMul(startMs, 1000), std::memory_order_release);
    // Already manual, a new date is a change of the time of day: the steady reading stays.
    if (!isManual()) g_manualSteadyMicros.store(saturatingMul(startMs, 1000), std::memory_order_release);
    g_manual.store(true, std::memory_order_release);
}

void Clock::useSystemClock() { g_manual.store(false, std::memory_order_release); }

bool Clock::isManual() { return g_manual.load(std::memory_order_acquire); }

void Clock::advance(int64_t ms) { advanceMicros(saturatingMul(ms, 1000)); }

void Clock::advanceMicros(int64_t micros) {
    if (!isManual()) return;
    // A step back is a change of the time of day: the steady reading stays.
    const auto move = [](std::atomic<int64_t>& reading, int64_t by) {
        int64_t current = reading.load(std::memory_order_acquire);
        while (!reading.compare_exchange_weak(current, saturatingAdd(current, by), std::memory_order_acq_rel)) {
        }
    };
    move(g_manualMicros, micros);
    if (micros > 0) move(g_manualSteadyMicros, micros);
}

void Clock::setMillis(int64_t ms) { setMicros(saturatingMul(ms, 1000)); }

void Clock::setMicros(int64_t micros) {
    if (!isManual()) return;
    g_manualMicros.store(micros, std::memory_order_release);
}

}  // namespace engine
