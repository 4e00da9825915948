#include "View/World/Bookmark/WorldBookmarkLayer.h"

#include "View/ScreenCreate.h"

WorldBookmarkLayer* WorldBookmarkLayer::create() {
    return screen_create::zeroFilled<WorldBookmarkLayer>(
        [](void* storage) { return new (storage) WorldBookmarkLayer(); });
}

bool WorldBookmarkLayer::init() { return TouchChainMiddleLayer::init(); }

bool WorldBookmarkLayer::onClick(engine::Touch* /*touch*/) { return false; }
