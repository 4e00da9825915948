#pragma once
// How a row's cells are appended from any source of them, so that the load
// hands its parser's attributes straight over without a list of them first.
//
// A source walks one row's cells in order:
//   bool done() const;               no cell left
//   std::string_view name() const;   the cell's name and text
//   std::string_view text() const;
//   void next();
//   bool padded;                     whether 16 bytes past the end of each
//                                    name and text may be read

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "Constants/RowTable.h"

namespace rowcells {

// Names and values are mostly a few bytes long: compared and copied in
// overlapping words rather than through a call each.
inline uint64_t word8(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
inline uint32_t word4(const char* p) {
    uint32_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

inline bool sameText(const std::string& held, std::string_view name) {
    const std::size_t n = name.size();
    if (held.size() != n) return false;
    const char* a = held.data();
    const char* b = name.data();
    if (n > 16) return std::memcmp(a, b, n) == 0;
    if (n >= 8) return word8(a) == word8(b) && word8(a + n - 8) == word8(b + n - 8);
    if (n >= 4) return word4(a) == word4(b) && word4(a + n - 4) == word4(b + n - 4);
    // The first, middle and last bytes cover a text of up to three.
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

inline void copyText(char* to, const char* from, std::size_t n) {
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
    } else if (n != 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// Whole 16-byte blocks, up to 15 bytes past n read and written: both sides
// must have that room.
inline void copyWide(char* to, const char* from, std::size_t n) {
    if (n > 64) {
        std::memcpy(to, from, n);
        return;
    }
    std::memcpy(to, from, 16);
    for (std::size_t i = 16; i < n; i += 16) std::memcpy(to + i, from + i, 16);
}

inline std::uintptr_t addressOf(const char* p) { return reinterpret_cast<std::uintptr_t>(p); }

// The cells of an array, which may not be read past.
struct ArrayCells {
    const RowTable::CellText* at;
    const RowTable::CellText* end;
    static constexpr bool padded = false;

    bool done() const { return at == end; }
    std::string_view name() const { return at->name; }
    std::string_view text() const { return at->text; }
    void next() { ++at; }
};

}  // namespace rowcells

inline bool RowTable::sameName(uint32_t column, std::string_view name, bool padded) const {
    const NameKey& key = keys_[column];
    const std::size_t n = name.size();
    if (key.size != n) return false;
    const char* p = name.data();
    if (!padded) return rowcells::sameText(names_[column], name);
    const uint64_t differ = ((rowcells::word8(p) & key.headMask) ^ key.head) |
                            ((rowcells::word8(p + 8) & key.tailMask) ^ key.tail);
    return differ == 0 && (n <= 16 || std::memcmp(names_[column].data() + 16, p + 16, n - 16) == 0);
}

template <typename Cells>
bool RowTable::appendRowOf(const RowId& id, Cells cells) {
    if (!beginRow(id)) return false;
    appendCells(cells);
    return true;
}

template <typename Cells>
void RowTable::appendCells(Cells cells) {
    if (rows_.empty() || cells.done()) return;
    Row& row = rows_.back();
    const uint32_t first = row.firstCell;
    const bool padded = cells.padded;
    // Rows of a table mostly list their attributes in one order: the column
    // at the same place in the row before is tried first.
    uint32_t guessFirst = 0;
    uint32_t guessCount = 0;
    if (rows_.size() > 1) {
        const Row& previous = rows_[rows_.size() - 2];
        guessFirst = previous.firstCell;
        guessCount = previous.cellCount;
    }
    Cell* out = cells_.data() + first;
    const Cell* guesses = cells_.data() + guessFirst;
    std::size_t cellRoom = cells_.capacity() - first;
    uint32_t kept = row.cellCount;
    const auto stamp = static_cast<uint32_t>(rows_.size());
    // While each cell took the column at its place in the row before, none
    // can repeat a column kept before it: the row's columns are stamped only
    // once one does not.
    bool stamped = stampedRow_ == stamp;
    const auto stampKept = [&] {
        if (stamped) return;
        for (uint32_t k = 0; k < kept; ++k) lastRowOf_[out[k].column] = stamp;
        stampedRow_ = stamp;
        stamped = true;
    };
    // Offsets are 32-bit: a table past 4 GB of text keeps what it has. Below
    // kTextRoom a text that fits the capacity is within that too.
    constexpr std::size_t kTextLimit = std::numeric_limits<uint32_t>::max();
    constexpr std::size_t kTextRoom = kTextLimit - sizeof(uint32_t);
    // A text shorter than wideEnd - at fits with its length in front, its
    // NUL and the slack past it.
    constexpr std::size_t kWideRoom = kTextSlack + sizeof(uint32_t) + 1;
    std::size_t at = text_.size();
    char* text = text_.data();
    const auto wideEndOf = [](std::size_t room) { return room > kWideRoom ? room - kWideRoom : 0; };
    std::size_t wideEnd = wideEndOf(std::min(text_.capacity(), kTextRoom));
    for (; !cells.done(); cells.next()) {
        const std::string_view name = cells.name();
        const std::string_view value = cells.text();
        uint32_t column;
        if (kept < guessCount && sameName(guesses[kept].column, name, padded)) {
            column = guesses[kept].column;
        } else {
            stampKept();
            column = addColumn(name);
            // Columns are 16-bit: a table of more names keeps the first 65,535.
            if (column > 0xFFFE) continue;
        }
        if (stamped) {
            if (lastRowOf_[column] == stamp) continue;
            lastRowOf_[column] = stamp;
        }
        const std::size_t size = value.size();
        // A long text keeps its length in front.
        const bool isLong = size >= kLongText;
        bool wide = at + size < wideEnd;
        if (!wide) {
            const std::size_t need = size + 1 + (isLong ? sizeof(uint32_t) : 0);
            const std::size_t room = std::min(text_.capacity(), kTextRoom);
            if (at + need > room) {
                if (at + size + 5 > kTextLimit) {
                    stampKept();
                    lastRowOf_[column] = stamp;
                    continue;
                }
                text_.setSize(at);
                text_.reserveMore(need + kTextSlack);
                text = text_.data();
                wideEnd = wideEndOf(std::min(text_.capacity(), kTextRoom));
                wide = at + size < wideEnd;
            }
        }
        if (kept == cellRoom) {
            cells_.setSize(first + kept);
            cells_.reserveMore(1);
            out = cells_.data() + first;
            guesses = cells_.data() + guessFirst;
            cellRoom = cells_.capacity() - first;
        }
        auto length = static_cast<uint16_t>(size);
        if (isLong) {
            const auto full = static_cast<uint32_t>(size);
            std::memcpy(text + at, &full, sizeof full);
            at += sizeof full;
            length = kLongText;
        }
        if (wide && padded) {
            rowcells::copyWide(text + at, value.data(), size);
        } else {
            rowcells::copyText(text + at, value.data(), size);
        }
        text[at + size] = '\0';
        out[kept] = Cell{static_cast<uint32_t>(at), static_cast<uint16_t>(column), length};
        at += size + 1;
        ++kept;
    }
    row.cellCount = kept;
    cells_.setSize(first + kept);
    text_.setSize(at);
}
