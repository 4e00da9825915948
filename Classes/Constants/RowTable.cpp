#include "Constants/RowTable.h"

#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

#include "base/ValueText.h"

using engine::Value;
using engine::ValueMap;
namespace valuetext = engine::valuetext;

int RowField::asInt() const {
    if (text != nullptr) return valuetext::toInt(text);
    return value != nullptr ? value->asInt() : 0;
}

int32_t RowField::asLong() const {
    if (text != nullptr) return valuetext::toInt(text);
    return value != nullptr ? value->asLong() : 0;
}

int64_t RowField::asInt64() const {
    if (text != nullptr) return valuetext::toInt64(text);
    return value != nullptr ? value->asInt64() : 0;
}

uint64_t RowField::asUint64() const {
    if (text != nullptr) return valuetext::toUint64(text);
    return value != nullptr ? value->asUint64() : 0;
}

double RowField::asDouble() const {
    if (text != nullptr) return valuetext::toDouble(text);
    return value != nullptr ? value->asDouble() : 0.0;
}

float RowField::asFloat() const {
    if (text != nullptr) return valuetext::toFloat(text);
    return value != nullptr ? value->asFloat() : 0.0f;
}

bool RowField::asBool() const {
    if (text != nullptr) return valuetext::toBool(std::string_view(text, length));
    return value != nullptr && value->asBool();
}

std::string RowField::asString() const {
    if (text != nullptr) return std::string(text, length);
    return value != nullptr ? value->asString() : std::string();
}

Value RowField::toValue() const {
    if (text != nullptr) return Value(std::string(text, length));
    return value != nullptr ? *value : Value();
}

RowField RowView::field(const std::string& key) const {
    RowField f;
    if (map_ != nullptr) {
        const auto it = map_->find(key);
        if (it != map_->end()) f.value = &it->second;
        return f;
    }
    if (table_ == nullptr) return f;
    const int column = table_->columnOf(key);
    if (column < 0) return f;
    if (const RowTable::Cell* cell = table_->cellOf(row_, column)) {
        f.text = table_->text_.data() + cell->offset;
        f.length = table_->lengthOf(*cell);
    }
    return f;
}

std::size_t RowView::size() const {
    if (map_ != nullptr) return map_->size();
    if (table_ == nullptr || row_ >= table_->rows_.size()) return 0;
    return table_->rows_[row_].cellCount;
}

ValueMap RowView::toValueMap() const {
    if (map_ != nullptr) return *map_;
    ValueMap out;
    out.reserve(size());
    forEach([&out](std::string_view name, const RowField& f) { out.try_emplace(std::string(name), f.toValue()); });
    return out;
}

RowTable::RowTable(const RowTable& other)
    : names_(other.names_),
      lastRowOf_(other.lastRowOf_),
      columns_(other.columns_),
      text_(other.text_),
      cells_(other.cells_),
      rows_(other.rows_),
      items_(other.items_),
      slots_(other.slots_) {
    rebind();
}

RowTable& RowTable::operator=(const RowTable& other) {
    if (this != &other) {
        RowTable copy(other);
        *this = std::move(copy);
    }
    return *this;
}

RowTable::RowTable(RowTable&& other) noexcept
    : names_(std::move(other.names_)),
      lastRowOf_(std::move(other.lastRowOf_)),
      columns_(std::move(other.columns_)),
      text_(std::move(other.text_)),
      cells_(std::move(other.cells_)),
      rows_(std::move(other.rows_)),
      items_(std::move(other.items_)),
      slots_(std::move(other.slots_)) {
    rebind();
}

RowTable& RowTable::operator=(RowTable&& other) noexcept {
    if (this != &other) {
        names_ = std::move(other.names_);
        lastRowOf_ = std::move(other.lastRowOf_);
        columns_ = std::move(other.columns_);
        text_ = std::move(other.text_);
        cells_ = std::move(other.cells_);
        rows_ = std::move(other.rows_);
        items_ = std::move(other.items_);
        slots_ = std::move(other.slots_);
        rebind();
    }
    return *this;
}

void RowTable::rebind() {
    for (Item& item : items_) item.second.table_ = this;
}

void RowTable::reserve(std::size_t rows, std::size_t cells, std::size_t textBytes) {
    rows_.reserve(rows);
    cells_.reserve(cells);
    items_.reserve(rows);
    while (slots_.size() < rows * 2) growIndex();
    text_.reserve(textBytes);
}

