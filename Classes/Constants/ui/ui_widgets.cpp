// Widget lookup, copies with colours, and the tap tests.
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "2d/Image.h"
#include "2d/Node.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "base/Log.h"
#include "core/Touch.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

using engine::Node;
using engine::Touch;
using engine::Widget;

namespace {

// The tab band of a tab row, in the row's own coordinates.
constexpr float kTabBandLeft = 0;
constexpr float kTabBandRight = 640;
constexpr float kTabBandBottom = 46;
// The band is 640 wide and 156 high, and ui_tab_is_clicked counts its edges as inside.
constexpr float kTabBandTop = 202;

// The widget a child is, or null: screens look children up by name every
// frame, so each thread keeps, per class, where its widget lies from its node
// (what the cast found the first time) instead of casting every child.
Widget* asWidget(Node* node) {
    struct Entry {
        const std::type_info* type = nullptr;
        bool widget = false;
        std::ptrdiff_t offset = 0;
    };
    constexpr std::size_t kEntries = 128;
    // One table per thread means that no lock is needed.
    thread_local Entry cache[kEntries];
    // The class looked up is the node's real one, not Node. The node must not be null, since
    // typeid would throw.
    const std::type_info& type = typeid(*node);
    // Each class has one possible slot, picked from its type_info address: 0x1230 shifted by 4 is
    // 291, and 291 % 128 gives slot 35. Two classes sharing a slot push each other out, which
    // costs a cast but gives no wrong answer, as the stored type is compared first.
    Entry& entry = cache[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % kEntries];
    if (entry.type != &type) {
        Widget* widget = dynamic_cast<Widget*>(node);
        entry.type = &type;
        // A failed cast is remembered too, so plain nodes are also turned away without casting
        // again.
        entry.widget = widget != nullptr;
        // The distance between the two base parts is the same for every object of one class, which
        // is why one measurement serves all later nodes of that class.
        entry.offset = widget != nullptr ? reinterpret_cast<char*>(widget) - reinterpret_cast<char*>(node) : 0;
        return widget;
    }
    return entry.widget ? reinterpret_cast<Widget*>(reinterpret_cast<char*>(node) + entry.offset) : nullptr;
}

// Tests the widget itself, then goes down each child in order, so with duplicate names the first
// one met depth first wins. The root must not be null; ui_get_child_widget checks that.
Widget* findWidget(Widget* root, const std::string& name) {
    if (root->getName() == name) return root;
    for (Node* child : root->getChildren()) {
        Widget* widget = asWidget(child);
        // A child that is no widget is skipped with everything below it, so widgets under a plain
        // node are not found.
        if (widget == nullptr) continue;
        if (Widget* found = findWidget(widget, name)) return found;
    }
    return nullptr;
}

// The name is matched before the kind. If the first widget of that name is of another kind the
// result is null, even when a fitting one lies further on.
template <typename T>
T* findOfKind(Widget* root, const std::string& name) {
    return dynamic_cast<T*>(ui_get_child_widget(root, name));
}

Node* directChildNamed(Node* parent, const std::string& name) {
    for (Node* child : parent->getChildren()) {
        if (child->getName() == name) return child;
    }
    return nullptr;
}

// Walks both trees in step, pairing children by name level by level. The colour of the two roots
// is not copied, and a child without a counterpart is skipped with its subtree. When several
// source children share a name, they all write to the first such target child and the last colour
// stays.
void copyColours(Node* source, Node* target) {
    for (Node* child : source->getChildren()) {
        if (dynamic_cast<Widget*>(child) == nullptr) continue;
        Node* counterpart = directChildNamed(target, child->getName());
        if (counterpart == nullptr) continue;
        counterpart->setColor(child->getColor());
        copyColours(child, counterpart);
    }
}

// The flags are tested before the geometry. A widget scrolled out of its clipping panel is no hit,
// even though its own box contains the point.
bool widgetIsHit(Widget* widget, Touch* touch, bool mustBeBright) {
    if (widget == nullptr || touch == nullptr) return false;
    if (!widget->isVisible() || !widget->isAncestorsVisible()) return false;
    if (mustBeBright && !widget->isBright()) return false;
    const engine::Vec2 location = touch->getLocation();
    return widget->hitTest(location) && widget->isClippingParentContainsPoint(location);
}

// All four edges count as inside, so a point on the border shared by two boxes hits both.
bool insideInclusive(const engine::Rect& rect, const engine::Vec2& p) {
    return p.x >= rect.origin.x && p.x <= rect.origin.x + rect.size.width && p.y >= rect.origin.y &&
           p.y <= rect.origin.y + rect.size.height;
}

// A missing child is a fault of the layout: reported with the expression and
// the function, and the caller answers as for no hit.
#define UI_CHILD_PRESENT(ui)                                                                              \
    ::engine::Log::check((ui) != nullptr, (std::string("ui != nullptr in ") + __PRETTY_FUNCTION__).c_str(), \
                         __FILE__, __func__, __LINE__)

}  // namespace

