/*
 * Drives the table packer through its command entry point and its text-level calls, from plain
 * round trips up to the sample database being read by the game's own reader. Each test gets a
 * fresh scratch folder, and the command's two output streams are captured so that messages can be
 * checked beside exit codes: 0 for success, 1 for refused input, 2 for wrong usage. The last tests
 * read the sample files of the source tree itself, so editing those files can fail them without
 * any change to code.
 */
#include "TablePacker.h"

#include <gtest/gtest.h>

#include "ToolFolderTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "Config/ConfigController.h"
#include "Config/LanguageConfig.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

namespace fs = std::filesystem;

namespace {

using tooltest::readAll;
using tooltest::writeAll;

// The source tree, three levels above tests/tools/fixtures (taken lexically).
const fs::path kSource = fs::path(KC_TEST_FIXTURES).parent_path().parent_path().parent_path();

class TablePackerTest : public tooltest::ToolFolderTest {
protected:
    // The name becomes part of the scratch folder's: with seed 0 the first test works in
    // kc_table_packer_0_FilesRoundTripByteForByte under the system's temporary folder.
    TablePackerTest() : ToolFolderTest("table_packer") {}

    int run(const std::vector<std::string>& args) {
        // Both streams gather text across calls, so they are emptied first; otherwise a message
        // left by an earlier run in the same test could satisfy a later check.
        clearOutput();
        return TablePacker::run(args, out_, err_);
    }

};

// Holds what a parse and rewrite would be likely to change: a declaration, a named and a numeric
// entity, a comment with non-ASCII bytes, and uneven layout. Equality after a round trip therefore
// shows that the text itself is carried, not a rebuilt tree.
const std::string kDatabase =
    "<?xml version=\"1.0\"?>\n"
    "<database>\n"
    "  <table name=\"mail\">\n"
    "    <row id=\"1\" tab=\"1\" type=\"2\" title=\"a &amp; b &#x41;\"/>\n"
    "  </table>\n"
    "  <!-- ünïcode stays bytes -->\n"
    "  <table name=\"sound_des\"><row id=\"7\" res=\"click\"/></table>\n"
    "</database>\n";

}  // namespace

TEST_F(TablePackerTest, FilesRoundTripByteForByte) {
    writeAll(dir_ / "in.xml", kDatabase);
    // The output folder does not exist yet, as in a fresh build folder.
    const fs::path packed = dir_ / "assets" / "config" / "Database.yy";
    // Fatal on failure because readAll returns an empty string for a missing file, and the search
    // for plain markup below would then pass without proving anything.
    ASSERT_EQ(run({"pack", (dir_ / "in.xml").string(), packed.string()}), 0) << err_.str();
    const std::string shipped = readAll(packed);
    EXPECT_EQ(shipped.find("<database>"), std::string::npos);
    EXPECT_EQ(TablePacker::unpackText(shipped), kDatabase);

    ASSERT_EQ(run({"unpack", packed.string(), (dir_ / "out.xml").string()}), 0) << err_.str();
    EXPECT_EQ(readAll(dir_ / "out.xml"), kDatabase);
}

TEST_F(TablePackerTest, TextRoundTripKeepsAnyBytes) {
    // The lengths 15 and 16 fall just short of and exactly on a 16-byte cipher block. The
    // four-byte string needs its explicit length, since a plain literal would end at its leading
    // NUL.
    for (const std::string& text : {std::string(), std::string(15, 'x'), std::string(16, 'y'),
                                    std::string("\0\x01\xff\n", 4), std::string(100000, 'z')}) {
        // A failure prints the size and not the text, which may be binary or 100000 characters
        // long.
        EXPECT_EQ(TablePacker::unpackText(TablePacker::packText(text)), text) << text.size();
    }
}

