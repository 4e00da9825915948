/*
 * Checks a table that stores rows of text cells under text ids and lends out views of them, which
 * the try_get readers accept as they accept a value map. Rows enter either by beginRow followed by
 * addCell, or whole by appendRow, whose id may be hashed ahead with expectRow; shrink comes after
 * filling, and reading goes through at or find and then asValueMap. Two rules run through the
 * tests: the first row of an id stays and a repeat is refused, and within a row the first cell of
 * a name stays and later ones are dropped.
 */
#include "Constants/RowTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Constants/ValueMapUtils.h"

namespace {

// A table of three rows: a full one, a sparse one listing its attributes in
// another order with a repeated name, and a repeat of the first id.
RowTable sampleTable() {
    RowTable table;
    table.reserve(3, 8, 64);
    // EXPECT is used because the fatal ASSERT macros return without a value and so do not compile
    // in a function that returns a table.
    EXPECT_TRUE(table.beginRow("1"));
    table.addCell("id", "1");
    table.addCell("name", "first");
    table.addCell("cost", "250");
    EXPECT_TRUE(table.beginRow("2"));
    // The blank and the letter are deliberate: a text read must give " 7x" back unchanged, while
    // an int read of the same cell gives 7.
    table.addCell("cost", " 7x");
    table.addCell("id", "2");
    table.addCell("cost", "9");
    // The refused row opens nothing, so no cells are added after it and the table stays at two
    // rows.
    EXPECT_FALSE(table.beginRow("1"));
    table.shrink();
    return table;
}

}  // namespace

TEST(RowTableTest, RowsKeepTheirOwnCellsTheFirstIdAndTheFirstAttributeOfAName) {
    const RowTable table = sampleTable();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.begin()->first, "1");  // document order
    const RowView first = table.at("1").asValueMap();
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(try_get_string_value(first, "name", "-"), "first");
    EXPECT_EQ(try_get_int_value(first, "cost", 0), 250);

    const RowView second = table.find("2")->second.asValueMap();
    // Row 2 was given three cells, but the second "cost" was dropped, which leaves "cost" and
    // "id".
    EXPECT_EQ(second.size(), 2u);
    // "name" is known to the table through row 1, yet it must count as absent here, so that the
    // read below takes its default.
    EXPECT_FALSE(second.contains("name"));
    EXPECT_EQ(try_get_string_value(second, "name", "-"), "-");
    EXPECT_EQ(try_get_string_value(second, "cost", ""), " 7x");
    // An unknown id is an ordinary answer for count but an exception from at, so code that is
    // unsure of an id has to ask count or find first.
    EXPECT_EQ(table.count("3"), 0u);
    EXPECT_THROW(table.at("3"), std::out_of_range);
}

TEST(RowTableTest, CopiesAndMovesReadTheirOwnBuffers) {
    RowTable moved = sampleTable();
    // The copy is made before the move: once the source's buffers have gone to the target, a copy
    // that still pointed into them would show in the reads below.
    const RowTable copy = moved;
    RowTable target;
    target = std::move(moved);
    // The list needs one element type: &copy is already a pointer to const, &target is not, hence
    // the cast.
    for (const RowTable* table : {&copy, static_cast<const RowTable*>(&target)}) {
        EXPECT_EQ(try_get_string_value(table->at("1").asValueMap(), "name", ""), "first");
        EXPECT_EQ(try_get_int_value(table->at("2").asValueMap(), "cost", 0), 7);
    }
}

// A copy is built on as its source is: rows and cells of the source's
// columns go to the copy alone (a copy made or assigned).
TEST(RowTableTest, CopiesTakeNewRowsAndCellsOfTheirOwn) {
    const RowTable source = sampleTable();
    // This line uses the copy constructor and the assignment below the copy operator; both are put
    // through the same steps, since either could leave a copy tied to its source.
    RowTable made = source;
    RowTable assigned;
    assigned = source;
    for (RowTable* copy : {&made, &assigned}) {
        EXPECT_TRUE(copy->beginRow("3"));
        copy->addCell("cost", "31");
        copy->addCell("name", "third");
        // The first-cell rule holds in a copied table too: 32 is dropped and 31 is read back.
        copy->addCell("cost", "32");
        const RowTable::CellText cells[] = {{"id", "4"}, {"cost", "40"}};
        EXPECT_TRUE(copy->appendRow("4", cells, std::size(cells)));
        // Two rows came with the copy; "3" was built cell by cell and "4" appended whole, which
        // makes four.
        ASSERT_EQ(copy->size(), 4u);
        EXPECT_EQ(try_get_int_value(copy->at("3").asValueMap(), "cost", 0), 31);
        EXPECT_EQ(try_get_string_value(copy->at("3").asValueMap(), "name", ""), "third");
        EXPECT_EQ(try_get_int_value(copy->at("4").asValueMap(), "cost", 0), 40);
        EXPECT_EQ(try_get_string_value(copy->at("1").asValueMap(), "name", ""), "first");
    }
    EXPECT_EQ(source.size(), 2u);
    EXPECT_EQ(source.count("3"), 0u);
}

