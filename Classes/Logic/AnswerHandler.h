#pragma once
// What every answer and push handler shares, written once: one instance per
// class, made on the first call (its manager's init) and kept for the process;
// no copies; a virtual destructor, so that the class is destroyed as itself
// wherever it is held; and handle(), which only takes the base's common road.
// A handler stands on AnswerHandler<Self> (the GL-thread delivery of
// ResponseHandler) or AnswerHandler<Self, AsyncResponseHandler> (at once on
// the delivering thread), keeps its private constructor with this base as a
// friend, and writes only onSuccess and onError.
// handle() runs on the delivering thread (see ResponseHandler.h); onSuccess
// and onError where Base puts them.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

template <class Self, class Base = ResponseHandler>
class AnswerHandler : public Base {
public:
    static std::shared_ptr<Self> getInstance() {
        static const std::shared_ptr<Self> instance(new Self());
        return instance;
    }
    AnswerHandler(const AnswerHandler&) = delete;
    AnswerHandler& operator=(const AnswerHandler&) = delete;
    virtual ~AnswerHandler() = default;

    void handle(const engine::ValueMap& params) override { Base::handle(params); }

protected:
    AnswerHandler() = default;
};