TEST_F(TablePackerTest, MalformedXmlIsRefusedAndNothingIsWritten) {
    struct Case {
        const char* name;
        std::string xml;
        // Matched as a substring, so "" is found in any message and those cases only require that
        // an error is reported. Columns count from 1: in the NUL case the thirteen characters of
        // the element come first, which puts the NUL at column 14.
        const char* where;  // expected position text, or "" when none
    };
    const std::vector<Case> cases = {
        {"empty", "", ""},
        {"only a declaration", "<?xml version=\"1.0\"?>\n", ""},
        {"unclosed root", "<database>\n  <table name=\"mail\">\n", "line 3"},
        {"mismatched closing tag", "<database>\n<table name=\"mail\"></tabel>\n</database>", "line 2"},
        {"two roots", "<a/>\n<b/>\n", "line 2, column 2"},
        {"text before the root", "tables\n<database/>", "line 1, column 1"},
        {"unquoted attribute", "<database>\n<table name=mail/>\n</database>", "line 2"},
        {"NUL byte", std::string("<database>\n<t name=\"a\"/>\0</database>", 35), "line 2, column 14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TablePacker::Check check = TablePacker::checkXml(c.xml);
        ASSERT_FALSE(check.ok());
        EXPECT_NE(check.errors.front().find(c.where), std::string::npos) << check.errors.front();

        writeAll(dir_ / "bad.xml", c.xml);
        // An existing output is put in place for each case, so the checks below show that a
        // refused pack leaves the old file as it was, with no partial file beside it.
        writeAll(dir_ / "old.yy", "previous");
        EXPECT_EQ(run({"pack", (dir_ / "bad.xml").string(), (dir_ / "old.yy").string()}), 1);
        EXPECT_NE(err_.str().find("not packed"), std::string::npos) << err_.str();
        EXPECT_EQ(readAll(dir_ / "old.yy"), "previous");
        EXPECT_FALSE(fs::exists(dir_ / "old.yy.part"));
    }
}

TEST_F(TablePackerTest, ContentTheReaderWouldDropWarnsAndStrictRefuses) {
    const std::string xml =
        "<db>\n"
        "<table name=\"mail\"><row id=\"1\"/><row id=\"1\"/><row/></table>\n"
        "<table name=\"mail\"/>\n"
        "<table/>\n"
        "<table name=\"sound_des\"><row res=\"a\"/><row res=\"b\"/><row id=\"2\" id=\"3\"/></table>\n"
        "</db>\n";
    const TablePacker::Check check = TablePacker::checkXml(xml);
    ASSERT_TRUE(check.ok());
    // Four table elements give two tables: "mail" appears twice and one element has no name.
    EXPECT_EQ(check.tables, 2);
    EXPECT_EQ(check.records, 3);
    const std::vector<std::string> expected = {
        "line 2, column 34: table \"mail\" repeats record id \"1\"",
        "line 3, column 2: table \"mail\" again",
        "line 4, column 2: table element <table> has no attribute to name it",
        "line 5, column 40: table \"sound_des\" repeats a record without id",
        "line 5, column 65: attribute \"id\" repeated in one record",
    };
    ASSERT_EQ(check.warnings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // rfind with start 0 can match only at the beginning, so this is a prefix test and a
        // warning may go on after the expected words.
        EXPECT_EQ(check.warnings[i].rfind(expected[i], 0), 0u) << check.warnings[i];
    }

    writeAll(dir_ / "in.xml", xml);
    EXPECT_EQ(run({"pack", (dir_ / "in.xml").string(), (dir_ / "lax.yy").string()}), 0);
    EXPECT_NE(err_.str().find("warning: line 3, column 2"), std::string::npos) << err_.str();
    // Same input but a new output name, so the file's absence shows that the strict run wrote
    // nothing.
    EXPECT_EQ(run({"pack", "--strict", (dir_ / "in.xml").string(), (dir_ / "strict.yy").string()}), 1);
    EXPECT_FALSE(fs::exists(dir_ / "strict.yy"));
}

TEST_F(TablePackerTest, DamagedOrForeignFilesAreNotUnpacked) {
    writeAll(dir_ / "plain.yy", kDatabase);
    EXPECT_EQ(run({"unpack", (dir_ / "plain.yy").string(), (dir_ / "out.xml").string()}), 1);
    EXPECT_NE(err_.str().find("cannot decipher"), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(dir_ / "out.xml"));

    EXPECT_EQ(run({"unpack", (dir_ / "missing.yy").string(), (dir_ / "out.xml").string()}), 1);
    EXPECT_NE(err_.str().find("cannot open"), std::string::npos) << err_.str();
}

TEST_F(TablePackerTest, CommandLineUsage) {
    // Covers too few paths, too many, and an unknown command. With "--strict" and one path, the
    // flag must not be counted as a path.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"pack"}, {"pack", "a"}, {"pack", "--strict", "a"},
                                               {"unpack", "a"}, {"unpack", "a", "b", "c"}, {"list", "a", "b"}}) {
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err_.str().find("usage:"), std::string::npos);
    }
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out_.str().find("KC_AES_KEY"), std::string::npos);
}

