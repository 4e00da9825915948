#pragma once
// A feature controller lives for one engine life (core/InstanceUntilReset.h):
// a reset drops it with every observer it registered, so none is left behind
// hearing notifications, and the first call after that makes a fresh one.
//
// Use, in the controller's getInstance (where its constructor is reachable):
//     return controller_instance::once<PayController>([] { return new (std::nothrow) PayController(); });
// Made on the first call from any thread (the slot's mutex guards it);
// controllers themselves run on the GL thread.

#include "core/InstanceUntilReset.h"

namespace controller_instance {

using engine::until_reset::once;

}  // namespace controller_instance
