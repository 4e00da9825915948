#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Config/ConfigController.h"
#include "Config/TableDatabaseReader.h"
#include "LogCapture.h"
#include "TableDatabaseFile.h"
#include "core/Engine.h"

namespace {

ConfigController* controller() { return ConfigController::getInstance(); }

// The text value of a column of a record, "<none>" when the table, record or
// column is missing.
std::string cell(const std::string& table, const std::string& id, const std::string& column) {
    auto rows = controller()->getConfigDataMap(table);
    if (!rows) return "<none>";
    auto row = rows->find(id);
    if (row == rows->end()) return "<none>";
    const RowField value = row->second.asValueMap().field(column);
    return value ? value.asString() : "<none>";
}

std::size_t rowCount(const std::string& table) {
    auto rows = controller()->getConfigDataMap(table);
    return rows ? rows->size() : 0;
}

class ConfigControllerTest : public ::testing::Test {
protected:
    TableDatabaseFile database;
};

TEST_F(ConfigControllerTest, DuplicatesKeepTheFirstTableRecordAndAttribute) {
    ASSERT_TRUE(database.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- tables -->
<database>
  <table name="arms">
    <record id="1" upkeep="3" upkeep="9"/>
    <record id="1" upkeep="7"/>
    <record upkeep="11"/>
    <record upkeep="12"/>
  </table>
  <table name="arms"><record id="1" upkeep="100"/><record id="2" upkeep="200"/></table>
  <sheet title="sound_des" name="ignored"><row id="5" key="click"/></sheet>
</database>)"));
    controller()->loadConfig();

    EXPECT_EQ(cell("arms", "1", "upkeep"), "3");
    EXPECT_EQ(cell("arms", "", "upkeep"), "11");  // filed under the empty id
    EXPECT_EQ(rowCount("arms"), 2u);              // the second "arms" is not merged
    EXPECT_EQ(cell("arms", "2", "upkeep"), "<none>");
    // Named by the first attribute, whatever it is called.
    EXPECT_EQ(cell("sound_des", "5", "key"), "click");
    EXPECT_EQ(controller()->getConfigDataMap("ignored"), nullptr);
    EXPECT_EQ(cell("arms", "1", "id"), "1");  // the id stays a column of the record
}

TEST_F(ConfigControllerTest, RecordsWithoutAttributesAndTextAreSkipped) {
    ASSERT_TRUE(database.write(R"(<db>
  <t name="mail">
    <r id="1" title="a &amp; b &lt;&#65;&#x42;&gt; &quot;q&quot; &apos;s&apos;"/>
    <r/>
    some text <![CDATA[more]]>
    <r id="2" title="second"><inner id="9"/></r>
  </t>
</db>)"));
    controller()->loadConfig();

    EXPECT_EQ(rowCount("mail"), 2u);
    EXPECT_EQ(cell("mail", "1", "title"), "a & b <AB> \"q\" 's'");
    EXPECT_EQ(cell("mail", "2", "title"), "second");
}

TEST_F(ConfigControllerTest, OddRootChildrenAndRootlessDocumentsLoadNothingOfThem) {
    struct Case {
        const char* xml;
        std::size_t soundRows;
    };
    const Case cases[] = {
        {"<db>text<nameless><r id=\"1\"/></nameless><t name=\"sound_des\"><r id=\"1\"/></t></db>", 1},
        {"<?xml version=\"1.0\"?><!-- nothing else -->", 0},
        {"", 0},
        {"<db/>", 0},
        {"<db><t name=\"sound_des\"/></db>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        engine::Engine::reset();
        TableDatabaseFile file;
        ASSERT_TRUE(file.write(c.xml));
        EXPECT_NO_THROW(controller()->loadConfig());
        EXPECT_EQ(rowCount("sound_des"), c.soundRows);
    }
    // An empty table still exists.
    EXPECT_NE(controller()->getConfigDataMap("sound_des"), nullptr);
}

TEST_F(ConfigControllerTest, EmptyOrMissingFileGivesNoTablesSilently) {
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "empty file" : "missing file");
        if (present) {
            ASSERT_TRUE(database.writeRaw(""));
        }
        LogCapture log;
        EXPECT_NO_THROW(controller()->loadConfig());
        EXPECT_EQ(controller()->getConfigDataMap("mail"), nullptr);
        EXPECT_EQ(controller()->getConfigDataMap(""), nullptr);
        EXPECT_EQ(log.errorCount(), 0u);
    }
}

TEST_F(ConfigControllerTest, DamagedFilesThrowAndAddNoTable) {
    const std::string tableFirst = "<db><t name=\"mail\"><r id=\"1\"/></t><t name=\"x\"><r id=\"1\"></t></db>";
    const std::string cases[] = {
        "not base64 at all!",
        aes_encrypt("<db><t name=\"mail\"/></db>").substr(0, 12),  // not whole blocks
        aes_encrypt(tableFirst),                                   // malformed after a good table
        aes_encrypt("<db><t name=\"mail\"><r id=\"1></t></db>"),   // unterminated attribute
        aes_encrypt("plain text, no element"),
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(database.writeRaw(content));
        EXPECT_THROW(controller()->loadConfig(), std::exception);
        EXPECT_EQ(controller()->getConfigDataMap("mail"), nullptr);
    }
}

TEST_F(ConfigControllerTest, SecondLoadAddsOnlyNewTablesAndTablesAreShared) {
    ASSERT_TRUE(database.write("<db><t name=\"mail\"><r id=\"1\" tab=\"1\"/></t></db>"));
    controller()->loadConfig();
    auto first = controller()->getConfigDataMap("mail");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(controller()->getConfigDataMap("mail"), first);

    ASSERT_TRUE(database.write(
        "<db><t name=\"mail\"><r id=\"1\" tab=\"2\"/><r id=\"3\"/></t><t name=\"gcm_push\"><r id=\"4\"/></t></db>"));
    controller()->loadConfig();
    EXPECT_EQ(controller()->getConfigDataMap("mail"), first);
    EXPECT_EQ(cell("mail", "1", "tab"), "1");
    EXPECT_EQ(rowCount("mail"), 1u);
    EXPECT_EQ(rowCount("gcm_push"), 1u);
}

// Rows of short text take far more parse memory than their text: the parse
// goes on past its first block, and every row still loads.
TEST_F(ConfigControllerTest, ATableWhoseParseOutgrowsItsFirstBlockLoadsWhole) {
    constexpr int kRows = 40000;
    std::string xml = "<db><t name=\"item\">";
    for (int i = 0; i < kRows; ++i) xml += "<r id=\"" + std::to_string(i) + "\" v=\"" + std::to_string(i % 7) + "\"/>";
    xml += "</t><t name=\"mail\"><r id=\"1\" tab=\"a &amp; b\"/></t></db>";
    ASSERT_TRUE(database.write(xml));
    controller()->loadConfig();

    EXPECT_EQ(rowCount("item"), static_cast<std::size_t>(kRows));
    for (int i : {0, kRows / 2, kRows - 1}) EXPECT_EQ(cell("item", std::to_string(i), "v"), std::to_string(i % 7));
    EXPECT_EQ(cell("mail", "1", "tab"), "a & b");
}

// A table of megabytes is read a part at a time; wherever a part would end
// (in a comment, in a row's children, at an end tag in a comment, a table
// closed by another tag name), every row loads as from one parse, the text is
// read as it stood (entities once), and the next table loads too.
TEST_F(ConfigControllerTest, LargeTablesLoadWholeWhateverLiesBetweenTheirRows) {
    struct Case {
        const char* name;
        const char* between;   // after every row
        const char* children;  // inside every row
        const char* closing;   // the table's end tag
    };
    const Case cases[] = {
        {"plain rows", "\n", "", "</t>"},
        {"comments holding rows", "<!-- <r id=\"c\" v=\"comment\"/> -->", "", "</t>"},
        {"rows with children", "", "<sub a=\"1\"/><sub a=\"2\"/>", "</t>"},
        {"tags in CDATA", "<![CDATA[ <r id=\"c\" v=\"cdata\"/> ]]>", "", "</t>"},
        {"an end tag in a comment", "<!-- </t> -->", "", "</t>"},
        {"closed by another name", "", "", "</table>"},
    };
    constexpr int kRows = 30000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::reset();
        TableDatabaseFile file;
        std::string xml = "<db><t name=\"item\">";
        for (int i = 0; i < kRows; ++i) {
            const std::string id = std::to_string(i);
            xml += "<r id=\"" + id + "\" v=\"" + id + " &amp; &lt;" + id + "&gt;\" w=\"" + std::to_string(i % 7) + "\"";
            xml += *c.children ? std::string(">") + c.children + "</r>" : std::string("/>");
            xml += c.between;
        }
        xml += c.closing;
        xml += "<t name=\"mail\"><r id=\"1\" tab=\"a &amp; b\"/></t></db>";
        ASSERT_GT(xml.size(), std::size_t(1) << 20);
        ASSERT_TRUE(file.write(xml));
        controller()->loadConfig();

        EXPECT_EQ(rowCount("item"), static_cast<std::size_t>(kRows));
        for (int i : {0, 1, kRows / 3, kRows / 2, kRows - 1}) {
            const std::string id = std::to_string(i);
            EXPECT_EQ(cell("item", id, "v"), id + " & <" + id + ">");
            EXPECT_EQ(cell("item", id, "w"), std::to_string(i % 7));
        }
        EXPECT_EQ(cell("item", "c", "v"), "<none>");
        EXPECT_EQ(cell("mail", "1", "tab"), "a & b");
    }
}

