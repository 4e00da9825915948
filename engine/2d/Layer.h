#pragma once
// A full-window node that screens build on: its size is the window size at
// init and its position places its lower-left corner.
// GL thread only.

#include "2d/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();

    bool init() override;

protected:
    Layer();
};

}  // namespace engine
