#include "base/Value.h"

#include "base/ValueText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <type_traits>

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

static_assert(std::is_nothrow_move_constructible<ValueVector>::value, "moves of a value must not throw");
static_assert(std::is_nothrow_move_constructible<ValueMap>::value, "moves of a value must not throw");
static_assert(std::is_nothrow_move_constructible<IntKeyValueMap>::value, "moves of a value must not throw");

const Value Value::Null;

Value::Value(const char* v) : type_(Type::STRING) { new (&strVal_) std::string(v ? v : ""); }
Value::Value(const std::string& v) : type_(Type::STRING) { new (&strVal_) std::string(v); }
Value::Value(const ValueVector& v) : type_(Type::VECTOR) { new (&vectorVal_) ValueVector(v); }
Value::Value(const ValueMap& v) : type_(Type::MAP) { new (&mapVal_) ValueMap(v); }
Value::Value(const IntKeyValueMap& v) : type_(Type::INT_KEY_MAP) { new (&intKeyMapVal_) IntKeyValueMap(v); }
Value::Value(IntKeyValueMap&& v) : type_(Type::INT_KEY_MAP) {
    new (&intKeyMapVal_) IntKeyValueMap(std::move(v));
}

Value Value::makeLong(int32_t v) {
    Value value(v);
    value.type_ = Type::LONG;
    return value;
}

Value Value::makeUnsignedLong(uint32_t v) {
    Value value(v);
    value.type_ = Type::ULONG;
    return value;
}

Value::Value(const Value& other) : type_(Type::NONE) {
    scalar_.int64Val = 0;
    copyFrom(other);
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        Value copy(other);
        reset();
        moveFrom(copy);
    }
    return *this;
}

void Value::destroyStorage() noexcept {
    switch (type_) {
        case Type::STRING: strVal_.~basic_string(); break;
        case Type::VECTOR: vectorVal_.~vector(); break;
        case Type::MAP: mapVal_.~ValueMap(); break;
        case Type::INT_KEY_MAP: intKeyMapVal_.~IntKeyValueMap(); break;
        default: break;
    }
    type_ = Type::NONE;
    scalar_.int64Val = 0;
}

void Value::moveStorageFrom(Value& other) noexcept {
    switch (other.type_) {
        case Type::STRING:
            new (&strVal_) std::string(std::move(other.strVal_));
            other.strVal_.~basic_string();
            break;
        case Type::VECTOR:
            new (&vectorVal_) ValueVector(std::move(other.vectorVal_));
            other.vectorVal_.~vector();
            break;
        case Type::MAP:
            new (&mapVal_) ValueMap(std::move(other.mapVal_));
            other.mapVal_.~ValueMap();
            break;
        case Type::INT_KEY_MAP:
            new (&intKeyMapVal_) IntKeyValueMap(std::move(other.intKeyMapVal_));
            other.intKeyMapVal_.~IntKeyValueMap();
            break;
        default:
            break;
    }
}

void Value::reset() {
    if (ownsStorage()) destroyStorage();
    type_ = Type::NONE;
    scalar_.int64Val = 0;
}

void Value::clear() { reset(); }

// This holds no storage before.
void Value::copyFrom(const Value& other) {
    switch (other.type_) {
        case Type::STRING: new (&strVal_) std::string(other.strVal_); break;
        case Type::VECTOR: new (&vectorVal_) ValueVector(other.vectorVal_); break;
        case Type::MAP: new (&mapVal_) ValueMap(other.mapVal_); break;
        case Type::INT_KEY_MAP: new (&intKeyMapVal_) IntKeyValueMap(other.intKeyMapVal_); break;
        default: scalar_ = other.scalar_; break;
    }
    type_ = other.type_;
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
        case Type::BYTE: return scalar_.byteVal;
        case Type::INTEGER:
        case Type::LONG: return scalar_.intVal;
        case Type::UNSIGNED:
        case Type::ULONG: return scalar_.uintVal;
        case Type::INT64: return scalar_.int64Val;
        case Type::UINT64: return static_cast<int64_t>(scalar_.uint64Val);
        case Type::FLOAT: return saturate<int64_t>(scalar_.floatVal);
        case Type::DOUBLE: return saturate<int64_t>(scalar_.doubleVal);
        case Type::BOOLEAN: return scalar_.boolVal ? 1 : 0;
        case Type::STRING: return valuetext::toInt64(strVal_.c_str());
        default: return 0;
    }
}

uint64_t Value::asUint64() const {
    switch (type_) {
        case Type::UINT64: return scalar_.uint64Val;
        case Type::FLOAT:
            return scalar_.floatVal < 0 ? static_cast<uint64_t>(saturate<int64_t>(scalar_.floatVal))
                                       : saturate<uint64_t>(scalar_.floatVal);
        case Type::DOUBLE:
            return scalar_.doubleVal < 0 ? static_cast<uint64_t>(saturate<int64_t>(scalar_.doubleVal))
                                        : saturate<uint64_t>(scalar_.doubleVal);
        case Type::STRING: return valuetext::toUint64(strVal_.c_str());
        default: return static_cast<uint64_t>(asInt64());
    }
}

int Value::asInt() const {
    switch (type_) {
        case Type::FLOAT: return saturate<int32_t>(scalar_.floatVal);
        case Type::DOUBLE: return saturate<int32_t>(scalar_.doubleVal);
        case Type::STRING: return valuetext::toInt(strVal_.c_str());
        // Wider integers wrap to 32 bits, as a C cast does on the phone.
        case Type::UINT64: return static_cast<int32_t>(static_cast<uint32_t>(scalar_.uint64Val));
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
        case Type::STRING: return valuetext::toUnsignedInt(strVal_.c_str());
        default: return static_cast<uint32_t>(asUint64());
    }
}

