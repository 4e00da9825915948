#pragma once
// A full-screen layer: a node of the main scene's touch chain and the owner
// of a chain of its own sub-layers (lists, tables, zoomable views). The
// screen's own onClick gets the first chance at a tap; its sub-layers get the
// release when the screen did not handle it or the finger moved 25 points or
// more. A touch that begins on one of the blocking widgets (input bars,
// search and bottom panels) stays with the screen.
//
// Blocking widgets are held without a reference; the screen keeps them alive.
// GL thread only.

#include <cstdint>
#include <vector>

#include "View/TouchChainNode.h"
#include "View/TouchChainOwner.h"

namespace engine {
class Widget;
}

class TouchChainMiddleLayer : public TouchChainOwner, public TouchChainNode {
public:
    using Touches = TouchChainNode::Touches;

    bool touchesBegan(const Touches& touches, engine::Event* event) override;
    bool touchesMoved(const Touches& touches, engine::Event* event) override;
    bool touchesEnded(const Touches& touches, engine::Event* event) override;
    bool touchesCancelled(const Touches& touches, engine::Event* event) override;

    // The screen's tap; true when handled.
    virtual bool onClick(engine::Touch* touch) = 0;

    // The screen's own answer, or else its chain's.
    bool isWindowShowing() override;
    bool isMoving() override;
    bool isScaling() override;
    bool isRequesting() override;
    // The screen shows a window of its own, is dragged, pinch-zoomed, or
    // waits for a server reply.
    virtual bool isSelfWindowShowing();
    virtual bool isSelfMoving();
    virtual bool isSelfScaling();
    virtual bool isSelfRequesting();

    // The node's own hook, then the same on every node of the chain.
    void onShow() override;
    void onHide() override;
    // The screen's own button first, else its chain's.
    bool getUIButtonInfo(engine::Vec2* position, engine::Size* size, int32_t* align) override;
    // The screen's own tutorial test, or any node of its chain.
    bool isInGuide() override;
    virtual bool isChildInGuide();
    virtual bool onChildGuideClick(engine::Touch* touch);
    // The sound table's id played for a handled tap.
    virtual int32_t getOnClickEffect();

    // onClick, then the click sound when it handled the tap; onClick's answer.
    bool onClickWrapper(engine::Touch* touch);

protected:
    TouchChainMiddleLayer();

    // For the layout of subclasses.
    engine::Size visibleSize;
    std::vector<engine::Widget*> blockingWidgets;
    // Where the last single touch began; (0, 0) when none was recorded.
    engine::Vec2 touchBeganPoint;

private:
    // Enabled, visible, and exactly one touch.
    bool passesGate(const Touches& touches);
    bool isOnBlockingWidget(engine::Touch* touch);
    bool isSelfBusy();
};
