#pragma once
// The root of a tree the director runs. A scene covers the window: its size
// is the director's window size at init, its position places its lower-left
// corner.
// GL thread only.

#include "2d/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();

    bool init() override;

protected:
    Scene();
};

}  // namespace engine
