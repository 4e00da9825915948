#pragma once
// The node classes that draw text, for the two-pass draw of widget trees:
// everything else first, then the texts. A class counts by its exact type: a
// class derived from a text class is not text unless registered itself. Text
// classes register once, at load time or on the GL thread before the first
// draw.

#include <typeinfo>

#include "2d/Node.h"

namespace engine {

class TextNodeKinds {
public:
    static void registerExactClass(const std::type_info& type);
    template <typename T>
    static void registerClass() {
        registerExactClass(typeid(T));
    }

    // Whether the node's most-derived class is a registered text class. The
    // node must not be null.
    static bool isText(const Node* node);

    // The two filters of the two-pass draw, non-text first.
    static const NodeFilter& notTextFilter();
    static const NodeFilter& textFilter();
};

}  // namespace engine
