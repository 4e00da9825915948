// Each header of the system, the engine and the host opens with its contract,
// and the contract names the thread rule: the comment right under
// "#pragma once" says on which thread the class lives ("GL thread only",
// "Any thread", "Threads: ...").

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Whether the opening comment of the text (its first run of "//" lines, past
// "#pragma once" and blank lines) names a thread.
bool opensWithThreadRule(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    bool inComment = false;
    while (std::getline(in, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        const std::string trimmed = start == std::string::npos ? std::string() : line.substr(start);
        if (!inComment && (trimmed.empty() || trimmed.rfind("#pragma once", 0) == 0)) continue;
        if (trimmed.rfind("//", 0) != 0) return false;
        inComment = true;
        std::string lower(trimmed);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find("thread") != std::string::npos) return true;
    }
    return false;
}

// The project's root: the fixtures folder is tests/Classes/fixtures.
fs::path projectRoot() { return fs::path(KC_TEST_FIXTURES).parent_path().parent_path().parent_path(); }

TEST(HeaderContractsTest, EveryHeaderOpensWithItsThreadRule) {
    std::size_t read = 0;
    for (const char* tree : {"Classes", "engine", "host"}) {
        const fs::path dir = projectRoot() / tree;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            ++read;
            EXPECT_TRUE(opensWithThreadRule(text.str()))
                << fs::relative(entry.path(), projectRoot()).generic_string()
                << ": its opening comment names no thread rule";
        }
    }
    EXPECT_GT(read, 0u);
}

TEST(HeaderContractsTest, OnlyTheOpeningCommentCounts) {
    struct Case {
        const char* text;
        bool rule;
    };
    const Case cases[] = {
        {"#pragma once\n// A node.\n//\n// GL thread only.\n\n#include <x>\n", true},
        {"#pragma once\n\n// Any Thread: no state.\nint f();\n", true},
        {"#pragma once\n// A node.\n\n// GL thread only.\nint f();\n", false},
        {"#pragma once\n// A node.\n#include <thread>\n", false},
        {"#pragma once\n#include <x>\n// Threads: one.\n", false},
        {"#pragma once\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(opensWithThreadRule(c.text), c.rule) << c.text;
}

}  // namespace
