#include "View/NewAlliance/Comment/NewAllianceCommentWriteLayer.h"

#include "View/ScreenCreate.h"

NewAllianceCommentWriteLayer* NewAllianceCommentWriteLayer::create() {
    return screen_create::zeroFilled<NewAllianceCommentWriteLayer>(
        [](void* storage) { return new (storage) NewAllianceCommentWriteLayer(); });
}

bool NewAllianceCommentWriteLayer::init() { return TouchChainNodeLayer::init(); }

bool NewAllianceCommentWriteLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceCommentWriteLayer::updateWrite(std::string id) { allianceId = std::move(id); }
