/*
 * Keeps a tree of reference-counted nodes, turns their properties into transforms and displayed
 * colours, and walks the tree to draw it or write it as text. The geometry setters store a value
 * and raise a dirty mark, which the next visit hands down to the subtree as a flag. Placing a
 * child goes through insertChild and taking one out through detachChild, so the list stays sorted
 * and drawing, lookup and dump read it as it stands. The running mark, set in onEnter and cleared
 * in onExit, decides whether new actions and timers start paused. Those live in the director's
 * managers under the node's address, so the destructor has to clear them there.
 */
#include "2d/Node.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "2d/Action.h"
#include "2d/DumpText.h"
#include "core/ActionManager.h"
#include "2d/Scene.h"
#include "2d/TextNodeKinds.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/ProgramState.h"
#include "core/ShaderCache.h"
#include "core/Renderer.h"
#include "core/Touch.h"
#include "core/TypeName.h"
#include "platform/FileUtils.h"

namespace engine {
namespace {

std::atomic<std::size_t> g_liveNodes{0};
// Shared by the children of different parents, so a node keeps a unique place in the order even
// after it moves to another tree.
uint64_t g_nextArrival = 0;  // GL thread only

constexpr float kPi = 3.14159265358979323846f;

Scheduler& scheduler() { return Director::getInstance().getScheduler(); }
ActionManager& actions() { return Director::getInstance().getActionManager(); }
EventDispatcher& dispatcher() { return Director::getInstance().getEventDispatcher(); }

// Integer product rounded down: 200 scaled by 128 is 25600 / 255 = 100. Scaling by 255 gives the
// value back unchanged, which the callers use to mean "no parent influence".
uint8_t scaleChannel(uint8_t value, uint8_t by) {
    return static_cast<uint8_t>(static_cast<unsigned>(value) * static_cast<unsigned>(by) / 255u);
}

// Runs fn on a snapshot of the children, each held while it runs, so that
// fn may change the tree.
template <typename Fn>
void forEachChild(const std::vector<Node*>& children, const Fn& fn) {
    if (children.empty()) return;
    // The copy fixes who is called: a child that fn adds is not reached in this round, and one
    // removed by an earlier call still gets its turn.
    std::vector<Node*> snapshot = children;
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot) fn(child);
    for (Node* child : snapshot) child->release();
}

void appendQuoted(std::string& out, const std::string& text) { out += quoteDumpText(text); }

// An image as the dump names it: a file under a search path by its name there
// (under the longest such path), so a dump does not change with the place of
// the asset folder. A "file:" or "frame:" mark stays in front.
std::string dumpImageName(const std::string& image, const std::vector<std::string>& searchPaths) {
    // Index where the path starts, after the mark if there is one. With the search path "/a/res/",
    // "file:/a/res/x.png" has its path at 5 and a match of 7 characters, so it becomes
    // "file:x.png".
    std::size_t at = 0;
    if (image.compare(0, 5, "file:") == 0) at = 5;
    if (image.compare(0, 6, "frame:") == 0) at = 6;
    if (at >= image.size() || image[at] != '/') return image;
    std::size_t longest = 0;
    for (const std::string& base : searchPaths) {
        // The length test comes first and keeps front() and back() off an empty path. The closing
        // slash makes a match end at a folder boundary, and the image must be longer than the path
        // so that a name is left over.
        if (base.size() > longest && base.front() == '/' && base.back() == '/' && image.size() - at > base.size() &&
            image.compare(at, base.size(), base) == 0) {
            longest = base.size();
        }
    }
    return longest == 0 ? image : image.substr(0, at) + image.substr(at + longest);
}

void appendList(std::string& out, const char* label, const std::vector<std::string>& items, bool quoted) {
    // An empty list writes nothing, not even its label, so a node's line shows just the lists it
    // has.
    if (items.empty()) return;
    out += ' ';
    out += label;
    out += "=[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        if (quoted) {
            appendQuoted(out, items[i]);
        } else {
            out += items[i];
        }
    }
    out += ']';
}

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() : arrival_(++g_nextArrival) { ++g_liveNodes; }

