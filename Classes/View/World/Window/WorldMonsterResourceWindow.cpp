#include "View/World/Window/WorldMonsterResourceWindow.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

WorldMonsterResourceWindow* WorldMonsterResourceWindow::create() {
    return engine::createAutoreleased<WorldMonsterResourceWindow>();
}

bool WorldMonsterResourceWindow::init() {
    if (!WorldTileWindow::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    levelImage1_ = ui_get_child_imageview(rootWidget_, "Image_lv1");
    levelImage2_ = ui_get_child_imageview(rootWidget_, "Image_lv2");
    scheduleUpdate();
    return true;
}

// The tile's record comes with the world map data.
void WorldMonsterResourceWindow::showWindow(TileData& tile) {}

bool WorldMonsterResourceWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldMonsterResourceWindow::onClick(engine::Touch* touch) { return false; }

void WorldMonsterResourceWindow::update(float dt) {
    refreshTimer_ += dt;
    if (refreshTimer_ <= kRefreshSeconds) return;
    refreshTimer_ = 0;
    refresh();
}

// What a refresh redraws comes with the world tile popups.
void WorldMonsterResourceWindow::refresh() { ++refreshCount_; }