Widget* ui_get_child_widget(Widget* root, const std::string& name) {
    return root != nullptr ? findWidget(root, name) : nullptr;
}

engine::ScrollView* ui_get_child_scrollview(Widget* root, const std::string& name) {
    return findOfKind<engine::ScrollView>(root, name);
}
engine::Slider* ui_get_child_slider(Widget* root, const std::string& name) {
    return findOfKind<engine::Slider>(root, name);
}
engine::Text* ui_get_child_text(Widget* root, const std::string& name) { return findOfKind<engine::Text>(root, name); }
engine::TextField* ui_get_child_textfield(Widget* root, const std::string& name) {
    return findOfKind<engine::TextField>(root, name);
}
engine::LoadingBar* ui_get_child_loadingbar(Widget* root, const std::string& name) {
    return findOfKind<engine::LoadingBar>(root, name);
}
engine::Layout* ui_get_child_layout(Widget* root, const std::string& name) {
    return findOfKind<engine::Layout>(root, name);
}
engine::ImageView* ui_get_child_imageview(Widget* root, const std::string& name) {
    return findOfKind<engine::ImageView>(root, name);
}
engine::Button* ui_get_child_button(Widget* root, const std::string& name) {
    return findOfKind<engine::Button>(root, name);
}

Widget* widget_clone(Widget* widget) {
    if (widget == nullptr) return nullptr;
    Widget* copy = widget->clone();
    // Colours are carried over for the named widgets below the root; the root's own colour is
    // whatever clone() gave it.
    widget_clone_color(widget, copy);
    return copy;
}

void widget_clone_color(Widget* source, Widget* target) {
    if (source == nullptr || target == nullptr) return;
    copyColours(source, target);
}

engine::Text* text_clone(engine::Text* text) {
    return text != nullptr ? dynamic_cast<engine::Text*>(text->clone()) : nullptr;
}

// The box is relative to the anchor point: a 100 by 40 node anchored at (0.5, 0.5) gives origin
// (-50, -20) and reaches to (50, 20). Points tested against it must be anchor-relative too, as
// convertTouchToNodeSpaceAR returns them.
engine::Rect ui_get_rect(const Node* node) {
    if (node == nullptr) return engine::Rect();
    const engine::Size& size = node->getContentSize();
    const engine::Vec2& anchor = node->getAnchorPoint();
    return engine::Rect(-size.width * anchor.x, -size.height * anchor.y, size.width, size.height);
}

bool ui_rect_contains_touch(const Node* node, Touch* touch) {
    if (node == nullptr || touch == nullptr) return false;
    return insideInclusive(ui_get_rect(node), node->convertTouchToNodeSpaceAR(touch));
}

bool ui_is_clicked(Widget* widget, Touch* touch) { return widgetIsHit(widget, touch, false); }

bool ui_button_is_clicked(Widget* widget, Touch* touch) { return widgetIsHit(widget, touch, true); }

