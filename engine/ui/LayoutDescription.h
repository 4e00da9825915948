#pragma once
// The plain description of a layout document (see LAYOUT.md): one WidgetDesc
// per widget, holding every field the document may give it, defaults filled
// in. No nodes: widgets are built from it elsewhere.
// Plain data, no lock: any thread, one at a time per tree (the reader checks it
// on any thread, the widgets are built on the GL thread).

#include <cstdint>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace engine {

enum class WidgetKind {
    Node,
    Layout,
    Button,
    Text,
    TextField,
    ImageView,
    LoadingBar,
    Slider,
    ScrollView,
    ListView,
    PageView,
    BitmapFontText,
    AtlasText,
};

// The kind's name as documents write it ("Node", "Layout", ...).
const char* widgetKindName(WidgetKind kind);
// False for a name that is no kind.
bool widgetKindFromName(const std::string& name, WidgetKind& out);
// Layout and the kinds built on it: ScrollView, ListView, PageView.
bool isLayoutKind(WidgetKind kind);

struct LayoutColor {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    bool operator==(const LayoutColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// A picture: a sprite frame by name, or a file.
struct ImageRef {
    enum class Source { None, Frame, File };
    Source source = Source::None;
    std::string path;

    bool empty() const { return source == Source::None; }
};

enum class PositionType { Absolute, Percent };
enum class SizeType { Absolute, Percent };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class ClippingType { Stencil, Scissor };
enum class BackgroundType { None, Solid, Gradient };
enum class ScrollDirection { None, Vertical, Horizontal, Both };
enum class BarDirection { Left, Right };

struct TextDesc {
    std::string text;
    std::string font;
    float fontSize = 20.0f;
    LayoutColor color;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    // 0 x 0: no text area; (w, 0) wraps at w.
    Size area;
    bool lineBreakWithoutSpaces = false;
};

struct BackgroundDesc {
    BackgroundType type = BackgroundType::None;
    LayoutColor color;
    uint8_t opacity = 255;
    LayoutColor startColor;
    LayoutColor endColor;
    Vec2 vector{0.0f, -1.0f};
    ImageRef image;
    bool scale9 = false;
    Rect capInsets;
};

struct WidgetDesc {
    WidgetKind kind = WidgetKind::Node;
    std::string name;
    int tag = -1;

    // Geometry.
    Vec2 position;
    Size size;
    Vec2 anchor;
    PositionType positionType = PositionType::Absolute;
    Vec2 percentPosition;
    SizeType sizeType = SizeType::Absolute;
    Vec2 percentSize;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    int zOrder = 0;

    // Flags.
    bool visible = true;
    bool enabled = true;
    bool bright = true;
    bool touchEnabled = false;
    bool swallowTouches = true;
    bool propagateTouches = true;
    bool flipX = false;
    bool flipY = false;

    LayoutColor color;
    uint8_t opacity = 255;

    // Text, TextField, BitmapFontText, AtlasText.
    TextDesc text;
    // Button: its title, when hasTitle.
    bool hasTitle = false;
    TextDesc title;

    // TextField.
    std::string placeholder;
    LayoutColor placeholderColor{166, 166, 166, 255};
    // 0: no limit.
    int maxLength = 0;
    bool password = false;
    std::string passwordChar = "*";

    // AtlasText: the character map picture, one item's size, the first character.
    std::string charMap;
    Size itemSize;
    std::string startChar;

    // ImageView and LoadingBar: the picture.
    ImageRef image;
    // Button: the three states' pictures.
    ImageRef normal;
    ImageRef pressed;
    ImageRef disabled;
    // Slider: the bar, its filled part and the ball's three states.
    ImageRef bar;
    ImageRef progressBar;
    ImageRef ballNormal;
    ImageRef ballPressed;
    ImageRef ballDisabled;
    // Button, ImageView, LoadingBar: nine-slice pictures.
    bool scale9 = false;
    Rect capInsets;
    // Button.
    bool pressedAction = false;
    float zoomScale = 0.1f;

    // LoadingBar (0 to 100) and Slider (0 to 100).
    float percent = 0.0f;
    // LoadingBar: the side the bar fills from.
    BarDirection barDirection = BarDirection::Left;

    // Layout kinds.
    bool clipping = false;
    ClippingType clippingType = ClippingType::Stencil;
    BackgroundDesc background;
    // ScrollView, ListView, PageView.
    ScrollDirection direction = ScrollDirection::None;
    // ScrollView, ListView: the inner container's size (the widget's size
    // when the document gives none).
    Size innerSize;
    bool bounce = false;
    bool inertia = true;
    // ListView: space between items.
    float itemMargin = 0.0f;

    std::vector<WidgetDesc> children;

    // Depth first, this widget included; null when absent.
    const WidgetDesc* findByName(const std::string& name) const;
    // Widgets in this subtree, this one included.
    std::size_t count() const;
};

}  // namespace engine
