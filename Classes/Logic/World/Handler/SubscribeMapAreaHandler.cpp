#include "Logic/World/Handler/SubscribeMapAreaHandler.h"

// The pushes of the subscribed blocks come under their own codes.
void SubscribeMapAreaHandler::onSuccess(const engine::ValueMap& /*params*/) {}

void SubscribeMapAreaHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
