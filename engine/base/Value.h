#pragma once
// The variant value: fifteen kinds, string-keyed and integer-keyed maps and a
// vector of values. Readers go through the converting accessors: a number keeps
// its value in another numeric kind, a text converts by its leading number, null
// and containers give 0, false or the empty text.
//
// "long" and "unsigned long" are the 32-bit kinds of the phone; the C++ types
// long and long long both make the signed 64-bit kind here.
//
// No lock: a value is any thread's, one thread at a time; only reads may share
// one.

#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <unordered_map>
#include <vector>

#include "base/ValueArena.h"
#include "base/ValueKey.h"
#include "base/WordLoad.h"

namespace engine {

class Value;

// The hash of a map's names: names are short, so two multiplications do for most.
// The maps mask its low bits, which the folded product mixes well.
struct ValueKeyHash {
    std::size_t operator()(const std::string& name) const { return of(name.data(), name.size()); }
    std::size_t operator()(std::string_view name) const { return of(name.data(), name.size()); }
    std::size_t operator()(const ValueKey& name) const { return of(name.data(), name.size()); }

    static std::size_t of(const char* p, std::size_t n) {
        uint64_t seed = 0x9E3779B97F4A7C15ULL ^ (n * 0xA0761D6478BD642FULL);
        while (n > 16) {
            seed = mix(load64(p) ^ 0xE7037ED1A0B428DBULL, load64(p + 8) ^ seed);
            p += 16;
            n -= 16;
        }
        uint64_t a = 0, b = 0;
        if (n >= 8) {
            a = load64(p);
            b = load64(p + n - 8);
        } else if (n >= 4) {
            a = load32(p);
            b = load32(p + n - 4);
        } else if (n > 0) {
            a = (uint64_t(uint8_t(p[0])) << 16) | (uint64_t(uint8_t(p[n / 2])) << 8) | uint8_t(p[n - 1]);
        }
        return static_cast<std::size_t>(mix(a ^ 0x8EBC6AF09C88C6E3ULL, b ^ seed ^ 0x589965CC75374CC3ULL));
    }

private:
    // The full product's halves folded together (a compiler extension both compilers have).
    __extension__ typedef unsigned __int128 Wide;
    static uint64_t mix(uint64_t a, uint64_t b) {
        const Wide r = static_cast<Wide>(a) * b;
        return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
    }
};

// The hash of an integer key: the maps mask the low bits, so the high half of
// the product is folded in and keys of one stride still spread.
struct ValueIntKeyHash {
    std::size_t operator()(int key) const noexcept {
        const uint64_t product = static_cast<uint64_t>(static_cast<uint32_t>(key)) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(product ^ (product >> 32));
    }
};

template <typename Key, typename Hash>
class ValueHashMap;

// The containers of a parsed answer share the parse's arena (ValueArena.h);
// every other container lives on the heap as usual. The maps are our own
// (ValueMap.h).
using ValueVector = std::vector<Value, ValueAllocator<Value>>;
using ValueMap = ValueHashMap<ValueKey, ValueKeyHash>;
using IntKeyValueMap = ValueHashMap<int, ValueIntKeyHash>;

// The fifteen kinds of a value.
enum class ValueType : uint8_t {
    NONE,
    BYTE,
    INTEGER,
    FLOAT,
    DOUBLE,
    BOOLEAN,
    STRING,
    VECTOR,
    MAP,
    INT_KEY_MAP,
    UNSIGNED,
    ULONG,
    LONG,
    UINT64,
    INT64,
};

namespace detail {

// A text longer than a value's inline form: its length and its characters,
// NUL ended, in one allocation.
struct ValueLongText {
    // The open arena it was made in, which it holds; null on the heap.
    ValueArena* arena;
    std::size_t length;
    char chars[1];
};

// What a value holds, trivially copyable: a move copies it as it is.
struct ValueCell {
    ValueCell(ValueType type, uint8_t meta) noexcept : type_(type), meta_(meta) {}

