/*
 * Hosts the bottom bar's widget and passes taps and scene mode changes on to it. init builds the
 * widget first, takes its size as the layer's own and then listens for the show and hide notices,
 * which the destructor stops. Most methods tolerate a missing widget, so a failed creation leaves
 * an empty bar that takes no taps.
 */
#include "View/Menu/MenuBottomLayer.h"

#include <new>

#include "View/MainScene.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

MenuBottomLayer* MenuBottomLayer::create() { return engine::initAutoreleased(new (std::nothrow) MenuBottomLayer()); }

MenuBottomLayer::~MenuBottomLayer() {
    // When the game shuts down the centre may go before this layer; then there is nothing left to
    // unregister from.
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeObserver(this, notice::kUiBottomMenuToShow);
    centre.removeObserver(this, notice::kUiBottomMenuToHide);
}

bool MenuBottomLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    setTouchChainEnabled(true);
    setRemoveableOnHide(false);
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    initBottom();
    if (bottomWidget != nullptr) setContentSize(bottomWidget->getContentSize());
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onBottomMenuToShow(object); }, notice::kUiBottomMenuToShow);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onBottomMenuToHide(object); }, notice::kUiBottomMenuToHide);
    return true;
}

void MenuBottomLayer::initBottom() {
    // A repeated call keeps the widget already there, while one after a failed creation tries
    // again.
    if (bottomWidget != nullptr) return;
    bottomWidget = MenuBottomWidget::create();
    if (bottomWidget == nullptr) return;
    bottomWidget->setAnchorPoint(engine::Vec2(0, 0));
    bottomWidget->setPosition(engine::Vec2(0, 0));
    bottomWidget->setLocalZOrder(kWidgetZOrder);
    bottomWidget->setVisible(true);
    bottomWidget->setEnabled(true);
    // Taps reach it through onClick only.
    bottomWidget->setTouchEnabled(false);
    addChild(bottomWidget);
    guideWidgets[kGuideName] = bottomWidget;
}

bool MenuBottomLayer::onClick(engine::Touch* touch) { return onBottomClicked(touch); }

bool MenuBottomLayer::onBottomClicked(engine::Touch* touch) {
    // Without a widget the tap is reported as not taken.
    return bottomWidget != nullptr && bottomWidget->onClick(touch);
}

void MenuBottomLayer::showWorldMapAllMenu() { setVisible(true); }
void MenuBottomLayer::hideWorldMapAllMenu() { setVisible(false); }

void MenuBottomLayer::switchSceneMode() {
    // The parent is the main scene only once the layer has been added to it. Before that the
    // recorded mode stays as it was, though the widget is still told to switch.
    if (auto* scene = dynamic_cast<MainScene*>(getParent())) laidOutMode = static_cast<int>(scene->getSceneMode());
    if (bottomWidget != nullptr) bottomWidget->switchSceneMode();
}

void MenuBottomLayer::unhighlightBottomTabs() {
    MainScene* scene = mainScene();
    // Static, so it goes through the running scene to find the bar, and callers need no pointer to
    // it.
    MenuBottomLayer* layer = scene != nullptr ? scene->getMenuBottomLayer() : nullptr;
    if (layer == nullptr || layer->bottomWidget == nullptr) return;
    layer->bottomWidget->unhighlightBottomTabs();
}

void MenuBottomLayer::onBottomMenuToShow(const engine::Notice&) {
    // Unlike showWorldMapAllMenu, the notice also runs the layer's onShow step, matched by onHide
    // in the handler below.
    onShow();
    setVisible(true);
}

void MenuBottomLayer::onBottomMenuToHide(const engine::Notice&) {
    onHide();
    setVisible(false);
}

// Null while the layer has no parent or hangs under another kind of node.
MainScene* MenuBottomLayer::getMainScene() const { return dynamic_cast<MainScene*>(getParent()); }
