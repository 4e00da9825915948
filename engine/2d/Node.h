#pragma once
// The scene graph's node: properties, children, geometry, actions, timers and
// the visit that queues draws. Every kind of node is a class of its own
// derived from Node; the system tests kinds with dynamic and exact type
// tests, and typeName(node) gives the most-derived class's plain name.
//
// GL thread only. A node is reference counted: create() hands out an
// autoreleased node, a parent retains its children, the action manager
// retains a node while it has actions. A node on the stage (isRunning, the
// running scene's tree) runs its actions, timers and scene-graph listeners;
// off the stage they pause. Removing with cleanup stops its actions and
// timers for good; a destroyed node leaves nothing scheduled behind.
//
// Headless: nothing is drawn. visit() walks the tree in drawing order (among
// siblings global z, then local z, then arrival; each node's own draw after
// the children that go before it, see "Drawing order"), records each drawn
// node with the renderer, and the kinds that draw queue commands. dump()
// writes the tree as stable text.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "base/RefCounted.h"
#include "core/AffineTransform.h"
#include "core/Color.h"
#include "core/Scheduler.h"

namespace engine {

class Action;
class Node;
class ProgramState;
class Renderer;
class Scene;
class Touch;

// Picks the nodes a pass draws; an empty filter draws every node. Children
// of a node the filter refuses are still visited.
using NodeFilter = std::function<bool(Node*)>;

// What a node kind adds to its line of the dump.
struct NodeDescription {
    std::vector<std::string> texts;
    std::vector<std::string> images;
    std::vector<std::pair<std::string, std::string>> fields;  // name, value, in order
};

// Orbit of a camera around the node (radius, angle about z, angle about x,
// in degrees), as CameraOrbit leaves it. Zero radius: no orbit.
struct OrbitCamera {
    float radius = 0;
    float angleZ = 0;
    float angleX = 0;
};

class Node : public RefCounted {
public:
    static constexpr int kInvalidTag = -1;
    // Flags of visit and draw.
    static constexpr uint32_t kFlagTransformDirty = 1u << 0;
    static constexpr uint32_t kFlagContentSizeDirty = 1u << 1;
    // Priority of a node's own update: after every system update.
    static constexpr int kUpdatePriority = 0;

    static Node* create();

    Node();
    ~Node() override;

    virtual bool init();

    // Nodes alive in the process: lets a test check that a torn-down scene left
    // nothing behind.
    static std::size_t liveNodeCount();

    // Identity.
    const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }
    int getTag() const { return tag_; }
    virtual void setTag(int tag) { tag_ = tag; }
    int64_t getDataIndex() const { return dataIndex_; }
    void setDataIndex(int64_t index) { dataIndex_ = index; }
    const std::string& getTextDataId() const { return textDataId_; }
    void setTextDataId(const std::string& id) { textDataId_ = id; }

