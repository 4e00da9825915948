#pragma once
// The world map's scroll view with its drag state open to a test: the
// fling's step and whether a finger moved it.

#include <new>

#include "View/World/Background/MapScrollView.h"

class MapViewProbe : public MapScrollView {
public:
    static MapViewProbe* make() {
        auto* view = new (std::nothrow) MapViewProbe();
        if (view == nullptr || !view->init()) {
            delete view;
            return nullptr;
        }
        view->autorelease();
        return view;
    }
    void setScrollDistance(const engine::Vec2& distance) { scrollDistance_ = distance; }
    void setTouchMoved(bool moved) { touchMoved_ = moved; }
};
