#pragma once
// The base of the interactive nodes that layouts are built of: buttons,
// texts, pictures, panels, scroll and page views. A widget is a Node with
// flags (enabled, touch enabled, swallowing and propagating touches, bright,
// highlighted), a hit test, a place in its parent (absolute or as a fraction
// of the parent's size, a layout parameter), an automatic size that follows
// what it shows, a deep copy and a search by name.
//
// Touches. A touch-enabled widget has one one-by-one touch listener at its
// scene-graph priority, so the front widget hears a touch first. It claims a
// touch that begins inside its box when it is visible with every ancestor,
// enabled with every widget ancestor, and inside every clipping panel above
// it; it swallows claimed touches unless told not to. A claimed touch fires
// the touch-event callback (began, moved, ended or cancelled) and, released
// inside the box, the click callback; released outside, it ends as cancelled.
// With propagation on (the default), the widget also passes each phase to its
// widget parent's interceptTouchEvent, so that a scroll or page view under a
// button can take over a drag that starts on the button.
//
// Lifetime: created by create() (autoreleased) and owned by the scene graph
// like any node; a callback may remove or release the widget, which is held
// until the callback returns. GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "ui/LayoutDescription.h"
#include "ui/WidgetImage.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class LayoutParameter;
class Touch;

class Widget : public Node {
public:
    enum class TouchEventType { Began, Moved, Ended, Canceled };
    // The look: normal, pressed (highlighted) or, through setBright(false), dim.
    enum class BrightStyle { None, Normal, Highlight };

    using TouchEventCallback = std::function<void(Widget* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget* sender)>;

    static Widget* create();

    Widget();
    ~Widget() override;
    bool init() override;

    // Flags.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // On: the widget's touch listener is registered; off: removed.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
    // Normal or dim look. A dim button takes no touch.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return brightStyle_; }
    // The pressed look, on while a claimed touch is inside the widget.
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    virtual void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    virtual void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    // Hit tests. hitTest: the world point, in node space, lies in the box from
    // (0, 0) to the content size, edges included. The clipping walk goes up
    // through the widget ancestors (ending at the first non-widget) and needs
    // every clipping panel on it to pass its own hit test.
    virtual bool hitTest(const Vec2& worldPoint) const;
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Whether this widget clips its children (a panel with clipping on).
    virtual bool clipsChildren() const { return false; }
    // The parent when it is a widget, else null.
    Widget* getWidgetParent() const;
    // Every ancestor visible; every widget ancestor (up to the first
    // non-widget) enabled.
    bool isAncestorsVisible() const;
    bool isAncestorsEnabled() const;

    // Touch events. Each callback replaces the previous one; an empty one clears it.
    void addTouchEventListener(TouchEventCallback callback) { touchEventCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }
    // The listener while touch is enabled, else null.
    EventListenerTouchOneByOne* getTouchListener() const { return touchListener_; }
    // The listener's phases; the dispatcher calls them.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A phase of a touch that a descendant (sender) claimed. The base passes it
    // on to the widget parent when propagation is on; scroll and page views
    // take it over.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    // Place in the parent. With the percent type the position is the parent's
    // size times the percent, kept so when the parent is resized; setting an
    // absolute position then updates the percent. The same for the size.
    void setPosition(const Vec2& position) override;
    using Node::setPosition;
    void setPositionType(PositionType type);
    PositionType getPositionType() const { return positionType_; }
    void setPositionPercent(const Vec2& percent);
    const Vec2& getPositionPercent() const { return positionPercent_; }
    void setSizeType(SizeType type);
    SizeType getSizeType() const { return sizeType_; }
    void setSizePercent(const Vec2& percent);
    const Vec2& getSizePercent() const { return sizePercent_; }
    // Applies the percent position and size for the parent's size.
    void updateSizeAndPosition();
    void updateSizeAndPosition(const Size& parentSize);
    // Retained; null clears it.
    void setLayoutParameter(LayoutParameter* parameter);
    LayoutParameter* getLayoutParameter() const { return layoutParameter_; }

