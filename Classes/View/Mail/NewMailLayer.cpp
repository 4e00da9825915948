#include "View/Mail/NewMailLayer.h"

NewMailLayer* NewMailLayer::create() { return engine::initAutoreleased(new NewMailLayer()); }

NewMailLayer::NewMailLayer() = default;

bool NewMailLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewMailLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewMailLayer::updateMail() {}
