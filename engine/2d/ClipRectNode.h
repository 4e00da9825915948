#pragma once
// Clips its children to a rectangle in its own space, when clipping is on.
// Headless: the renderer records the region (in world space) for the visit,
// and containsWorldPoint serves hit tests.
// GL thread only.

#include "2d/Node.h"

namespace engine {

class ClipRectNode : public Node {
public:
    ClipRectNode() = default;
    static ClipRectNode* create();
    static ClipRectNode* create(const Rect& region);

    void setClippingRegion(const Rect& region) { region_ = region; }
    const Rect& getClippingRegion() const { return region_; }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

    // Whether a world point lies in the region (edges included); true with
    // clipping off.
    bool containsWorldPoint(const Vec2& worldPoint) const;

    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
               const NodeFilter& filter) override;
    void describe(NodeDescription& out) const override;

private:

    Rect region_;
    bool enabled_ = true;
};

}  // namespace engine
