#include "ui/Widget.h"

#include <algorithm>
#include <typeinfo>

#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/EventListenerTouchOneByOne.h"
#include "core/Touch.h"
#include "ui/LayoutParameter.h"
#include "ui/WidgetHold.h"

namespace engine {

Widget* Widget::create() { return createAutoreleased<Widget>(); }

Widget::Widget() = default;

Widget::~Widget() {
    std::vector<Widget*> watchers;
    watchers.swap(watchers_);
    for (Widget* watcher : watchers) watcher->watchedWidgetDestroyed(this);
    if (touchListener_) {
        Director::getInstance().getEventDispatcher().removeEventListener(touchListener_);
        touchListener_->release();
    }
    if (layoutParameter_) layoutParameter_->release();
}

bool Widget::init() {
    if (!Node::init()) return false;
    // A faded or tinted panel fades and tints what it holds.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setBright(true);
    return true;
}

// ---- flags

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    if (enabled) {
        touchListener_ = EventListenerTouchOneByOne::create();
        touchListener_->retain();
        touchListener_->setSwallowTouches(swallowTouches_);
        touchListener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        touchListener_->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
        touchListener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
        touchListener_->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
        dispatcher.addEventListenerWithSceneGraphPriority(touchListener_, this);
    } else if (touchListener_) {
        dispatcher.removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
    }
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    if (bright) {
        brightStyle_ = BrightStyle::None;
        setBrightStyle(highlighted_ ? BrightStyle::Highlight : BrightStyle::Normal);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style) {
    if (brightStyle_ == style) return;
    brightStyle_ = style;
    switch (style) {
        case BrightStyle::Normal:
            onPressStateChangedToNormal();
            break;
        case BrightStyle::Highlight:
            onPressStateChangedToPressed();
            break;
        case BrightStyle::None:
            break;
    }
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    if (bright_) {
        setBrightStyle(highlighted ? BrightStyle::Highlight : BrightStyle::Normal);
    } else {
        onPressStateChangedToDisabled();
    }
}

// ---- hit tests

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Vec2 p = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return p.x >= 0 && p.x <= size.width && p.y >= 0 && p.y <= size.height;
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (const Widget* parent = getWidgetParent(); parent; parent = parent->getWidgetParent()) {
        if (parent->clipsChildren() && !parent->hitTest(worldPoint)) return false;
    }
    return true;
}

Widget* Widget::getWidgetParent() const { return dynamic_cast<Widget*>(getParent()); }

bool Widget::isAncestorsVisible() const {
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool Widget::isAncestorsEnabled() const {
    for (const Widget* parent = getWidgetParent(); parent; parent = parent->getWidgetParent()) {
        if (!parent->isEnabled()) return false;
    }
    return true;
}

// ---- touches

bool Widget::onTouchBegan(Touch* touch, Event*) {
    hitted_ = false;
    if (touch && isVisible() && isEnabled() && isAncestorsEnabled() && isAncestorsVisible()) {
        touchBeganPosition_ = touch->getLocation();
        hitted_ = hitTest(touchBeganPosition_) && isClippingParentContainsPoint(touchBeganPosition_);
    }
    if (!hitted_) return false;
    WidgetHold hold(this);
    setHighlighted(true);
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::Began, this, touch);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    WidgetHold hold(this);
    touchMovePosition_ = touch->getLocation();
    setHighlighted(hitTest(touchMovePosition_) && isClippingParentContainsPoint(touchMovePosition_));
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::Moved, this, touch);
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    WidgetHold hold(this);
    touchEndPosition_ = touch->getLocation();
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::Ended, this, touch);
    const bool inside = highlighted_;
    setHighlighted(false);
    if (inside) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    WidgetHold hold(this);
    setHighlighted(false);
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::Canceled, this, touch);
    cancelUpEvent();
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (propagateTouchEvents_) propagateTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, sender, touch);
}

void Widget::pushDownEvent() {
    if (touchEventCallback_) {
        TouchEventCallback callback = touchEventCallback_;
        callback(this, TouchEventType::Began);
    }
}

void Widget::moveEvent() {
    if (touchEventCallback_) {
        TouchEventCallback callback = touchEventCallback_;
        callback(this, TouchEventType::Moved);
    }
}

void Widget::releaseUpEvent() {
    WidgetHold hold(this);
    if (touchEventCallback_) {
        TouchEventCallback callback = touchEventCallback_;
        callback(this, TouchEventType::Ended);
    }
    if (clickCallback_) {
        ClickCallback callback = clickCallback_;
        callback(this);
    }
}

