#pragma once
// A node kind that clips what its children draw to a rectangle of its own
// space (a clipping panel, for example) says so here, so that pictures of a
// scene honour the clipping. The clip-rectangle node is known without it.
// GL thread only, as the nodes.

#include "base/Geometry.h"

namespace engine {

class ChildClipping {
public:
    virtual ~ChildClipping() = default;
    // Whether the children are clipped now, and to which rectangle of the
    // node's space.
    virtual bool getChildClipRect(Rect& nodeSpaceRect) const = 0;
};

}  // namespace engine
