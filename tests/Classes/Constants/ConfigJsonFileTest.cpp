/*
 * Shows which of four candidate files getConfigValueFromJsonFile reads for one name. The layout
 * helper writes the chosen copies, each holding the name of its own place, so the value read back
 * tells which copy won. A second mask picks the copies whose text is replaced by one that must
 * fail to load. The files lie in one writable folder that outlives a single layout, so a case has
 * to clear up before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/ConfigUtils.h"
#include "LogCapture.h"
#include "Plugin/Security/AESUtil.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

using engine::Value;
using engine::ValueMap;

namespace {

// Powers of two, so places combine with | and put can test each bit: WritableJson | SearchYy is 2
// | 4 = 6.
enum Place { WritableYy = 1, WritableJson = 2, SearchYy = 4, SearchJson = 8 };

std::string content(const std::string& from) { return "{\"from\":\"" + from + "\"}"; }

// Lays out the data file "tiles" in the places asked for, each saying where it is.
void layOut(int places, int damaged) {
    auto& files = engine::FileUtils::getInstance();
    const std::string writable = files.getWritablePath();
    const std::string pack = writable + "pack/";
    // A failed ASSERT leaves only this function; the calling test still runs on.
    ASSERT_TRUE(files.createDirectory(writable + "json"));
    ASSERT_TRUE(files.createDirectory(pack + "config"));
    files.setSearchPaths({pack});
    const auto put = [&](Place place, const std::string& path, const std::string& text) {
        if (!(places & place)) return;
        ASSERT_TRUE(files.writeStringToFile((damaged & place) ? std::string("bm90IGNpcGhlciB0ZXh0") : text, path));
    };
    put(WritableYy, writable + "json/tiles.yy", aes_encrypt(content("writable yy")));
    put(WritableJson, writable + "json/tiles.json", content("writable json"));
    put(SearchYy, pack + "config/tiles.yy", aes_encrypt(content("search yy")));
    put(SearchJson, pack + "config/tiles.json", content("search json"));
}

}  // namespace

TEST(ConfigJsonFile, WritableFolderFirstThenSearchPathsEachYyBeforeJson) {
    struct Case {
        int places;
        std::string from;
    };
    const std::vector<Case> cases = {
        {WritableYy | WritableJson | SearchYy | SearchJson, "writable yy"},
        {WritableJson | SearchYy | SearchJson, "writable json"},
        {SearchYy | SearchJson, "search yy"},
        {SearchJson, "search json"},
        {WritableJson | SearchYy, "writable json"},
    };
    for (const auto& c : cases) {
        layOut(c.places, 0);
        EXPECT_EQ(getConfigValueFromJsonFile("tiles"), Value(ValueMap{{"from", Value(c.from)}})) << c.from;
        auto& files = engine::FileUtils::getInstance();
        const std::string writable = files.getWritablePath();
        for (const char* path : {"json/tiles.yy", "json/tiles.json", "pack/config/tiles.yy", "pack/config/tiles.json"}) {
            // layOut never deletes, so a leftover json/tiles.yy would win the next case.
            files.removeFile(writable + path);
        }
    }
}

TEST(ConfigJsonFile, NothingFoundGivesNullWithoutAWord) {
    layOut(0, 0);
    LogCapture log;
    EXPECT_TRUE(getConfigValueFromJsonFile("tiles").isNull());
    EXPECT_TRUE(log.lines().empty());
}

TEST(ConfigJsonFile, DamagedFileFoundFirstGivesNullAndEndsTheSearch) {
    // The damaged copy comes first in the search order while both pack copies are intact, so a
    // null shows they are not used as a fallback.
    layOut(WritableYy | SearchYy | SearchJson, WritableYy);
    LogCapture log;
    EXPECT_TRUE(getConfigValueFromJsonFile("tiles").isNull());
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1U);
    // rfind with position 0 can match only at the start, which makes this a prefix test and leaves
    // the rest of the message open.
    EXPECT_EQ(lines[0].rfind("parseValueFromJsonValue error ", 0), 0U) << lines[0];
}
