/*
 * Puts the title, the background and the scrolling list together at init and leaves every tap to
 * others, since onClick() always returns false.
 */
#include <new>

#include "View/NewAlliance/Manage/AllianceManageInfoLayer.h"

#include "Constants/ui/widget_util.h"
#include "View/NewAlliance/Join/AlliancePickerFrame.h"
#include "View/NewAlliance/Manage/AllianceManageInfoScrollLayer.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "base/RefCounted.h"

AllianceManageInfoLayer* AllianceManageInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageInfoLayer());
}

AllianceManageInfoLayer::~AllianceManageInfoLayer() = default;

bool AllianceManageInfoLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135084");
    alliance_picker_frame::addBackground(this, frameWidget, visibleSize);
    // The pointer is kept so that getListLayer() can lead the list's popup callbacks from the open
    // screen back to the list.
    listLayer = AllianceManageInfoScrollLayer::create();
    alliance_manage::addList(this, listLayer, visibleSize);
    return true;
}

bool AllianceManageInfoLayer::onClick(engine::Touch* /*touch*/) { return false; }
