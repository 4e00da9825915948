#include "View/Menu/NewMenuLayer.h"

#include <new>

#include "View/MainScene.h"
#include "base/RefCounted.h"

NewMenuLayer* NewMenuLayer::create() { return engine::initAutoreleased(new (std::nothrow) NewMenuLayer()); }

NewMenuLayer::NewMenuLayer() = default;

bool NewMenuLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    setContentSize(visibleSize);
    return true;
}

bool NewMenuLayer::onClick(engine::Touch*) { return false; }

void NewMenuLayer::showAnimation() { animationShown = true; }

void NewMenuLayer::switchSceneMode() {
    if (auto* scene = dynamic_cast<MainScene*>(getParent())) laidOutMode = static_cast<int>(scene->getSceneMode());
}

// The world menu widget arrives with the HUD's map panels; without it
// there is nothing to show or hide.
void NewMenuLayer::showWorldMapAllMenu() {}
void NewMenuLayer::hideWorldMapAllMenu() {}
