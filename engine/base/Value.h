#pragma once
// The variant value: fifteen kinds, string-keyed and integer-keyed maps and a
// vector of values. Readers go through the converting accessors: a number keeps
// its value in another numeric kind, a text converts by its leading number, null
// and containers give 0, false or the empty text.
//
// "long" and "unsigned long" are the 32-bit kinds of the phone; the C++ types
// long and long long both make the signed 64-bit kind here.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;

using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using IntKeyValueMap = std::unordered_map<int, Value>;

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

    Value();
    explicit Value(unsigned char v);
    Value(int v);
    Value(unsigned int v);
    Value(long v);
    Value(unsigned long v);
    Value(long long v);
    Value(unsigned long long v);
    Value(float v);
    Value(double v);
    Value(bool v);
    Value(const char* v);
    Value(const std::string& v);
    Value(std::string&& v);
    Value(const ValueVector& v);
    Value(ValueVector&& v);
    Value(const ValueMap& v);
    Value(ValueMap&& v);
    Value(const IntKeyValueMap& v);
    Value(IntKeyValueMap&& v);

    // The 32-bit "long" kinds.
    static Value makeLong(int32_t v);
    static Value makeUnsignedLong(uint32_t v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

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
    void reset();
    void copyFrom(const Value& other);
    void moveFrom(Value& other) noexcept;

    Type type_;
    union {
        unsigned char byteVal;
        int32_t intVal;
        uint32_t uintVal;
        float floatVal;
        double doubleVal;
        bool boolVal;
        int64_t int64Val;
        uint64_t uint64Val;
        std::string* strVal;
        ValueVector* vectorVal;
        ValueMap* mapVal;
        IntKeyValueMap* intKeyMapVal;
    } field_;
};

}  // namespace engine
