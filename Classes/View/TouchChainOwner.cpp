/*
 * Keeps the two node lists and sends each touch phase through a snapshot of the sorted one. A
 * first pass looks for a node entitled to the phase alone, and a second offers it to the nodes in
 * turn until one accepts. The release also obeys the tutorial, and the cancel has its own rules
 * for who goes first. Queries and hiding walk the same kind of snapshot, so the hooks they call
 * may change the live lists.
 */
#include "View/TouchChainOwner.h"

#include <algorithm>
#include <utility>

#include "Constants/GuardedStep.h"
#include "Tutorial/TutorialUIManager.h"

namespace {

constexpr const char* kOwner = "TouchChainOwner";

// Stable, so nodes of equal priority keep their relative order and a newcomer goes behind those
// already there.
void sortByPriority(std::vector<TouchChainNode*>& nodes) {
    std::stable_sort(nodes.begin(), nodes.end(), [](TouchChainNode* a, TouchChainNode* b) {
        return a->getTouchChainPriority() > b->getTouchChainPriority();
    });
}

// Skipped by every pass that tests visibility.
bool canTake(TouchChainNode* node) { return node != nullptr && node->isVisible() && node->isTouchChainEnabled(); }
// For the passes that must reach hidden nodes as well: the second one of the release and both of
// the cancel.
bool isEnabled(TouchChainNode* node) { return node != nullptr && node->isTouchChainEnabled(); }

// The two passes of the began and moved phases.
template <typename Swallowing, typename Handle>
bool dispatchTwoPasses(const std::vector<TouchChainNode*>& nodes, Swallowing swallowing, Handle handle) {
    for (TouchChainNode* node : nodes) {
        if (!canTake(node)) continue;
        // The handler's answer is ignored here: the phase counts as taken either way. If a node of
        // priority 9 has no window and does not swallow, while one of priority 5 shows a window,
        // the second gets the phase and the first gets nothing.
        if (node->isWindowShowing() || swallowing(node)) {
            handle(node);
            return true;
        }
    }
    for (TouchChainNode* node : nodes) {
        // Tested again for each node, because a handler earlier in this loop may have hidden or
        // disabled a later one.
        if (canTake(node) && handle(node)) return true;
    }
    return false;
}

}  // namespace

TouchChainOwner::Snapshot::Snapshot(std::vector<TouchChainNode*> nodes) : nodes_(std::move(nodes)) {
    for (TouchChainNode* node : nodes_) {
        if (node != nullptr) node->retain();
    }
}

// May drop the last reference to a node that was closed during the pass, so pointers from nodes()
// must not outlive the snapshot.
TouchChainOwner::Snapshot::~Snapshot() {
    for (TouchChainNode* node : nodes_) {
        if (node != nullptr) node->release();
    }
}

TouchChainOwner::~TouchChainOwner() {
    std::lock_guard<std::recursive_mutex> lock(chainMutex);
    chainNodes.clear();
    addedNodes.clear();
}

TouchChainOwner::Snapshot TouchChainOwner::takeSnapshot() {
    std::vector<TouchChainNode*> copy;
    run_locked(kOwner, chainMutex, [&] { copy = chainNodes; });
    // Built directly in the caller's object, as the class cannot be copied; each retain is
    // therefore matched by one release.
    return Snapshot(std::move(copy));
}

std::vector<TouchChainNode*> TouchChainOwner::getChainNodes() {
    std::lock_guard<std::recursive_mutex> lock(chainMutex);
    // A bare copy without references, unlike a snapshot: the pointers are good only as long as the
    // nodes live.
    return chainNodes;
}

std::vector<TouchChainNode*> TouchChainOwner::getAddedNodes() {
    std::lock_guard<std::recursive_mutex> lock(chainMutex);
    return addedNodes;
}

void TouchChainOwner::checkListLengths() {
    std::size_t chain = 0;
    std::size_t added = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(chainMutex);
        chain = chainNodes.size();
        added = addedNodes.size();
    }
    // Compares the lengths, not the contents, and the callers carry on after a mismatch.
    ENGINE_CHECK(chain == added, "TouchChainOwner: the chain and the added list differ in length");
}

bool TouchChainOwner::chainTouchesBegan(const Touches& touches, engine::Event* event) {
    checkListLengths();
    const Snapshot snapshot = takeSnapshot();
    return dispatchTwoPasses(
        snapshot.nodes(), [](TouchChainNode* node) { return node->isTouchBeganSwallowing(); },
        [&](TouchChainNode* node) { return node->touchesBegan(touches, event); });
}

bool TouchChainOwner::chainTouchesMoved(const Touches& touches, engine::Event* event) {
    checkListLengths();
    const Snapshot snapshot = takeSnapshot();
    return dispatchTwoPasses(
        snapshot.nodes(), [](TouchChainNode* node) { return node->isTouchMovedSwallowing(); },
        [&](TouchChainNode* node) { return node->touchesMoved(touches, event); });
}