// A fault after a table of many parts still adds no table.
TEST_F(ConfigControllerTest, ADamagedDocumentAfterALargeTableAddsNoTable) {
    std::string xml = "<db><t name=\"item\">";
    for (int i = 0; i < 40000; ++i) xml += "<r id=\"" + std::to_string(i) + "\" v=\"x &amp; y\"/>";
    xml += "</t><t name=\"mail\"><r id=\"1></t></db>";
    ASSERT_TRUE(database.write(xml));
    EXPECT_THROW(controller()->loadConfig(), std::exception);
    EXPECT_EQ(controller()->getConfigDataMap("item"), nullptr);
    EXPECT_EQ(controller()->getConfigDataMap("mail"), nullptr);
}

TEST_F(ConfigControllerTest, NullTableElementIsIgnored) {
    EXPECT_NO_FATAL_FAILURE(controller()->loadConfigData(nullptr));
    EXPECT_EQ(controller()->getConfigDataMap(""), nullptr);
}

using Cells = std::vector<std::pair<std::string, std::string>>;

using Rows = std::vector<std::pair<std::string, Cells>>;

// The table holds exactly the rows, each with its cells in order and every
// text ending in its NUL.
void expectTableHolds(const RowTable& table, const Rows& rows) {
    ASSERT_EQ(table.size(), rows.size());
    for (const auto& [id, cells] : rows) {
        SCOPED_TRACE(id);
        const auto found = table.find(id);
        ASSERT_NE(found, table.end());
        Cells read;
        found->second.asValueMap().forEach([&](std::string_view name, const RowField& f) {
            EXPECT_EQ(f.text[f.length], '\0');
            read.emplace_back(std::string(name), f.asString());
        });
        EXPECT_EQ(read, cells);
    }
}