int32_t Value::asLong() const { return asInt(); }

uint32_t Value::asUnsignedLong() const { return asUnsignedInt(); }

unsigned char Value::asByte() const {
    switch (type_) {
        case Type::BYTE: return scalar_.byteVal;
        default: return static_cast<unsigned char>(asInt());
    }
}

double Value::asDouble() const {
    switch (type_) {
        case Type::FLOAT: return scalar_.floatVal;
        case Type::DOUBLE: return scalar_.doubleVal;
        case Type::UINT64: return static_cast<double>(scalar_.uint64Val);
        case Type::STRING: return valuetext::toDouble(strVal_.c_str());
        case Type::NONE:
        case Type::VECTOR:
        case Type::MAP:
        case Type::INT_KEY_MAP: return 0.0;
        default: return static_cast<double>(asInt64());
    }
}

float Value::asFloat() const {
    switch (type_) {
        case Type::FLOAT: return scalar_.floatVal;
        case Type::STRING: return valuetext::toFloat(strVal_.c_str());
        default: return static_cast<float>(asDouble());
    }
}

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolVal;
        case Type::STRING: return valuetext::toBool(strVal_);
        case Type::FLOAT: return scalar_.floatVal != 0.0f;
        case Type::DOUBLE: return scalar_.doubleVal != 0.0;
        case Type::UINT64: return scalar_.uint64Val != 0;
        case Type::NONE:
        case Type::VECTOR:
        case Type::MAP:
        case Type::INT_KEY_MAP: return false;
        default: return asInt64() != 0;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::BYTE: return std::string(1, static_cast<char>(scalar_.byteVal));
        case Type::INTEGER:
        case Type::LONG: return std::to_string(scalar_.intVal);
        case Type::UNSIGNED:
        case Type::ULONG: return std::to_string(scalar_.uintVal);
        case Type::INT64: return std::to_string(scalar_.int64Val);
        case Type::UINT64: return std::to_string(scalar_.uint64Val);
        case Type::FLOAT: return fixed(scalar_.floatVal, 7);
        case Type::DOUBLE: return fixed(scalar_.doubleVal, 16);
        case Type::BOOLEAN: return scalar_.boolVal ? "true" : "false";
        case Type::STRING: return strVal_;
        default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    return type_ == Type::VECTOR ? vectorVal_ : kEmptyVector;
}

const ValueMap& Value::asValueMap() const { return type_ == Type::MAP ? mapVal_ : kEmptyMap; }

const IntKeyValueMap& Value::asIntKeyMap() const {
    return type_ == Type::INT_KEY_MAP ? intKeyMapVal_ : kEmptyIntKeyMap;
}

ValueVector& Value::asValueVector() {
    if (type_ != Type::VECTOR) *this = Value(ValueVector());
    return vectorVal_;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::MAP) *this = Value(ValueMap());
    return mapVal_;
}

IntKeyValueMap& Value::asIntKeyMap() {
    if (type_ != Type::INT_KEY_MAP) *this = Value(IntKeyValueMap());
    return intKeyMapVal_;
}

bool Value::operator==(const Value& other) const {
    if (this == &other) return true;
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::NONE: return true;
        case Type::BYTE: return scalar_.byteVal == other.scalar_.byteVal;
        case Type::INTEGER:
        case Type::LONG: return scalar_.intVal == other.scalar_.intVal;
        case Type::UNSIGNED:
        case Type::ULONG: return scalar_.uintVal == other.scalar_.uintVal;
        case Type::INT64: return scalar_.int64Val == other.scalar_.int64Val;
        case Type::UINT64: return scalar_.uint64Val == other.scalar_.uint64Val;
        case Type::FLOAT: return scalar_.floatVal == other.scalar_.floatVal;
        case Type::DOUBLE: return scalar_.doubleVal == other.scalar_.doubleVal;
        case Type::BOOLEAN: return scalar_.boolVal == other.scalar_.boolVal;
        case Type::STRING: return strVal_ == other.strVal_;
        case Type::VECTOR: return vectorVal_ == other.vectorVal_;
        case Type::MAP: return mapVal_ == other.mapVal_;
        case Type::INT_KEY_MAP: return intKeyMapVal_ == other.intKeyMapVal_;
    }
    return false;
}

std::string Value::getDescription() const {
    std::ostringstream out;
    describe(*this, out, 0);
    return out.str();
}


namespace valuetext {

int64_t toInt64(const char* text) {
    errno = 0;
    return static_cast<int64_t>(std::strtoll(text, nullptr, 10));
}

uint64_t toUint64(const char* text) {
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    if (*p == '-') return static_cast<uint64_t>(toInt64(text));
    return static_cast<uint64_t>(std::strtoull(p, nullptr, 10));
}

int32_t toInt(const char* text) { return clampInt64<int32_t>(toInt64(text)); }

uint32_t toUnsignedInt(const char* text) { return static_cast<uint32_t>(toUint64(text)); }

double toDouble(const char* text) { return std::strtod(text, nullptr); }

float toFloat(const char* text) { return std::strtof(text, nullptr); }

bool toBool(std::string_view text) { return !(text.empty() || text == "0" || text == "false"); }

}  // namespace valuetext

}  // namespace engine
