#pragma once
// The check of a screen as a player sees it, over a live scene tree: every
// visible text lies inside the view and inside each clipping node above it (a
// view that scrolls now, its content larger than its window, and the view's
// edge there, may cut it along the direction that view scrolls) and inside
// its own box (a button's title inside the button); no two visible texts
// overlap; no control drawn later lies over a text and none drawn before lies
// under part of one only (a text wholly on a button is its title); no text
// stays readable under a translucent panel that carries texts of its own (a
// tip); every glyph of a text is one the scene picture draws; no text ends in
// an empty value after its label ("Device: "); no visible button shows an
// empty or blank title, none shows a face without a title, icon or picture
// of its own (its own image a plain frame, no picture laid within its box
// that shows: one painted before it is under it) and no visible label is
// empty; no control lies over another (one laid wholly on a larger one, a
// badge on its button, is on it, but for a titled button on a titled
// button's face clear of its title, and one on an opaque ground of its own
// over the other, a window's button, is in front); nothing in a list
// lies where the list can never bring it wholly into sight (past its
// content's end or its window's, or larger than its window); no text lies
// partly under an opaque panel or picture of another widget painted after it
// (the sprites of a map lie over one another), nor partly across a picture of
// a widget painted before it (a line over a badge; one wholly on a picture
// is its label); no window, and no band across most of the view's width,
// stands off the middle of the view's width; no toast lies under a shade
// painted after it; no picture a player sees is the fallback drawn for a named
// one ("icon_material_0000"; the empty map tile is a picture of its own); no
// picture or animation a screen shows (visible, with opacity, inside the
// view) lies wholly under a solid ground of the same screen painted after it
// (a layout's colour background or a colour layer at full opacity, its own
// parent's among them when it is drawn before the parent; a picture
// over a picture is laid so, and the scenery, the city and the maps under the
// HUD, is no screen: a screen is a window of the stack or of the popup layer,
// else a layer of the root; one a view scrolls now slides from under a
// ground that does not move with it); no window (of the stack, a toast) is pictured
// while its opening action runs (the first timed part of what runs on it).
// Texts are measured in the engine's fixed metrics (TextMetrics) and laid out
// in their boxes as the
// scene picture draws them; what is painted later over a text, wholly and
// opaquely, hides it and it is not checked; a shade over half the view or
// more puts what is painted after it in front, and a text behind it is not
// judged against that.
//
// GL thread only (it reads the tree). Pairs and nodes the layouts stack or
// leave empty on purpose are given as allowances, each with its reason.

#include <set>
#include <string>
#include <utility>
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
// either order, "*" matching any node.
struct Allowed {
    std::string first;
    std::string second;
    std::string why;
};

// The button images of the sample that are a plain frame, alike on every
// button that has them: a button whose own image is one of them shows a
// face only by a title, a text or a picture laid on it.
const std::vector<std::string>& samplePlainFrames();

struct Options {
    // The view in design points; (0, 0): the director's window size.
    engine::Size view;
    std::vector<Allowed> allowed;
    // Images, by their file's name, that are a button's frame, not its face.
    std::vector<std::string> plainFrames = samplePlainFrames();
    // Nodes the code builds for a part that their layout's names do not tell
    // apart (two built-in windows whose roots share a name), each named in
    // the paths by that part in place of its own name.
    std::vector<std::pair<const engine::Node*, std::string>> parts = {};
    // Notices shown over every screen (a timed message): none may be painted
    // under a shade.
    std::vector<const engine::Node*> toasts = {};
    // Nodes under the screens that are no screen (the city and the maps under
    // the HUD): a picture of theirs under a solid ground is laid so.
    std::vector<const engine::Node*> scenery = {};
};

// One thing the check found, in words, naming the nodes by their paths.
struct Finding {
    std::string what;
};

// Everything found on the scene (or any subtree, placed as in the scene).
std::vector<Finding> check(engine::Node* root, const Options& options);

// The places the sample screens stack or leave empty on purpose.
const std::vector<Allowed>& sampleAllowances();

// The part name of the popup layer's timed message window in the paths
// checkScene() judges.
inline constexpr const char* kMessageWindowPart = "MessageWindow";

// check() with the sample allowances and the window's size, the popup
// layer's message window named as its part and taken as a toast, the city's
// and the maps' layers as scenery, with the text keys shown: what the
// every-screen sweep and the walk's steps run.
std::vector<Finding> checkScene(engine::Node* root);

// A window checkScene() finds opening now, and the seconds until it has
// opened: what to run its actions on by before a picture.
struct OpeningWindow {
    engine::Node* window = nullptr;
    double secondsLeft = 0;
};
std::vector<OpeningWindow> windowsOpening(engine::Node* root);

// A text of the form of the language tables' keys that are not plain
// numbers ("N200005", "IG0001", "UI_title", "tile_name_3"), or one of the few
// key-like texts of other forms the screens name ("TODO", "_Mail_").
bool looksLikeKey(const std::string& text);
// A label shows a key where a text belongs: the key of a table text shown
// untranslated, a key asked for that has no text (`missing`), or a text of
// the key's form with no English text.
bool isKeyShown(const std::string& text, const std::set<std::string>& missing);
// The text keys the visible nodes of the tree show, once each, in tree order.
std::vector<std::string> keysShown(engine::Node* root);

// The findings one to a line, for a trace or a file beside a dump.
std::string describe(const std::vector<Finding>& findings);

}  // namespace screen_check
