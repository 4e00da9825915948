/*
 * Wraps the grave view in a full-screen layer with a menu bar and a background. init builds only
 * the frame; the grave itself is made by the first updateGrave and reused afterwards, each call
 * passing it the user, the top border and the building in turn.
 */
#include <new>

#include "View/Building/Grave/GraveLayer.h"

#include "Constants/ui/widget_util.h"
#include "Data/Building/BuildingDataManager.h"
#include "View/Building/Grave/NewBuildingGraveLayer.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {
constexpr const char* kBackgroundLayout = "new/general_4_1";
constexpr int kGraveType = 102800;
constexpr int kGraveOrder = 400;
}  // namespace

GraveLayer* GraveLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) GraveLayer());
}

bool GraveLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("N102800");
    createWidget(background, kBackgroundLayout, engine::Vec2(0, 0));
    if (background != nullptr) {
        background->setContentSize(visibleSize);
        background->setLocalZOrder(1);
        background->setVisible(true);
        // The background is decoration only, so it is disabled and takes no touches.
        background->setEnabled(false);
        background->setTouchEnabled(false);
        addChild(background);
    }
    return true;
}

bool GraveLayer::onClick(engine::Touch* /*touch*/) { return false; }

void GraveLayer::updateGrave(const std::string& userId) {
    // If creation fails, grave stays null and the next call tries again.
    if (grave == nullptr) {
        grave = NewBuildingGraveLayer::create();
        if (grave == nullptr) return;
        grave->setAnchorPoint(engine::Vec2(0, 0));
        grave->setPosition(engine::Vec2(0, 0));
        grave->setContentSize(engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
        grave->setLocalZOrder(kGraveOrder);
        grave->setTouchChainPriority(kGraveOrder);
        grave->setVisible(true);
        grave->setTouchChainEnabled(true);
        addChild(grave);
        // Being a child only gets the grave drawn; it also joins the touch chain so that taps
        // reach it.
        addTouchChainNode(grave);
    }
    // The user must be set before updateBuilding, which reads it to choose whose grave data to
    // request.
    grave->setUserId(userId);
    grave->setTopBorder(getUIResourceMenuHeight());
    grave->updateBuilding(BuildingDataManager::getInstance()->getBuildingByType(kGraveType));
}
