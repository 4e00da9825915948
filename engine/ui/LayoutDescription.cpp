/*
 * Translates widget kinds to and from their document names and walks WidgetDesc trees. Both
 * translations read the same table, so a name that is written can be read back, and a new kind
 * needs its row there.
 */
#include "ui/LayoutDescription.h"

#include <cstring>

namespace engine {
namespace {

struct KindName {
    WidgetKind kind;
    const char* name;
};

const KindName kKinds[] = {
    {WidgetKind::Node, "Node"},
    {WidgetKind::Layout, "Layout"},
    {WidgetKind::Button, "Button"},
    {WidgetKind::Text, "Text"},
    {WidgetKind::TextField, "TextField"},
    {WidgetKind::ImageView, "ImageView"},
    {WidgetKind::LoadingBar, "LoadingBar"},
    {WidgetKind::Slider, "Slider"},
    {WidgetKind::ScrollView, "ScrollView"},
    {WidgetKind::ListView, "ListView"},
    {WidgetKind::PageView, "PageView"},
    {WidgetKind::BitmapFontText, "BitmapFontText"},
    {WidgetKind::AtlasText, "AtlasText"},
};

}  // namespace

const char* widgetKindName(WidgetKind kind) {
    for (const KindName& k : kKinds) {
        if (k.kind == kind) return k.name;
    }
    // Reached only by a value that has no row in the table; "?" is itself no kind's name.
    return "?";
}

// The match is exact, including case, and out is left untouched when it fails.
bool widgetKindFromName(const std::string& name, WidgetKind& out) {
    for (const KindName& k : kKinds) {
        if (name == k.name) {
            out = k.kind;
            return true;
        }
    }
    return false;
}

bool isLayoutKind(WidgetKind kind) {
    return kind == WidgetKind::Layout || kind == WidgetKind::ScrollView || kind == WidgetKind::ListView ||
           kind == WidgetKind::PageView;
}

// A parent is tested before its children, and children in order, so the first of several equal
// names wins. The result points into this tree and lasts only as long as the vector holding it is
// unchanged.
const WidgetDesc* WidgetDesc::findByName(const std::string& sought) const {
    if (name == sought) return this;
    for (const WidgetDesc& child : children) {
        if (const WidgetDesc* found = child.findByName(sought)) return found;
    }
    return nullptr;
}

std::size_t WidgetDesc::count() const {
    // Starts at 1 for the widget itself: a panel with two buttons, one of them holding a label,
    // gives 4.
    std::size_t total = 1;
    for (const WidgetDesc& child : children) total += child.count();
    return total;
}

}  // namespace engine