uint32_t RowTable::newRow() {
    rows_.push_back(Row{static_cast<uint32_t>(cells_.size()), 0});
    return static_cast<uint32_t>(rows_.size() - 1);
}

bool RowTable::beginRow(std::string_view id) {
    if ((items_.size() + 1) * 2 > slots_.size()) growIndex();
    uint32_t& slot = slotOf(id);
    if (slot != 0) return false;
    slot = static_cast<uint32_t>(items_.size() + 1);
    Item& item = items_.emplace_back();
    item.first.assign(id.data(), id.size());
    item.second.table_ = this;
    item.second.row_ = newRow();
    return true;
}

void RowTable::addCell(std::string_view name, std::string_view text) {
    const CellText cell{name, text};
    appendCells(&cell, 1);
}

bool RowTable::appendRow(std::string_view id, const CellText* cells, std::size_t count) {
    if (!beginRow(id)) return false;
    appendCells(cells, count);
    return true;
}

namespace {

// Names and values are mostly a few bytes long: compared and copied in
// overlapping words rather than through a call each.
uint64_t word8(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
uint32_t word4(const char* p) {
    uint32_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

bool sameText(const std::string& held, std::string_view name) {
    const std::size_t n = name.size();
    if (held.size() != n) return false;
    const char* a = held.data();
    const char* b = name.data();
    if (n > 16) return std::memcmp(a, b, n) == 0;
    if (n >= 8) return word8(a) == word8(b) && word8(a + n - 8) == word8(b + n - 8);
    if (n >= 4) return word4(a) == word4(b) && word4(a + n - 4) == word4(b + n - 4);
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

void copyText(char* to, const char* from, std::size_t n) {
    if (n > 16) {
        std::memcpy(to, from, n);
    } else if (n >= 8) {
        const uint64_t head = word8(from);
        const uint64_t tail = word8(from + n - 8);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + n - 8, &tail, sizeof tail);
    } else if (n >= 4) {
        const uint32_t head = word4(from);
        const uint32_t tail = word4(from + n - 4);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + n - 4, &tail, sizeof tail);
    } else {
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    }
}

}  // namespace

void RowTable::appendCells(const CellText* cells, std::size_t count) {
    if (rows_.empty() || count == 0) return;
    // The room of all the texts at once (a long text keeps its length in
    // front); what dropped cells leave unused is cut off again at the end.
    std::size_t room = 0;
    for (std::size_t i = 0; i < count; ++i) {
        room += cells[i].text.size() + 1 + (cells[i].text.size() >= kLongText ? sizeof(uint32_t) : 0);
    }
    std::size_t at = text_.size();
    // Offsets are 32-bit: a table past 4 GB of text keeps what it has.
    const bool nearLimit = at + room + 5 > std::numeric_limits<uint32_t>::max();
    text_.resize(at + room);
    char* const text = &text_[0];
    Row& row = rows_.back();
    // Rows of a table mostly list their attributes in one order: the column
    // at the same place in the row before is tried first.
    const Row* previous = rows_.size() > 1 ? &rows_[rows_.size() - 2] : nullptr;
    const uint32_t guessCount = previous != nullptr ? previous->cellCount : 0;
    uint32_t kept = row.cellCount;
    const auto stamp = static_cast<uint32_t>(rows_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view value = cells[i].text;
        uint32_t column;
        const uint32_t guess = kept < guessCount ? cells_[previous->firstCell + kept].column : 0;
        if (kept < guessCount && sameText(names_[guess], cells[i].name)) {
            column = guess;
        } else {
            column = addColumn(cells[i].name);
            // Columns are 16-bit: a table of more names keeps the first 65,535.
            if (column > 0xFFFE) continue;
        }
        if (lastRowOf_[column] == stamp) continue;
        lastRowOf_[column] = stamp;
        if (nearLimit && at + value.size() + 5 > std::numeric_limits<uint32_t>::max()) continue;
        auto length = static_cast<uint16_t>(value.size());
        if (value.size() >= kLongText) {
            const auto full = static_cast<uint32_t>(value.size());
            std::memcpy(text + at, &full, sizeof full);
            at += sizeof full;
            length = kLongText;
        }
        copyText(text + at, value.data(), value.size());
        text[at + value.size()] = '\0';
        cells_.push_back(Cell{static_cast<uint32_t>(at), static_cast<uint16_t>(column), length});
        at += value.size() + 1;
        ++kept;
    }
    row.cellCount = kept;
    text_.resize(at);
}

bool RowTable::addRow(std::string id, const Value& entry) {
    if (!beginRow(id)) return false;
    fillRow(entry, items_.back().second);
    return true;
}

void RowTable::fillRow(const Value& entry, Entry& into) {
    into.type_ = entry.getType();
    if (entry.getType() != Value::Type::MAP) return;
    for (const auto& [name, value] : entry.asValueMap()) addCell(name, value.asString());
}

RowTable::RowTable(std::initializer_list<std::pair<std::string, Value>> entries) {
    for (const auto& [id, entry] : entries) addRow(id, entry);
}

void RowTable::setRow(const std::string& id, const Value& entry) {
    const uint32_t* held = findSlot(id);
    if (held == nullptr) {
        addRow(id, entry);
        return;
    }
    // The new row goes to the end of the buffers and the entry points at it.
    Entry& into = items_[*held - 1].second;
    into.row_ = newRow();
    fillRow(entry, into);
}

const RowTable::Entry& RowTable::at(const std::string& id) const {
    const auto it = find(id);
    if (it == end()) throw std::out_of_range("no row " + id);
    return it->second;
}

void RowTable::shrink() {
    text_.shrink_to_fit();
    cells_.shrink_to_fit();
    rows_.shrink_to_fit();
    items_.shrink_to_fit();
    names_.shrink_to_fit();
}

RowTable::const_iterator RowTable::find(const std::string& id) const {
    const uint32_t* slot = findSlot(id);
    return slot == nullptr ? items_.end() : items_.begin() + (*slot - 1);
}

namespace {
std::size_t hashOf(std::string_view id) { return std::hash<std::string_view>()(id); }
}  // namespace

void RowTable::expectRow(std::string_view id) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[hashOf(id) & (slots_.size() - 1)]);
}