Node::~Node() {
    // Nothing of this node may outlive it: timers, actions and listeners.
    Director& director = Director::getInstance();
    director.getScheduler().unscheduleAllForTarget(this);
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
    std::vector<Node*> children;
    // The list is emptied before the releases, so code run by a dying child finds no half-released
    // children here.
    children.swap(children_);
    for (Node* child : children) {
        // A child that someone else still holds outlives this node, so its parent pointer must be
        // cleared before the reference goes.
        child->parent_ = nullptr;
        child->release();
    }
    if (userObject_) userObject_->release();
    if (programState_) programState_->release();
    --g_liveNodes;
}

bool Node::init() { return true; }

std::size_t Node::liveNodeCount() { return g_liveNodes.load(); }

void Node::setPosition(const Vec2& position) {
    // An equal value leaves the mark alone, so setting the same position each frame does not flag
    // the subtree as moved. The other geometry setters work the same way.
    if (position == position_) return;
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == anchor_) return;
    anchor_ = anchor;
    transformDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == ignoreAnchor_) return;
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

void Node::setContentSize(const Size& size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    // The anchor is a fraction of the size, so a resize changes the transform too: an anchor of
    // 0.5 moves from 50 to 100 points when the width goes from 100 to 200.
    transformDirty_ = true;
}

void Node::setScale(float scale) { setScale(scale, scale); }

// Goes through the two virtual setters, so a class that overrides them sees both axes. The
// one-argument form ends here as well.
void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scale) {
    if (scale == scaleX_) return;
    scaleX_ = scale;
    transformDirty_ = true;
}

void Node::setScaleY(float scale) {
    if (scale == scaleY_) return;
    scaleY_ = scale;
    transformDirty_ = true;
}

float Node::getScale() const {
    ENGINE_CHECK(scaleX_ == scaleY_, "getScale of a node scaled differently per axis");
    return scaleX_;
}

void Node::setRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        // The parent's list is sorted by z, so the parent has to move the child; writing localZ_
        // alone would leave it out of place and break the binary search in insertChild.
        parent_->reorderChild(this, z);
    } else {
        localZ_ = z;
        arrival_ = ++g_nextArrival;
    }
}