// A cell reads as the same text held by a value does, through every reader.
TEST(RowTableTest, CellsReadAsTextValuesDo) {
    // Each text is both the name and the content of its cell. They are all different, so none is
    // dropped as a repeat and the row ends with as many cells as there are texts. The long numbers
    // go past 32 and 64 signed bits, where the two sources must still agree.
    const char* texts[] = {"", "0", "false", "true", "12", " -34", "+5", "7abc", "abc", "1e3", "2.75", "-0.5",
                           "99999999999", "-99999999999", "18446744073709551615", "-1", "1|2||3", " 3|x"};
    RowTable table;
    table.beginRow("r");
    for (const char* text : texts) table.addCell(text, text);
    const RowView row = table.at("r").asValueMap();
    for (const char* text : texts) {
        // The expected results come from the map readers and not from written numbers, so this
        // test holds the two sources equal without saying what the right conversion is. The
        // default -9 also shows a cell wrongly taken as absent, for a text that does not read as
        // -9.
        const engine::ValueMap map{{text, engine::Value(std::string(text))}};
        SCOPED_TRACE(text);
        EXPECT_EQ(try_get_int_value(row, text, -9), try_get_int_value(map, text, -9));
        EXPECT_EQ(try_get_long_value(row, text, -9), try_get_long_value(map, text, -9));
        EXPECT_EQ(try_get_longlong_value(row, text, -9), try_get_longlong_value(map, text, -9));
        EXPECT_EQ(try_get_double_value(row, text, -9), try_get_double_value(map, text, -9));
        EXPECT_EQ(try_get_bool_value(row, text, true), try_get_bool_value(map, text, true));
        EXPECT_EQ(try_get_count_value(row, text, -9), try_get_count_value(map, text, -9));
        EXPECT_EQ(try_get_amount_value(row, text, -9), try_get_amount_value(map, text, -9));
        EXPECT_EQ(toIntVector(row, text), toIntVector(map, text));
        EXPECT_EQ(row.field(text).asFloat(), engine::Value(std::string(text)).asFloat());
        EXPECT_EQ(row.field(text).asUint64(), engine::Value(std::string(text)).asUint64());
        EXPECT_TRUE(isBaseType(row, text));
        EXPECT_FALSE(isValueMap(row, text));
    }
    EXPECT_EQ(row.toValueMap().size(), std::size(texts));
}

TEST(RowTableTest, LongTextsAndManyRowsKeepTheirValues) {
    // 70000 is more than a 16-bit length can hold (65535), so a cut or wrapped length would show.
    const std::string longText(70000, 'x');
    RowTable table;
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(table.beginRow(std::to_string(i)));
        table.addCell("n", std::to_string(i));
        // Only rows 7, 1007, 2007, 3007 and 4007 get this cell, so the column first appears after
        // seven rows that lack it.
        if (i % 1000 == 7) table.addCell("long", longText);
    }
    ASSERT_EQ(table.size(), 5000u);
    for (int i = 0; i < 5000; ++i) {
        const RowView row = table.at(std::to_string(i)).asValueMap();
        ASSERT_EQ(try_get_int_value(row, "n", -1), i);
        // The field of a name the row lacks can be asked for and has length 0; it does not fail.
        ASSERT_EQ(row.field("long").length, i % 1000 == 7 ? longText.size() : 0u);
    }
    EXPECT_EQ(try_get_string_value(table.at("1007").asValueMap(), "long", ""), longText);
    EXPECT_FALSE(table.beginRow("4999"));
}

