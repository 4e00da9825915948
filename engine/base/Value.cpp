/*
 * Builds, copies, converts, compares, prints and ends variant values. Numbers and short texts sit
 * in the value's cell and copy with it; long texts and containers sit behind a pointer, in a
 * parse's open arena or on the heap, and one placed in an arena holds a reference to it. A parse
 * builds its parts through emptyMap, vectorOf and ofText, then calls endParse, which marks the
 * root container and seals the arena. That mark lets drop end the whole tree with the arena, until
 * a mutable accessor clears it through handOut. Conversions switch on the kind, and texts go
 * through the valuetext functions at the end.
 */
#include "base/Value.h"

#include "base/ValueText.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <sstream>
#include <type_traits>

namespace engine {
namespace {

// Saturating conversion of a floating value to an integer type: out-of-range
// values take the nearest limit and NaN gives 0, never undefined behaviour.
template <typename I>
I saturate(double d) {
    // NaN compares false with everything, so without this test it would pass both limits and reach
    // the cast, which is undefined for it.
    if (std::isnan(d)) return 0;
    if (d <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    // The comparison must include equality: the int64_t maximum rounds up to 2^63 as a double, one
    // past the range, so 2^63 itself has to stop here and not reach the cast.
    if (d >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(d);
}

// For types whose limits both fit in int64_t. With int32_t, 3000000000 gives 2147483647.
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
    // snprintf returns the length the whole text needs, without its NUL. The largest double with
    // 16 decimals takes 309 + 1 + 16 = 326 characters, so the buffer is enough for asString.
    if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
    // One more byte for the NUL that snprintf writes; the resize below takes it off again.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(&big[0], big.size(), "%.*f", decimals, v);
    big.resize(static_cast<size_t>(n));
    return big;
}

// The const accessors return references to these when the value is of another kind, so the
// reference outlives the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const IntKeyValueMap kEmptyIntKeyMap;

// Declared ahead because describeMap and describe call each other for nested containers.
void describe(const Value& v, std::ostringstream& out, int depth);

void indent(std::ostringstream& out, int depth) {
    for (int i = 0; i < depth; ++i) out << "  ";
}

// A map of either key type, one entry a line.
template <typename Map>
void describeMap(const Map& map, std::ostringstream& out, int depth) {
    out << "{\n";
    for (const auto& kv : map) {
        indent(out, depth + 1);
        out << kv.first << ": ";
        describe(kv.second, out, depth + 1);
        out << "\n";
    }
    // The closing brace lines up with the line that opened the map, and no newline follows: the
    // caller ends the line. At depth 0 a map of 1 to 2 prints "{", then "  1: 2", then "}".
    indent(out, depth);
    out << "}";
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
        case Value::Type::MAP:
            describeMap(v.asValueMap(), out, depth);
            break;
        case Value::Type::INT_KEY_MAP:
            describeMap(v.asIntKeyMap(), out, depth);
            break;
        // Numbers and booleans use their text form, so a byte shows as its character and not as a
        // number.
        default:
            out << v.asString();
    }
}

}  // namespace

// holdMoved builds a container in raw holder memory with no handler around it: a throwing move
// would leak that memory and its arena reference.
static_assert(std::is_nothrow_move_constructible<ValueVector>::value, "moves of a container must not throw");
static_assert(std::is_nothrow_move_constructible<ValueMap>::value, "moves of a container must not throw");
static_assert(std::is_nothrow_move_constructible<IntKeyValueMap>::value, "moves of a container must not throw");
// The kind and meta_ take two bytes and the longest inline text fourteen, which fills the sixteen
// exactly.
static_assert(sizeof(Value) == 16, "a value is sixteen bytes");

namespace {

// A container behind a value's pointer follows a word that tells where its
// memory came from: the blocks of the open arena its container was made with,
// or the heap. A container in the blocks holds the arena itself, apart from
// what its allocator holds: a move or swap may hand the allocator to another
// container, and the arena must still last as long as the object in it.
// Its low bit marks the root of a parse's answer while no part of the answer
// was handed out to change (the arena is aligned wider).
class HolderHead {
public:
    explicit HolderHead(ValueArena* arena) noexcept : word_(reinterpret_cast<std::uintptr_t>(arena)) {}
    // The mark must be masked off before the word is used as a pointer. Null means the holder came
    // from the heap.
    ValueArena* arena() const noexcept { return reinterpret_cast<ValueArena*>(word_ & ~kWhole); }
    bool whole() const noexcept { return (word_ & kWhole) != 0; }
    void markWhole() noexcept { word_ |= kWhole; }
    void unmark() noexcept { word_ &= ~kWhole; }

