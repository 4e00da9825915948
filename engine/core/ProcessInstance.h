#pragma once
// A process-wide instance that lives until the process ends and starts afresh
// with every engine reset: the class makes it once (its getInstance keeps the
// owner in a function-local static) and hands the fresh instance to keep(),
// which runs its init step, if any, and hooks its reset step to the engine's
// reset. Hooks run newest first, as objects are destroyed at exit: an instance
// made after another resets before it. An instance that the reset drops
// instead is InstanceUntilReset.h's.
//
// Use, in the class's initInstance (where its constructor and steps are reachable):
//     std::unique_ptr<MailDataManager> made(new (std::nothrow) MailDataManager());
//     return engine::process_instance::keep(std::move(made), &MailDataManager::init, &MailDataManager::resetAllData);

#include <functional>
#include <utility>

#include "core/Engine.h"

namespace engine::process_instance {

// Hooks `reset` (a member of the instance, or a callable taking it) to every
// engine reset and gives the owner back; a null instance (out of memory) gets
// no hook. The owner is a std::unique_ptr or a raw pointer, as the class keeps it.
template <typename Owner, typename Reset>
Owner keep(Owner made, Reset reset) {
    if (made == nullptr) return made;
    auto* held = &*made;
    Engine::addResetHook([held, reset] { std::invoke(reset, *held); });
    return made;
}

// The same, running `init` (a member or a callable taking the instance) first.
template <typename Owner, typename Init, typename Reset>
Owner keep(Owner made, Init init, Reset reset) {
    if (made == nullptr) return made;
    std::invoke(init, *made);
    return keep(std::move(made), std::move(reset));
}

}  // namespace engine::process_instance
