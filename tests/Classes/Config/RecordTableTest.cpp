#include "Config/RecordTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "TableRows.h"

namespace {

// The least a record of the loaders needs.
struct Row {
    int id = -1;
    std::string name;
    int getId() const { return id; }
    void fromValueMap(RowView row) {
        id = try_get_int_value(row, "id", 0);
        name = try_get_string_value(row, "name", "");
    }
};

// Two records and, between them, entries that are no record: a text and a list.
ConfigController::ConfigData mixedTable() {
    ConfigController::ConfigData table = tableOfRows({{{"id", "4"}, {"name", "four"}}, {{"id", "7"}, {"name", "seven"}}});
    table.setRow("text", engine::Value("stray text"));
    table.setRow("list", engine::Value(engine::ValueVector{engine::Value(1)}));
    return table;
}

}  // namespace

TEST(RecordTableTest, BothLoadersSkipEntriesThatAreNoRecord) {
    std::map<int, std::shared_ptr<Row>> shared;
    game::config::loadRecordsFromTable<Row>(shared, mixedTable());
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared.count(0), 0u);  // no record made from nothing
    EXPECT_EQ(shared.at(4)->name, "four");
    EXPECT_EQ(shared.at(7)->name, "seven");

    std::unordered_map<int, Row*> owned;
    game::config::loadOwnedRecordsFromTable<Row>(owned, mixedTable());
    EXPECT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned.count(0), 0u);
    for (auto& entry : owned) delete entry.second;
}
