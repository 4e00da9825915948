/*
 * Gives a chain node its default answers and finds the widget the current tutorial step points at.
 * That search goes from the step's area to the button table, from there by class name to this
 * node, and then through guideWidgets to the button; getUIButtonInfo turns the result into a
 * rectangle and onGuideClick into a hit test. The state queries default to false, so a screen
 * overrides just those that apply to it. Borrowed widgets go back to the pool at the latest when
 * the node leaves the stage.
 */
#include "View/TouchChainNode.h"

#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ui/ui.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/UIPoolManager.h"
#include "ui/Widget.h"

namespace {

// The button table's entry of the current step when the step limits the
// player to a button of this node's class; null otherwise.
const NewTutorialConfig::TutorialUIButtonInfo* currentButtonEntry(const engine::Node* node) {
    // The pointer returned below leads into the button table, not into the step, so it does not
    // depend on this shared_ptr staying alive.
    const std::shared_ptr<NewTutorialConfig> step = TutorialUIManager::getInstance()->getNewTutorialConfig();
    if (!step || !step->isUILimit()) return nullptr;
    // The second part of the area is the table key; an area that yields fewer than two parts names
    // no button.
    const std::vector<std::string> parts = getStringVectorFromRegex(step->getArea());
    if (parts.size() < 2) return nullptr;
    const NewTutorialConfig::TutorialUIButtonInfoMap& buttons = NewTutorialConfig::getTutorialUIButtonInfos();
    const auto found = buttons.find(parts[1]);
    if (found == buttons.end()) return nullptr;
    // An entry for another screen gives null here, even when this node holds a widget under the
    // same key.
    if (found->second.screenClass != engine::typeName(node)) return nullptr;
    return &found->second;
}

}  // namespace

TouchChainNode::~TouchChainNode() = default;

bool TouchChainNode::isWindowShowing() { return false; }
bool TouchChainNode::isMoving() { return false; }
bool TouchChainNode::isScaling() { return false; }
bool TouchChainNode::isRequesting() { return false; }
bool TouchChainNode::isAnimationShowing() { return false; }
bool TouchChainNode::isGuide() { return false; }

bool TouchChainNode::isInGuide() {
    // Guide ids decide alone when there are any. getUIButton ignores them, so the two can
    // disagree: a node may be in the guide by its id and still have no target button.
    if (!guideIds.empty()) return TutorialUIManager::getInstance()->isInGuide(guideIds);
    return currentButtonEntry(this) != nullptr;
}

engine::Widget* TouchChainNode::getUIButton(int32_t* align) {
    const NewTutorialConfig::TutorialUIButtonInfo* entry = currentButtonEntry(this);
    if (entry == nullptr) return nullptr;
    // Written before the widget lookup, so a caller may see a new alignment although the result is
    // null.
    if (align != nullptr) *align = entry->align;
    const auto root = guideWidgets.find(entry->widgetKey);
    if (root == guideWidgets.end() || root->second == nullptr) return nullptr;
    engine::Widget* under = root->second;
    if (!entry->childPath.empty()) {
        // A child path that leads nowhere is not a failure: the button is then searched for under
        // the root widget itself.
        if (engine::Widget* panel = ui_get_child_widget(root->second, entry->childPath)) under = panel;
    }
    return ui_get_child_widget(under, entry->buttonName);
}

bool TouchChainNode::getUIButtonInfo(engine::Vec2* position, engine::Size* size, int32_t* align) {
    if (position == nullptr || size == nullptr || align == nullptr) return false;
    engine::Widget* button = getUIButton(align);
    if (button == nullptr) return false;
    const engine::Size& content = button->getContentSize();
    // Just the button's own scale counts, not that of its ancestors. With content 200 x 100, scale
    // 0.5, anchor (0.5, 0.5) and world position (300, 200), the size is 100 x 50 and the corner
    // (250, 175).
    const engine::Size scaled(content.width * button->getScaleX(), content.height * button->getScaleY());
    const engine::Vec2 world = button->getWorldPosition();
    const engine::Vec2& anchor = button->getAnchorPoint();
    *size = scaled;
    *position = engine::Vec2(world.x - anchor.x * scaled.width, world.y - anchor.y * scaled.height);
    return true;
}

bool TouchChainNode::onGuideClick(engine::Touch* touch) {
    int32_t align = 0;
    engine::Widget* button = getUIButton(&align);
    return button != nullptr && ui_is_clicked(button, touch);
}

void TouchChainNode::onShow() {}
void TouchChainNode::onHide() {}

void TouchChainNode::recycleWidgetPool() {
    for (engine::Widget* widget : poolWidgets) UIPoolManager::getInstance()->recycleWidget(widget);
}

void TouchChainNode::onExit() {
    // Taken first: a widget's removal may run code that touches the list.
    std::vector<engine::Widget*> widgets;
    // The member is empty from here on, so a second exit hands nothing back unless the list was
    // filled again.
    widgets.swap(poolWidgets);
    for (engine::Widget* widget : widgets) {
        if (widget == nullptr) continue;
        // Handed to the pool before it is detached: this class holds no reference that would keep
        // the widget alive after its removal.
        UIPoolManager::getInstance()->recycleWidget(widget);
        widget->removeFromParent();
    }
    engine::Layer::onExit();
}

int TouchChainNode::getTouchChainPriority() { return touchChainPriority; }
// Does not move a node that is already in a chain, since the owner sorts when it adds or removes.
// Removal compares the current value, so it must then be given the new one.
void TouchChainNode::setTouchChainPriority(int priority) { touchChainPriority = priority; }
bool TouchChainNode::isTouchChainEnabled() { return touchChainEnabled; }
void TouchChainNode::setTouchChainEnabled(bool enabled) { touchChainEnabled = enabled; }
bool TouchChainNode::isTouchBeganSwallowing() { return touchBeganSwallowing; }
void TouchChainNode::setTouchBeganSwallowing(bool swallowing) { touchBeganSwallowing = swallowing; }
bool TouchChainNode::isTouchMovedSwallowing() { return touchMovedSwallowing; }
void TouchChainNode::setTouchMovedSwallowing(bool swallowing) { touchMovedSwallowing = swallowing; }
bool TouchChainNode::isTouchEndedSwallowing() { return touchEndedSwallowing; }
void TouchChainNode::setTouchEndedSwallowing(bool swallowing) { touchEndedSwallowing = swallowing; }
bool TouchChainNode::isRemoveableOnHide() { return removeableOnHide; }
void TouchChainNode::setRemoveableOnHide(bool removeable) { removeableOnHide = removeable; }