void Widget::cancelUpEvent() {
    if (touchEventCallback_) {
        TouchEventCallback callback = touchEventCallback_;
        callback(this, TouchEventType::Canceled);
    }
}

// ---- place and size

namespace {

Size parentSizeOf(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? parent->getContentSize() : Size();
}

}  // namespace

void Widget::setPosition(const Vec2& position) {
    if (getParent()) {
        const Size parent = parentSizeOf(this);
        if (parent.width > 0) positionPercent_.x = position.x / parent.width;
        if (parent.height > 0) positionPercent_.y = position.y / parent.height;
    }
    Node::setPosition(position);
}

void Widget::setPositionType(PositionType type) {
    positionType_ = type;
    if (type == PositionType::Percent) setPositionPercent(positionPercent_);
}

void Widget::setPositionPercent(const Vec2& percent) {
    positionPercent_ = percent;
    if (positionType_ == PositionType::Percent && getParent()) {
        const Size parent = parentSizeOf(this);
        Node::setPosition(Vec2(parent.width * percent.x, parent.height * percent.y));
    }
}

void Widget::setSizeType(SizeType type) {
    sizeType_ = type;
    if (type == SizeType::Percent) setSizePercent(sizePercent_);
}

void Widget::setSizePercent(const Vec2& percent) {
    sizePercent_ = percent;
    if (sizeType_ == SizeType::Percent && getParent()) {
        const Size parent = parentSizeOf(this);
        setContentSize(Size(parent.width * percent.x, parent.height * percent.y));
    }
}

void Widget::updateSizeAndPosition() {
    if (getParent()) updateSizeAndPosition(parentSizeOf(this));
}

void Widget::updateSizeAndPosition(const Size& parent) {
    if (sizeType_ == SizeType::Percent) {
        setContentSize(Size(parent.width * sizePercent_.x, parent.height * sizePercent_.y));
    }
    if (positionType_ == PositionType::Percent) {
        Node::setPosition(Vec2(parent.width * positionPercent_.x, parent.height * positionPercent_.y));
    } else {
        const Vec2& position = getPosition();
        if (parent.width > 0) positionPercent_.x = position.x / parent.width;
        if (parent.height > 0) positionPercent_.y = position.y / parent.height;
    }
}

void Widget::setLayoutParameter(LayoutParameter* parameter) {
    if (parameter == layoutParameter_) return;
    if (parameter) parameter->retain();
    LayoutParameter* old = layoutParameter_;
    layoutParameter_ = parameter;
    if (old) old->release();
}

void Widget::setContentSize(const Size& size) {
    customSize_ = size;
    applyContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    if (ignore == ignoreSize_) return;
    ignoreSize_ = ignore;
    if (ignore) {
        applyContentSize(getVirtualRendererSize());
    } else {
        customSize_ = getContentSize();
    }
}

void Widget::rendererSizeChanged() {
    if (ignoreSize_) applyContentSize(getVirtualRendererSize());
}