    // Numbers: copied as they are.
    union Scalar {
        unsigned char byteVal;
        int32_t intVal;
        uint32_t uintVal;
        float floatVal;
        double doubleVal;
        bool boolVal;
        int64_t int64Val;
        uint64_t uint64Val;
    };

    ValueType type_;
    // The inline text's length, or the mark of an owned pointer.
    uint8_t meta_;
    // The inline text's first bytes.
    [[maybe_unused]] char head_[6];
    // Texts past the inline form and containers live behind a pointer: a value
    // is sixteen bytes, so vectors and map nodes stay small, and a container
    // made in a parse's arena sits in that arena too.
    union {
        Scalar scalar_;
        ValueLongText* longText_;
        ValueVector* vector_;
        ValueMap* map_;
        IntKeyValueMap* intKeyMap_;
    };
};
static_assert(std::is_trivially_copyable_v<ValueCell>, "a value's cell copies as it is");

}  // namespace detail

class Value : private detail::ValueCell {
public:
    using Type = ValueType;

    static const Value Null;

    // The cheap constructors are inline: a message makes one value per member.
    Value() : ValueCell(Type::NONE, 0) { scalar_.int64Val = 0; }
    explicit Value(unsigned char v) : ValueCell(Type::BYTE, 0) {
        scalar_.int64Val = 0;
        scalar_.byteVal = v;
    }
    Value(int v) : ValueCell(Type::INTEGER, 0) {
        scalar_.int64Val = 0;
        scalar_.intVal = v;
    }
    Value(unsigned int v) : ValueCell(Type::UNSIGNED, 0) {
        scalar_.int64Val = 0;
        scalar_.uintVal = v;
    }
    Value(long v) : ValueCell(Type::INT64, 0) { scalar_.int64Val = v; }
    Value(unsigned long v) : ValueCell(Type::UINT64, 0) { scalar_.uint64Val = v; }
    Value(long long v) : ValueCell(Type::INT64, 0) { scalar_.int64Val = v; }
    Value(unsigned long long v) : ValueCell(Type::UINT64, 0) { scalar_.uint64Val = v; }
    Value(float v) : ValueCell(Type::FLOAT, 0) {
        scalar_.int64Val = 0;
        scalar_.floatVal = v;
    }
    Value(double v) : ValueCell(Type::DOUBLE, 0) { scalar_.doubleVal = v; }
    Value(bool v) : ValueCell(Type::BOOLEAN, 0) {
        scalar_.int64Val = 0;
        scalar_.boolVal = v;
    }
    Value(const char* v);
    Value(const std::string& v) : Value(ofText(v.data(), v.size())) {}
    Value(std::string&& v) : Value(ofText(v.data(), v.size())) {}
    Value(const ValueVector& v);
    Value(ValueVector&& v);
    Value(const ValueMap& v);
    Value(ValueMap&& v);
    Value(const IntKeyValueMap& v);
    Value(IntKeyValueMap&& v);

    // A text of length bytes (a NUL among them included). One too long for
    // the value itself goes into the arena while it is open (the text then
    // holds the arena as a container does), else on the heap.
    static Value ofText(const char* text, std::size_t length, ValueArena* arena = nullptr) {
        Value value;
        value.type_ = Type::STRING;
        if (length <= kInlineText) {
            value.meta_ = static_cast<uint8_t>(length);
            detail::copyShort(value.inlineText(), text, length);
        } else {
            value.setLongText(text, length, arena);
        }
        return value;
    }

    // An empty map with room for members, made in the arena while it is open
    // (its members then go there too), else on the heap. A few need no room:
    // put in at once they make one chain (ValueMap.h).
    static Value emptyMap(std::size_t members, ValueArena* arena);
    // A vector of the count values from first on, moved in (they are left
    // null), made in the arena while it is open, else on the heap.
    static Value vectorOf(Value* first, std::size_t count, ValueArena* arena);

    // Ends the parse that made this answer in arena, every part of it made
    // there while it was open (moved in, never copied), and nothing but the
    // answer and the parse holding the arena: the arena is sealed and the
    // parse's reference let go. While no container of the answer is handed
    // out to change (the mutable accessors below) and no one else takes a
    // reference to the arena, the answer's end is the arena's, with no walk
    // over its parts.
    void endParse(ValueArena* arena) noexcept;