void Node::setGlobalZOrder(float z) {
    if (z == globalZ_) return;
    // Stored before the reorder, because insertChild compares this value to find the new place.
    globalZ_ = z;
    if (parent_) parent_->reorderChild(this, localZ_);
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    // A parent that does not cascade counts as white, which scaleChannel turns into the node's own
    // colour. setOpacity does the same with 255.
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white());
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == cascadeOpacity_) return;
    cascadeOpacity_ = enabled;
    // Children are recomputed in both directions. With 128 displayed here, a child of opacity 200
    // shows 100 when the cascade goes on and 200 again when it goes off.
    const uint8_t passed = enabled ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == cascadeColor_) return;
    cascadeColor_ = enabled;
    const Color3B passed = enabled ? displayedColor_ : Color3B::white();
    for (Node* child : children_) child->updateDisplayedColor(passed);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = scaleChannel(opacity_, parentOpacity);
    // The walk stops at a node that does not cascade: its children were computed against 255 and
    // do not depend on what changed above.
    if (cascadeOpacity_) {
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::updateDisplayedColor(const Color3B& parent) {
    displayedColor_ = Color3B(scaleChannel(color_.r, parent.r), scaleChannel(color_.g, parent.g),
                              scaleChannel(color_.b, parent.b));
    if (cascadeColor_) {
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
    }
}

void Node::setUserObject(RefCounted* object) {
    if (object == userObject_) return;
    // The new object is retained before the old one is released, since the old one may hold the
    // last other reference to it. The field is switched in between, so a destructor run by the
    // release sees the new value. setProgramState keeps the same order.
    if (object) object->retain();
    RefCounted* old = userObject_;
    userObject_ = object;
    if (old) old->release();
}

void Node::setProgramState(ProgramState* state) {
    if (state == programState_) return;
    if (state) state->retain();
    ProgramState* old = programState_;
    programState_ = state;
    if (old) old->release();
}

ProgramState* Node::getQuadProgramState() const {
    if (programState_) return programState_;
    return ShaderCache::getInstance().getQuadProgramState();
}

// ---- tree

bool Node::isAncestorOrSelf(const Node* node) const {
    // Climbs the parent links, so the cost is the depth of this node and not the size of the
    // subtree being added.
    for (const Node* n = this; n; n = n->parent_) {
        if (n == node) return true;
    }
    return false;
}

// Null is passed on with z 0, so that the check in the two-argument form reports it.
void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZ, int tag) {
    // A child that already has a parent is about to be refused, so its tag is left as it was; the
    // named form treats the name likewise.
    if (child && !child->parent_) child->tag_ = tag;
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (child && !child->parent_) child->name_ = name;
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ) {
    if (!ENGINE_CHECK(child, "addChild with a null child")) return;
    if (!ENGINE_CHECK(!child->parent_, "addChild of a node that already has a parent")) return;
    if (!ENGINE_CHECK(!isAncestorOrSelf(child), "addChild of the node itself or one of its ancestors")) return;
    child->retain();
    child->parent_ = this;
    insertChild(child, localZ);
    child->transformDirty_ = true;
    // Displayed values are settled before the enter hooks run, so onEnter already sees the
    // inherited opacity and colour.
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
    // Under a running parent the child enters at once, with both hooks back to back. Otherwise it
    // enters later, with the parent's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Expects the child to be out of the list and the remaining list to be sorted. It takes no
// reference: addChild retains, and a reorder keeps the reference already held.
void Node::insertChild(Node* child, int localZ) {
    child->localZ_ = localZ;
    child->arrival_ = ++g_nextArrival;
    // The newest arrival goes after every sibling of the same or a lower z.
    auto at = std::upper_bound(children_.begin(), children_.end(), child, [](const Node* node, const Node* sibling) {
        // Arrival needs no comparison, as the new one is the highest so far and upper_bound lands
        // after equals: local z 0 put into 0, 0, 1 goes to index 2. Global z outranks local z, so
        // global 1 with local -5 still comes after global 0 with local 100.
        if (node->globalZ_ != sibling->globalZ_) return node->globalZ_ < sibling->globalZ_;
        return node->localZ_ < sibling->localZ_;
    });
    children_.insert(at, child);
}

void Node::reorderChild(Node* child, int localZ) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (!ENGINE_CHECK(it != children_.end(), "reorderChild of a node that is not a child")) return;
    // Taken out before the search for its new place, since its global z may have changed already
    // and the list with it would not be sorted. The child stays on the stage throughout: no exit
    // or enter hooks run.
    children_.erase(it);
    insertChild(child, localZ);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    // Unnamed nodes have an empty name, so looking for one would return an arbitrary unnamed
    // child.
    if (name.empty()) return nullptr;
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    // A null or foreign child is ignored without a report, unlike in reorderChild.
    if (it == children_.end()) return;
    detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    child->retain();  // held through its exit hooks
    // The exit hooks and the cleanup run while the child is still linked, so an override can still
    // reach its parent and scene.
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The hooks may have changed the children: look again.
    auto it = std::find(children_.begin(), children_.end(), child);
    // A hook may have removed the child itself, in which case the nested call has already dropped
    // the parent's reference and a second release here would be one too many.
    if (it != children_.end() && child->parent_ == this) {
        children_.erase(it);
        child->parent_ = nullptr;
        // Without a cascade the child already shows its own values, so there is nothing to undo.
        if (cascadeOpacity_) child->updateDisplayedOpacity(255);
        if (cascadeColor_) child->updateDisplayedColor(Color3B::white());
        child->release();  // the parent's reference
    }
    // Balances the retain at the top and may destroy the child, so nothing may use it after this.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        Log::info("removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) {
        const std::size_t before = children_.size();
        // Works from the end and reads the size afresh each round, because the exit hooks may have
        // added or removed children.
        detachChild(children_.size() - 1, cleanup);
        if (children_.size() >= before) break;  // an exit hook put a child back: stop rather than loop
    }
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

std::size_t Node::countNodes() const {
    std::size_t count = 1;
    for (const Node* child : children_) count += child->countNodes();
    return count;
}

// ---- geometry

