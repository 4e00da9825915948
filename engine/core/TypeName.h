#pragma once
// The plain name of a polymorphic object's most-derived class, as the system
// compares it with class names it knows ("MainScene", "ColorLayer"): the
// compiler's name demangled, with namespaces and template arguments' own
// namespaces stripped. Names are cached per class; the reference stays valid
// for the life of the process.
//
// Any thread: the cache is locked, with a per-thread cache in front.

#include <string>
#include <typeinfo>

namespace engine {

const std::string& plainTypeName(const std::type_info& type);

// Strips namespace qualifiers from a demangled name ("a::b::C<d::E>" -> "C<E>").
std::string stripNamespaces(const std::string& demangled);

}  // namespace engine
