#pragma once
// A popup layer in no scene, the window controller's while it lives (a layer
// takes the controller from its init and clears it as it goes): windows
// shown through the controller stack on it at once, as in a running main
// scene. make() in a fixture's set-up (again after an engine reset: a layer
// of the last engine life is dropped first) and drop() in its tear-down,
// before the engine's reset.

#include <utility>

#include "View/Main/PopupLayer.h"

class LoosePopupLayer {
public:
    LoosePopupLayer() = default;
    ~LoosePopupLayer() { drop(); }
    LoosePopupLayer(const LoosePopupLayer&) = delete;
    LoosePopupLayer& operator=(const LoosePopupLayer&) = delete;

    // Null when the layer could not be made.
    PopupLayer* make() {
        drop();
        layer_ = PopupLayer::create();
        if (layer_ != nullptr) layer_->retain();
        return layer_;
    }
    // Its windows go while it is still the controller's, then the layer.
    void drop() {
        PopupLayer* layer = std::exchange(layer_, nullptr);
        if (layer == nullptr) return;
        layer->closeAllWindows();
        layer->release();
    }
    PopupLayer* layer() const { return layer_; }

private:
    PopupLayer* layer_ = nullptr;
};
