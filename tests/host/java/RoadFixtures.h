#pragma once
// Fixture files of the road tests (tests/host/java/fixtures) and the
// placeholder filling of their scenario templates.

#include <fstream>
#include <sstream>
#include <string>

namespace road {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string fixturePath(const std::string& name) { return std::string(KC_TEST_FIXTURES) + "/" + name; }

inline std::string fixture(const std::string& name) { return readFile(fixturePath(name)); }

// Every occurrence of the placeholder replaced.
inline std::string replaced(std::string text, const std::string& placeholder, const std::string& with) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), with);
        at += with.size();
    }
    return text;
}

}  // namespace road
