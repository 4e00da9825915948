#pragma once
// How a row's cells are appended from any source of them, so that the load
// hands its parser's attributes straight over without a list of them first.
//
// A source walks one row's cells in order:
//   bool done() const;               no cell left
//   std::string_view name() const;   the cell's name and text
//   std::string_view text() const;
//   void next();
//   static constexpr bool padded;    whether 16 bytes past the end of each
//                                    name and text may be read
// and a padded source bounds what its row holds before it is walked:
//   std::size_t textBound() const;   its texts' bytes at most
//   std::size_t cellBound() const;   its cells at most
// Any thread: it touches only the row table and the source it is given.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "Constants/RowTable.h"
#include "base/WordLoad.h"

namespace rowcells {

// Names and values are mostly a few bytes long: compared and copied in
// overlapping words rather than through a call each.
using engine::load32;
using engine::load64;

inline bool sameText(const std::string& held, std::string_view name) {
    const std::size_t n = name.size();
    if (held.size() != n) return false;
    const char* a = held.data();
    const char* b = name.data();
    if (n > 16) return std::memcmp(a, b, n) == 0;
    if (n >= 8) return load64(a) == load64(b) && load64(a + n - 8) == load64(b + n - 8);
    if (n >= 4) return load32(a) == load32(b) && load32(a + n - 4) == load32(b + n - 4);
    // The first, middle and last bytes cover a text of up to three.
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

inline void copyText(char* to, const char* from, std::size_t n) {
    if (n > 16) {
        std::memcpy(to, from, n);
    } else if (n >= 8) {
        const uint64_t head = load64(from);
        const uint64_t tail = load64(from + n - 8);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + n - 8, &tail, sizeof tail);
    } else if (n >= 4) {
        const uint32_t head = load32(from);
        const uint32_t tail = load32(from + n - 4);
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
    std::memcpy(to, from, 16);
    if (n <= 16) return;
    if (n > 64) {
        std::memcpy(to + 16, from + 16, n - 16);
        return;
    }
    for (std::size_t i = 16; i < n; i += 16) std::memcpy(to + i, from + i, 16);
}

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

// The cells before end stamped as taken by the row.
template <typename Cell>
inline void stampCells(uint32_t* lastRowOf, const Cell* begin, const Cell* end, uint32_t stamp) {
    for (const Cell* c = begin; c != end; ++c) lastRowOf[c->column] = stamp;
}

// Whether the 16 bytes at p hold the key's name where its masks keep them.
template <typename Key>
inline bool sameWords(const Key& key, const char* p) {
    return (((load64(p) & key.headMask) ^ key.head) | ((load64(p + 8) & key.tailMask) ^ key.tail)) == 0;
}

}  // namespace rowcells

template <typename Cells>
bool RowTable::appendRowOf(const RowId& id, Cells cells) {
    if (!beginRow(id)) return false;
    appendCells(cells);
    return true;
}

inline bool RowTable::roomFor(std::size_t textBytes, std::size_t count) const {
    if (count > cells_.capacity() - cells_.size() || textBytes > kTextRoom || count > kTextRoom) return false;
    // Each text takes its NUL, a long one (of 65,535 bytes or more) its four
    // bytes of length in front; the slack lies past the last.
    const std::size_t need = textBytes + count + (textBytes >> 13) + kTextSlack;
    const std::size_t end = std::min(text_.capacity(), kTextRoom);
    return text_.size() <= end && need <= end - text_.size();
}

template <typename Cells>
void RowTable::appendCells(Cells cells) {
    if (rows_.empty() || cells.done()) return;
    if (layout_.empty()) layout_.push_back(kNoKey);
    if constexpr (Cells::padded) {
        // With room made for all that the source may give, no cell checks for it.
        if (roomFor(cells.textBound(), cells.cellBound())) {
            appendCellsWith<true>(cells);
            return;
        }
    }
    appendCellsWith<false>(cells);
}

template <bool kRoomMade, typename Cells>
void RowTable::appendCellsWith(Cells cells) {
    constexpr bool padded = Cells::padded;
    Row& row = rows_.back();
    const uint32_t first = row.firstCell;
    // The row's cells go straight into the buffer's room.
    Cell* base = cells_.data() + first;
    Cell* out = base + row.cellCount;
    Cell* outEnd = cells_.data() + cells_.capacity();
    // Rows of a table mostly list their attributes in one order: each cell
    // is first tried as the column at its place in the layout, whose end
    // matches no name; a cell that takes it moves the guess on.
    const NameKey* guess = layout_.data() + std::min<std::size_t>(row.cellCount, layout_.size() - 1);
    bool strayed = false;
    const auto stamp = static_cast<uint32_t>(rows_.size());
    // While each cell took the column at its place in the layout, none can
    // repeat a column kept before it: the row's columns are stamped only
    // once one does not.
    bool stamped = stampedRow_ == stamp;
    // Offsets are 32-bit: a table past 4 GB of text keeps what it has.
    constexpr std::size_t kTextLimit = std::numeric_limits<uint32_t>::max();
    // A text shorter than wideEnd - at fits with its length in front, its
    // NUL and the slack past it.
    constexpr std::size_t kWideRoom = kTextSlack + sizeof(uint32_t) + 1;
    const auto wideEndOf = [](std::size_t capacity) {
        const std::size_t room = capacity < kTextRoom ? capacity : kTextRoom;
        return room > kWideRoom ? room - kWideRoom : 0;
    };
    std::size_t at = text_.size();
    char* text = text_.data();
    std::size_t wideEnd = kRoomMade ? 0 : wideEndOf(text_.capacity());
    if constexpr (kRoomMade && padded) {
        // The usual row: each cell takes the column at its place in the
        // layout and no text is long. The loop below goes on from the first
        // cell that does not.
        if (!stamped) {
            for (; !cells.done(); cells.next()) {
                const std::string_view name = cells.name();
                const std::string_view value = cells.text();
                const std::size_t size = value.size();
                if (guess->size != name.size() || !rowcells::sameWords(*guess, name.data()) || size >= kLongText) {
                    break;
                }
                if (name.size() > 16 &&
                    std::memcmp(names_[guess->column].data() + 16, name.data() + 16, name.size() - 16) != 0) {
                    break;
                }
                rowcells::copyWide(text + at, value.data(), size);
                text[at + size] = '\0';
                *out++ = Cell{static_cast<uint32_t>(at), static_cast<uint16_t>(guess->column),
                              static_cast<uint16_t>(size)};
                ++guess;
                at += size + 1;
            }
        }
    }
    for (; !cells.done(); cells.next()) {
        const std::string_view name = cells.name();
        const std::string_view value = cells.text();
        uint32_t column = guess->column;
        bool guessed = false;
        if (guess->size == name.size()) {
            if constexpr (padded) {
                guessed = rowcells::sameWords(*guess, name.data()) &&
                          (name.size() <= 16 ||
                           std::memcmp(names_[column].data() + 16, name.data() + 16, name.size() - 16) == 0);
            } else {
                guessed = rowcells::sameText(names_[column], name);
            }
        }
        if (guessed) {
            ++guess;
            if (stamped) {
                if (lastRowOf_[column] == stamp) continue;
                lastRowOf_[column] = stamp;
            }
        } else {
            strayed = true;
            if (!stamped) {
                rowcells::stampCells(lastRowOf_.data(), base, out, stamp);
                stampedRow_ = stamp;
                stamped = true;
            }
            column = addColumn(name);
            // Columns are 16-bit: a table of more names keeps the first 65,535.
            if (column > 0xFFFE) continue;
            if (lastRowOf_[column] == stamp) continue;
            lastRowOf_[column] = stamp;
        }
        const std::size_t size = value.size();
        // A long text keeps its length in front.
        const bool isLong = size >= kLongText;
        bool wide = true;
        if constexpr (!kRoomMade) {
            if (at + size >= wideEnd) {
                const std::size_t need = size + 1 + (isLong ? sizeof(uint32_t) : 0);
                if (at + need > std::min(text_.capacity(), kTextRoom)) {
                    if (at + size + 5 > kTextLimit) {
                        if (!stamped) {
                            rowcells::stampCells(lastRowOf_.data(), base, out, stamp);
                            stampedRow_ = stamp;
                            stamped = true;
                        }
                        lastRowOf_[column] = stamp;
                        continue;
                    }
                    text_.setSize(at);
                    text_.reserveMore(need + kTextSlack);
                    text = text_.data();
                    wideEnd = wideEndOf(text_.capacity());
                }
                wide = at + size < wideEnd;
            }
            if (out == outEnd) {
                const auto kept = static_cast<std::size_t>(out - base);
                cells_.setSize(first + kept);
                cells_.reserveMore(1);
                base = cells_.data() + first;
                out = base + kept;
                outEnd = cells_.data() + cells_.capacity();
            }
        }
        auto length = static_cast<uint16_t>(size);
        if (isLong) {
            const auto full = static_cast<uint32_t>(size);
            std::memcpy(text + at, &full, sizeof full);
            at += sizeof full;
            length = kLongText;
        }
        if (padded && wide) {
            rowcells::copyWide(text + at, value.data(), size);
        } else {
            rowcells::copyText(text + at, value.data(), size);
        }
        text[at + size] = '\0';
        *out++ = Cell{static_cast<uint32_t>(at), static_cast<uint16_t>(column), length};
        at += size + 1;
    }
    const auto kept = static_cast<uint32_t>(out - base);
    row.cellCount = kept;
    cells_.setSize(first + kept);
    text_.setSize(at);
    // The row's columns, each once, are the layout the next rows are tried by.
    if (strayed) relayout();
}
