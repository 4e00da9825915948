#pragma once
// Base of every handler of a game-server response or push. The dispatch
// registry calls handle() with the message's "params" on the thread that
// delivered the message; handle() reads the status and passes it to doHandle(),
// which decides between onSuccess() and onError().
//
// Handlers are owned through shared pointers made for their concrete class,
// so the base's destructor is protected and not virtual.

#include <memory>

#include "base/Value.h"

class ResponseHandler : public std::enable_shared_from_this<ResponseHandler> {
public:
    // Common entry for every message; params are valid only during the call.
    virtual void handle(const engine::ValueMap& params);
    virtual void onSuccess(const engine::ValueMap& params) = 0;
    virtual void onError(int status, const engine::ValueMap& params) = 0;
    // Status dispatch. Does nothing yet: moving the answer to the GL thread
    // and choosing onSuccess or onError comes with the response layer.
    virtual void doHandle(int status, const engine::ValueMap& params);

protected:
    ResponseHandler() = default;
    ResponseHandler(const ResponseHandler&) = default;
    ResponseHandler& operator=(const ResponseHandler&) = default;
    ~ResponseHandler() = default;
};
