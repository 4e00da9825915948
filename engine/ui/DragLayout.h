#pragma once
// A layout a touch drags: it follows one touch at a time, either one it claims
// itself or one a child passes on through interceptTouchEvent; a passed-on
// touch drags only once it has moved farther than the child-focus cancel
// offset from where it began, which also takes the child's highlight. The
// drag itself (press, move, release) is the subclass's. The per-frame update
// runs while the layout is on the stage; leaving it drops the touch.
//
// GL thread only.

#include "ui/Layout.h"

namespace engine {

class DragLayout : public Layout {
public:
    static constexpr float kDefaultChildFocusCancelOffset = 5.0f;  // points

    ~DragLayout() override;

    // How far (points) a touch a child claimed must move before the view takes it.
    void setChildFocusCancelOffset(float points) { childFocusCancelOffset_ = points; }
    float getChildFocusCancelOffset() const { return childFocusCancelOffset_; }
    // A touch is moving the content.
    bool isDragging() const { return dragging_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

    void onEnter() override;
    void onExit() override;

protected:
    DragLayout() = default;

    void copySpecialProperties(const Widget* model) override;

    // The followed touch began, moved (past the cancel offset when a child
    // passed it on), ended or was cancelled.
    virtual void handlePress(Touch* touch) = 0;
    virtual void handleMove(Touch* touch) = 0;
    virtual void handleRelease(Touch* touch) = 0;
    // A passed-on touch moved but not yet past the cancel offset.
    virtual void handleHeldMove(Touch* touch) { (void)touch; }

    bool dragging_ = false;

private:
    void track(Touch* touch);
    void untrack();

    float childFocusCancelOffset_ = kDefaultChildFocusCancelOffset;
    // The touch being followed (retained), and whether a child passed it on.
    Touch* tracked_ = nullptr;
    bool viaChild_ = false;
    bool childFocusCancelled_ = false;
};

}  // namespace engine
