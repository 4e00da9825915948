#pragma once
// Moves its children at their own rates as the node moves on the screen: a
// child added with a ratio and an offset stands at offset + ratio x the
// node's screen offset (the sum of its and its ancestors' positions), as seen
// from the node. Children follow when the node is visited.
//
// GL thread only.

#include <vector>

#include "2d/Node.h"

namespace engine {

class ParallaxNode : public Node {
public:
    ParallaxNode() = default;
    static ParallaxNode* create();

    // Children need a ratio and an offset: the plain forms are refused.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZ) override;
    void addChild(Node* child, int localZ, int tag) override;
    void addChild(Node* child, int localZ, const std::string& name) override;
    void addChild(Node* child, int localZ, const Vec2& ratio, const Vec2& offset);
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Puts every child where its ratio and offset say for the current offset.
    void updateChildPositions();

    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
               const NodeFilter& filter) override;

private:
    Vec2 screenOffset() const;

    struct Layer {
        Node* child;
        Vec2 ratio;
        Vec2 offset;
    };
    std::vector<Layer> layers_;
    Vec2 lastOffset_;
    bool placed_ = false;
};

}  // namespace engine