bool ui_tab_is_clicked(Widget* row, Touch* touch) {
    if (!UI_REQUIRE(row) || !UI_REQUIRE(touch)) return false;
    if (!row->isVisible()) return false;
    // These coordinates count from the row's lower left corner, not from its anchor, so they must
    // not be mixed with ui_get_rect.
    const engine::Vec2 p = row->convertToNodeSpace(touch->getLocation());
    return p.x >= kTabBandLeft && p.x <= kTabBandRight && p.y >= kTabBandBottom && p.y <= kTabBandTop;
}

bool ui_child_is_clicked(Widget* parent, const std::string& name, Touch* touch) {
    if (parent == nullptr || !parent->isVisible()) return false;
    Widget* ui = ui_get_child_widget(parent, name);
    // A null or hidden parent is an ordinary miss, while a child absent under a visible parent is
    // reported.
    if (!UI_CHILD_PRESENT(ui)) return false;
    return ui_is_clicked(ui, touch);
}

bool ui_child_button_is_clicked(Widget* parent, const std::string& name, Touch* touch) {
    if (parent == nullptr || !parent->isVisible()) return false;
    Widget* ui = ui_get_child_widget(parent, name);
    if (!UI_CHILD_PRESENT(ui)) return false;
    return ui_button_is_clicked(ui, touch);
}

bool ui_is_visible(Widget* parent, const std::string& name) {
    if (parent == nullptr || !parent->isVisible()) return false;
    Widget* ui = ui_get_child_widget(parent, name);
    if (!UI_CHILD_PRESENT(ui)) return false;
    // Looks at the flags of the parent and the child only; a hidden widget between or above them
    // does not change the answer.
    return ui->isVisible();
}

void ui_set_visible(Widget* parent, const std::string& name, bool shown) {
    Widget* ui = ui_get_child_widget(parent, name);
    if (UI_CHILD_PRESENT(ui)) ui->setVisible(shown);
}

bool ui_image_is_clicked(Node* node, const std::string& imageFile, Touch* touch) {
    if (node == nullptr || touch == nullptr || !node->isVisible()) return false;
    engine::Vec2 p = node->convertTouchToNodeSpaceAR(touch);
    // Turns away touches outside the box before the costly decoding of the picture.
    if (!insideInclusive(ui_get_rect(node), p)) return false;
    // Anchor-relative to picture coordinates, for the anchors the city's
    // sprites use; any other anchor is taken as it is.
    const engine::Vec2& anchor = node->getAnchorPoint();
    const engine::Size& size = node->getContentSize();
    // With a 100 by 60 node anchored at (0.5, 0), a touch at (-20, 10) becomes (30, 10), counted
    // from the lower left corner.
    if (anchor == engine::Vec2(0.5f, 0.0f)) {
        p.x += size.width / 2;
    } else if (anchor == engine::Vec2(0.5f, 0.5f)) {
        p.x += size.width / 2;
        p.y += size.height / 2;
    }
    // Decoded for this call only: the pixels go as it returns.
    engine::Image* image = new engine::Image();
    image->initWithImageFile(imageFile);
    const int width = image->getWidth();
    const int height = image->getHeight();
    bool hit = false;
    // The picture can be smaller than the node, so the point is checked against the picture as
    // well. The upper bounds are exclusive to keep column and row within it.
    if (p.x >= 0 && p.x < static_cast<float>(width) && p.y >= 0 && p.y < static_cast<float>(height)) {
        const int column = static_cast<int>(p.x);
        // The touch's y grows upwards while rows count from the top: with height 60 and y 10.7 the
        // row is 60 - 1 - 10 = 49.
        const int row = height - 1 - static_cast<int>(p.y);
        // Any alpha above zero is a hit, however faint the pixel.
        hit = image->getAlphaAt(column, row) != 0;
    }
    // Balances the new above; a return added in between would leak the image.
    image->release();
    return hit;
}

uint8_t ui_get_opacity(Widget* parent, const std::string& name) {
    Widget* ui = ui_get_child_widget(parent, name);
    // A missing widget answers 0, which a caller cannot tell from a fully transparent one.
    if (!UI_REQUIRE(ui)) return 0;
    return ui->getOpacity();
}
