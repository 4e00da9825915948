/*
 * Logs how long a scope lived: client_timestamp() is read once at construction and again at
 * destruction.
 */
#include "Constants/StopWatch.h"

#include <utility>

#include "Constants/CommonUtils.h"
#include "base/Log.h"

StopWatch::StopWatch(std::string name) : name_(std::move(name)), start_(client_timestamp()) {}

StopWatch::~StopWatch() {
    // The cast matches %lld on platforms where int64_t is a plain long.
    engine::Log::info("%s: %lld", name_.c_str(), static_cast<long long>(client_timestamp() - start_));
}