    // Size. With ignore on (the automatic size), the content size is the size
    // of what the widget shows (getVirtualRendererSize) and a set size is only
    // remembered; turning it off keeps the present size.
    void setContentSize(const Size& size) override;
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    // The size last set (or kept when the automatic size went off).
    const Size& getCustomSize() const { return customSize_; }
    // The size of what the widget shows; the content size for a plain widget.
    virtual Size getVirtualRendererSize() const { return getContentSize(); }

    // A deep copy: this kind, its properties (colours and opacity included),
    // its callbacks and layout parameter, and its children: widgets and plain
    // Node children are copied, other node kinds are left out. Autoreleased.
    Widget* clone() const;

    // The first widget of the name: this one when it matches, else depth
    // first, in child order, through widget children (a plain node and its
    // subtree are not searched). Null when none.
    Widget* findByName(const std::string& name);
    // The first widget of the name when it is of kind T, else null (the search
    // does not go on past a match of another kind).
    template <typename T>
    T* findByName(const std::string& name) {
        return dynamic_cast<T*>(findByName(name));
    }
    // The same by tag.
    Widget* findByTag(int tag);

    // Keeps the percent place of widget children.
    void addChild(Node* child, int localZ) override;
    using Node::addChild;
    void onEnter() override;
    void onExit() override;

    // Visited without a filter, a widget is the root of a widget tree and
    // draws it in two passes: every node but texts, then the texts.
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
               const NodeFilter& filter) override;
    void describe(NodeDescription& out) const override;

    // A widget that keeps a plain pointer to this one registers here and is
    // told (watchedWidgetDestroyed) when this one is destroyed. It removes
    // itself when it goes first.
    void addWatcher(Widget* watcher);
    void removeWatcher(Widget* watcher);

protected:
    virtual void watchedWidgetDestroyed(const Widget*) {}

    // A new, empty widget of this kind for clone(). Autoreleased.
    virtual Widget* createCloneInstance() const;
    // Copies the kind's own properties from a widget of the same kind.
    virtual void copySpecialProperties(const Widget* model);
    virtual void copyClonedWidgetChildren(const Widget* model);
    void copyProperties(const Widget* model);
    // Clones of the model's children suitable for copying (see clone()).
    static Node* cloneChild(const Node* child);

    // The content size changed: children's percent places follow.
    virtual void onSizeChanged();
    // What the widget shows changed size: the automatic size follows.
    void rendererSizeChanged();
    // Sets the content size as given, without touching the custom size.
    void applyContentSize(const Size& size);

    // The look hooks, called as the bright style changes.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}

    // Fire the touch-event and click callbacks.
    void pushDownEvent();
    void moveEvent();
    void releaseUpEvent();
    void cancelUpEvent();

    bool hitted_ = false;

private:
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BrightStyle brightStyle_ = BrightStyle::None;
    bool ignoreSize_ = false;
    Size customSize_;
    PositionType positionType_ = PositionType::Absolute;
    Vec2 positionPercent_;
    SizeType sizeType_ = SizeType::Absolute;
    Vec2 sizePercent_;
    LayoutParameter* layoutParameter_ = nullptr;
    EventListenerTouchOneByOne* touchListener_ = nullptr;
    TouchEventCallback touchEventCallback_;
    ClickCallback clickCallback_;
    Vec2 touchBeganPosition_;
    Vec2 touchMovePosition_;
    Vec2 touchEndPosition_;
    std::vector<Widget*> watchers_;
};

// Null-safe searches from a root that may be null.
Widget* seekWidgetByName(Widget* root, const std::string& name);
Widget* seekWidgetByTag(Widget* root, int tag);
template <typename T>
T* seekWidgetByName(Widget* root, const std::string& name) {
    return dynamic_cast<T*>(seekWidgetByName(root, name));
}

}  // namespace engine
