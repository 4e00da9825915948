/*
 * Sets up the dimmed full-screen layer, loads the window on demand and sorts taps by where they
 * land. A subclass calls initWindow, fills the widgets and then calls showFilledWindow, so a
 * half-filled window is never shown.
 */
#include "View/Dialog/PopupDialogLayer.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "2d/ColorLayer.h"
#include "View/ScreenParts.h"
#include "ui/Widget.h"

namespace {
constexpr int kDimAlpha = 175;
constexpr int kWindowZOrder = 9999;
}  // namespace

PopupDialogLayer::PopupDialogLayer(const char* layout, float heightFraction)
    : layout_(layout), heightFraction_(heightFraction) {}

bool PopupDialogLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    setContentSize(visibleSize);
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    setVisible(true);
    dimLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height), 1, kDimAlpha);
    UIMenuTopLayer::addUIMenuTopCopy();
    // Turns on the per-frame update call, which subclasses with a countdown rely on.
    scheduleUpdate();
    return true;
}

void PopupDialogLayer::initWindow() {
    if (rootWidget == nullptr) addWidget(this, rootWidget, layout_, engine::Vec2(0, 0));
    if (rootWidget == nullptr) return;
    rootWidget->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With the anchor in the middle this is the window's centre: a fraction of 0.7 on a visible
    // height of 1000 puts it at 700.
    rootWidget->setPosition(engine::Vec2(visibleSize.width * 0.5f, visibleSize.height * heightFraction_));
    rootWidget->setLocalZOrder(kWindowZOrder);
    rootWidget->setVisible(false);
}

void PopupDialogLayer::showFilledWindow() {
    if (rootWidget != nullptr) {
        rootWidget->setEnabled(true);
        rootWidget->setVisible(true);
    }
    if (dimLayer != nullptr) dimLayer->setVisible(true);
}

bool PopupDialogLayer::isWindowShowing() { return rootWidget != nullptr && rootWidget->isVisible(); }

bool PopupDialogLayer::onClick(engine::Touch* touch) {
    if (!isWindowShowing()) return false;
    // True without any action marks the tap as handled, which keeps it from the screen behind.
    if (!ui_is_clicked(rootWidget, touch)) return true;
    return onWindowClick(touch);
}
