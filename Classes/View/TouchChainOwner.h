#pragma once
// The owner of a touch chain: the main scene for the top-level layers, and
// every full-screen layer for its own sub-layers. Each phase goes to the
// chain's nodes in priority order (higher first) in two passes: first a node
// that shows a window or swallows the phase takes it alone; otherwise each
// node in turn until one takes it. The owner also answers for its nodes
// together (any window, drag, pinch, request, animation) and hides all but
// one when a screen opens.
//
// The chain does not own its nodes: a node is removed by its priority before
// it goes. Every operation works on a copy of the chain taken under the lock,
// holding a reference to each node while it runs, so a handler may open or
// close screens of the very chain being dispatched.
//
// GL thread only; the lock guards the lists only while they are copied or
// changed.

#include <cstdint>
#include <mutex>
#include <vector>

#include "View/TouchChainNode.h"

class TouchChainOwner {
public:
    using Touches = TouchChainNode::Touches;

    TouchChainOwner() = default;
    TouchChainOwner(const TouchChainOwner&) = delete;
    TouchChainOwner& operator=(const TouchChainOwner&) = delete;
    // Empties both lists; the nodes are left alone.
    virtual ~TouchChainOwner();

    // One phase; true when some node took it.
    virtual bool chainTouchesBegan(const Touches& touches, engine::Event* event);
    virtual bool chainTouchesMoved(const Touches& touches, engine::Event* event);
    virtual bool chainTouchesEnded(const Touches& touches, engine::Event* event);
    virtual bool chainTouchesCancelled(const Touches& touches, engine::Event* event);

    // Any node of the chain answers true; neither visibility nor the enabled
    // flag counts.
    virtual bool isChildWindowShowing();
    virtual bool isChildMoving();
    virtual bool isChildScaling();
    virtual bool isChildRequesting();
    virtual bool isChildAnimationShowing();

    // A node whose priority is already set (at least 1, unique, node
    // enabled; each only logged when not so, and the node is added anyway).
    virtual void addTouchChainNode(TouchChainNode* node);
    // Every node of that priority leaves both lists; nothing else is done to it.
    virtual void removeTouchChainNode(int priority);
    // Every node but the excepted one (which may be null): onHide, disabled,
    // invisible. The nodes stay in the chain.
    virtual void hideAll(TouchChainNode* except);
    // The first node of the chain that finds the tutorial's button.
    virtual bool getChildUIButtonInfo(engine::Vec2* position, engine::Size* size, int32_t* align);

    // The chain in dispatch order, and the nodes in the order they were added.
    std::vector<TouchChainNode*> getChainNodes();
    std::vector<TouchChainNode*> getAddedNodes();

protected:
    // A copy of the chain in dispatch order, each node held until the copy goes.
    class Snapshot {
    public:
        explicit Snapshot(std::vector<TouchChainNode*> nodes);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        const std::vector<TouchChainNode*>& nodes() const { return nodes_; }

    private:
        std::vector<TouchChainNode*> nodes_;
    };
    Snapshot takeSnapshot();

    // Sorted by priority, highest first: the order of dispatch.
    std::vector<TouchChainNode*> chainNodes;
    // The same nodes in the order they were added.
    std::vector<TouchChainNode*> addedNodes;
    std::recursive_mutex chainMutex;

private:
    void checkListLengths();
    using Query = bool (TouchChainNode::*)();
    bool anyChild(Query query);
};
