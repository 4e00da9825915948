#include "Constants/RowTable.h"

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
        f.length = cell->length;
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
      columns_(other.columns_),
      text_(other.text_),
      cells_(other.cells_),
      rows_(other.rows_),
      items_(other.items_),
      index_(other.index_) {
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
      columns_(std::move(other.columns_)),
      text_(std::move(other.text_)),
      cells_(std::move(other.cells_)),
      rows_(std::move(other.rows_)),
      items_(std::move(other.items_)),
      index_(std::move(other.index_)) {
    rebind();
}

RowTable& RowTable::operator=(RowTable&& other) noexcept {
    if (this != &other) {
        names_ = std::move(other.names_);
        columns_ = std::move(other.columns_);
        text_ = std::move(other.text_);
        cells_ = std::move(other.cells_);
        rows_ = std::move(other.rows_);
        items_ = std::move(other.items_);
        index_ = std::move(other.index_);
        rebind();
    }
    return *this;
}

void RowTable::rebind() {
    for (Item& item : items_) item.second.table_ = this;
}

void RowTable::reserve(std::size_t rows, std::size_t textBytes) {
    rows_.reserve(rows);
    items_.reserve(rows);
    index_.reserve(rows);
    text_.reserve(textBytes);
}

bool RowTable::beginRow(std::string id) {
    if (index_.count(id) != 0) return false;
    const auto row = static_cast<uint32_t>(rows_.size());
    rows_.push_back(Row{static_cast<uint32_t>(cells_.size()), 0});
    index_.emplace(id, static_cast<uint32_t>(items_.size()));
    Item item;
    item.first = std::move(id);
    item.second.table_ = this;
    item.second.row_ = row;
    items_.push_back(std::move(item));
    return true;
}

void RowTable::addCell(std::string_view name, std::string_view text) {
    if (rows_.empty()) return;
    Row& row = rows_.back();
    // Rows of a table mostly list their attributes in one order: try the
    // column at the same place in the row before first.
    uint32_t column = std::numeric_limits<uint32_t>::max();
    if (rows_.size() > 1) {
        const Row& previous = rows_[rows_.size() - 2];
        if (row.cellCount < previous.cellCount) {
            const uint32_t guess = cells_[previous.firstCell + row.cellCount].column;
            if (names_[guess] == name) column = guess;
        }
    }
    if (column == std::numeric_limits<uint32_t>::max()) column = addColumn(name);
    for (uint32_t i = 0; i < row.cellCount; ++i) {
        if (cells_[row.firstCell + i].column == column) return;
    }
    // Offsets are 32-bit: a table past 4 GB of text keeps what it has.
    if (text_.size() + text.size() + 1 > std::numeric_limits<uint32_t>::max()) return;
    const auto offset = static_cast<uint32_t>(text_.size());
    text_.append(text.data(), text.size());
    text_.push_back('\0');
    cells_.push_back(Cell{column, offset, static_cast<uint32_t>(text.size())});
    ++row.cellCount;
}

bool RowTable::addRow(std::string id, const Value& entry) {
    if (!beginRow(std::move(id))) return false;
    if (entry.getType() != Value::Type::MAP) {
        items_.back().second.type_ = entry.getType();
        return true;
    }
    for (const auto& [name, value] : entry.asValueMap()) addCell(name, value.asString());
    return true;
}

RowTable::RowTable(std::initializer_list<std::pair<std::string, Value>> entries) {
    for (const auto& [id, entry] : entries) addRow(id, entry);
}

void RowTable::setRow(const std::string& id, const Value& entry) {
    const auto held = index_.find(id);
    if (held == index_.end()) {
        addRow(id, entry);
        return;
    }
    // The new row goes to the end of the buffers and the entry points at it.
    const uint32_t position = held->second;
    index_.erase(held);
    addRow(id, entry);
    Item moved = std::move(items_.back());
    items_.pop_back();
    items_[position] = std::move(moved);
    index_[id] = position;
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
    const auto it = index_.find(id);
    return it == index_.end() ? items_.end() : items_.begin() + it->second;
}

std::size_t RowTable::footprint() const {
    std::size_t bytes = text_.capacity() + cells_.capacity() * sizeof(Cell) + rows_.capacity() * sizeof(Row) +
                        items_.capacity() * sizeof(Item);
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
    columns_.emplace(names_.back(), column);
    return column;
}

const RowTable::Cell* RowTable::cellOf(uint32_t row, int column) const {
    if (row >= rows_.size()) return nullptr;
    const Row& r = rows_[row];
    for (uint32_t i = 0; i < r.cellCount; ++i) {
        const Cell& cell = cells_[r.firstCell + i];
        if (cell.column == static_cast<uint32_t>(column)) return &cell;
    }
    return nullptr;
}
