/*
 * Draws random numbers from a replaceable source or, when none is set, from a generator seeded
 * anew for each draw. Whole numbers are scaled from the same draws, so a replaced source drives
 * both. The mutex is held only to copy or swap the source, not while it draws.
 */
#include "core/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <random>
#include <utility>

namespace engine {
namespace {

double timeSeeded() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Seeds run from 0 to 999999, and two draws within the same microsecond give the same number.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count() % 1000000;
    std::mt19937 generator(static_cast<std::mt19937::result_type>(micros));
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

std::mutex& sourceMutex() {
    static std::mutex mutex;
    return mutex;
}

// Shared, so a draw in flight keeps the source it started with.
std::shared_ptr<std::function<double()>>& source() {
    static std::shared_ptr<std::function<double()>> current;
    return current;
}

}  // namespace

double Random::uniform01() {
    std::shared_ptr<std::function<double()>> current;
    {
        std::lock_guard<std::mutex> lock(sourceMutex());
        current = source();
    }
    return current ? (*current)() : timeSeeded();
}

int Random::uniformInt(int low, int high) {
    if (high <= low) return low;
    // Taken in double, as the int difference of far-apart bounds could overflow.
    const double span = static_cast<double>(high) - static_cast<double>(low) + 1.0;
    // Keeps a source that returns 1.0 in range: for 1 to 6 it would otherwise give 1 + floor(6.0)
    // = 7.
    const double draw = std::min(std::max(uniform01(), 0.0), std::nextafter(1.0, 0.0));
    return static_cast<int>(static_cast<double>(low) + std::floor(draw * span));
}

void Random::useSource(std::function<double()> draw) {
    std::lock_guard<std::mutex> lock(sourceMutex());
    source() = draw ? std::make_shared<std::function<double()>>(std::move(draw)) : nullptr;
}

void Random::useSystemSource() { useSource(nullptr); }

}  // namespace engine
