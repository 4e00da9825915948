#include "base/Value.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace engine {
namespace {

// Saturating conversion of a floating value to an integer type: out-of-range
// values take the nearest limit and NaN gives 0, never undefined behaviour.
template <typename I>
I saturate(double d) {
    if (std::isnan(d)) return 0;
    if (d <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (d >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(d);
}

// The leading signed decimal number of a text (after leading white space);
// 0 when there is none, the nearest limit on overflow.
int64_t leadingInt64(const std::string& s) {
    errno = 0;
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    return static_cast<int64_t>(v);
}

uint64_t leadingUint64(const std::string& s) {
    const char* p = s.c_str();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    if (*p == '-') return static_cast<uint64_t>(leadingInt64(s));
    return static_cast<uint64_t>(std::strtoull(p, nullptr, 10));
}

double leadingDouble(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

template <typename I>
I clampInt64(int64_t v) {
    if (v < static_cast<int64_t>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (v > static_cast<int64_t>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(v);
}

std::string fixed(double v, int decimals) {
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(&big[0], big.size(), "%.*f", decimals, v);
    big.resize(static_cast<size_t>(n));
    return big;
}

const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const IntKeyValueMap kEmptyIntKeyMap;

void describe(const Value& v, std::ostringstream& out, int depth);

void indent(std::ostringstream& out, int depth) {
    for (int i = 0; i < depth; ++i) out << "  ";
}

void describe(const Value& v, std::ostringstream& out, int depth) {
    switch (v.getType()) {
        case Value::Type::NONE:
            out << "null";
            break;
        case Value::Type::STRING:
            out << '"' << v.asString() << '"';
            break;
        case Value::Type::VECTOR: {
            out << "[\n";
            for (const Value& e : v.asValueVector()) {
                indent(out, depth + 1);
                describe(e, out, depth + 1);
                out << "\n";
            }
            indent(out, depth);
            out << "]";
            break;
        }
        case Value::Type::MAP: {
            out << "{\n";
            for (const auto& kv : v.asValueMap()) {
                indent(out, depth + 1);
                out << kv.first << ": ";
                describe(kv.second, out, depth + 1);
                out << "\n";
            }
            indent(out, depth);
            out << "}";
            break;
        }
        case Value::Type::INT_KEY_MAP: {
            out << "{\n";
            for (const auto& kv : v.asIntKeyMap()) {
                indent(out, depth + 1);
                out << kv.first << ": ";
                describe(kv.second, out, depth + 1);
                out << "\n";
            }
            indent(out, depth);
            out << "}";
            break;
        }
        default:
            out << v.asString();
    }
}

}  // namespace

const Value Value::Null;

Value::Value() : type_(Type::NONE) { field_.int64Val = 0; }
Value::Value(unsigned char v) : type_(Type::BYTE) { field_.byteVal = v; }
Value::Value(int v) : type_(Type::INTEGER) { field_.intVal = v; }
Value::Value(unsigned int v) : type_(Type::UNSIGNED) { field_.uintVal = v; }
Value::Value(long v) : type_(Type::INT64) { field_.int64Val = v; }
Value::Value(unsigned long v) : type_(Type::UINT64) { field_.uint64Val = v; }
Value::Value(long long v) : type_(Type::INT64) { field_.int64Val = v; }
Value::Value(unsigned long long v) : type_(Type::UINT64) { field_.uint64Val = v; }
Value::Value(float v) : type_(Type::FLOAT) { field_.floatVal = v; }
Value::Value(double v) : type_(Type::DOUBLE) { field_.doubleVal = v; }
Value::Value(bool v) : type_(Type::BOOLEAN) { field_.boolVal = v; }
Value::Value(const char* v) : type_(Type::STRING) { field_.strVal = new std::string(v ? v : ""); }
Value::Value(const std::string& v) : type_(Type::STRING) { field_.strVal = new std::string(v); }
Value::Value(std::string&& v) : type_(Type::STRING) { field_.strVal = new std::string(std::move(v)); }
Value::Value(const ValueVector& v) : type_(Type::VECTOR) { field_.vectorVal = new ValueVector(v); }
Value::Value(ValueVector&& v) : type_(Type::VECTOR) { field_.vectorVal = new ValueVector(std::move(v)); }
Value::Value(const ValueMap& v) : type_(Type::MAP) { field_.mapVal = new ValueMap(v); }
Value::Value(ValueMap&& v) : type_(Type::MAP) { field_.mapVal = new ValueMap(std::move(v)); }
Value::Value(const IntKeyValueMap& v) : type_(Type::INT_KEY_MAP) { field_.intKeyMapVal = new IntKeyValueMap(v); }
Value::Value(IntKeyValueMap&& v) : type_(Type::INT_KEY_MAP) {
    field_.intKeyMapVal = new IntKeyValueMap(std::move(v));
}

Value Value::makeLong(int32_t v) {
    Value value;
    value.type_ = Type::LONG;
    value.field_.intVal = v;
    return value;
}

Value Value::makeUnsignedLong(uint32_t v) {
    Value value;
    value.type_ = Type::ULONG;
    value.field_.uintVal = v;
    return value;
}

Value::Value(const Value& other) : type_(Type::NONE) {
    field_.int64Val = 0;
    copyFrom(other);
}

Value::Value(Value&& other) noexcept : type_(Type::NONE) {
    field_.int64Val = 0;
    moveFrom(other);
}

Value::~Value() { reset(); }

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        Value copy(other);
        reset();
        moveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        reset();
        moveFrom(other);
    }
    return *this;
}

void Value::reset() {
    switch (type_) {
        case Type::STRING: delete field_.strVal; break;
        case Type::VECTOR: delete field_.vectorVal; break;
        case Type::MAP: delete field_.mapVal; break;
        case Type::INT_KEY_MAP: delete field_.intKeyMapVal; break;
        default: break;
    }
    type_ = Type::NONE;
    field_.int64Val = 0;
}

void Value::clear() { reset(); }

void Value::copyFrom(const Value& other) {
    switch (other.type_) {
        case Type::STRING: field_.strVal = new std::string(*other.field_.strVal); break;
        case Type::VECTOR: field_.vectorVal = new ValueVector(*other.field_.vectorVal); break;
        case Type::MAP: field_.mapVal = new ValueMap(*other.field_.mapVal); break;
        case Type::INT_KEY_MAP: field_.intKeyMapVal = new IntKeyValueMap(*other.field_.intKeyMapVal); break;
        default: field_ = other.field_; break;
    }
    type_ = other.type_;
}

void Value::moveFrom(Value& other) noexcept {
    field_ = other.field_;
    type_ = other.type_;
    other.type_ = Type::NONE;
    other.field_.int64Val = 0;
}

bool Value::isInteger() const {
    switch (type_) {
        case Type::BYTE:
        case Type::INTEGER:
        case Type::UNSIGNED:
        case Type::ULONG:
        case Type::LONG:
        case Type::UINT64:
        case Type::INT64:
            return true;
        default:
            return false;
    }
}

bool Value::isNumber() const { return isInteger() || type_ == Type::FLOAT || type_ == Type::DOUBLE; }

int64_t Value::asInt64() const {
    switch (type_) {
        case Type::BYTE: return field_.byteVal;
        case Type::INTEGER:
        case Type::LONG: return field_.intVal;
        case Type::UNSIGNED:
        case Type::ULONG: return field_.uintVal;
        case Type::INT64: return field_.int64Val;
        case Type::UINT64: return static_cast<int64_t>(field_.uint64Val);
        case Type::FLOAT: return saturate<int64_t>(field_.floatVal);
        case Type::DOUBLE: return saturate<int64_t>(field_.doubleVal);
        case Type::BOOLEAN: return field_.boolVal ? 1 : 0;
        case Type::STRING: return leadingInt64(*field_.strVal);
        default: return 0;
    }
}

uint64_t Value::asUint64() const {
    switch (type_) {
        case Type::UINT64: return field_.uint64Val;
        case Type::FLOAT:
            return field_.floatVal < 0 ? static_cast<uint64_t>(saturate<int64_t>(field_.floatVal))
                                       : saturate<uint64_t>(field_.floatVal);
        case Type::DOUBLE:
            return field_.doubleVal < 0 ? static_cast<uint64_t>(saturate<int64_t>(field_.doubleVal))
                                        : saturate<uint64_t>(field_.doubleVal);
        case Type::STRING: return leadingUint64(*field_.strVal);
        default: return static_cast<uint64_t>(asInt64());
    }
}

int Value::asInt() const {
    switch (type_) {
        case Type::FLOAT: return saturate<int32_t>(field_.floatVal);
        case Type::DOUBLE: return saturate<int32_t>(field_.doubleVal);
        case Type::STRING: return clampInt64<int32_t>(leadingInt64(*field_.strVal));
        // Wider integers wrap to 32 bits, as a C cast does on the phone.
        case Type::UINT64: return static_cast<int32_t>(static_cast<uint32_t>(field_.uint64Val));
        default: return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(asInt64())));
    }
}

unsigned int Value::asUnsignedInt() const {
    switch (type_) {
        case Type::FLOAT:
        case Type::DOUBLE: {
            double d = asDouble();
            return d < 0 ? static_cast<uint32_t>(saturate<int32_t>(d)) : saturate<uint32_t>(d);
        }
        case Type::STRING: return static_cast<uint32_t>(leadingUint64(*field_.strVal));
        default: return static_cast<uint32_t>(asUint64());
    }
}

int32_t Value::asLong() const { return asInt(); }

uint32_t Value::asUnsignedLong() const { return asUnsignedInt(); }

unsigned char Value::asByte() const {
    switch (type_) {
        case Type::BYTE: return field_.byteVal;
        default: return static_cast<unsigned char>(asInt());
    }
}

double Value::asDouble() const {
    switch (type_) {
        case Type::FLOAT: return field_.floatVal;
        case Type::DOUBLE: return field_.doubleVal;
        case Type::UINT64: return static_cast<double>(field_.uint64Val);
        case Type::STRING: return leadingDouble(*field_.strVal);
        case Type::NONE:
        case Type::VECTOR:
        case Type::MAP:
        case Type::INT_KEY_MAP: return 0.0;
        default: return static_cast<double>(asInt64());
    }
}

float Value::asFloat() const {
    switch (type_) {
        case Type::FLOAT: return field_.floatVal;
        case Type::STRING: return std::strtof(field_.strVal->c_str(), nullptr);
        default: return static_cast<float>(asDouble());
    }
}

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN: return field_.boolVal;
        case Type::STRING: {
            const std::string& s = *field_.strVal;
            return !(s.empty() || s == "0" || s == "false");
        }
        case Type::FLOAT: return field_.floatVal != 0.0f;
        case Type::DOUBLE: return field_.doubleVal != 0.0;
        case Type::UINT64: return field_.uint64Val != 0;
        case Type::NONE:
        case Type::VECTOR:
        case Type::MAP:
        case Type::INT_KEY_MAP: return false;
        default: return asInt64() != 0;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::BYTE: return std::string(1, static_cast<char>(field_.byteVal));
        case Type::INTEGER:
        case Type::LONG: return std::to_string(field_.intVal);
        case Type::UNSIGNED:
        case Type::ULONG: return std::to_string(field_.uintVal);
        case Type::INT64: return std::to_string(field_.int64Val);
        case Type::UINT64: return std::to_string(field_.uint64Val);
        case Type::FLOAT: return fixed(field_.floatVal, 7);
        case Type::DOUBLE: return fixed(field_.doubleVal, 16);
        case Type::BOOLEAN: return field_.boolVal ? "true" : "false";
        case Type::STRING: return *field_.strVal;
        default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    return type_ == Type::VECTOR ? *field_.vectorVal : kEmptyVector;
}