    template <typename C>
    static HolderHead* of(C* held) noexcept {
        // held must be a container pointer made through holderMemory: the head is the word just
        // before it, and for another pointer this would read unrelated memory.
        return static_cast<HolderHead*>(static_cast<void*>(held)) - 1;
    }

private:
    static constexpr std::uintptr_t kWhole = 1;
    std::uintptr_t word_;
};
static_assert(alignof(ValueArena) > 1, "the head's low bit is free");
// The container starts sizeof(HolderHead) bytes into the block, 8 on a 64-bit platform, so it may
// not need a wider alignment than that.
static_assert(alignof(ValueMap) <= sizeof(HolderHead) && alignof(ValueVector) <= sizeof(HolderHead) &&
                  alignof(IntKeyValueMap) <= sizeof(HolderHead),
              "a container after the head is aligned");

template <typename C>
void* holderMemory(ValueArena* arena) {
    // A sealed arena takes no new parts, so a container made later falls back to the heap and its
    // head records null.
    if (arena != nullptr && arena->sealed()) arena = nullptr;
    void* raw = arena != nullptr ? arena->allocate(sizeof(HolderHead) + sizeof(C), alignof(HolderHead))
                                 : ::operator new(sizeof(HolderHead) + sizeof(C));
    // Taken after the allocation, so that a failed allocation leaves no reference behind.
    // freeHolderMemory or the arena's own end balances it.
    if (arena != nullptr) arena->retain();
    // The pointer returned is the place just after the head, still raw: the caller builds the
    // container there or gives it to freeHolderMemory.
    return new (raw) HolderHead(arena) + 1;
}

// Before the container is made in it, or after it ended.
void freeHolderMemory(void* memory) noexcept {
    HolderHead* head = static_cast<HolderHead*>(memory) - 1;
    if (ValueArena* arena = head->arena()) {
        // The head lies in the arena: the release may end it.
        arena->release();
    } else {
        ::operator delete(static_cast<void*>(head));
    }
}

template <typename C>
C* holdMoved(C&& container) {
    // Read from the container's own allocator, so that the holder goes into the same arena as the
    // elements while it is open.
    void* memory = holderMemory<C>(container.get_allocator().arena());
    return new (memory) C(std::move(container));
}

// A container made from args in its holder, in the arena while it is open.
template <typename C, typename... Args>
C* holdNew(ValueArena* arena, Args&&... args) {
    void* memory = holderMemory<C>(arena);
    // Building the container may allocate and throw. The holder memory and its arena reference are
    // then given back before the exception goes on.
    try {
        return new (memory) C(std::forward<Args>(args)...);
    } catch (...) {
        freeHolderMemory(memory);
        throw;
    }
}

// A copy lives on the heap, as copies of the containers do.
template <typename C>
C* holdCopy(const C& container) {
    return holdNew<C>(nullptr, container);
}

// A container in an arena's blocks ends with its whole tree, whose releases
// of that arena are given back at once. The head's own reference, let go
// last and inside the gathering, keeps the arena until then. The root of an
// answer as its parse left it, while it alone holds its arena, needs none of
// that: it ends with the arena, as nothing else reaches the blocks and
// nothing in them holds anything beyond them.
template <typename C>
void drop(C* held) noexcept {
    const HolderHead* head = HolderHead::of(held);
    // The mark is tested first: a heap container's head has a null arena, but endParse marks only
    // a head whose arena is the one it was given. If someone else still holds the arena, the parts
    // are ended one by one below.
    if (head->whole() && head->arena()->heldByTreeAlone()) {
        // The head and the container lie in the arena, so neither may be touched after this call.
        head->arena()->endWithTree();
        return;
    }
    // Declared before the two calls below so that it is destroyed after them. For a heap container
    // the arena passed is null.
    const ValueArena::Gathering gathering(head->arena());
    held->~C();
    freeHolderMemory(held);
}

// A container handed out to change may lose or gain parts: its answer ends
// part by part. The head is written only the first time, so that readers of
// a value that is not const, on any thread, still only read.
template <typename C>
C& handOut(C* held) noexcept {
    HolderHead* head = HolderHead::of(held);
    if (head->whole()) head->unmark();
    return *held;
}

}  // namespace

const Value Value::Null;

// A null pointer makes an empty text, not a null value: isNull() is false for it.
Value::Value(const char* v) : Value(v ? ofText(v, std::strlen(v)) : ofText("", 0)) {}
// The mark of ownership is set before the pointer, which does no harm here: if the copy throws,
// the constructor has not finished and the destructor does not run on the unset pointer.
Value::Value(const ValueVector& v) : ValueCell(Type::VECTOR, kOwned) { vector_ = holdCopy(v); }
Value::Value(ValueVector&& v) : ValueCell(Type::VECTOR, kOwned) { vector_ = holdMoved(std::move(v)); }
Value::Value(const ValueMap& v) : ValueCell(Type::MAP, kOwned) { map_ = holdCopy(v); }
Value::Value(ValueMap&& v) : ValueCell(Type::MAP, kOwned) { map_ = holdMoved(std::move(v)); }
Value::Value(const IntKeyValueMap& v) : ValueCell(Type::INT_KEY_MAP, kOwned) { intKeyMap_ = holdCopy(v); }
Value::Value(IntKeyValueMap&& v) : ValueCell(Type::INT_KEY_MAP, kOwned) {
    intKeyMap_ = holdMoved(std::move(v));
}

Value Value::emptyMap(std::size_t members, ValueArena* arena) {
    Value value;
    // A few members go in at once as one chain, which needs no buckets.
    value.map_ = holdNew<ValueMap>(arena, members > ValueMap::kChained ? members : 0, ValueMap::hasher(),
                                   ValueMap::key_equal(), ValueMap::allocator_type(arena));
    // Kind and mark are set after the container exists. If making it throws, value is still null
    // and its destructor has nothing to free; vectorOf keeps the same order.
    value.type_ = Type::MAP;
    value.meta_ = kOwned;
    return value;
}

Value Value::vectorOf(Value* first, std::size_t count, ValueArena* arena) {
    Value value;
    value.vector_ = holdNew<ValueVector>(arena, std::make_move_iterator(first), std::make_move_iterator(first + count),
                                         ValueVector::allocator_type(arena));
    value.type_ = Type::VECTOR;
    value.meta_ = kOwned;
    return value;
}

// This must own no storage on entry, as longText_ is overwritten without being released.
void Value::setLongText(const char* text, std::size_t length, ValueArena* arena) {
    // Counted from where chars begins, plus one for the NUL. On a 64-bit platform a text of 20
    // bytes takes 16 + 20 + 1 = 37.
    const std::size_t bytes = offsetof(LongText, chars) + length + 1;
    if (arena != nullptr && arena->sealed()) arena = nullptr;
    auto* held = static_cast<LongText*>(arena != nullptr ? arena->allocate(bytes, alignof(LongText))
                                                         : ::operator new(bytes));
    if (arena != nullptr) arena->retain();
    held->arena = arena;
    held->length = length;
    std::memcpy(held->chars, text, length);
    held->chars[length] = '\0';
    longText_ = held;
    // Set last: until then the destructor sees no owned pointer, so a failed allocation frees
    // nothing.
    meta_ = kOwned;
}

Value Value::makeLong(int32_t v) {
    // The int constructor fills intVal, which LONG reads too, so just the kind changes. The kind
    // still counts in comparisons: makeLong(5) is not equal to Value(5).
    Value value(v);
    value.type_ = Type::LONG;
    return value;
}

Value Value::makeUnsignedLong(uint32_t v) {
    Value value(v);
    value.type_ = Type::ULONG;
    return value;
}

Value::Value(const Value& other) : ValueCell(Type::NONE, 0) {
    scalar_.int64Val = 0;
    copyFrom(other);
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is made before the old storage ends. other may be an element inside this
        // value's own container, and if the copy throws, this value keeps what it had.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Call it only while meta_ is kOwned. For an inline text or a number the pointer members are other
// bytes of the cell, and following them would be undefined.
void Value::destroyStorage() noexcept {
    static_assert(offsetof(detail::ValueCell, head_) == kInlineOffset, "the inline text starts at head_");
    switch (type_) {
        case Type::STRING:
            // A text in an arena gives back its reference, not its bytes: those go with the
            // arena's blocks.
            if (longText_->arena != nullptr) {
                longText_->arena->release();
            } else {
                ::operator delete(static_cast<void*>(longText_));
            }
            break;
        case Type::VECTOR: drop(vector_); break;
        case Type::MAP: drop(map_); break;
        case Type::INT_KEY_MAP: drop(intKeyMap_); break;
        default: break;
    }
    // Left as a plain null, so that a later destructor or assignment does not end the same storage
    // twice.
    type_ = Type::NONE;
    meta_ = 0;
    scalar_.int64Val = 0;
}

void Value::clear() { reset(); }

// This holds no storage before.
void Value::copyFrom(const Value& other) {
    // Numbers and inline texts lie wholly in the cell, so copying it is a full copy.
    if (other.meta_ != kOwned) {
        cell() = other.cell();
        return;
    }
    switch (other.type_) {
        // No arena is passed, so a copied long text goes to the heap and does not keep the
        // source's arena alive.
        case Type::STRING: setLongText(other.longText_->chars, other.longText_->length); break;
        case Type::VECTOR: vector_ = holdCopy(*other.vector_); break;
        case Type::MAP: map_ = holdCopy(*other.map_); break;
        case Type::INT_KEY_MAP: intKeyMap_ = holdCopy(*other.intKeyMap_); break;
        default: break;
    }
    // Written after the copy has succeeded; until then this is still a null value.
    meta_ = kOwned;
    type_ = other.type_;
}

// A boolean is not counted as an integer, although asInt64 turns it into 1 or 0.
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
        // Values above the signed maximum wrap: 18446744073709551615 gives -1.
        case Type::UINT64: return static_cast<int64_t>(scalar_.uint64Val);
        case Type::FLOAT: return saturate<int64_t>(scalar_.floatVal);
        case Type::DOUBLE: return saturate<int64_t>(scalar_.doubleVal);
        case Type::BOOLEAN: return scalar_.boolVal ? 1 : 0;
        case Type::STRING: return withText(valuetext::toInt64);
        default: return 0;
    }
}

