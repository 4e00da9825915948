#include "View/World/Window/WorldReinforceWindow.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceWarData.h"
#include "base/RefCounted.h"

WorldReinforceWindow* WorldReinforceWindow::create() { return engine::createAutoreleased<WorldReinforceWindow>(); }

bool WorldReinforceWindow::init() {
    if (!WorldTileWindow::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

void WorldReinforceWindow::showWindow(TileData& tile) { source_ = Source::Tile; }

void WorldReinforceWindow::showWindow(AllianceWarData& war) {
    source_ = Source::AllianceWarEntry;
    warId_ = war.getId();
}

bool WorldReinforceWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldReinforceWindow::onClick(engine::Touch* touch) { return false; }
