#pragma once
// A response handler whose onSuccess / onError run at once on the thread that
// delivered the message, on the caller's params, before doHandle returns: for
// handlers that must not wait for a frame and guard their own data. The
// error notices of 300 ("user_data_error") and 400 / 500
// ("logic_error_message") go through the cross-thread UI queue, so their
// observers still receive them on the GL thread: the params of a message
// dispatched shared (SharedParamsScope) are shared with it, any others copied
// once; observers get a map of their own there, naming the answer's code as
// with the base.

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class AsyncResponseHandler : public ResponseHandler {
public:
    void doHandle(int status, const engine::ValueMap& params) override;

protected:
    AsyncResponseHandler() = default;
    AsyncResponseHandler(const AsyncResponseHandler&) = default;
    AsyncResponseHandler& operator=(const AsyncResponseHandler&) = default;
    ~AsyncResponseHandler() = default;
};
