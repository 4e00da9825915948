// kc_http_service: runs the scripted HTTP service on loopback until SIGINT, SIGTERM
// or the end of its standard input (so that a parent that dies takes it along).

#include <cstdio>
#include <filesystem>
#include <string>

#include "HttpScenario.h"
#include "ProgramStop.h"
#include "ScriptedHttpService.h"

namespace {

// Values left by the command line. An empty scenario or root means the option was not given, and
// the checks in main skip it.
struct Options {
    std::string scenario;
    std::string root;
    int port = 0;
    int gamePort = 0;
    bool watchStdin = true;
};

// Returns the exit code instead of exiting, so that main can write "return usage(...)". A wrong
// command line ends with 2, a failed start with 1.
int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--scenario FILE] [--root DIR] [--port N] [--game-port N] [--ignore-stdin]\n",
                 program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value matches only if an argument follows it. A trailing
        // "--scenario" therefore falls through to the last branch and prints the usage.
        if (arg == "--scenario" && i + 1 < argc) {
            options.scenario = argv[++i];
        } else if (arg == "--root" && i + 1 < argc) {
            options.root = argv[++i];
        } else if (arg == "--port" && i + 1 < argc) {
            if (!host::parsePortOption(argv[++i], options.port)) return usage(argv[0]);
        } else if (arg == "--game-port" && i + 1 < argc) {
            if (!host::parsePortOption(argv[++i], options.gamePort)) return usage(argv[0]);
        } else if (arg == "--ignore-stdin") {
            options.watchStdin = false;
        } else {
            return usage(argv[0]);
        }
    }

    host::HttpScenario scenario;
    std::string error;
    // Without --scenario the service gets a default-constructed scenario.
    if (!options.scenario.empty() && !scenario.loadFile(options.scenario, error)) {
        std::fprintf(stderr, "kc_http_service: %s\n", error.c_str());
        return 1;
    }
    std::error_code ec;
    // With an error code passed in, is_directory does not throw. A path that is missing or can't
    // be examined gives false and ends here.
    if (!options.root.empty() && !std::filesystem::is_directory(options.root, ec)) {
        std::fprintf(stderr, "kc_http_service: cannot read folder %s\n", options.root.c_str());
        return 1;
    }

    // Made before the service starts its threads, so they inherit the signals blocked.
    host::ProgramStop stop;
    if (!stop.ok()) {
        std::fprintf(stderr, "kc_http_service: %s\n", stop.error().c_str());
        return 1;
    }

    host::ScriptedHttpService service(std::move(scenario), options.root);
    service.setGameServerPort(options.gamePort);
    service.setLogger(host::printLine);
    if (!service.start(options.port)) {
        std::fprintf(stderr, "kc_http_service: %s\n", service.lastError().c_str());
        return 1;
    }
    // The port is read back from the started service, since options.port is still 0 when no --port
    // was given.
    host::printLine("listening on 127.0.0.1:" + std::to_string(service.port()));

    stop.wait(options.watchStdin);
    service.stop();
    return 0;
}
