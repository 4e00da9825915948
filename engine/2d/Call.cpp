/*
 * Wraps a callback, with or without a node argument, behind execute(), which update() also uses;
 * clone() copies whichever form is set.
 */
#include "2d/Call.h"

namespace engine {

Call* Call::create(std::function<void()> callback) {
    auto* call = new Call();
    call->callback_ = std::move(callback);
    call->autorelease();
    return call;
}

Call* Call::create(std::function<void(Node*)> callback) {
    auto* call = new Call();
    call->nodeCallback_ = std::move(callback);
    call->autorelease();
    return call;
}

void Call::execute() {
    retain();  // the callback may stop the action that holds this one
    if (callback_) {
        // Running a copy means state a callback changes inside itself does not carry over to the
        // next run.
        std::function<void()> fn = callback_;
        fn();
    } else if (nodeCallback_) {
        std::function<void(Node*)> fn = nodeCallback_;
        // Without a current target the node last started on is passed.
        fn(target_ ? target_ : originalTarget_);
    }
    release();
}

void Call::update(float) { execute(); }

Call* Call::clone() const {
    Call* copy = callback_ ? create(callback_) : create(nodeCallback_);
    copy->setTag(tag_);
    return copy;
}

}  // namespace engine