bool TouchChainOwner::chainTouchesEnded(const Touches& touches, engine::Event* event) {
    checkListLengths();
    // Read once, so a handler that advances the tutorial does not change this rule halfway through
    // the release. isInGuide, in contrast, is asked afresh for each node.
    const bool forced = TutorialUIManager::getInstance()->isCurrentGuideForce();
    const Snapshot snapshot = takeSnapshot();
    for (TouchChainNode* node : snapshot.nodes()) {
        if (!canTake(node)) continue;
        // Comes before the forced test, so the tutorial's layer gets the release even when
        // isInGuide is false for it. If it declines, the search goes on, and the second pass may
        // offer it the release again.
        if (node->isGuide()) {
            if (node->touchesEnded(touches, event)) return true;
            continue;
        }
        // Under a forced step a node outside the guide is passed over even when it shows a window.
        if (forced && !node->isInGuide()) continue;
        if (node->isWindowShowing() || node->isTouchEndedSwallowing()) {
            node->touchesEnded(touches, event);
            return true;
        }
    }
    // Invisible nodes get the release too: a screen hidden during its drag
    // still ends it.
    for (TouchChainNode* node : snapshot.nodes()) {
        if (!isEnabled(node)) continue;
        if (forced && !node->isInGuide()) continue;
        if (node->touchesEnded(touches, event)) return true;
    }
    return false;
}

bool TouchChainOwner::chainTouchesCancelled(const Touches& touches, engine::Event* event) {
    const Snapshot snapshot = takeSnapshot();
    for (TouchChainNode* node : snapshot.nodes()) {
        if (!isEnabled(node)) continue;
        // An animation claims the cancel just as a window does; the swallowing flags play no part
        // in this phase.
        if (node->isWindowShowing() || node->isAnimationShowing()) {
            node->touchesCancelled(touches, event);
            return true;
        }
    }
    for (TouchChainNode* node : snapshot.nodes()) {
        if (isEnabled(node) && node->touchesCancelled(touches, event)) return true;
    }
    return false;
}

bool TouchChainOwner::anyChild(Query query) {
    const Snapshot snapshot = takeSnapshot();
    for (TouchChainNode* node : snapshot.nodes()) {
        // A virtual call through the member pointer, so a node's override answers. A node that
        // owns a chain can thus answer for its own sub-layers too.
        if (node != nullptr && (node->*query)()) return true;
    }
    return false;
}

bool TouchChainOwner::isChildWindowShowing() { return anyChild(&TouchChainNode::isWindowShowing); }
bool TouchChainOwner::isChildMoving() { return anyChild(&TouchChainNode::isMoving); }
bool TouchChainOwner::isChildScaling() { return anyChild(&TouchChainNode::isScaling); }
bool TouchChainOwner::isChildRequesting() { return anyChild(&TouchChainNode::isRequesting); }
bool TouchChainOwner::isChildAnimationShowing() { return anyChild(&TouchChainNode::isAnimationShowing); }

void TouchChainOwner::addTouchChainNode(TouchChainNode* node) {
    checkListLengths();
    if (!ENGINE_CHECK(node != nullptr, "TouchChainOwner: a null node cannot join the chain")) return;
    ENGINE_CHECK(node->isTouchChainEnabled(), "TouchChainOwner: a node joins the chain disabled");
    const int priority = node->getTouchChainPriority();
    ENGINE_CHECK(priority >= 1, "TouchChainOwner: a node joins the chain with a priority below 1");
    run_locked(kOwner, chainMutex, [&] {
        const bool taken = std::any_of(chainNodes.begin(), chainNodes.end(), [&](TouchChainNode* other) {
            return other != nullptr && other->getTouchChainPriority() == priority;
        });
        // Adding the same node twice trips this check as well and enters it twice in both lists;
        // one removal by its priority takes out both entries.
        ENGINE_CHECK(!taken, "TouchChainOwner: a node joins the chain with a priority already in it");
        chainNodes.push_back(node);
        addedNodes.push_back(node);
        sortByPriority(chainNodes);
    });
}

void TouchChainOwner::removeTouchChainNode(int priority) {
    checkListLengths();
    const auto keep = [priority](const std::vector<TouchChainNode*>& nodes) {
        std::vector<TouchChainNode*> kept;
        kept.reserve(nodes.size());
        for (TouchChainNode* node : nodes) {
            // Reads the priority from every listed node, so a node must be removed while it is
            // still alive. Null entries are dropped along the way. A dispatch already running
            // keeps its own snapshot and can still reach the removed node.
            if (node != nullptr && node->getTouchChainPriority() != priority) kept.push_back(node);
        }
        return kept;
    };
    run_locked(kOwner, chainMutex, [&] {
        if (!chainNodes.empty()) {
            chainNodes = keep(chainNodes);
            sortByPriority(chainNodes);
        }
        if (!addedNodes.empty()) addedNodes = keep(addedNodes);
    });
}

void TouchChainOwner::hideAll(TouchChainNode* except) {
    const Snapshot snapshot = takeSnapshot();
    for (TouchChainNode* node : snapshot.nodes()) {
        if (node == nullptr || node == except) continue;
        // The hook runs while the node is still enabled and visible, the reverse of hideChainNode,
        // where it runs last.
        node->onHide();
        node->setTouchChainEnabled(false);
        node->setVisible(false);
    }
}

bool TouchChainOwner::getChildUIButtonInfo(engine::Vec2* position, engine::Size* size, int32_t* align) {
    if (position == nullptr || size == nullptr || align == nullptr) return false;
    const Snapshot snapshot = takeSnapshot();
    for (TouchChainNode* node : snapshot.nodes()) {
        // Hidden and disabled nodes are asked too. A node that fails may already have changed the
        // alignment, so it means something only when the result is true.
        if (node != nullptr && node->getUIButtonInfo(position, size, align)) return true;
    }
    return false;
}
