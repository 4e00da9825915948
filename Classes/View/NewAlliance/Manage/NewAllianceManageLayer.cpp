/*
 * Builds the alliance management screen by putting a title, a background and the entry list on a
 * touch-chain layer; the list does the rest.
 */
#include <new>

#include "View/NewAlliance/Manage/NewAllianceManageLayer.h"

#include "Constants/ui/widget_util.h"
#include "View/NewAlliance/Join/AlliancePickerFrame.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "View/NewAlliance/Manage/NewAllianceManageListLayer.h"
#include "base/RefCounted.h"

NewAllianceManageLayer* NewAllianceManageLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceManageLayer());
}

NewAllianceManageLayer::~NewAllianceManageLayer() = default;

bool NewAllianceManageLayer::init() {
    // The base must be initialised first, since the title, background and list are all added to
    // this layer afterwards.
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135015");
    alliance_picker_frame::addBackground(this, frameWidget, visibleSize);
    listLayer = NewAllianceManageListLayer::create();
    alliance_manage::addList(this, listLayer, visibleSize);
    return true;
}

bool NewAllianceManageLayer::onClick(engine::Touch* /*touch*/) { return false; }
