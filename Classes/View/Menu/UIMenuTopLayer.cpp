#include "View/Menu/UIMenuTopLayer.h"

#include <new>

#include "Config/LanguageConfig.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"

namespace {

UIMenuTopLayer* runningBar() {
    MainScene* scene = UIManager::getInstance()->getMainScene();
    return scene != nullptr ? scene->getUIMenuTopLayer() : nullptr;
}

}  // namespace

UIMenuTopLayer* UIMenuTopLayer::create() { return engine::initAutoreleased(new (std::nothrow) UIMenuTopLayer()); }

void UIMenuTopLayer::addUIMenu(const std::string& titleKey, bool showBar, bool backButtonOnly) {
    UIMenuTopLayer* bar = runningBar();
    if (bar == nullptr) return;
    bar->titleText = LanguageConfig::getInstance()->getString(titleKey);
    bar->push(MenuInfo{titleKey, showBar, backButtonOnly});
    bar->showOrHide();
}

void UIMenuTopLayer::addUIMenuTopCopy() {
    UIMenuTopLayer* bar = runningBar();
    if (bar == nullptr || bar->menuStack.empty()) return;
    bar->push(bar->menuStack.back());
}

void UIMenuTopLayer::setUIMenu(const std::string& titleKey) {
    UIMenuTopLayer* bar = runningBar();
    if (bar == nullptr || bar->menuStack.empty()) return;
    bar->setVisible(true);
    bar->setTouchChainEnabled(true);
    bar->onShow();
    bar->titleText = LanguageConfig::getInstance()->getString(titleKey);
    bar->menuStack.back().titleKey = titleKey;
}

bool UIMenuTopLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    setRemoveableOnHide(false);
    setTouchChainEnabled(true);
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    return true;
}

bool UIMenuTopLayer::onClick(engine::Touch*) { return false; }

void UIMenuTopLayer::push(const MenuInfo& entry) { menuStack.push_back(entry); }

void UIMenuTopLayer::hideBar() {
    setVisible(false);
    setTouchChainEnabled(false);
    onHide();
}

void UIMenuTopLayer::showOrHide() {
    if (menuStack.empty() || !menuStack.back().showBar) {
        hideBar();
        return;
    }
    setVisible(true);
    setTouchChainEnabled(true);
    onShow();
}

void UIMenuTopLayer::goBack() {
    if (menuStack.empty()) {
        hideBar();
        return;
    }
    menuStack.pop_back();
    if (menuStack.empty()) {
        hideBar();
        return;
    }
    showOrHide();
    titleText = LanguageConfig::getInstance()->getString(menuStack.back().titleKey);
}