// Rows as the load appends them, whole: each row's first cell of a name is
// kept with its exact bytes (and the NUL after them), in order, whatever
// the text's length; a name alike to the one at the same place in the row
// before but for one byte, at any place, is a column of its own.
TEST(RowTableTest, AppendedRowsKeepEveryTextAndTellAlikeNamesApart) {
    using Cells = std::vector<std::pair<std::string, std::string>>;
    // The cells are what is offered, added is the expected answer of appendRow, and kept is what
    // must be read back. The two lists differ where a name repeats or the row is refused.
    struct Case {
        std::string id;
        Cells cells;
        bool added;
        Cells kept;
    };
    std::vector<Case> cases;
    // The letter at place i is 'a' + (seed + 7i) % 26. With seed 3 and length 3 the offsets are 3,
    // 10 and 17, giving "dkr". As 7 and 26 share no factor, 26 letters in a row are all different,
    // so a shifted or misplaced piece of text is noticed.
    const auto textOf = [](std::size_t length, char seed) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + (seed + i * 7) % 26);
        return text;
    };
    for (std::size_t length = 1; length <= 24; ++length) {
        const std::string name = textOf(length, 3);
        for (std::size_t at = 0; at < length; ++at) {
            std::string alike = name;
            // One letter moves on by one, and z goes back to y to stay a letter. For "dkr" changed
            // at place 1 the result is "dlr".
            alike[at] = static_cast<char>(alike[at] == 'z' ? 'y' : alike[at] + 1);
            const std::string id = std::to_string(length) + "_" + std::to_string(at);
            // The lengths run within 0 to 40 and include empty texts: length 24 with at 17 gives
            // 41 % 41 = 0.
            const std::string first = textOf((length + at) % 41, 1);
            const std::string second = textOf((length * 3 + at) % 41, 2);
            // The "a" row must come directly before the "b" row: only then do the two alike names
            // stand at the same place in neighbouring rows, where a shortcut on the previous row's
            // order could confuse them.
            cases.push_back({id + "a", {{name, first}, {"x", "1"}}, true, {{name, first}, {"x", "1"}}});
            cases.push_back({id + "b", {{alike, second}, {"x", "2"}}, true, {{alike, second}, {"x", "2"}}});
        }
    }
    const std::string longText = textOf(70000, 5);
    // The repeat follows a very long text, and "after" proves that dropping it does not disturb
    // the cell behind it.
    cases.push_back({"long", {{"x", longText}, {"x", "dropped"}, {"after", "3"}}, true,
                     {{"x", longText}, {"after", "3"}}});
    // This id was already added by the first pass of the loops (length 1, at 0), so the row is
    // refused; the last check of the test confirms that the earlier "1" was not replaced by
    // "again".
    cases.push_back({"1_0a", {{"x", "again"}}, false, {}});
    // An empty id, an empty name and an empty text are ordinary values here and must be found
    // again like others.
    cases.push_back({"", {{"x", ""}, {"", "empty name"}}, true, {{"x", ""}, {"", "empty name"}}});

    RowTable table;
    for (const Case& c : cases) {
        std::vector<RowTable::CellText> cells;
        for (const auto& [name, text] : c.cells) cells.push_back({name, text});
        EXPECT_EQ(table.appendRow(c.id, cells.data(), cells.size()), c.added) << c.id;
    }
    table.shrink();
    for (const Case& c : cases) {
        // A refused id has to be skipped, because looking it up would find the earlier row of that
        // id and not an empty one.
        if (!c.added) continue;
        SCOPED_TRACE(c.id);
        const RowView row = table.at(c.id).asValueMap();
        Cells read;
        row.forEach([&](std::string_view name, const RowField& f) {
            EXPECT_EQ(f.text[f.length], '\0');
            read.emplace_back(std::string(name), f.asString());
        });
        EXPECT_EQ(read, c.kept);
        // The walk above proves order and content; this proves that a lookup by name reaches the
        // same cells.
        for (const auto& [name, text] : c.kept) EXPECT_EQ(row.field(name).asString(), text);
    }
    EXPECT_EQ(try_get_string_value(table.at("1_0a").asValueMap(), "x", ""), "1");
}

