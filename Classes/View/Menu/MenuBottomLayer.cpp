#include "View/Menu/MenuBottomLayer.h"

#include <new>

#include "View/MainScene.h"
#include "base/RefCounted.h"

MenuBottomLayer* MenuBottomLayer::create() { return engine::initAutoreleased(new (std::nothrow) MenuBottomLayer()); }

bool MenuBottomLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    return true;
}

bool MenuBottomLayer::onClick(engine::Touch*) { return false; }

void MenuBottomLayer::showWorldMapAllMenu() { setVisible(true); }
void MenuBottomLayer::hideWorldMapAllMenu() { setVisible(false); }

void MenuBottomLayer::switchSceneMode() {
    if (auto* scene = dynamic_cast<MainScene*>(getParent())) laidOutMode = static_cast<int>(scene->getSceneMode());
}