    // Geometry in the parent's space.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    // Relative anchor, (0, 0) lower-left to (1, 1) upper-right.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const {
        return Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    }
    // With the anchor ignored, the position places the lower-left corner.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    void setScale(float scaleX, float scaleY);
    // The horizontal scale (a soft assertion when the two differ).
    float getScale() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    const OrbitCamera& getOrbitCamera() const { return orbit_; }
    void setOrbitCamera(const OrbitCamera& orbit) { orbit_ = orbit; }

    // Drawing order: among siblings by global z, then local z, ties by
    // arrival. Setting the local z makes the node the newest arrival, even
    // at the z it has; setting the global z does only when it changes it. A
    // node is drawn with all it holds where its global z places it, so a
    // window drawn above its siblings shows its texts and pictures above them
    // too. A child goes before its parent's own draw when its global z is
    // below 0, or it is 0 and its local z below 0.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    virtual void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return globalZ_; }
    uint64_t getOrderOfArrival() const { return arrival_; }
    static bool drawsBeforeParent(const Node* child) {
        return child->globalZ_ < 0 || (child->globalZ_ == 0 && child->localZ_ < 0);
    }
    // The global order a node's draw queues its command at: the visit puts
    // the draws in order already, and the renderer keeps that order.
    static constexpr float kDrawCommandOrder = 0;

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // Colour and opacity: the node's own and the displayed ones, which take the
    // parent's displayed values when the parent cascades them.
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // One retained object of the owner's choosing.
    void setUserObject(RefCounted* object);
    RefCounted* getUserObject() const { return userObject_; }
    // Retained; null clears it.
    void setProgramState(ProgramState* state);
    ProgramState* getProgramState() const { return programState_; }
    // The node's program state, else the shared one for textured quads.
    ProgramState* getQuadProgramState() const;

    // Tree. A child must be non-null, without a parent, and not this node or
    // one of its ancestors (soft assertion otherwise, nothing added).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZ);
    virtual void addChild(Node* child, int localZ, int tag);
    virtual void addChild(Node* child, int localZ, const std::string& name);
    Node* getParent() const { return parent_; }
    // Drawing order.
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // First in drawing order; null when none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Cleanup stops the removed node's actions and timers.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Moves a child to a new local z (a new arrival).
    virtual void reorderChild(Node* child, int localZ);
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;
    // This node and all its descendants.
    std::size_t countNodes() const;

    // Geometry conversions. Node space has its origin at the lower-left corner
    // of the content; "AR" forms are relative to the anchor point.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The world position of the anchor point (the position in world space).
    Vec2 getWorldPosition() const;

    // Actions (through the director's action manager). runAction returns the
    // action, or null when it is null.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    // First running action with the tag, or null.
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Timers and updates (through the director's scheduler), paused while the
    // node is off the stage.
    void scheduleUpdate() { scheduleUpdateWithPriority(kUpdatePriority); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Called each frame after scheduleUpdate.
    virtual void update(float dt);
    void schedule(SchedulerCallback callback, float interval, const std::string& key);
    void schedule(SchedulerCallback callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(SchedulerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Pauses or resumes the node's actions, timers and listeners.
    void pause();
    void resume();

    // Stage: onEnter when the node joins the running scene's tree (children
    // after the node itself), onExit when it leaves (off the stage, actions,
    // timers and listeners pause). Overrides call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of the node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Drawing. visit draws the children that go before the node (a global z
    // below 0, or 0 and a local z below 0), the node, then the others, each
    // under its transform (forEachInDrawingOrder); an invisible node hides its
    // subtree.
    // The filter decides which nodes draw; children are visited regardless.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
                       const NodeFilter& filter);
    // Visits this node as the root of a widget tree: every node but texts,
    // then the texts (see TextNodeKinds).
    void visitInTwoPasses(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags);
    virtual void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags);

    // The tree as text, one node per line, children indented by two spaces:
    // class, name, tag, visible, position, size, z, then what the kind adds
    // (texts, images, fields) and the running actions. Stable from run to run:
    // an image file under a search path is named by its name there.
    std::string dump() const;
    // What this kind adds to its dump line; overrides call the base first.
    virtual void describe(NodeDescription& out) const;

protected:
    // A child's transform or geometry changed: redraw under new transforms.
    void markTransformDirty() { transformDirty_ = true; }
    bool isTransformDirty() const { return transformDirty_; }
    void dumpInto(std::string& out, int depth, const std::vector<std::string>& searchPaths) const;

private:
    SchedulerCallback heldCallback(SchedulerCallback callback);
    void insertChild(Node* child, int localZ);
    void detachChild(std::size_t index, bool cleanup);
    bool isAncestorOrSelf(const Node* node) const;

    std::string name_;
    int tag_ = kInvalidTag;
    int64_t dataIndex_ = 0;
    std::string textDataId_;
    Vec2 position_;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    OrbitCamera orbit_;
    int localZ_ = 0;
    float globalZ_ = 0;
    uint64_t arrival_ = 0;
    bool visible_ = true;
    Color3B color_;
    Color3B displayedColor_;
    uint8_t opacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    RefCounted* userObject_ = nullptr;
    ProgramState* programState_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool running_ = false;
    bool transformDirty_ = true;
};

// Runs visitChild on each of a node's children (its getChildren()) in drawing
// order around the node's own step: the children that draw before their
// parent, then ownStep, then the others. The children must be in drawing
// order already, as getChildren() keeps them: they are taken as given, and
// the own step goes before the first that does not draw before its parent.
// Every reader of the drawing order walks through here (the draw, the
// batches, the scene picture, the touch places, the screen check), so a
// change to the order is made once. A template, so that the draw calls no
// function object per node.
template <typename VisitChild, typename OwnStep>
void forEachInDrawingOrder(const std::vector<Node*>& children, VisitChild&& visitChild, OwnStep&& ownStep) {
    std::size_t i = 0;
    for (; i < children.size() && Node::drawsBeforeParent(children[i]); ++i) visitChild(children[i]);
    ownStep();
    for (; i < children.size(); ++i) visitChild(children[i]);
}

// The most-derived class's plain name ("ColorLayer", "MainScene"); "" for null.
const std::string& typeName(const Node* node);

// Stable text of a float in the dump: up to two decimals, no trailing zeros.
std::string formatDumpNumber(float value);

}  // namespace engine