void Widget::applyContentSize(const Size& size) {
    if (size == getContentSize()) return;
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::onSizeChanged() {
    const Size& size = getContentSize();
    for (Node* child : std::vector<Node*>(getChildren())) {
        if (auto* widget = dynamic_cast<Widget*>(child)) widget->updateSizeAndPosition(size);
    }
}

void Widget::addChild(Node* child, int localZ) {
    Node::addChild(child, localZ);
    if (auto* widget = dynamic_cast<Widget*>(child); widget && widget->getParent() == this) {
        widget->updateSizeAndPosition(getContentSize());
    }
}

void Widget::onEnter() {
    updateSizeAndPosition();
    Node::onEnter();
}

void Widget::onExit() {
    // A touch that was under way when the widget left the stage is over for it.
    setHighlighted(false);
    Node::onExit();
}

// ---- copy

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

Widget* Widget::createCloneInstance() const { return Widget::create(); }

void Widget::copySpecialProperties(const Widget*) {}

Node* Widget::cloneChild(const Node* child) {
    if (const auto* widget = dynamic_cast<const Widget*>(child)) return widget->clone();
    if (typeid(*child) != typeid(Node)) return nullptr;
    Node* copy = Node::create();
    copy->setName(child->getName());
    copy->setTag(child->getTag());
    copy->setPosition(child->getPosition());
    copy->setAnchorPoint(child->getAnchorPoint());
    copy->setIgnoreAnchorPointForPosition(child->isIgnoreAnchorPointForPosition());
    copy->setContentSize(child->getContentSize());
    copy->setScaleX(child->getScaleX());
    copy->setScaleY(child->getScaleY());
    copy->setRotation(child->getRotation());
    copy->setVisible(child->isVisible());
    copy->setColor(child->getColor());
    copy->setOpacity(child->getOpacity());
    copy->setCascadeColorEnabled(child->isCascadeColorEnabled());
    copy->setCascadeOpacityEnabled(child->isCascadeOpacityEnabled());
    copy->setDataIndex(child->getDataIndex());
    copy->setTextDataId(child->getTextDataId());
    for (const Node* grandchild : child->getChildren()) {
        if (Node* c = cloneChild(grandchild)) copy->addChild(c, grandchild->getLocalZOrder());
    }
    return copy;
}

void Widget::copyClonedWidgetChildren(const Widget* model) {
    for (const Node* child : model->getChildren()) {
        if (Node* copy = cloneChild(child)) addChild(copy, child->getLocalZOrder());
    }
}

void Widget::copyProperties(const Widget* model) {
    setName(model->getName());
    setTag(model->getTag());
    setDataIndex(model->getDataIndex());
    setTextDataId(model->getTextDataId());
    setVisible(model->isVisible());
    setAnchorPoint(model->getAnchorPoint());
    setIgnoreAnchorPointForPosition(model->isIgnoreAnchorPointForPosition());
    setScaleX(model->getScaleX());
    setScaleY(model->getScaleY());
    setRotation(model->getRotation());
    setLocalZOrder(model->getLocalZOrder());
    setGlobalZOrder(model->getGlobalZOrder());
    setCascadeColorEnabled(model->isCascadeColorEnabled());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    setColor(model->getColor());
    setOpacity(model->getOpacity());

    enabled_ = model->enabled_;
    setTouchEnabled(model->touchEnabled_);
    setSwallowTouches(model->swallowTouches_);
    propagateTouchEvents_ = model->propagateTouchEvents_;
    flippedX_ = model->flippedX_;
    flippedY_ = model->flippedY_;
    positionType_ = model->positionType_;
    positionPercent_ = model->positionPercent_;
    sizeType_ = model->sizeType_;
    sizePercent_ = model->sizePercent_;
    Node::setPosition(model->getPosition());
    ignoreSize_ = model->ignoreSize_;
    customSize_ = model->customSize_;
    applyContentSize(model->getContentSize());
    setLayoutParameter(model->layoutParameter_ ? model->layoutParameter_->clone() : nullptr);
    touchEventCallback_ = model->touchEventCallback_;
    clickCallback_ = model->clickCallback_;

    copySpecialProperties(model);
    setBright(model->bright_);
}

// ---- search

Widget* Widget::findByName(const std::string& name) {
    if (getName() == name) return this;
    for (Node* child : getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            if (Widget* found = widget->findByName(name)) return found;
        }
    }
    return nullptr;
}

Widget* Widget::findByTag(int tag) {
    if (getTag() == tag) return this;
    for (Node* child : getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            if (Widget* found = widget->findByTag(tag)) return found;
        }
    }
    return nullptr;
}

Widget* seekWidgetByName(Widget* root, const std::string& name) { return root ? root->findByName(name) : nullptr; }

Widget* seekWidgetByTag(Widget* root, int tag) { return root ? root->findByTag(tag) : nullptr; }

void Widget::addWatcher(Widget* watcher) {
    if (watcher && std::find(watchers_.begin(), watchers_.end(), watcher) == watchers_.end()) {
        watchers_.push_back(watcher);
    }
}

void Widget::removeWatcher(Widget* watcher) {
    watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), watcher), watchers_.end());
}

// ---- drawing

void Widget::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
                   const NodeFilter& filter) {
    if (filter) {
        Node::visit(renderer, parentTransform, parentFlags, filter);
    } else {
        visitInTwoPasses(renderer, parentTransform, parentFlags);
    }
}

// ---- dump

void Widget::describe(NodeDescription& out) const {
    Node::describe(out);
    if (!enabled_) out.fields.emplace_back("enabled", "false");
    if (!bright_) out.fields.emplace_back("bright", "false");
    if (highlighted_) out.fields.emplace_back("highlighted", "true");
}

}  // namespace engine
