#pragma once
// The process-wide instance of a feature controller: made once, on the first
// call from any thread (construct, keep, then init), never destroyed before
// the process ends. With onReset, every reset of the engine runs it on the
// instance (an engine reset drops every observer, so a controller that
// observes registers again there).
//
// Use, in the controller's getInstance (where its constructor is reachable):
//     return controller_instance::once<PayController>([] { return new (std::nothrow) PayController(); },
//                                                     [](PayController& pay) { pay.init(); });

#include "core/Engine.h"

namespace controller_instance {

template <typename Controller>
Controller* once(Controller* (*make)(), void (*onReset)(Controller&) = nullptr) {
    static Controller* const instance = [make, onReset] {
        Controller* made = make();
        if (made == nullptr) return made;
        made->init();
        if (onReset != nullptr) engine::Engine::addResetHook([made, onReset] { onReset(*made); });
        return made;
    }();
    return instance;
}

}  // namespace controller_instance