// Rows keep the first cell of each name in their order, whether a row lists
// its names as the row before did, leaves that order anywhere (a repeat of a
// name at the place the row before had it too), or comes cell by cell; the
// texts stay whole however the buffers grow under them.
TEST(RowTableTest, EachRowKeepsTheFirstCellOfANameWhateverTheOrderOfTheRowBefore) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        std::vector<Names> rows;
    };
    const std::vector<Case> cases = {
        {"same order", {{"a", "b", "c"}, {"a", "b", "c"}, {"a", "b", "c"}}},
        {"a repeat in the place of the row before", {{"a", "b"}, {"b", "b"}, {"b", "a", "b", "a"}}},
        {"a repeat after the order is left", {{"a", "b", "c"}, {"a", "c", "c", "b", "a"}, {"a", "b", "c"}}},
        {"a repeat of the first name last", {{"a", "b", "c"}, {"a", "b", "c", "a"}}},
        {"shorter and longer rows", {{"a", "b", "c", "d"}, {"a", "b"}, {"a", "b", "c", "d", "e", "c"}}},
        {"new names", {{"a"}, {"x", "y", "x"}, {"x", "y", "z", "y"}}},
    };
    for (const bool cellByCell : {false, true}) {
        // Both rooms are too small on purpose. In row 0 the text at place 1 alone has 6
        // characters, more than the larger room of 5, so the text buffer has to grow while earlier
        // cells are in it.
        for (const std::size_t textRoom : {std::size_t(0), std::size_t(5)}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + (cellByCell ? ", cell by cell" : "") + ", room " +
                             std::to_string(textRoom));
                RowTable table;
                table.reserve(1, 1, textRoom);
                std::vector<std::vector<std::pair<std::string, std::string>>> kept;
                for (std::size_t r = 0; r < c.rows.size(); ++r) {
                    const std::string id = std::to_string(r);
                    std::vector<std::string> texts;
                    std::vector<std::pair<std::string, std::string>> first;
                    for (std::size_t i = 0; i < c.rows[r].size(); ++i) {
                        const std::string& name = c.rows[r][i];
                        // The text is the name followed by i * 5 + r copies of the digit i: "c" at
                        // place 2 of row 1 becomes "c" and eleven 2s. A repeated name thus has a
                        // different text at each place, and keeping the wrong one is seen.
                        texts.push_back(name + std::string(i * 5 + r, '0' + static_cast<char>(i)));
                        // The expectation is worked out by a plain scan of the row so far,
                        // independent of how the table finds repeats.
                        const bool seen = std::any_of(first.begin(), first.end(),
                                                      [&](const auto& cell) { return cell.first == name; });
                        if (!seen) first.emplace_back(name, texts.back());
                    }
                    kept.push_back(first);
                    if (cellByCell) {
                        ASSERT_TRUE(table.beginRow(id));
                        for (std::size_t i = 0; i < texts.size(); ++i) table.addCell(c.rows[r][i], texts[i]);
                    } else {
                        // The cells are built in a second pass, when texts no longer grows, so the
                        // strings they are made from do not move before appendRow has run.
                        std::vector<RowTable::CellText> cells;
                        for (std::size_t i = 0; i < texts.size(); ++i) cells.push_back({c.rows[r][i], texts[i]});
                        ASSERT_TRUE(table.appendRow(id, cells.data(), cells.size()));
                    }
                }
                table.shrink();
                // Reading waits until the last row is in, so the early rows are checked after the
                // growth caused by later ones.
                for (std::size_t r = 0; r < c.rows.size(); ++r) {
                    std::vector<std::pair<std::string, std::string>> read;
                    table.at(std::to_string(r)).asValueMap().forEach([&](std::string_view name, const RowField& f) {
                        EXPECT_EQ(f.text[f.length], '\0');
                        read.emplace_back(std::string(name), f.asString());
                    });
                    EXPECT_EQ(read, kept[r]) << "row " << r;
                }
            }
        }
    }
}

// An id's hash worked out ahead still finds its place after the index grew
// in between: a repeat of it is refused, and the row is found by its id.
TEST(RowTableTest, AnIdExpectedBeforeTheIndexGrewIsAddedOnceAndFound) {
    RowTable table;
    const RowTable::CellText cell{"n", "1"};
    // This does not add the row: "early" takes no place in the table until it is appended further
    // down.
    const RowTable::RowId early = table.expectRow("early");
    ASSERT_TRUE(table.appendRow("first", &cell, 1));
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(table.appendRow(std::to_string(i), &cell, 1));
    const RowTable::CellText text{"n", "early"};
    EXPECT_TRUE(table.appendRow(early, &text, 1));
    // A freshly hashed id must meet the row that was added with the old hash; if the two led to
    // different places, the id would be stored twice.
    EXPECT_FALSE(table.appendRow(table.expectRow("early"), &cell, 1));
    EXPECT_FALSE(table.appendRow(table.expectRow("first"), &cell, 1));
    // "first", the thousand numbered rows and "early" make 1002; the two refused rows do not
    // count.
    ASSERT_EQ(table.size(), 1002u);
    EXPECT_EQ(try_get_string_value(table.at("early").asValueMap(), "n", ""), "early");
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(table.count(std::to_string(i)), 1u) << i;
}
