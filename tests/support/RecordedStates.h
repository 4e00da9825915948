#pragma once
// States recorded once in a fixture file and compared on each run: one
// section a name, headed "=== name". A run that differs writes what it saw
// beside the test's temporary files, to compare or to take as the new record.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <string>

namespace recorded_states {

using States = std::map<std::string, std::string>;

inline States read(const std::string& path) {
    States states;
    std::ifstream in(path);
    std::string line;
    std::string* current = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind("=== ", 0) == 0) {
            current = &states[line.substr(4)];
        } else if (current != nullptr) {
            *current += line;
            *current += '\n';
        }
    }
    return states;
}

inline void write(const std::string& path, const States& states) {
    std::ofstream out(path);
    for (const auto& [name, state] : states) {
        out << "=== " << name << '\n' << state;
        if (!state.empty() && state.back() != '\n') out << '\n';
    }
}

// Each name's state as the fixture holds it, and no name more or less.
inline void expectAsRecorded(const std::string& fixture, const States& seen) {
    States normalised;
    for (const auto& [name, state] : seen) {
        normalised[name] = state.empty() || state.back() == '\n' ? state : state + '\n';
    }
    const States recorded = read(fixture);
    bool same = recorded.size() == normalised.size();
    for (const auto& [name, state] : normalised) {
        const auto found = recorded.find(name);
        if (found == recorded.end()) {
            ADD_FAILURE() << name << " is not in " << fixture;
            same = false;
        } else if (found->second != state) {
            EXPECT_EQ(found->second, state) << name;
            same = false;
        }
    }
    for (const auto& [name, state] : recorded) {
        if (normalised.count(name) == 0) ADD_FAILURE() << name << " is recorded but was not seen";
    }
    if (!same) {
        const std::string seenPath = ::testing::TempDir() + fixture.substr(fixture.find_last_of('/') + 1);
        write(seenPath, normalised);
        ADD_FAILURE() << "what this run saw is in " << seenPath;
    }
}

// One name's state against its section of the fixture. A run that differs
// writes its section alone, in a file of the name's own.
inline void expectOneAsRecorded(const std::string& fixture, const std::string& name, std::string state) {
    if (!state.empty() && state.back() != '\n') state += '\n';
    const States recorded = read(fixture);
    const auto found = recorded.find(name);
    if (found != recorded.end() && found->second == state) return;
    if (found == recorded.end()) {
        ADD_FAILURE() << name << " is not in " << fixture;
    } else {
        EXPECT_EQ(found->second, state) << name;
    }
    std::string file;
    for (const char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const std::string seenPath = ::testing::TempDir() + "seen_" + file + ".txt";
    write(seenPath, States{{name, state}});
    ADD_FAILURE() << "what this run saw is in " << seenPath;
}

}  // namespace recorded_states