// The committed sample database packs strictly and names every table the
// table load and the lookups read.
TEST_F(TablePackerTest, SampleDatabaseHoldsEveryTableTheLoadReads) {
    const std::string xml = readAll(kSource / "assets" / "config" / "Database.xml");
    // A missing file also reads as empty, so this stops the test before an absent sample is judged
    // as bad XML.
    ASSERT_FALSE(xml.empty());
    const TablePacker::Check check = TablePacker::checkXml(xml);
    ASSERT_TRUE(check.ok()) << check.errors.front();
    // The streamed front() is evaluated only when the expectation fails, which is when the list
    // has an element.
    EXPECT_TRUE(check.warnings.empty()) << check.warnings.front();

    // rapidxml parses in place: it needs a writable, zero-terminated buffer, and its nodes point
    // into it. The buffer is declared before the document so that it outlives it.
    std::vector<char> buffer(xml.begin(), xml.end());
    buffer.push_back('\0');
    auto doc = std::make_unique<rapidxml::xml_document<char>>();
    doc->parse<0>(buffer.data());
    std::set<std::string> names;
    // With these parse flags the declaration and comments make no nodes, so the first node is the
    // root and its children are the tables.
    for (auto* t = doc->first_node()->first_node(); t != nullptr; t = t->next_sibling()) {
        // The first attribute names the table, whatever that attribute is called. The set would
        // merge repeated names, but the check for no warnings above has already ruled those out.
        if (t->first_attribute() != nullptr) names.insert(t->first_attribute()->value());
    }
    const char* needed[] = {"building", "building_position_des", "building_shape_des", "city_animation",
                            "equipment", "gem", "material", "rate_equipment", "item", "skill_des",
                            "science_des", "citybuff_des", "status", "mail", "effect", "tutorialx",
                            "alliancegift", "alliancenews_des", "rank", "vip_des", "dailyquestquality_des",
                            "tile", "leaderboard_des", "sound_des", "title_des", "notice_des", "march_des",
                            "monster_des", "world_tile_properties", "gcm_push", "data_config", "arms",
                            "arms_des", "science", "quest_detail"};
    for (const char* name : needed) EXPECT_EQ(names.count(name), 1u) << name;
}

// What the build ships is what the game reads: the sample database packed by
// the tool loads through the table database reader with every table and row.
TEST_F(TablePackerTest, PackedSampleDatabaseLoadsThroughTheReader) {
    const fs::path assets = dir_ / "assets";
    ASSERT_EQ(run({"pack", "--strict", (kSource / "assets" / "config" / "Database.xml").string(),
                   (assets / "config" / "Database.yy").string()}),
              0)
        << err_.str();
    // Must come before loadConfig, which has to find the packed file under this folder; that is
    // why the tool wrote it to config/Database.yy there.
    engine::FileUtils::getInstance().addSearchPath(assets.string(), true);
    ConfigController* reader = ConfigController::getInstance();
    reader->loadConfig();

    const auto mail = reader->getConfigDataMap("mail");
    ASSERT_NE(mail, nullptr);
    // Pins the sample's row count, so adding or removing a mail row means changing this number.
    EXPECT_EQ(mail->size(), 11u);
    const RowView first = mail->at("1").asValueMap();
    EXPECT_EQ(first.field("tab").asString(), "1");
    EXPECT_EQ(first.field("title").asString(), "700101");
    for (const char* table : {"tutorialx", "gcm_push", "sound_des", "leaderboard_des", "alliancegift",
                              "alliancenews_des", "rank", "data_config", "quest_detail", "building", "arms"}) {
        EXPECT_NE(reader->getConfigDataMap(table), nullptr) << table;
    }
    EXPECT_EQ(reader->getConfigDataMap("data_config")->at("march_speed").asValueMap().field("k1").asString(), "904");
}

// The packaged language files follow the line syntax: every line an entry of
// its own key, but for "#" heading lines, which hold no "=" and so no entry.
TEST_F(TablePackerTest, PackagedLanguageFilesParse) {
    for (const char* name : {"en.properties", "loading-en.properties"}) {
        SCOPED_TRACE(name);
        const std::string text = readAll(kSource / "assets" / "language" / name);
        ASSERT_FALSE(text.empty());
        // The loop below relies on this: without a final newline, find would return npos, end + 1
        // would wrap to 0, and the scan would start over without end.
        ASSERT_EQ(text.back(), '\n');
        std::size_t lines = 0;
        std::size_t headings = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            ++lines;
            if (!line.empty() && line.front() == '#') {
                ++headings;
                EXPECT_EQ(line.find('='), std::string::npos) << line;
            }
            at = end + 1;
        }
        LanguageConfig::StringMap entries;
        LanguageConfig::parseProperties(text, entries);
        // Entries are keyed, so a repeated key or a line that yields no entry makes the map
        // smaller than the count. Ten lines with two headings must give exactly eight entries.
        EXPECT_EQ(entries.size(), lines - headings);
    }
    LanguageConfig::StringMap entries;
    LanguageConfig::parseProperties(readAll(kSource / "assets" / "language" / "en.properties"), entries);
    for (int key = 115000; key <= 115029; ++key) EXPECT_EQ(entries.count(std::to_string(key)), 1u) << key;
    // The value holds a real line break although an entry takes one line of the file, so this also
    // pins how the parser turns an escaped break into a newline.
    EXPECT_EQ(entries.at("700102"), "Your people await your orders.\nBuild, train and grow strong.");
}
