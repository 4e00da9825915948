// The benchmark program's entry, on the program's own log (ErrorLog.h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ErrorLog.h"
#include "base/Log.h"

namespace bench_log {

// Sends the engine's log to stderr, keeping only Error lines and adding a newline where one is
// missing; main installs this before the benchmark library reads its options, and returns 1 on an
// unrecognized argument without running anything.
void useErrorLog() {
    engine::Log::setSink([](engine::LogLevel level, const std::string& line) {
        if (level != engine::LogLevel::Error) return;
        const bool ended = !line.empty() && line.back() == '\n';
        std::fprintf(stderr, "error: %s%s", line.c_str(), ended ? "" : "\n");
    });
}

}  // namespace bench_log

int main(int argc, char** argv) {
    bench_log::useErrorLog();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
