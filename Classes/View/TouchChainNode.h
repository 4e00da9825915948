#pragma once
// A screen-level layer that takes part in a touch chain: its owner offers it
// each touch phase in priority order (higher first) and asks it whether it
// shows a window, moves, scales, waits for the server or animates. It also
// knows whether the current tutorial step points at one of its buttons.
//
// The guide widgets are the screen's root widgets under the keys of the
// tutorial's button table, the pool widgets those it borrowed and hands back
// when it leaves the scene. The node holds no reference to either; its screen
// keeps them alive.
//
// GL thread only.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "2d/Layer.h"
#include "base/Log.h"

namespace engine {
class Event;
class Touch;
class Widget;
}  // namespace engine

class TouchChainNode : public engine::Layer {
public:
    using Touches = std::vector<engine::Touch*>;

    ~TouchChainNode() override;

    // One phase; true when the node took the event.
    virtual bool touchesBegan(const Touches& touches, engine::Event* event) = 0;
    virtual bool touchesMoved(const Touches& touches, engine::Event* event) = 0;
    virtual bool touchesEnded(const Touches& touches, engine::Event* event) = 0;
    virtual bool touchesCancelled(const Touches& touches, engine::Event* event) = 0;

    // A modal window is open on the node: it receives every phase alone.
    virtual bool isWindowShowing();
    virtual bool isMoving();
    virtual bool isScaling();
    virtual bool isRequesting();
    // It receives the cancelled phase alone while an animation plays.
    virtual bool isAnimationShowing();
    // True only for the tutorial's own layer.
    virtual bool isGuide();
    // The current tutorial step concerns this node: its id is one of the
    // guide ids, or, without guide ids, the step limits the player to a
    // button of this node's class.
    virtual bool isInGuide();
    // The touch lies on the button the current tutorial step points at.
    virtual bool onGuideClick(engine::Touch* touch);
    virtual void onShow();
    virtual void onHide();
    // The tutorial's target button: its lower-left corner in world space, its
    // size under its own scale, and the step's alignment. False (nothing
    // written but the alignment) when any pointer is missing or there is no
    // such button.
    virtual bool getUIButtonInfo(engine::Vec2* position, engine::Size* size, int32_t* align);
    // Hands the pool widgets back while the node stays on screen.
    virtual void recycleWidgetPool();
    // The tutorial's target button among the guide widgets, or null; writes
    // the step's alignment when found in the button table.
    virtual engine::Widget* getUIButton(int32_t* align);

    virtual int getTouchChainPriority();
    virtual void setTouchChainPriority(int priority);
    virtual bool isTouchChainEnabled();
    virtual void setTouchChainEnabled(bool enabled);
    virtual bool isTouchBeganSwallowing();
    virtual void setTouchBeganSwallowing(bool swallowing);
    virtual bool isTouchMovedSwallowing();
    virtual void setTouchMovedSwallowing(bool swallowing);
    virtual bool isTouchEndedSwallowing();
    virtual void setTouchEndedSwallowing(bool swallowing);
    virtual bool isRemoveableOnHide();
    virtual void setRemoveableOnHide(bool removeable);

    // Hands the pool widgets back and detaches them before leaving the stage.
    void onExit() override;

    // The parent as the given screen class; null when it is of another class,
    // and logged when there is no parent.
    template <typename Screen>
    Screen* getParentLayer() const {
        engine::Node* parent = getParent();
        if (parent == nullptr) {
            ENGINE_ASSERT_LOG();
            return nullptr;
        }
        return dynamic_cast<Screen*>(parent);
    }

protected:
    TouchChainNode() = default;

    std::vector<engine::Widget*> poolWidgets;
    // Unassigned until the owner gives one: at least 1, unique in its chain.
    int touchChainPriority = 0;
    bool touchChainEnabled = true;
    bool touchBeganSwallowing = false;
    bool touchMovedSwallowing = false;
    bool touchEndedSwallowing = false;
    // Kept for the screens; the chain does not consult it.
    bool removeableOnHide = false;
    std::vector<int> guideIds;
    std::unordered_map<std::string, engine::Widget*> guideWidgets{10};
};
