#pragma once
// A popup layer in no scene, the window controller's while it lives: the
// windows of the purchase path go to it at once, as they do in a running
// main scene, so that a test of answers sees them at the answer. Make it in
// the fixture's set-up (again after an engine reset) and drop it in its
// tear-down.

#include "View/Main/PopupLayer.h"

class PurchaseWindowHost {
public:
    PurchaseWindowHost() = default;
    ~PurchaseWindowHost() { drop(); }
    PurchaseWindowHost(const PurchaseWindowHost&) = delete;
    PurchaseWindowHost& operator=(const PurchaseWindowHost&) = delete;

    void make() {
        drop();
        layer_ = PopupLayer::create();
        if (layer_ != nullptr) layer_->retain();
    }
    void drop() {
        if (layer_ != nullptr) layer_->release();
        layer_ = nullptr;
    }
    PopupLayer* layer() const { return layer_; }

private:
    PopupLayer* layer_ = nullptr;
};
