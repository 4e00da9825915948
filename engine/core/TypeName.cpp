#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {

std::string stripNamespaces(const std::string& qualified) {
    std::string name = qualified;
    const std::string anonymous = "(anonymous namespace)::";
    for (std::size_t at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous, at)) {
        name.erase(at, anonymous.size());
    }
    // Keep from the last "::" of each nesting level: a qualifier ends at "::"
    // and restarts after any of "<", ",", " ", "(", "*", "&".
    std::string out;
    std::string word;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char ch = name[i];
        if (ch == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            word.clear();
            ++i;
            continue;
        }
        const bool separator = ch == '<' || ch == '>' || ch == ',' || ch == ' ' || ch == '(' || ch == ')' ||
                               ch == '*' || ch == '&';
        if (separator) {
            out += word;
            out += ch;
            word.clear();
        } else {
            word += ch;
        }
    }
    out += word;
    return out;
}

namespace {

const std::string& lookUpPlainTypeName(const std::type_info& type) {
    // Never destroyed: a line written at the exit may name a type.
    static auto* const mutex = new std::mutex();
    static auto* const names = new std::unordered_map<std::type_index, std::string>();
    std::lock_guard<std::mutex> lock(*mutex);
    auto found = names->find(std::type_index(type));
    if (found != names->end()) return found->second;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string full = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
    return names->emplace(std::type_index(type), stripNamespaces(full)).first->second;
}

}  // namespace

// Asked for every node drawn: each thread keeps the names it asked for by the
// type's record, so a frame takes neither the lock nor a hash of the
// compiler's name. A type with two records just misses and asks the map.
const std::string& plainTypeName(const std::type_info& type) {
    struct Entry {
        const std::type_info* type = nullptr;
        const std::string* name = nullptr;
    };
    constexpr std::size_t kEntries = 256;
    thread_local Entry cache[kEntries];
    const auto address = reinterpret_cast<std::uintptr_t>(&type);
    Entry& entry = cache[(address >> 4) % kEntries];
    if (entry.type != &type) {
        entry.name = &lookUpPlainTypeName(type);
        entry.type = &type;
    }
    return *entry.name;
}

}  // namespace engine
