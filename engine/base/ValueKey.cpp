/*
 * Stores and frees the texts too long for a key's own bytes, and joins and streams keys of either
 * form.
 */
#include "base/ValueKey.h"

#include <ostream>

#include "base/ValueArena.h"

namespace engine {

void ValueKey::assignLong(std::string_view text, ValueArena* arena) {
    const std::size_t n = text.size();
    // A sealed arena hands out heap memory, which this key then owns.
    const bool inArena = arena != nullptr && !arena->sealed();
    // One byte more for the NUL that c_str() needs: a 30-character name takes 31.
    char* chars = static_cast<char*>(inArena ? arena->allocate(n + 1, 1) : ::operator new(n + 1));
    std::memcpy(chars, text.data(), n);
    chars[n] = '\0';
    const char* held = chars;
    std::memcpy(bytes_, &held, sizeof held);
    std::memcpy(bytes_ + sizeof held, &n, sizeof n);
    // The form decides who frees the text: the destructor gives back kHeap only, kArena waits for
    // the arena's blocks.
    bytes_[kFormByte] = static_cast<char>(inArena ? kArena : kHeap);
}

// Only for form kHeap, which callers check first; an inline key's bytes hold no address.
void ValueKey::freeHeap() noexcept { ::operator delete(const_cast<char*>(farText())); }

std::string ValueKey::joined(std::string_view a, std::string_view b) {
    std::string out;
    out.reserve(a.size() + b.size());
    out.append(a);
    out.append(b);
    return out;
}

std::ostream& operator<<(std::ostream& out, const ValueKey& key) { return out << key.view(); }

}  // namespace engine
