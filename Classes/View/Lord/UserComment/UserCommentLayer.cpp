#include "View/Lord/UserComment/UserCommentLayer.h"

#include "View/ScreenCreate.h"

UserCommentLayer* UserCommentLayer::create() {
    return screen_create::zeroFilled<UserCommentLayer>([](void* storage) { return new (storage) UserCommentLayer(); });
}

bool UserCommentLayer::init() { return TouchChainMiddleLayer::init(); }

bool UserCommentLayer::onClick(engine::Touch* /*touch*/) { return false; }
