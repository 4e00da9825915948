#pragma once
// The variant value: fifteen kinds, string-keyed and integer-keyed maps and a
// vector of values. Readers go through the converting accessors: a number keeps
// its value in another numeric kind, a text converts by its leading number, null
// and containers give 0, false or the empty text.
//
// "long" and "unsigned long" are the 32-bit kinds of the phone; the C++ types
// long and long long both make the signed 64-bit kind here.

#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

#include "base/ValueArena.h"

namespace engine {

class Value;

// The hash of a map's names: names are short, so two multiplications do for most.
// Not noexcept on purpose: the maps then keep each name's hash in its node.
struct ValueKeyHash {
    std::size_t operator()(const std::string& name) const { return of(name.data(), name.size()); }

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
    static uint64_t load64(const char* p) {
        uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static uint64_t load32(const char* p) {
        uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    // The full product's halves folded together (a compiler extension both compilers have).
    __extension__ typedef unsigned __int128 Wide;
    static uint64_t mix(uint64_t a, uint64_t b) {
        const Wide r = static_cast<Wide>(a) * b;
        return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
    }
};

// The containers of a parsed answer share the parse's arena (ValueArena.h);
// every other container lives on the heap as usual.
using ValueVector = std::vector<Value, ValueAllocator<Value>>;
using ValueMap = std::unordered_map<std::string, Value, ValueKeyHash, std::equal_to<std::string>,
                                    ValueAllocator<std::pair<const std::string, Value>>>;
using IntKeyValueMap = std::unordered_map<int, Value, std::hash<int>, std::equal_to<int>,
                                          ValueAllocator<std::pair<const int, Value>>>;

class Value {
public:
    enum class Type {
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

    static const Value Null;

    // The cheap constructors are inline: a message makes one value per member.
    Value() : type_(Type::NONE) { scalar_.int64Val = 0; }
    explicit Value(unsigned char v) : type_(Type::BYTE) {
        scalar_.int64Val = 0;
        scalar_.byteVal = v;
    }
    Value(int v) : type_(Type::INTEGER) {
        scalar_.int64Val = 0;
        scalar_.intVal = v;
    }
    Value(unsigned int v) : type_(Type::UNSIGNED) {
        scalar_.int64Val = 0;
        scalar_.uintVal = v;
    }
    Value(long v) : type_(Type::INT64) { scalar_.int64Val = v; }
    Value(unsigned long v) : type_(Type::UINT64) { scalar_.uint64Val = v; }
    Value(long long v) : type_(Type::INT64) { scalar_.int64Val = v; }
    Value(unsigned long long v) : type_(Type::UINT64) { scalar_.uint64Val = v; }
    Value(float v) : type_(Type::FLOAT) {
        scalar_.int64Val = 0;
        scalar_.floatVal = v;
    }
    Value(double v) : type_(Type::DOUBLE) { scalar_.doubleVal = v; }
    Value(bool v) : type_(Type::BOOLEAN) {
        scalar_.int64Val = 0;
        scalar_.boolVal = v;
    }
    Value(const char* v);
    Value(const std::string& v);
    Value(std::string&& v) : type_(Type::STRING) { new (&strVal_) std::string(std::move(v)); }
    Value(const ValueVector& v);
    Value(ValueVector&& v) : type_(Type::VECTOR) { new (&vectorVal_) ValueVector(std::move(v)); }
    Value(const ValueMap& v);
    Value(ValueMap&& v) : type_(Type::MAP) { new (&mapVal_) ValueMap(std::move(v)); }
    Value(const IntKeyValueMap& v);
    Value(IntKeyValueMap&& v);

    // The 32-bit "long" kinds.
    static Value makeLong(int32_t v);
    static Value makeUnsignedLong(uint32_t v);

    Value(const Value& other);
    // Moves are inline: a message's values are moved many times while it is built.
    Value(Value&& other) noexcept : type_(Type::NONE) { moveFrom(other); }
    ~Value() {
        if (ownsStorage()) destroyStorage();
    }
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            if (ownsStorage()) destroyStorage();
            moveFrom(other);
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
    // Kinds whose storage has a destructor to run.
    bool ownsStorage() const { return type_ >= Type::STRING && type_ <= Type::INT_KEY_MAP; }
    // Ends the owned storage and leaves a null value.
    void destroyStorage() noexcept;
    void reset();
    void copyFrom(const Value& other);
    // Takes other's contents; this holds no storage before. Other becomes null.
    void moveFrom(Value& other) noexcept {
        if (other.ownsStorage()) {
            moveStorageFrom(other);
        } else {
            scalar_ = other.scalar_;
        }
        type_ = other.type_;
        other.type_ = Type::NONE;
        other.scalar_.int64Val = 0;
    }
    // The text or container of other into this; other's own is ended.
    void moveStorageFrom(Value& other) noexcept;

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

    Type type_;
    // Texts and containers live in the value itself, with no allocation of their own
    // (the standard libraries in use accept a map of the still incomplete value here).
    union {
        Scalar scalar_;
        std::string strVal_;
        ValueVector vectorVal_;
        ValueMap mapVal_;
        IntKeyValueMap intKeyMapVal_;
    };
};

}  // namespace engine