uint32_t& RowTable::slotOf(std::string_view id) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hashOf(id) & mask;; i = (i + 1) & mask) {
        uint32_t& slot = slots_[i];
        if (slot == 0 || items_[slot - 1].first == id) return slot;
    }
}

const uint32_t* RowTable::findSlot(std::string_view id) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hashOf(id) & mask;; i = (i + 1) & mask) {
        const uint32_t& slot = slots_[i];
        if (slot == 0) return nullptr;
        if (items_[slot - 1].first == id) return &slot;
    }
}

void RowTable::growIndex() {
    std::vector<uint32_t> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, 0);
    for (uint32_t held : old) {
        if (held != 0) slotOf(items_[held - 1].first) = held;
    }
}

std::size_t RowTable::lengthOf(const Cell& cell) const {
    if (cell.length != kLongText) return cell.length;
    uint32_t full = 0;
    std::memcpy(&full, text_.data() + cell.offset - sizeof full, sizeof full);
    return full;
}

std::size_t RowTable::footprint() const {
    std::size_t bytes = text_.capacity() + cells_.capacity() * sizeof(Cell) + rows_.capacity() * sizeof(Row) +
                        items_.capacity() * sizeof(Item) + slots_.capacity() * sizeof(uint32_t);
    for (const Item& item : items_) bytes += item.first.capacity() > 15 ? item.first.capacity() + 1 : 0;
    return bytes;
}

int RowTable::columnOf(const std::string& name) const {
    const auto it = columns_.find(name);
    return it == columns_.end() ? -1 : static_cast<int>(it->second);
}

uint32_t RowTable::addColumn(std::string_view name) {
    // Tables have few columns: a scan of the names beats building a key.
    for (uint32_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return i;
    }
    const auto column = static_cast<uint32_t>(names_.size());
    names_.emplace_back(name);
    lastRowOf_.push_back(0);
    columns_.emplace(names_.back(), column);
    return column;
}

const RowTable::Cell* RowTable::cellOf(uint32_t row, int column) const {
    if (row >= rows_.size()) return nullptr;
    const Row& r = rows_[row];
    for (uint32_t i = 0; i < r.cellCount; ++i) {
        const Cell& cell = cells_[r.firstCell + i];
        if (cell.column == column) return &cell;
    }
    return nullptr;
}
