#pragma once
// The scroll area of the resource overview: a vertical list between a band of
// 226 points at the top (the top bar and the header) and one of 150 at the
// bottom. It holds no rows yet and takes no tap.
//
// GL thread only. Made and owned by its ResourceDetailLayer, as a child and a
// node of that screen's touch chain.

#include "View/ScrollLayer.h"

class ResourceDetailLayer;

class ResourceInfoLayer : public ScrollLayer {
public:
    static constexpr float kTopBorder = 226.0f;
    static constexpr float kBottomBorder = 150.0f;

    // Null when init fails.
    static ResourceInfoLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // The parent as the overview screen; null when it is none.
    ResourceDetailLayer* getDetailLayer() const;

protected:
    ResourceInfoLayer() = default;
};
