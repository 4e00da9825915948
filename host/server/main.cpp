// kc_game_server: runs the scripted game server on loopback until SIGINT, SIGTERM
// or the end of its standard input (so that a parent that dies takes it along).

#include <cstdio>
#include <string>

#include "ProgramStop.h"
#include "Scenario.h"
#include "ScriptedGameServer.h"

namespace {

struct Options {
    std::string scenario;
    int port = 0;
    bool watchStdin = true;
};

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s --scenario FILE [--port N] [--ignore-stdin]\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--scenario" && i + 1 < argc) {
            options.scenario = argv[++i];
        } else if (arg == "--port" && i + 1 < argc) {
            if (!host::parsePortOption(argv[++i], options.port)) return usage(argv[0]);
        } else if (arg == "--ignore-stdin") {
            options.watchStdin = false;
        } else {
            return usage(argv[0]);
        }
    }
    if (options.scenario.empty()) return usage(argv[0]);

    host::Scenario scenario;
    std::string error;
    if (!scenario.loadFile(options.scenario, error)) {
        std::fprintf(stderr, "kc_game_server: %s\n", error.c_str());
        return 1;
    }

    // Made before the server starts its threads, so they inherit the signals blocked.
    host::ProgramStop stop;
    if (!stop.ok()) {
        std::fprintf(stderr, "kc_game_server: %s\n", stop.error().c_str());
        return 1;
    }

    host::ScriptedGameServer server(std::move(scenario));
    server.setLogger(host::printLine);
    if (!server.start(options.port)) {
        std::fprintf(stderr, "kc_game_server: %s\n", server.lastError().c_str());
        return 1;
    }

    stop.wait(options.watchStdin);
    server.stop();
    return 0;
}
