#include "Logic/World/Handler/SubscribeMapAreaHandler.h"

std::shared_ptr<SubscribeMapAreaHandler> SubscribeMapAreaHandler::getInstance() {
    static const std::shared_ptr<SubscribeMapAreaHandler> instance(new SubscribeMapAreaHandler());
    return instance;
}

SubscribeMapAreaHandler::~SubscribeMapAreaHandler() = default;

void SubscribeMapAreaHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

// The pushes of the subscribed blocks come under their own codes.
void SubscribeMapAreaHandler::onSuccess(const engine::ValueMap& /*params*/) {}

void SubscribeMapAreaHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
