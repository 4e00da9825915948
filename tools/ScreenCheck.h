#pragma once
// The check of a screen as a player sees it, over a live scene tree: every
// visible text lies inside the view and inside each clipping node above it (a
// scrolling view, and the view's edge, may cut it along the direction that
// view scrolls) and inside its own box (a button's title inside the button);
// no two visible texts overlap,
// and no control drawn later lies over a text; no visible button shows an
// empty title and no visible label is empty. Texts are measured in the
// engine's fixed metrics (TextMetrics) and laid out in their boxes as the
// scene picture draws them; what is painted later over a text, wholly, hides
// it and it is not checked.
//
// GL thread only (it reads the tree). Pairs and nodes the layouts stack or
// leave empty on purpose are given as allowances, each with its reason.

#include <string>
#include <vector>

#include "base/Geometry.h"

namespace engine {
class Node;
}

namespace screen_check {

// A place where the layout means what the check would find. A node is named
// by its path: the names of its named ancestors and its own, joined by '/'
// (a nameless node by its kind). A pattern matches a path that ends with
// it, component by component. With `second` empty the allowance is for the
// first node alone (an empty label, a cut text); otherwise for the pair, in
// either order.
struct Allowed {
    std::string first;
    std::string second;
    std::string why;
};

struct Options {
    // The view in design points; (0, 0): the director's window size.
    engine::Size view;
    std::vector<Allowed> allowed;
};

// One thing the check found, in words, naming the nodes by their paths.
struct Finding {
    std::string what;
};

// Everything found on the scene (or any subtree, placed as in the scene).
std::vector<Finding> check(engine::Node* root, const Options& options);

// The places the sample screens stack or leave empty on purpose.
const std::vector<Allowed>& sampleAllowances();

// check() with the sample allowances and the window's size: what the
// every-screen sweep and the walk's steps run.
std::vector<Finding> checkScene(engine::Node* root);

// The findings one to a line, for a trace or a file beside a dump.
std::string describe(const std::vector<Finding>& findings);

}  // namespace screen_check
