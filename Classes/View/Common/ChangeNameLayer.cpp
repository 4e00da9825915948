#include "View/Common/ChangeNameLayer.h"

#include "2d/TextMetrics.h"
#include "View/ScreenCreate.h"

ChangeNameLayer* ChangeNameLayer::create() {
    return screen_create::zeroFilled<ChangeNameLayer>([](void* storage) { return new (storage) ChangeNameLayer(); });
}

bool ChangeNameLayer::init() { return TouchChainMiddleLayer::init(); }

bool ChangeNameLayer::onClick(engine::Touch* /*touch*/) { return false; }

int ChangeNameLayer::getRemainingNameLength(const std::string& typed) const {
    return nameLengthLimit - static_cast<int>(engine::TextMetrics::codePointCount(typed));
}
