#pragma once
// The name of a value map's member. Names are mostly short, but the server's
// run past a string's inline form ("request_soldier_nums"): up to kInline
// characters live in the key itself, a longer one in the open arena of the map
// that holds it, else on the heap. A copy or a move owns its text; a key never
// points into the text it was read from. It reads like a name: views, texts,
// comparisons, c_str() and streaming.
//
// Plain values, no lock: any thread, one at a time per key.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/WordLoad.h"

namespace engine {

class ValueArena;

namespace detail {
// Copies a short text (at most 24 bytes) by a few fixed-size moves instead of
// a call: names and short texts are copied once per member.
inline void copyShort(char* to, const char* from, std::size_t n) noexcept {
    if (n >= 8) {
        if (n > 16) std::memcpy(to + 8, from + 8, 8);
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
        if (n > 16) std::memcpy(to + n - 16, from + n - 16, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}
// Whether two texts of n characters (at most 24) are equal, by a few
// fixed-size loads instead of a call: a look-up compares a name or two.
inline bool equalShort(const char* a, const char* b, std::size_t n) noexcept {
    if (n >= 8) {
        uint64_t differ = (load64(a) ^ load64(b)) | (load64(a + n - 8) ^ load64(b + n - 8));
        if (n > 16) differ |= (load64(a + 8) ^ load64(b + 8)) | (load64(a + n - 16) ^ load64(b + n - 16));
        return differ == 0;
    }
    if (n >= 4) return ((load32(a) ^ load32(b)) | (load32(a + n - 4) ^ load32(b + n - 4))) == 0;
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}
}  // namespace detail

class ValueKey {
public:
    // Characters the key holds itself; one byte more for the NUL, one for the form.
    static constexpr std::size_t kInline = 22;
    static constexpr std::size_t npos = std::string_view::npos;

    ValueKey() noexcept {
        bytes_[0] = '\0';
        bytes_[kFormByte] = 0;
    }
    ValueKey(const char* text) : ValueKey(std::string_view(text ? text : "")) {}  // NOLINT(google-explicit-constructor)
    ValueKey(const char* text, std::size_t length) : ValueKey(std::string_view(text, length)) {}
    ValueKey(const std::string& text) : ValueKey(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
    ValueKey(std::string_view text) { assign(text, nullptr); }              // NOLINT(google-explicit-constructor)
    // A long text in the arena while it is open: only for a key that ends
    // before the arena's blocks do (a member of a map made with that arena).
    ValueKey(std::string_view text, ValueArena* arena) { assign(text, arena); }

    ValueKey(const ValueKey& other) { assign(other.view(), nullptr); }
    // A moved key takes a heap text along; one in an arena is copied, as the
    // arena may end before the key does.
    ValueKey(ValueKey&& other) noexcept {
        if (other.form() == kArena) {
            assign(other.view(), nullptr);
            return;
        }
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        if (other.form() == kHeap) {
            other.bytes_[0] = '\0';
            other.bytes_[kFormByte] = 0;
        }
    }
    ~ValueKey() {
        if (form() == kHeap) freeHeap();
    }
    ValueKey& operator=(const ValueKey& other) {
        if (this != &other) *this = ValueKey(other);
        return *this;
    }
    ValueKey& operator=(ValueKey&& other) noexcept {
        if (this != &other) {
            if (form() == kHeap) freeHeap();
            new (this) ValueKey(std::move(other));
        }
        return *this;
    }

    const char* data() const noexcept { return form() <= kInline ? bytes_ : farText(); }
    const char* c_str() const noexcept { return data(); }
    std::size_t size() const noexcept { return form() <= kInline ? form() : farSize(); }
    std::size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    // Whether its text lies on the heap, for its end to give back.
    bool ownsText() const noexcept { return form() == kHeap; }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char operator[](std::size_t i) const noexcept { return data()[i]; }
    char front() const noexcept { return data()[0]; }
    char back() const noexcept { return data()[size() - 1]; }

    std::string_view view() const noexcept { return std::string_view(data(), size()); }
    std::string str() const { return std::string(data(), size()); }
    operator std::string_view() const noexcept { return view(); }  // NOLINT(google-explicit-constructor)
    operator std::string() const { return str(); }                // NOLINT(google-explicit-constructor)

    // As a string's own.
    std::size_t find(std::string_view what, std::size_t from = 0) const noexcept { return view().find(what, from); }
    std::size_t find(char c, std::size_t from = 0) const noexcept { return view().find(c, from); }
    std::size_t rfind(std::string_view what, std::size_t from = npos) const noexcept {
        return view().rfind(what, from);
    }
    std::size_t rfind(char c, std::size_t from = npos) const noexcept { return view().rfind(c, from); }
    std::string substr(std::size_t from = 0, std::size_t count = npos) const {
        return std::string(view().substr(from, count));
    }
    int compare(std::string_view other) const noexcept { return view().compare(other); }
    // Whether it reads as the text: the length first, from the form byte of a short key.
    bool equals(std::string_view text) const noexcept {
        const std::size_t n = text.size();
        if (n <= kInline) return form() == n && detail::equalShort(bytes_, text.data(), n);
        return form() > kInline && farSize() == n && std::memcmp(farText(), text.data(), n) == 0;
    }

    friend bool operator==(const ValueKey& a, const ValueKey& b) noexcept { return a.equals(b.view()); }
    friend bool operator==(const ValueKey& a, std::string_view b) noexcept { return a.equals(b); }
    friend bool operator==(std::string_view a, const ValueKey& b) noexcept { return b.equals(a); }
    friend bool operator==(const ValueKey& a, const std::string& b) noexcept { return a.equals(b); }
    friend bool operator==(const std::string& a, const ValueKey& b) noexcept { return b.equals(a); }
    friend bool operator==(const ValueKey& a, const char* b) noexcept { return a.view() == b; }
    friend bool operator==(const char* a, const ValueKey& b) noexcept { return a == b.view(); }
    template <typename T>
    friend bool operator!=(const ValueKey& a, const T& b) noexcept {
        return !(a == b);
    }
    template <typename T, typename = std::enable_if_t<!std::is_same_v<T, ValueKey>>>
    friend bool operator!=(const T& a, const ValueKey& b) noexcept {
        return !(a == b);
    }
    friend bool operator<(const ValueKey& a, const ValueKey& b) noexcept { return a.view() < b.view(); }
    friend bool operator<(const ValueKey& a, std::string_view b) noexcept { return a.view() < b; }
    friend bool operator<(std::string_view a, const ValueKey& b) noexcept { return a < b.view(); }

    friend std::string operator+(const ValueKey& a, std::string_view b) { return joined(a.view(), b); }
    friend std::string operator+(std::string_view a, const ValueKey& b) { return joined(a, b.view()); }
    friend std::string operator+(const ValueKey& a, const std::string& b) { return joined(a.view(), b); }
    friend std::string operator+(const std::string& a, const ValueKey& b) { return joined(a, b.view()); }
    friend std::string operator+(const ValueKey& a, const char* b) { return joined(a.view(), b); }
    friend std::string operator+(const char* a, const ValueKey& b) { return joined(a, b.view()); }
    friend std::string operator+(const ValueKey& a, char b) { return joined(a.view(), std::string_view(&b, 1)); }
    friend std::string operator+(char a, const ValueKey& b) { return joined(std::string_view(&a, 1), b.view()); }

    friend std::ostream& operator<<(std::ostream& out, const ValueKey& key);

private:
    // The last byte tells the form: the inline length (0 to kInline), or a
    // long text in an arena or on the heap.
    static constexpr std::size_t kFormByte = kInline + 1;
    static constexpr uint8_t kArena = 0xFE;
    static constexpr uint8_t kHeap = 0xFF;

    uint8_t form() const noexcept { return static_cast<uint8_t>(bytes_[kFormByte]); }
    const char* farText() const noexcept {
        const char* text;
        std::memcpy(&text, bytes_, sizeof text);
        return text;
    }
    std::size_t farSize() const noexcept {
        std::size_t n;
        std::memcpy(&n, bytes_ + sizeof(const char*), sizeof n);
        return n;
    }
    void assign(std::string_view text, ValueArena* arena) {
        const std::size_t n = text.size();
        if (n <= kInline) {
            detail::copyShort(bytes_, text.data(), n);
            bytes_[n] = '\0';
            bytes_[kFormByte] = static_cast<char>(n);
        } else {
            assignLong(text, arena);
        }
    }
    void assignLong(std::string_view text, ValueArena* arena);
    void freeHeap() noexcept;
    static std::string joined(std::string_view a, std::string_view b);

    // Inline: the characters, a NUL, the form. Long: the text's address and
    // length, then the form.
    alignas(std::size_t) char bytes_[kInline + 2];
};
static_assert(sizeof(ValueKey) == 24, "a key is three words");

}  // namespace engine

template <>
struct std::hash<engine::ValueKey> {
    std::size_t operator()(const engine::ValueKey& key) const noexcept {
        return std::hash<std::string_view>()(key.view());
    }
};