void expectOnlyTableHolds(std::string& xml, const Rows& rows) {
    const TableList tables = readTableDatabase(xml, {});
    ASSERT_EQ(tables.size(), 1u);
    expectTableHolds(*tables.front().second, rows);
}

// Each row names its second attribute as the row before did but for one
// byte, at any place of names up to 40 bytes, so every guess from the row
// before must be refused; texts run from empty to 80 bytes, and ids from 5 to
// 50. Rows read back exactly, up to the last, whose text ends a few bytes
// before the document does.
TEST(TableDatabaseReaderTest, NamesDifferingAtAnyByteAndTextsOfAnyLengthReadBackExactly) {
    const auto textOf = [](std::size_t length, std::size_t seed) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + (seed + i * 7) % 26);
        return text;
    };
    std::vector<std::pair<std::string, Cells>> rows;
    for (std::size_t length = 1; length <= 40; ++length) {
        const std::string name = textOf(length, length);
        for (std::size_t at = 0; at < length; ++at) {
            std::string alike = name;
            alike[at] = alike[at] == 'z' ? 'y' : static_cast<char>(alike[at] + 1);
            const std::string id = textOf(length, at) + "_" + std::to_string(at);
            rows.push_back({id + "a", {{"id", id + "a"}, {name, textOf((length * 2 + at) % 81, 1)}, {"x", "1"}}});
            rows.push_back({id + "b", {{"id", id + "b"}, {alike, textOf((length * 5 + at) % 81, 2)}, {"x", ""}}});
        }
    }
    rows.push_back({"last", {{"id", "last"}, {textOf(20, 3), textOf(70, 4)}, {"x", textOf(3, 5)}}});
    std::string xml = "<db><t name=\"t\">";
    for (const auto& [id, cells] : rows) {
        xml += "<r";
        for (const auto& [name, text] : cells) xml += " " + name + "=\"" + text + "\"";
        xml += "/>";
    }
    xml += "</t></db>";

    expectOnlyTableHolds(xml, rows);
}

