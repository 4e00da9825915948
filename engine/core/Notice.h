#pragma once
// What a notification carries, with its kind: a value map, a Value, a sender
// (a node or a record, by its type), or nothing. The notice points at the
// poster's object, which lives for the synchronous delivery only; an observer
// that keeps anything copies it.
//
// An observer reads the object through the accessor of the kind it expects.
// One of another kind reads as null, and the first such read per notification
// name and kind asked for logs an information line
// ("notice \"<name>\" holds <kind>, read as <kind>").
//
// A notice lives on its post's thread, for the delivery; the log of the first
// wrong read is locked, so any thread may read.

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "base/RefCounted.h"
#include "base/Value.h"

namespace engine {

class Notice {
public:
    enum class Kind { Nothing, Map, Value, Sender };

    Notice() = default;
    Notice(std::nullptr_t) {}
    // Implicit, so that a post can name its map or value as it stands.
    Notice(const ValueMap& map) : object_(&map), kind_(Kind::Map) {}
    Notice(const engine::Value& value) : object_(&value), kind_(Kind::Value) {}
    // A map or a value by its address: nothing when null.
    Notice(const ValueMap* map) : object_(map), kind_(map != nullptr ? Kind::Map : Kind::Nothing) {}
    Notice(const engine::Value* value) : object_(value), kind_(value != nullptr ? Kind::Value : Kind::Nothing) {}

    // A pointer by its type: a map or a value as above (nothing when null),
    // anything else as a sender. An untyped pointer does not compile.
    template <typename T>
    static Notice of(T* object);

    Kind kind() const { return kind_; }
    bool empty() const { return kind_ == Kind::Nothing; }
    // The notification's name, set by the centre for the delivery.
    const std::string& name() const;
    void setName(const std::string* name) { name_ = name; }

    const ValueMap* map() const;
    const engine::Value* value() const;
    // A sender of type T: exactly T for records; T or any class derived from it
    // for reference-counted objects. A const sender is not read as non-const.
    template <typename T>
    T* sender() const;

    // The object's address, for sender filters and identity checks only.
    const void* address() const { return object_; }

private:
    // Log the first mismatched read per name and kind asked for.
    void mismatch(const char* asked) const;
    void mismatchSender(const std::type_info& asked) const;

    const void* object_ = nullptr;
    Kind kind_ = Kind::Nothing;
    const std::type_info* type_ = nullptr;
    RefCounted* counted_ = nullptr;
    bool constSender_ = false;
    const std::string* name_ = nullptr;
};

template <typename T>
Notice Notice::of(T* object) {
    using Plain = std::remove_cv_t<T>;
    static_assert(!std::is_void_v<Plain>, "a notice's object needs its type");
    if (object == nullptr) return Notice();
    if constexpr (std::is_same_v<Plain, ValueMap>) {
        return Notice(*object);
    } else if constexpr (std::is_same_v<Plain, engine::Value>) {
        return Notice(*object);
    } else {
        Notice notice;
        notice.object_ = object;
        notice.kind_ = Kind::Sender;
        notice.type_ = &typeid(Plain);
        notice.constSender_ = std::is_const_v<T>;
        if constexpr (std::is_base_of_v<RefCounted, Plain>) {
            notice.counted_ = const_cast<Plain*>(object);
        }
        return notice;
    }
}

template <typename T>
T* Notice::sender() const {
    using Plain = std::remove_cv_t<T>;
    T* found = nullptr;
    if (kind_ == Kind::Sender && (std::is_const_v<T> || !constSender_)) {
        if constexpr (std::is_base_of_v<RefCounted, Plain> && std::is_polymorphic_v<Plain>) {
            if (counted_ != nullptr) found = dynamic_cast<Plain*>(counted_);
        }
        if (found == nullptr && *type_ == typeid(Plain)) found = static_cast<T*>(const_cast<void*>(object_));
    }
    if (found == nullptr && kind_ != Kind::Nothing) mismatchSender(typeid(Plain));
    return found;
}

}  // namespace engine
