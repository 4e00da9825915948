#pragma once
// Lookups with a default over any map type (ordered or hash), keyed by text or by a
// C string; neither lookup changes the map. clear empties a list for good.
// Any thread: the helpers touch only the map they are given.

#include <string>

namespace game {
namespace map {

template <typename Map>
bool containsKey(const Map& map, const typename Map::key_type& key) {
    return map.find(key) != map.end();
}

// A C string is turned into text first; a null one names no key.
template <typename Map>
bool containsKey(const Map& map, const char* key) {
    return key != nullptr && map.find(std::string(key)) != map.end();
}

// A copy of the value under the key, or the default when the map lacks it.
template <typename Map>
typename Map::mapped_type getOrDefault(const Map& map, const typename Map::key_type& key,
                                       const typename Map::mapped_type& defaultValue) {
    const auto it = map.find(key);
    return it == map.end() ? defaultValue : it->second;
}

template <typename Map>
typename Map::mapped_type getOrDefault(const Map& map, const char* key,
                                       const typename Map::mapped_type& defaultValue) {
    if (key == nullptr) return defaultValue;
    return getOrDefault(map, std::string(key), defaultValue);
}

// Empties a list and gives its storage back; an empty list is left alone.
template <typename List>
void clear(List& list) {
    if (list.empty()) return;
    List().swap(list);
}

}  // namespace map
}  // namespace game