uint64_t Value::asUint64() const {
    switch (type_) {
        case Type::UINT64: return scalar_.uint64Val;
        case Type::FLOAT:
            // A negative value goes through int64_t to keep its two's complement bits: -1.5
            // becomes -1, then 18446744073709551615. Saturating straight to uint64_t would give 0.
            return scalar_.floatVal < 0 ? static_cast<uint64_t>(saturate<int64_t>(scalar_.floatVal))
                                       : saturate<uint64_t>(scalar_.floatVal);
        case Type::DOUBLE:
            return scalar_.doubleVal < 0 ? static_cast<uint64_t>(saturate<int64_t>(scalar_.doubleVal))
                                        : saturate<uint64_t>(scalar_.doubleVal);
        case Type::STRING: return withText(valuetext::toUint64);
        // Signed kinds are sign-extended first, so an INTEGER of -1 also gives
        // 18446744073709551615.
        default: return static_cast<uint64_t>(asInt64());
    }
}

int Value::asInt() const {
    switch (type_) {
        // Floating values are held at the limits, 3e9 giving 2147483647, while the integer kinds
        // below wrap.
        case Type::FLOAT: return saturate<int32_t>(scalar_.floatVal);
        case Type::DOUBLE: return saturate<int32_t>(scalar_.doubleVal);
        case Type::STRING: return withText(valuetext::toInt);
        // Wider integers wrap to 32 bits, as a C cast does on the phone.
        case Type::UINT64: return static_cast<int32_t>(static_cast<uint32_t>(scalar_.uint64Val));
        // Keeps the low 32 bits of the 64-bit form: an INT64 of 4294967297 gives 1.
        default: return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(asInt64())));
    }
}

