#include "View/Lord/UserComment/WriteUserCommentLayer.h"

#include "View/ScreenCreate.h"

WriteUserCommentLayer* WriteUserCommentLayer::create() {
    return screen_create::zeroFilled<WriteUserCommentLayer>(
        [](void* storage) { return new (storage) WriteUserCommentLayer(); });
}

bool WriteUserCommentLayer::init() { return TouchChainMiddleLayer::init(); }

bool WriteUserCommentLayer::onClick(engine::Touch* /*touch*/) { return false; }
