#pragma once
// Rows of a rule table, kept compact: the attribute names once per table, all
// values in one text buffer, and per row a run of (column, text) cells, in
// place of a map node per attribute. `RowView` reads one row, or a value map
// of a server answer, with the same by-name lookups, so a record is filled
// the same way from either.
//
// A table is built once (the table load, or a test) and then only read; any
// thread may read it then. Views and entries stay valid while their table
// lives and no row is added.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Constants/PageStock.h"
#include "Constants/PlainBuffer.h"
#include "base/Value.h"

class RowTable;

// One looked-up field: absent, a value of a value map, or a text cell (ending
// with a NUL inside the table's buffer).
struct RowField {
    const engine::Value* value = nullptr;
    const char* text = nullptr;
    std::size_t length = 0;

    explicit operator bool() const { return value != nullptr || text != nullptr; }
    bool isText() const { return text != nullptr; }
    // A table cell, or a value that is no container.
    bool isBase() const { return text != nullptr || (value != nullptr && !value->isContainer()); }
    int asInt() const;
    int32_t asLong() const;
    int64_t asInt64() const;
    uint64_t asUint64() const;
    double asDouble() const;
    float asFloat() const;
    bool asBool() const;
    std::string asString() const;
    // The field as a value (a cell as a text value); null when absent.
    engine::Value toValue() const;
};

class RowView {
public:
    // A view of a value map: implicit, so a reader takes either kind.
    RowView(const engine::ValueMap& map) : map_(&map) {}  // NOLINT(google-explicit-constructor)
    RowView(const RowTable& table, uint32_t row) : table_(&table), row_(row) {}
    // A view that holds its own map, for rows written in place.
    RowView(std::initializer_list<engine::ValueMap::value_type> members)
        : owned_(std::make_shared<const engine::ValueMap>(members)), map_(owned_.get()) {}

    RowField field(const std::string& key) const;
    bool contains(const std::string& key) const { return static_cast<bool>(field(key)); }
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // The row as a value map, for the few readers that walk every attribute.
    engine::ValueMap toValueMap() const;
    // The map behind a view of a value map; null for a table row.
    const engine::ValueMap* valueMap() const { return map_; }

    // Every attribute in order (a map's in its own order): fn(name, field).
    template <typename Fn>
    void forEach(Fn&& fn) const;

private:
    std::shared_ptr<const engine::ValueMap> owned_;
    const engine::ValueMap* map_ = nullptr;
    const RowTable* table_ = nullptr;
    uint32_t row_ = 0;
};

class RowTable {
public:
    // An entry: a record, whose row it reads.
    class Entry {
    public:
        RowView asValueMap() const { return RowView(*table_, row_); }

    private:
        friend class RowTable;
        const RowTable* table_ = nullptr;
        uint32_t row_ = 0;
    };
    struct Item {
        Item(std::string_view id, const Entry& entry) : first(id.begin(), id.end()), second(entry) {}

        std::string first;
        Entry second;
    };
    using value_type = Item;
    using Items = std::vector<Item, PageBlockAllocator<Item>>;
    using const_iterator = Items::const_iterator;
    using iterator = const_iterator;

    RowTable() = default;
    RowTable(const RowTable& other);
    RowTable& operator=(const RowTable& other);
    RowTable(RowTable&&) noexcept;
    RowTable& operator=(RowTable&&) noexcept;

    // One attribute of a row as a reader hands it over.
    struct CellText {
        std::string_view name;
        std::string_view text;
    };

