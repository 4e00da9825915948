/*
 * Assembles the screen from its title, backdrop and list, and leaves the settings themselves to
 * SettingPushListLayer.
 */
#include <new>

#include "View/Setting/SettingPushLayer.h"

#include "Constants/ui/widget_util.h"
#include "View/ScreenParts.h"
#include "View/Setting/SettingPushListLayer.h"
#include "base/RefCounted.h"

SettingPushLayer* SettingPushLayer::create() { return engine::initAutoreleased(new (std::nothrow) SettingPushLayer()); }

SettingPushLayer::SettingPushLayer() = default;

bool SettingPushLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("202412");
    addScreenBackground(this, frameWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    listLayer = SettingPushListLayer::create();
    // The list gets the screen's height less the resource bar.
    screen_parts::addList(this, listLayer, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
    return true;
}

// Claims no tap for the screen itself; the stops of the sliders are handled in the list's own
// onClick.
bool SettingPushLayer::onClick(engine::Touch* /*touch*/) { return false; }
