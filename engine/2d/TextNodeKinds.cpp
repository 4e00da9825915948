#include "2d/TextNodeKinds.h"

#include <atomic>
#include <cstdint>
#include <typeindex>
#include <unordered_set>

namespace engine {
namespace {

std::unordered_set<std::type_index>& textClasses() {
    static std::unordered_set<std::type_index> classes;
    return classes;
}

// Bumped by every registration: answers kept before it are stale.
std::atomic<unsigned> registrations{1};

}  // namespace

void TextNodeKinds::registerExactClass(const std::type_info& type) {
    textClasses().insert(std::type_index(type));
    registrations.fetch_add(1, std::memory_order_release);
}

// Asked for every node of a two-pass draw, twice: each thread keeps its
// answers by the type's record, so a frame hashes no compiler's names.
bool TextNodeKinds::isText(const Node* node) {
    struct Entry {
        const std::type_info* type = nullptr;
        unsigned registrations = 0;
        bool text = false;
    };
    constexpr std::size_t kEntries = 128;
    thread_local Entry cache[kEntries];
    const std::type_info& type = typeid(*node);
    const unsigned now = registrations.load(std::memory_order_acquire);
    Entry& entry = cache[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % kEntries];
    if (entry.type != &type || entry.registrations != now) {
        const auto& classes = textClasses();
        entry.text = !classes.empty() && classes.count(std::type_index(type)) > 0;
        entry.type = &type;
        entry.registrations = now;
    }
    return entry.text;
}

const NodeFilter& TextNodeKinds::notTextFilter() {
    static const NodeFilter filter = [](Node* node) { return !isText(node); };
    return filter;
}

const NodeFilter& TextNodeKinds::textFilter() {
    static const NodeFilter filter = [](Node* node) { return isText(node); };
    return filter;
}

}  // namespace engine