    // Building. A record of an id already held is not added (false). Cells go
    // to the row begun last; a second attribute of one name in a row is dropped.
    void reserve(std::size_t rows, std::size_t cells, std::size_t textBytes);
    bool beginRow(std::string_view id);
    void addCell(std::string_view name, std::string_view text);
    // An id and its hash in the index, worked out once.
    struct RowId {
        std::string_view id;
        std::size_t hash;
    };
    // A row and its cells at once, as beginRow and addCell of each would add
    // them: the load's way, the row's texts written into the buffer together.
    bool appendRow(std::string_view id, const CellText* cells, std::size_t count);
    bool appendRow(const RowId& id, const CellText* cells, std::size_t count);
    // As appendRow, the cells taken straight from a source of them (see
    // Constants/RowTableCells.h, which holds its body).
    template <typename Cells>
    bool appendRowOf(const RowId& id, Cells cells);
    // A row of the id comes soon: its place in the index is fetched meanwhile.
    RowId expectRow(std::string_view id) const;
    // Frees the spare capacity once the table is built.
    void shrink();

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const_iterator find(const std::string& id) const;
    std::size_t count(const std::string& id) const { return find(id) != end() ? 1 : 0; }
    // The entry of the id; throws std::out_of_range without one.
    const Entry& at(const std::string& id) const;
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // Bytes held by the table's own buffers (for the load's measures).
    std::size_t footprint() const;

private:
    friend class RowView;
    // A text of kLongText bytes or more keeps its length in the four bytes
    // before it.
    static constexpr uint16_t kLongText = 0xFFFF;
    // Spare bytes the text buffer keeps past the texts, so that short texts
    // are copied in whole words.
    static constexpr std::size_t kTextSlack = 16;
    // Offsets are 32-bit: below kTextRoom a text that fits the capacity
    // fits them with its length in front.
    static constexpr std::size_t kTextRoom = std::numeric_limits<uint32_t>::max() - sizeof(uint32_t);
    struct Cell {
        uint32_t offset;
        uint16_t column;
        uint16_t length;
    };
    struct Row {
        uint32_t firstCell;
        uint32_t cellCount;
    };
    std::size_t lengthOf(const Cell& cell) const;
    // The slot of the id in the index: the one holding it, or the empty one
    // where it would go.
    uint32_t& slotOf(const RowId& id);
    const uint32_t* findSlot(std::string_view id) const;
    bool beginRow(const RowId& id);
    void growIndex();
    uint32_t newRow();
    int columnOf(const std::string& name) const;
    uint32_t addColumn(std::string_view name);
    void appendCells(const CellText* cells, std::size_t count);
    template <typename Cells>
    void appendCells(Cells cells);
    template <bool kRoomMade, typename Cells>
    void appendCellsWith(Cells cells);
    // Whether the buffers have room for a row of at most textBytes of texts
    // in at most count cells, with the text's slack past them.
    bool roomFor(std::size_t textBytes, std::size_t count) const;
    void relayout();
    const Cell* cellOf(uint32_t row, int column) const;
    void rebind();

    // A name's first 16 bytes (zeros past its end), its length and its
    // column, matched by word loads where the name's text may be read past
    // its end.
    struct NameKey {
        uint64_t head;
        uint64_t tail;
        uint64_t headMask;
        uint64_t tailMask;
        std::size_t size;
        uint32_t column;
    };
    static NameKey keyOf(std::string_view name, uint32_t column);
    // The key of no name.
    static constexpr NameKey kNoKey{0, 0, 0, 0, std::size_t(-1), 0};

    std::vector<std::string> names_;
    // Per column, its name's key.
    std::vector<NameKey> keys_;
    // The keys of the columns of a row that held each once, in its order, and
    // kNoKey: the guesses for the cells of the rows after it.
    std::vector<NameKey> layout_;
    // Per column, the row (plus one) that last took a cell of it.
    std::vector<uint32_t> lastRowOf_;
    // The row (plus one) whose cells are stamped in lastRowOf_ as they come.
    uint32_t stampedRow_ = 0;
    std::unordered_map<std::string, uint32_t> columns_;
    PlainBuffer<char> text_;
    PlainBuffer<Cell> cells_;
    PlainBuffer<Row> rows_;
    Items items_;
    // Open addressing over the ids: each slot 0 (empty) or an item's place plus one.
    std::vector<uint32_t, PageBlockAllocator<uint32_t>> slots_;
};

template <typename Fn>
void RowView::forEach(Fn&& fn) const {
    if (map_ != nullptr) {
        for (const auto& [name, value] : *map_) {
            RowField f;
            f.value = &value;
            fn(std::string_view(name), f);
        }
        return;
    }
    if (table_ == nullptr || row_ >= table_->rows_.size()) return;
    const RowTable::Row& row = table_->rows_[row_];
    for (uint32_t i = 0; i < row.cellCount; ++i) {
        const RowTable::Cell& cell = table_->cells_[row.firstCell + i];
        RowField f;
        f.text = table_->text_.data() + cell.offset;
        f.length = table_->lengthOf(cell);
        fn(std::string_view(table_->names_[cell.column]), f);
    }
}
