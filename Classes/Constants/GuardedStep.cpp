#include "Constants/GuardedStep.h"

#include "base/Log.h"

void log_guarded_failure(const char* owner, bool logicError, const char* message) {
    engine::Log::error(logicError ? "%s logic error %s" : "%s error %s", owner, message);
}
