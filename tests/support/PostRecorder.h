#pragma once
// The named notifications as the engine's centre posts them, in order, each
// with a copy of its object; an object-less post is marked "_none". The owner
// removes its observers itself (removeAllObservers in its tear-down).

#include <string>
#include <utility>
#include <vector>

#include "base/Value.h"
#include "core/NotificationCenter.h"

using RecordedPosts = std::vector<std::pair<std::string, engine::ValueMap>>;

template <class Names>
void recordPosts(void* owner, const Names& names, RecordedPosts& posts) {
    for (const auto& each : names) {
        const std::string name = each;
        engine::NotificationCenter::getInstance().addObserver(
            owner,
            [&posts, name](const engine::Notice& object) {
                posts.emplace_back(name, object.map() != nullptr ? *object.map() : engine::ValueMap{{"_none", true}});
            },
            name);
    }
}

// The last post of one name as an observer of its own sees it (the test may
// observe the name too): the object's address and a copy of its map.
class ObjectWatch {
public:
    explicit ObjectWatch(const std::string& name) {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this](const engine::Notice& o) {
                object = o.address();
                seen = o.map() != nullptr ? *o.map() : engine::ValueMap();
            },
            name);
    }
    ~ObjectWatch() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    ObjectWatch(const ObjectWatch&) = delete;
    ObjectWatch& operator=(const ObjectWatch&) = delete;

    const void* object = nullptr;
    engine::ValueMap seen;
};
