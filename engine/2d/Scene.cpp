/*
 * Builds a node sized to the director's window; create hands out an autoreleased scene, or deletes
 * it and returns null when init fails.
 */
#include "2d/Scene.h"

#include "core/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Scene::init() {
    const ViewSize size = Director::getInstance().getWinSize();
    setContentSize(Size(size.width, size.height));
    return Node::init();
}

}  // namespace engine