    // The 32-bit "long" kinds.
    static Value makeLong(int32_t v);
    static Value makeUnsignedLong(uint32_t v);

    Value(const Value& other);
    // Moves are inline and take the cell as it is: a container or long text
    // lives behind its pointer, so a moved value's container stays where it was.
    Value(Value&& other) noexcept : ValueCell(other.cell()) {
        other.type_ = Type::NONE;
        other.meta_ = 0;
    }
    ~Value() {
        if (meta_ == kOwned) destroyStorage();
    }
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            if (meta_ == kOwned) destroyStorage();
            cell() = other.cell();
            other.type_ = Type::NONE;
            other.meta_ = 0;
        }
        return *this;
    }

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }
    bool isContainer() const {
        return type_ == Type::VECTOR || type_ == Type::MAP || type_ == Type::INT_KEY_MAP;
    }
    // Whether storage of its own lies behind it (a long text or a container):
    // else its end has nothing to do.
    bool ownsStorage() const noexcept { return meta_ == kOwned; }
    // Any integer kind (byte included).
    bool isInteger() const;
    // Any number kind (integers, float, double).
    bool isNumber() const;

    unsigned char asByte() const;
    int asInt() const;
    unsigned int asUnsignedInt() const;
    // The phone's 32-bit long and unsigned long.
    int32_t asLong() const;
    uint32_t asUnsignedLong() const;
    int64_t asInt64() const;
    uint64_t asUint64() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    // Text form: a byte as its one character, integers in decimal, "true" or
    // "false", a float with 7 decimals, a double with 16, null and containers
    // as the empty text.
    std::string asString() const;

    // The container itself; an empty container when the value is of another kind.
    // It stays where it is while this value holds it, moves of the value included.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    const IntKeyValueMap& asIntKeyMap() const;
    // Mutable forms; a value of another kind becomes an empty container first.
    ValueVector& asValueVector();
    ValueMap& asValueMap();
    IntKeyValueMap& asIntKeyMap();

    // A readable dump, for logs and test failures.
    std::string getDescription() const;

    void clear();

private:
    using LongText = detail::ValueLongText;
    // Texts up to this long live in the value itself.
    static constexpr std::size_t kInlineText = 14;
    // meta_ of a value that owns what its pointer points to (a long text or a container).
    static constexpr uint8_t kOwned = 0xFF;

    // The inline text's bytes: from head_ on through the payload.
    char* inlineText() { return reinterpret_cast<char*>(this) + kInlineOffset; }
    const char* inlineText() const { return reinterpret_cast<const char*>(this) + kInlineOffset; }
    // The text's characters and length (a text value only).
    const char* textData() const { return meta_ == kOwned ? longText_->chars : inlineText(); }
    std::size_t textLength() const { return meta_ == kOwned ? longText_->length : meta_; }
    // Runs f on the text with a NUL after it.
    template <typename F>
    auto withText(F&& f) const {
        if (meta_ == kOwned) return f(static_cast<const char*>(longText_->chars));
        char buffer[kInlineText + 1];
        std::memcpy(buffer, inlineText(), meta_);
        buffer[meta_] = '\0';
        return f(static_cast<const char*>(buffer));
    }
    void setLongText(const char* text, std::size_t length, ValueArena* arena = nullptr);
    // Ends the owned storage and leaves a null value.
    void destroyStorage() noexcept;
    void reset() noexcept {
        if (meta_ == kOwned) destroyStorage();
        type_ = Type::NONE;
        meta_ = 0;
        scalar_.int64Val = 0;
    }
    void copyFrom(const Value& other);

    detail::ValueCell& cell() noexcept { return *this; }
    const detail::ValueCell& cell() const noexcept { return *this; }

    static constexpr std::size_t kInlineOffset = 2;
};

}  // namespace engine

#include "base/ValueMap.h"
