#include "View/Chat/ChatLayer.h"

ChatLayer* ChatLayer::create() { return engine::initAutoreleased(new ChatLayer()); }

ChatLayer::ChatLayer() : pending(false), channel(WORLD) {}

bool ChatLayer::init() { return TouchChainMiddleLayer::init(); }

bool ChatLayer::onClick(engine::Touch* /*touch*/) { return false; }

void ChatLayer::onShow() { TouchChainMiddleLayer::onShow(); }

void ChatLayer::onHide() { TouchChainMiddleLayer::onHide(); }