const ValueMap& Value::asValueMap() const { return type_ == Type::MAP ? *field_.mapVal : kEmptyMap; }

const IntKeyValueMap& Value::asIntKeyMap() const {
    return type_ == Type::INT_KEY_MAP ? *field_.intKeyMapVal : kEmptyIntKeyMap;
}

ValueVector& Value::asValueVector() {
    if (type_ != Type::VECTOR) *this = Value(ValueVector());
    return *field_.vectorVal;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::MAP) *this = Value(ValueMap());
    return *field_.mapVal;
}

IntKeyValueMap& Value::asIntKeyMap() {
    if (type_ != Type::INT_KEY_MAP) *this = Value(IntKeyValueMap());
    return *field_.intKeyMapVal;
}

bool Value::operator==(const Value& other) const {
    if (this == &other) return true;
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::NONE: return true;
        case Type::BYTE: return field_.byteVal == other.field_.byteVal;
        case Type::INTEGER:
        case Type::LONG: return field_.intVal == other.field_.intVal;
        case Type::UNSIGNED:
        case Type::ULONG: return field_.uintVal == other.field_.uintVal;
        case Type::INT64: return field_.int64Val == other.field_.int64Val;
        case Type::UINT64: return field_.uint64Val == other.field_.uint64Val;
        case Type::FLOAT: return field_.floatVal == other.field_.floatVal;
        case Type::DOUBLE: return field_.doubleVal == other.field_.doubleVal;
        case Type::BOOLEAN: return field_.boolVal == other.field_.boolVal;
        case Type::STRING: return *field_.strVal == *other.field_.strVal;
        case Type::VECTOR: return *field_.vectorVal == *other.field_.vectorVal;
        case Type::MAP: return *field_.mapVal == *other.field_.mapVal;
        case Type::INT_KEY_MAP: return *field_.intKeyMapVal == *other.field_.intKeyMapVal;
    }
    return false;
}

std::string Value::getDescription() const {
    std::ostringstream out;
    describe(*this, out, 0);
    return out.str();
}

}  // namespace engine
