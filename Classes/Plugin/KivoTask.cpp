/*
 * Each task owns copies, so callers may change their name and map afterwards.
 */
#include "Plugin/KivoTask.h"

namespace {
constexpr std::size_t kInitialBuckets = 10;
}

KivoTask::KivoTask() { values.reserve(kInitialBuckets); }

KivoTask::KivoTask(const std::string& taskName, const engine::ValueMap& taskValues)
    : name(taskName), values(taskValues) {}