// Rows that take their attributes in another order, repeat a name, hold
// fewer or more than the rows before, a long text, entities, or no space
// between attributes, in a table of several batches. Each reads back as
// written without its repeated names (the first of a name wins).
TEST(TableDatabaseReaderTest, RowsThatChangeTheirAttributesAndLongTextsReadBackAsWritten) {
    const std::string longText(70000, 'w');
    const std::vector<Cells> shapes = {
        {{"a", "1"}, {"b", "22"}, {"c", "333"}},
        {{"a", "4"}, {"b", "55"}, {"c", "666"}},
        {{"c", "7"}, {"a", "8"}, {"b", "9"}},
        {{"a", "10"}, {"a", "11"}, {"b", "12"}, {"c", "13"}},
        {{"a", "14"}, {"b", "15"}, {"a", "16"}, {"c", "17"}, {"b", "18"}},
        {{"a", "19"}},
        {{"a", "20"}, {"b", "21"}, {"c", "22"}, {"d", "23"}, {"a_name_longer_than_a_block", "24"}},
        {{"a", "25"}, {"b", longText}, {"c", "26"}},
        {{"a", "27"}, {"b", "x &amp; y"}, {"c", "&lt;28&gt;"}},
        {{"b", "29"}, {"d", "30"}, {"c", "31"}, {"a", "32"}},
        {{"a", ""}, {"b", ""}, {"c", ""}},
    };
    std::string xml = "<db><t name=\"t\">";
    std::vector<std::pair<std::string, Cells>> rows;
    // Many short rows first, so that the room the table makes has space for
    // a row of a long text as well.
    for (int i = 0; i < 6000; ++i) {
        const std::string id = "s" + std::to_string(i);
        xml += "<r id=\"" + id + "\" a=\"" + std::to_string(i) + "\" b=\"x\" c=\"\"/>";
        rows.push_back({id, {{"id", id}, {"a", std::to_string(i)}, {"b", "x"}, {"c", ""}}});
    }
    for (int round = 0; round < 5; ++round) {
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const std::string id = std::to_string(round) + "_" + std::to_string(i);
            xml += "<r id=\"" + id + "\"";
            Cells expected = {{"id", id}};
            for (const auto& [name, text] : shapes[i]) {
                // Every other row has no space between its attributes.
                xml += (i % 2 == 0 ? " " : "") + name + "=\"" + text + "\"";
                const bool repeated = std::any_of(expected.begin(), expected.end(),
                                                  [&name = name](const auto& cell) { return cell.first == name; });
                if (repeated) continue;
                std::string read = text;
                for (const auto& [entity, character] : {std::pair<std::string, std::string>{"&amp;", "&"},
                                                        {"&lt;", "<"}, {"&gt;", ">"}}) {
                    for (std::size_t at; (at = read.find(entity)) != std::string::npos;) {
                        read.replace(at, entity.size(), character);
                    }
                }
                expected.emplace_back(name, read);
            }
            xml += "/>";
            rows.emplace_back(id, expected);
        }
    }
    xml += "</t></db>";

    expectOnlyTableHolds(xml, rows);
}

// Tables of megabytes one after another: the pages of the text read back
// the buffers of the tables after it, and a table whose rows grow longer than
// its first batch showed grows its buffers on the way. Every table reads back
// as written, and the text read reads as zeros.
TEST(TableDatabaseReaderTest, LargeTablesAfterOneAnotherReadBackExactly) {
    std::vector<std::pair<std::string, Rows>> tables;
    std::string xml = "<db>";
    for (int t = 0; t < 4; ++t) {
        const std::string name = "table" + std::to_string(t);
        Rows rows;
        xml += "<t name=\"" + name + "\">";
        for (int i = 0; i < 20000; ++i) {
            const std::string id = std::to_string(t * 100000 + i);
            // The third table's rows grow to ten times their first length.
            const std::size_t length = t == 2 ? 4 + static_cast<std::size_t>(i) / 500 : 4 + static_cast<std::size_t>(i % 9);
            const std::string text(length, static_cast<char>('a' + (i + t) % 26));
            Cells cells = {{"id", id}, {"n", std::to_string(i * 7)}, {"text", text}, {"t", std::to_string(t)}};
            xml += "<r";
            for (const auto& [key, value] : cells) xml += " " + key + "=\"" + value + "\"";
            xml += "/>";
            rows.emplace_back(id, std::move(cells));
        }
        xml += "</t>";
        tables.emplace_back(name, std::move(rows));
    }
    xml += "</db>";
    ASSERT_GT(xml.size(), std::size_t(3) << 20);

    const TableList read = readTableDatabase(xml, {});
    ASSERT_EQ(read.size(), tables.size());
    for (std::size_t t = 0; t < tables.size(); ++t) {
        SCOPED_TRACE(tables[t].first);
        EXPECT_EQ(read[t].first, tables[t].first);
        expectTableHolds(*read[t].second, tables[t].second);
    }
    // Within the first table's text.
    const std::string_view spent(xml.data() + (256 << 10), 256 << 10);
    EXPECT_EQ(spent.find_first_not_of('\0'), std::string_view::npos);
}

}  // namespace
