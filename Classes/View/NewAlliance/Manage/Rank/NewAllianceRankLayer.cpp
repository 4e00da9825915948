/*
 * Assembles the privileges screen in one pass of init: the base layer first, then title and frame,
 * then the table list.
 */
#include <new>

#include "View/NewAlliance/Manage/Rank/NewAllianceRankLayer.h"

#include "Constants/ui/widget_util.h"
#include "View/NewAlliance/Join/AlliancePickerFrame.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "View/NewAlliance/Manage/Rank/NewAllianceRankListLayer.h"
#include "base/RefCounted.h"

NewAllianceRankLayer* NewAllianceRankLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceRankLayer());
}

NewAllianceRankLayer::~NewAllianceRankLayer() = default;

bool NewAllianceRankLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135081");
    alliance_picker_frame::addBackground(this, frameWidget, visibleSize);
    // The list is null when its own init fails, and this init still returns true, so getListLayer
    // can return null.
    listLayer = NewAllianceRankListLayer::create();
    alliance_manage::addList(this, listLayer, visibleSize);
    return true;
}

bool NewAllianceRankLayer::onClick(engine::Touch* /*touch*/) { return false; }
