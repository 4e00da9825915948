#include "Constants/RowTable.h"
#include "Constants/RowTableCells.h"

#include <algorithm>
#include <cstring>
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
      keys_(other.keys_),
      layout_(other.layout_),
      lastRowOf_(other.lastRowOf_),
      stampedRow_(other.stampedRow_),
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
      keys_(std::move(other.keys_)),
      layout_(std::move(other.layout_)),
      lastRowOf_(std::move(other.lastRowOf_)),
      stampedRow_(other.stampedRow_),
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
        keys_ = std::move(other.keys_);
        layout_ = std::move(other.layout_);
        lastRowOf_ = std::move(other.lastRowOf_);
        stampedRow_ = other.stampedRow_;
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
    std::size_t slots = slots_.empty() ? 16 : slots_.size();
    while (slots < rows * 2) slots *= 2;
    if (items_.empty() && slots > slots_.size()) slots_.assign(slots, 0);
    while (slots_.size() < slots) growIndex();
    text_.reserve(textBytes + kTextSlack);
}

inline uint32_t RowTable::newRow() {
    rows_.push_back(Row{static_cast<uint32_t>(cells_.size()), 0});
    return static_cast<uint32_t>(rows_.size() - 1);
}

namespace {
// Ids are mostly a few bytes long: hashed by word loads, as map names are.
inline std::size_t hashOf(std::string_view id) { return engine::ValueKeyHash::of(id.data(), id.size()); }
}  // namespace

bool RowTable::beginRow(std::string_view id) { return beginRow(RowId{id, hashOf(id)}); }

bool RowTable::beginRow(const RowId& id) {
    if ((items_.size() + 1) * 2 > slots_.size()) growIndex();
    uint32_t& slot = slotOf(id);
    if (slot != 0) return false;
    Entry entry;
    entry.table_ = this;
    entry.row_ = newRow();
    items_.emplace_back(id.id, entry);
    // Set once the item is there, so that a throw leaves the index as it was.
    slot = static_cast<uint32_t>(items_.size());
    return true;
}

void RowTable::addCell(std::string_view name, std::string_view text) {
    const CellText cell{name, text};
    appendCells(&cell, 1);
}

bool RowTable::appendRow(std::string_view id, const CellText* cells, std::size_t count) {
    return appendRow(RowId{id, hashOf(id)}, cells, count);
}

bool RowTable::appendRow(const RowId& id, const CellText* cells, std::size_t count) {
    if (!beginRow(id)) return false;
    appendCells(cells, count);
    return true;
}

void RowTable::appendCells(const CellText* cells, std::size_t count) {
    appendCells(rowcells::ArrayCells{cells, cells + count});
}

const RowTable::Entry& RowTable::at(const std::string& id) const {
    const auto it = find(id);
    if (it == end()) throw std::out_of_range("no row " + id);
    return it->second;
}

void RowTable::shrink() {
    text_.shrink();
    cells_.shrink();
    rows_.shrink();
    // Items hold strings, so shrinking them moves every one: the few percent
    // the load's estimate leaves spare are kept.
    if (items_.capacity() - items_.size() > items_.size() / 16) items_.shrink_to_fit();
    names_.shrink_to_fit();
    keys_.shrink_to_fit();
    layout_.shrink_to_fit();
}

RowTable::const_iterator RowTable::find(const std::string& id) const {
    const uint32_t* slot = findSlot(id);
    return slot == nullptr ? items_.end() : items_.begin() + (*slot - 1);
}

RowTable::RowId RowTable::expectRow(std::string_view id) const {
    const RowId expected{id, hashOf(id)};
    if (!slots_.empty()) __builtin_prefetch(&slots_[expected.hash & (slots_.size() - 1)]);
    return expected;
}

inline uint32_t& RowTable::slotOf(const RowId& id) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = id.hash & mask;; i = (i + 1) & mask) {
        uint32_t& slot = slots_[i];
        if (slot == 0 || items_[slot - 1].first == id.id) return slot;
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
    decltype(slots_) old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, 0);
    for (uint32_t held : old) {
        if (held == 0) continue;
        const std::string& id = items_[held - 1].first;
        slotOf(RowId{id, hashOf(id)}) = held;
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

RowTable::NameKey RowTable::keyOf(std::string_view name, uint32_t column) {
    // The masks are laid out as the bytes they keep, so a word load of
    // either side lines up with them whatever the byte order.
    char bytes[16] = {};
    char keep[16] = {};
    const std::size_t n = std::min(name.size(), sizeof bytes);
    if (n != 0) std::memcpy(bytes, name.data(), n);
    std::memset(keep, 0xFF, n);
    return NameKey{engine::load64(bytes), engine::load64(bytes + 8), engine::load64(keep),
                   engine::load64(keep + 8), name.size(), column};
}

void RowTable::relayout() {
    const Row& row = rows_.back();
    layout_.clear();
    for (uint32_t i = 0; i < row.cellCount; ++i) layout_.push_back(keys_[cells_[row.firstCell + i].column]);
    layout_.push_back(kNoKey);
}

uint32_t RowTable::addColumn(std::string_view name) {
    // Tables have few columns: a scan of the names beats building a key.
    for (uint32_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return i;
    }
    const auto column = static_cast<uint32_t>(names_.size());
    names_.emplace_back(name);
    keys_.push_back(keyOf(name, column));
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