AffineTransform Node::getNodeToParentTransform() const {
    // The sign of b and c makes positive degrees turn clockwise with y up: at 90 degrees and scale
    // 1, b is -1 and c is 1, so the point (1, 0) goes to (0, -1).
    const float radians = rotation_ * kPi / 180.0f;
    const float cosR = rotation_ == 0 ? 1.0f : std::cos(radians);
    const float sinR = rotation_ == 0 ? 0.0f : std::sin(radians);
    AffineTransform t;
    t.a = cosR * scaleX_;
    t.b = -sinR * scaleX_;
    t.c = sinR * scaleY_;
    t.d = cosR * scaleY_;
    const Vec2 anchor = getAnchorPointInPoints();
    float x = position_.x;
    float y = position_.y;
    // Rotation and scale still pivot on the anchor here. Position 10, width 100 and anchor 0.5
    // give x = 60 and tx = 10 at scale 1, but tx = -40 at scale 2, since the node grows about its
    // middle.
    if (ignoreAnchor_) {
        x += anchor.x;
        y += anchor.y;
    }
    // Chosen so that the anchor point lands exactly on (x, y), whatever the rotation and scale.
    t.tx = x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // The parent's transform goes on the left, so it is applied after the node's own. Nothing is
    // cached: the climb to the root is repeated on each call.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    const Vec2 p = convertToNodeSpace(worldPoint);
    const Vec2 anchor = getAnchorPointInPoints();
    return Vec2(p.x - anchor.x, p.y - anchor.y);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    const Vec2 anchor = getAnchorPointInPoints();
    return convertToWorldSpace(Vec2(nodePoint.x + anchor.x, nodePoint.y + anchor.y));
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

Vec2 Node::getWorldPosition() const { return parent_ ? parent_->convertToWorldSpace(position_) : position_; }

// ---- actions

Action* Node::runAction(Action* action) {
    if (!ENGINE_CHECK(action, "runAction with a null action")) return nullptr;
    // An action given to a node off the stage is added paused, and the resume in onEnter starts
    // it.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    // The target is compared first, so a node cannot stop an action that runs on another one.
    if (action && action->getOriginalTarget() == this) actions().removeAction(action);
}

void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actions().removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// ---- timers

// Holds the node through a callback of its own: it may remove itself (its
// parent's reference the last one) and still finish.
SchedulerCallback Node::heldCallback(SchedulerCallback callback) {
    if (!callback) return callback;  // the scheduler refuses it
    // The node is captured without a reference, as a lasting one would keep it alive for as long
    // as the timer; the destructor unschedules instead. The release may destroy the node, so it
    // has to stay the last step.
    return [this, callback = std::move(callback)](float dt) {
        retain();
        callback(dt);
        release();
    };
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler().scheduleUpdate(heldCallback([this](float dt) { update(dt); }), this, priority, !running_);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(SchedulerCallback callback, float interval, const std::string& key) {
    scheduler().schedule(heldCallback(std::move(callback)), this, interval, Scheduler::kRepeatForever, 0.0f, !running_,
                         key);
}

void Node::schedule(SchedulerCallback callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(heldCallback(std::move(callback)), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(SchedulerCallback callback, float delay, const std::string& key) {
    // Interval 0 and repeat 0 make a single call once the delay has passed.
    scheduler().schedule(heldCallback(std::move(callback)), this, 0.0f, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

// Must name the same managers as resume, since onExit relies on one and onEnter on the other; a
// manager in just one of them would stay paused or keep running off the stage.
void Node::pause() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    dispatcher().pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    dispatcher().resumeEventListenersForTarget(this);
}

// ---- stage

void Node::onEnter() {
    // Raised before the children enter, so a child added by a hook enters through addChild. The
    // test below then skips one that a hook took out and put back, which has entered already.
    running_ = true;
    resume();
    forEachChild(children_, [](Node* child) {
        if (!child->running_) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(children_, [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild(children_, [](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    pause();
    // Lowered before the children exit, so a child added by a hook does not enter a stage that is
    // being left. A child removed meanwhile gets no exit from detachChild but still has its turn
    // in the snapshot.
    running_ = false;
    forEachChild(children_, [](Node* child) {
        if (child->running_) child->onExit();
    });
}

// Works on or off the stage and leaves the listeners alone; those are removed in the destructor.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild(children_, [](Node* child) { child->cleanup(); });
}

// ---- drawing

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
                 const NodeFilter& filter) {
    // Returns before the dirty mark is cleared, so a move made while hidden is still reported on
    // the first visit after the node is shown.
    if (!visible_) return;
    // Flags add up on the way down: a node under a moved ancestor gets the flag even when its own
    // mark is clear.
    const uint32_t flags = parentFlags | (transformDirty_ ? kFlagTransformDirty : 0u);
    // The text pass of a widget tree comes second and sees the marks the first one saw.
    if (!renderer || renderer->getDrawPass() != DrawPass::NotText) transformDirty_ = false;
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    forEachInDrawingOrder(
        children_, [&](Node* child) { child->visit(renderer, transform, flags, filter); },
        [&] {
            // The filter skips just this node's own step; its children are visited by the other
            // callback either way.
            if (filter && !filter(this)) return;
            if (renderer) renderer->recordDraw(this, typeName(this), name_, tag_);
            draw(renderer, transform, flags);
        });
}

void Node::visitInTwoPasses(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    // Without a renderer there is no pass to set, so a single unfiltered walk reaches every
    // visible node's draw.
    if (!renderer) {
        Node::visit(renderer, parentTransform, parentFlags, NodeFilter());
        return;
    }
    const DrawPass outer = renderer->getDrawPass();
    renderer->setDrawPass(DrawPass::NotText);
    // The qualified call bypasses virtual dispatch, so an override of visit that calls this
    // function is not entered again for the same node.
    Node::visit(renderer, parentTransform, parentFlags, TextNodeKinds::notTextFilter());
    renderer->setDrawPass(DrawPass::Text);
    Node::visit(renderer, parentTransform, parentFlags, TextNodeKinds::textFilter());
    // Put back so that a call made inside another pass leaves the renderer as it found it.
    renderer->setDrawPass(outer);
}

void Node::draw(Renderer*, const AffineTransform&, uint32_t) {}

// ---- dump

std::string formatDumpNumber(float value) {
    // NaN is the one value that differs from itself. These are spelled out here because the
    // trimming below expects digits and a point.
    if (!std::isfinite(value)) return value != value ? "nan" : (value > 0 ? "inf" : "-inf");
    // Room enough for the largest float, which takes 39 digits before the point.
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(value));
    // 1.5 prints as 1.50 and is trimmed to 1.5. 100 prints as 100.00, and the point stops the
    // trimming at "100." so that the zeros of the whole part survive.
    std::string text(buffer);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative such as -0.001 rounds to -0.00 and would otherwise show as a different
    // value from 0.
    if (text == "-0") text = "0";
    return text;
}

void Node::describe(NodeDescription&) const {}

std::string Node::dump() const {
    std::string out;
    // The search paths are fetched once and handed down, so the whole dump is shortened against
    // the same list.
    dumpInto(out, 0, FileUtils::getInstance().getSearchPaths());
    return out;
}

void Node::dumpInto(std::string& out, int depth, const std::vector<std::string>& searchPaths) const {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += typeName(this);
    out += " name=";
    appendQuoted(out, name_);
    out += " tag=" + std::to_string(tag_);
    out += visible_ ? " visible=true" : " visible=false";
    out += " pos=(" + formatDumpNumber(position_.x) + "," + formatDumpNumber(position_.y) + ")";
    out += " size=(" + formatDumpNumber(contentSize_.width) + "," + formatDumpNumber(contentSize_.height) + ")";
    out += " z=" + std::to_string(localZ_);
    NodeDescription description;
    describe(description);
    appendList(out, "texts", description.texts, true);
    // Shortens the names in the local description; the node's own data is untouched.
    for (std::string& image : description.images) image = dumpImageName(image, searchPaths);
    appendList(out, "images", description.images, true);
    // Field values are written as they are, so a describe that puts free text in one has to quote
    // it itself.
    for (const auto& field : description.fields) out += " " + field.first + "=" + field.second;
    std::vector<std::string> running;
    for (const Action* action : actions().getActionsOfTarget(this)) running.push_back(plainTypeName(typeid(*action)));
    appendList(out, "actions", running, false);
    out += '\n';
    // Follows the sorted list, so siblings appear in drawing order; children that draw before
    // their parent are still written below it.
    for (const Node* child : children_) child->dumpInto(out, depth + 1, searchPaths);
}

// Escaping the newline keeps a node on one line of the dump, and escaping quotes and backslashes
// keeps the end of the text unambiguous. Other bytes pass through unchanged.
std::string quoteDumpText(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else {
            out += ch;
        }
    }
    out += '"';
    return out;
}

const std::string& typeName(const Node* node) {
    // Static, so that the reference returned for a null node stays valid after the call.
    static const std::string none;
    return node ? plainTypeName(typeid(*node)) : none;
}

}  // namespace engine
