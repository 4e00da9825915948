// The tile named in a chat text: "kingdom x y" first, then "x y" in the
// player's own kingdom, (0, 0, 0) when neither fits; the first match of each
// pattern only. Found in one pass: a message of any length never exhausts
// the stack, and short texts give what a backtracking search of the same two
// patterns gives.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "Controller/WorldController.h"
#include "Data/GameUser.h"

namespace {

constexpr int kOwnKingdom = 21;

class WorldControllerCoordinateTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = GameUser::getInstance()->getWorldServerId();
        GameUser::getInstance()->setWorldServerId(kOwnKingdom);
    }
    void TearDown() override { GameUser::getInstance()->setWorldServerId(previous_); }

private:
    int previous_ = 0;
};

struct Tile {
    int x;
    int y;
    int server;
};

Tile coordinateOf(const std::string& text) {
    const WorldPoint point = WorldController::getCoordinate(text);
    return {static_cast<int>(point.x), static_cast<int>(point.y), static_cast<int>(point.z)};
}

std::string describe(const Tile& tile) {
    return "(" + std::to_string(tile.x) + ", " + std::to_string(tile.y) + ", " + std::to_string(tile.server) + ")";
}

// The same two patterns through the library's backtracking search, for
// texts short enough for it.
Tile byBacktracking(const std::string& text) {
    static const std::regex three(
        "(\\d+\\D*[\\:|\\,|\\.|\\s+|\\w+]\\D*\\d+\\D*[\\:|\\,|\\.|\\s+|\\w+]\\D*\\d+)");
    static const std::regex two("(\\d+\\D*[\\:|\\,|\\.|\\s+|\\w+]\\D*\\d+)");
    static const std::regex integer("(\\-?\\d+)");
    const auto integersOf = [](const std::string& matched) {
        std::vector<long long> out;
        for (std::sregex_iterator it(matched.begin(), matched.end(), integer), end; it != end; ++it)
            out.push_back(std::stoll(it->str()));
        return out;
    };
    std::smatch match;
    if (std::regex_search(text, match, three)) {
        const std::vector<long long> n = integersOf(match.str(0));
        if (n.size() >= 3 && n[0] >= 1 && n[1] >= 0 && n[1] <= 511 && n[2] >= 0 && n[2] <= 1023)
            // A tile carries its kingdom as a float.
            return {static_cast<int>(n[1]), static_cast<int>(n[2]), static_cast<int>(static_cast<float>(n[0]))};
    }
    if (std::regex_search(text, match, two)) {
        const std::vector<long long> n = integersOf(match.str(0));
        if (n.size() >= 2 && n[0] >= 0 && n[0] <= 511 && n[1] >= 0 && n[1] <= 1023)
            return {static_cast<int>(n[0]), static_cast<int>(n[1]), kOwnKingdom};
    }
    return {0, 0, 0};
}

}  // namespace

TEST_F(WorldControllerCoordinateTest, ChatTextsGiveTheTileTheyName) {
    const struct {
        const char* text;
        Tile tile;
    } cases[] = {
        {"go to 12:256:512", {256, 512, 12}},
        {"x 256 y 512", {256, 512, kOwnKingdom}},
        // Kingdom 0 fails the first pattern; the second reads its first two numbers.
        {"0:256:512", {0, 256, kOwnKingdom}},
        {"999 2000", {0, 0, 0}},
        {"512", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"no numbers at all", {0, 0, 0}},
        // Letters and digits count as the separator of the patterns.
        {"K7 X100 Y200", {100, 200, 7}},
        {"3,10,20 and 4,30,40", {10, 20, 3}},
        {"meet at 1.2.3", {2, 3, 1}},
        // x 600 is off the map: the second pattern reads 5 and 600 as x and y.
        {"5:600:10", {5, 600, kOwnKingdom}},
        // A minus sign inside the match makes a negative number.
        {"5:-3:10", {0, 0, 0}},
        {"100:-20", {0, 0, 0}},
        // Parity is not tested.
        {"7 100 101", {100, 101, 7}},
        // A number too long for an integer names no kingdom.
        {"99999999999999999999:10:20", {0, 0, 0}},
        {"1:99999999999999999999", {0, 0, 0}},
        {"(#12) 511:1023", {511, 1023, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(describe(coordinateOf(c.text)), describe(c.tile));
    }
}

TEST_F(WorldControllerCoordinateTest, ShortTextsMatchAsABacktrackingSearchWould) {
    // An alphabet of digits, every separator kind, other signs and bytes.
    const std::string alphabet = "0123456789012345:|,.+ \t-#aZ_/(\xc3\xa9";
    std::mt19937 random(20261229);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 24);
    int named = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) text += alphabet[pick(random)];
        const Tile expected = byBacktracking(text);
        if (expected.server != 0) ++named;
        ASSERT_EQ(describe(coordinateOf(text)), describe(expected)) << "text: \"" << text << "\"";
    }
    // The texts are not all misses.
    EXPECT_GT(named, 400);
}

TEST_F(WorldControllerCoordinateTest, AVeryLongMessageIsReadWithoutExhaustingTheStack) {
    // Hundreds of thousands of characters that a backtracking search walks
    // into ever deeper: a long run of digits and separators, then the tile.
    std::string text(300000, '1');
    for (size_t i = 1; i < text.size(); i += 2) text[i] = ' ';
    EXPECT_EQ(describe(coordinateOf(text)), describe({1, 1, 1}));
    std::string message = std::string(300000, 'a') + " 8:120:340";
    EXPECT_EQ(describe(coordinateOf(message)), describe({120, 340, 8}));
    std::string noTile = std::string(200000, ':') + "5" + std::string(200000, 'x');
    EXPECT_EQ(describe(coordinateOf(noTile)), describe({0, 0, 0}));
}