unsigned int Value::asUnsignedInt() const {
    switch (type_) {
        case Type::FLOAT:
        case Type::DOUBLE: {
            // Widening a float to double is exact, so both kinds share one path. Negative values
            // clamp to int32_t before the cast: -1.0 gives 4294967295 and -3e9 gives 2147483648.
            double d = asDouble();
            return d < 0 ? static_cast<uint32_t>(saturate<int32_t>(d)) : saturate<uint32_t>(d);
        }
        case Type::STRING: return withText(valuetext::toUnsignedInt);
        default: return static_cast<uint32_t>(asUint64());
    }
}

int32_t Value::asLong() const { return asInt(); }

uint32_t Value::asUnsignedLong() const { return asUnsignedInt(); }

unsigned char Value::asByte() const {
    switch (type_) {
        case Type::BYTE: return scalar_.byteVal;
        // Keeps the low 8 bits: 300 gives 44. A text converts by its number, so "7" gives 7 and
        // not the character's code.
        default: return static_cast<unsigned char>(asInt());
    }
}

double Value::asDouble() const {
    switch (type_) {
        case Type::FLOAT: return scalar_.floatVal;
        case Type::DOUBLE: return scalar_.doubleVal;
        // Converted directly, because the default path through asInt64 would make values above the
        // signed maximum negative.
        case Type::UINT64: return static_cast<double>(scalar_.uint64Val);
        case Type::STRING: return withText(valuetext::toDouble);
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
        case Type::STRING: return withText(valuetext::toFloat);
        default: return static_cast<float>(asDouble());
    }
}

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN: return scalar_.boolVal;
        case Type::STRING: return valuetext::toBool(std::string_view(textData(), textLength()));
        // Compared as a float and not through asInt64, which would cut 0.5 down to 0 and make it
        // false.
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
        // The byte is a character code: 65 gives "A", and 0 gives a text of length one that holds
        // a NUL.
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
        case Type::STRING: return std::string(textData(), textLength());
        default: return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    // A value of another kind is left as it is, unlike in the mutable form.
    return type_ == Type::VECTOR ? *vector_ : kEmptyVector;
}

