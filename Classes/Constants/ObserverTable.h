#pragma once
// Notification names observed on the engine's centre by member functions of
// one owner: each an observer of the owner, so that removeAllObservers(owner)
// ends them all. GL thread, as the centre.

#include <string>

#include "core/Notice.h"
#include "core/NotificationCenter.h"

// The name, handled by the owner's member function.
template <typename Owner, typename Handler>
void observe_member(Owner* owner, const std::string& name, Handler handler) {
    engine::NotificationCenter::getInstance().addObserver(
        owner, [owner, handler](const engine::Notice& object) { (owner->*handler)(object); }, name);
}

// Every row of the table: {name, handler} pairs or two-field structs.
template <typename Owner, typename Table>
void observe_table(Owner* owner, const Table& table) {
    for (const auto& [name, handler] : table) observe_member(owner, name, handler);
}
