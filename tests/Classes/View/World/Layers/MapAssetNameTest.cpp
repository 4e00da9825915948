// Server picture names: only names that stay in their folder pass; a refused
// name is logged once, however often it is met.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "View/World/Layers/MapAssetName.h"
#include "base/Log.h"
#include "core/Engine.h"

namespace {

TEST(MapAssetNameTest, AcceptsOnlyNamesThatStayInTheirFolder) {
    struct Case {
        std::string name;
        bool safe;
    };
    const std::vector<Case> cases = {
        {"map_city_03.png", true},
        {"monster_0012", true},
        {"a.b.png", true},
        {"", false},
        {"../secret", false},
        {"..", false},
        {"icon..png", false},
        {"sub/icon.png", false},
        {"/etc/passwd", false},
        {"sub\\icon.png", false},
        {std::string("icon\0.png", 9), false},
        {"icon\n.png", false},
        {"icon\t", false},
        {"icon\x7f", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isMapAssetNameSafe(c.name), c.safe) << '"' << c.name << '"';
        EXPECT_EQ(acceptMapAssetName(c.name), c.safe) << '"' << c.name << '"';
    }
}

TEST(MapAssetNameTest, LogsARefusedNameOncePerName) {
    std::vector<std::string> lines;
    auto previous = engine::Log::setSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(acceptMapAssetName("../x"));
        EXPECT_FALSE(acceptMapAssetName("a\nb"));
        EXPECT_TRUE(acceptMapAssetName("fine"));
    }
    engine::Log::setSink(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "world map: refused asset name \"../x\"");
    // The control character is escaped, so the line stays one line.
    EXPECT_EQ(lines[1], "world map: refused asset name \"a\\x0ab\"");

    // The engine starting afresh logs the name again.
    engine::Engine::reset();
    lines.clear();
    previous = engine::Log::setSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    acceptMapAssetName("../x");
    engine::Log::setSink(previous);
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