const ValueMap& Value::asValueMap() const { return type_ == Type::MAP ? *map_ : kEmptyMap; }

const IntKeyValueMap& Value::asIntKeyMap() const {
    return type_ == Type::INT_KEY_MAP ? *intKeyMap_ : kEmptyIntKeyMap;
}

ValueVector& Value::asValueVector() {
    // Overload choice follows the constness of the value, not the intent: a plain read through a
    // non-const value comes here too, drops the content of another kind and clears an answer's
    // mark. Read through a const reference to avoid both.
    if (type_ != Type::VECTOR) *this = Value(ValueVector());
    return handOut(vector_);
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::MAP) *this = Value(ValueMap());
    return handOut(map_);
}

IntKeyValueMap& Value::asIntKeyMap() {
    if (type_ != Type::INT_KEY_MAP) *this = Value(IntKeyValueMap());
    return handOut(intKeyMap_);
}

void Value::endParse(ValueArena* arena) noexcept {
    if (isContainer() && meta_ == kOwned) {
        HolderHead* head = type_ == Type::MAP ? HolderHead::of(map_)
                           : type_ == Type::VECTOR ? HolderHead::of(vector_)
                                                   : HolderHead::of(intKeyMap_);
        // The root may lie on the heap or in another arena. It then stays unmarked, and drop ends
        // it part by part.
        if (head->arena() == arena) head->markWhole();
    }
    // Done for a root of any kind, and last, since it lets go of the parse's reference after the
    // head has been read and marked. From here on holderMemory and setLongText turn to the heap
    // for this arena.
    arena->sealForTree();
}

bool Value::operator==(const Value& other) const {
    // Identity comes first, so a value holding NaN equals itself but not a copy of itself.
    if (this == &other) return true;
    // Kinds must match exactly and nothing is converted: Value(1) is not equal to Value(1.0).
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
        case Type::STRING:
            // Compared by length and bytes, so a NUL inside the text counts like another
            // character.
            return std::string_view(textData(), textLength()) ==
                   std::string_view(other.textData(), other.textLength());
        // Containers compare by content, which comes back to this operator for their values.
        case Type::VECTOR: return *vector_ == *other.vector_;
        case Type::MAP: return *map_ == *other.map_;
        case Type::INT_KEY_MAP: return *intKeyMap_ == *other.intKeyMap_;
    }
    return false;
}

std::string Value::getDescription() const {
    std::ostringstream out;
    describe(*this, out, 0);
    return out.str();
}


namespace valuetext {

// Reads the leading number and stops at the first other character: "12ab" gives 12 and "abc" gives
// 0. Numbers out of range are held at the int64_t limits. A NUL inside a text ends the reading
// here.
int64_t toInt64(const char* text) {
    errno = 0;
    return static_cast<int64_t>(std::strtoll(text, nullptr, 10));
}

uint64_t toUint64(const char* text) {
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    // A negative text is read as signed and then wrapped: "-1" gives 18446744073709551615. One
    // below the signed range stops at the minimum, which gives 9223372036854775808.
    if (*p == '-') return static_cast<uint64_t>(toInt64(text));
    return static_cast<uint64_t>(std::strtoull(p, nullptr, 10));
}

// Held at the limits, unlike the integer kinds in asInt: "3000000000" gives 2147483647.
int32_t toInt(const char* text) { return clampInt64<int32_t>(toInt64(text)); }

// Keeps the low 32 bits and does not clamp: "4294967297" gives 1.
uint32_t toUnsignedInt(const char* text) { return static_cast<uint32_t>(toUint64(text)); }

// strtod takes its decimal point from the current C locale, and it also accepts exponents,
// hexadecimal, "inf" and "nan".
double toDouble(const char* text) { return std::strtod(text, nullptr); }

float toFloat(const char* text) { return std::strtof(text, nullptr); }

// Matches whole texts and reads no number: "0.0", "False" and " 0" are all true.
bool toBool(std::string_view text) { return !(text.empty() || text == "0" || text == "false"); }

}  // namespace valuetext

}  // namespace engine
