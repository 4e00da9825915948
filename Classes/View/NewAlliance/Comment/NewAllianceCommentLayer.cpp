#include "View/NewAlliance/Comment/NewAllianceCommentLayer.h"

#include "View/ScreenCreate.h"

NewAllianceCommentLayer* NewAllianceCommentLayer::create() {
    return screen_create::zeroFilled<NewAllianceCommentLayer>(
        [](void* storage) { return new (storage) NewAllianceCommentLayer(); });
}

bool NewAllianceCommentLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceCommentLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceCommentLayer::updateComment(std::string id) { allianceId = std::move(id); }
