#include "View/Main/ResourceInfoLayer.h"

#include <new>

#include "View/Main/ResourceDetailLayer.h"
#include "base/RefCounted.h"
#include "ui/ScrollView.h"

ResourceInfoLayer* ResourceInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) ResourceInfoLayer());
}

bool ResourceInfoLayer::init() {
    if (!ScrollLayer::init()) return false;
    actualHeight = viewHeight;
    topBorder = kTopBorder;
    bottomBorder = kBottomBorder;
    const engine::Size area(viewWidth, viewHeight - kTopBorder - kBottomBorder);
    setContentSize(area);
    if (scrollView != nullptr) {
        scrollView->setContentSize(area);
        scrollView->setInnerContainerSize(area);
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(engine::Vec2(0, kBottomBorder));
        scrollView->setVisible(true);
    }
    if (container != nullptr) {
        container->setContentSize(area);
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(engine::Vec2(0, 0));
        container->setVisible(true);
    }
    resize();
    return true;
}

bool ResourceInfoLayer::onClick(engine::Touch*) { return false; }

ResourceDetailLayer* ResourceInfoLayer::getDetailLayer() const { return dynamic_cast<ResourceDetailLayer*>(getParent()); }
