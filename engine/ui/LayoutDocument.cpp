/*
 * Turns JSON text into a checked tree of WidgetDesc, or into one message saying which field was
 * wrong. load finds the file and hands its text to parse, which runs rapidjson and then readWidget
 * on the root; readWidget calls itself for the children. Every JSON object is read through a
 * Fields, which remembers the keys taken so that finish can refuse the rest. The converters throw
 * a Refusal at the first bad value; parse catches it and drops the half-filled tree, so its caller
 * gets a complete description or null.
 */
#include "ui/LayoutDocument.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <utility>

#include "2d/TextMetrics.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

// A refusal: the field's path and what was wrong with it.
struct Refusal {
    std::string path;
    std::string what;
};

// Ends the reading at once: the exception unwinds all nested readWidget calls up to the catch in
// parse. Being noreturn, it lets converters such as choiceOf and boundedNumberOf finish with a
// call to it and no return statement.
[[noreturn]] void refuse(const std::string& path, const std::string& what) { throw Refusal{path, what}; }

// The root's path is empty, so its fields get no leading dot: "" and "size" give "size", while
// "children[2]" and "size" give "children[2].size".
std::string join(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }

// One row of a table from JSON spelling to enum value. choiceOf deduces both E and the number of
// rows from the table it is given.
template <typename E>
struct Choice {
    const char* name;
    E value;
};

// The members of one JSON object, each to be taken once; what is left over at
// the end is no field of its owner.
class Fields {
public:
    // Repeated keys are looked for here because rapidjson keeps both members and FindMember
    // returns the first, so the second would otherwise be dropped silently. Constructing a Fields
    // can therefore throw.
    Fields(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
        std::set<std::string> seen;
        for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
            std::string key(it->name.GetString(), it->name.GetStringLength());
            if (!seen.insert(key).second) refuse(join(path_, key.c_str()), "given twice");
        }
    }

    const std::string& path() const { return path_; }
    std::string pathOf(const char* key) const { return join(path_, key); }

    // Null means the key is absent; a JSON null comes back as a value, which the converters then
    // refuse by its type. Taking a key again is allowed, since taken_ is a set, and
    // readScrollFields and the button title depend on this to test for a key before reading it.
    const Json* take(const char* key) {
        auto it = object_.FindMember(key);
        if (it == object_.MemberEnd()) return nullptr;
        taken_.insert(key);
        return &it->value;
    }
    const Json& require(const char* key) {
        const Json* value = take(key);
        if (!value) refuse(pathOf(key), "missing");
        return *value;
    }
    // Must follow the last take, since a key not yet taken counts as unknown. A key that only
    // other kinds know is refused as well, for example "percent" on a Text.
    void finish(const std::string& owner) const {
        for (auto it = object_.MemberBegin(); it != object_.MemberEnd(); ++it) {
            std::string key(it->name.GetString(), it->name.GetStringLength());
            if (!taken_.count(key)) refuse(pathOf(key.c_str()), "not a field of " + owner);
        }
    }

private:
    // Held by reference, so the rapidjson document must outlive the Fields. parse keeps that
    // document as a local until readWidget has returned.
    const Json& object_;
    std::string path_;
    std::set<std::string> taken_;
};

std::string stringOf(const Json& v, const std::string& path) {
    if (!v.IsString()) refuse(path, "expected a string");
    // The length is passed along so that a string containing an escaped NUL is not cut short.
    return std::string(v.GetString(), v.GetStringLength());
}

bool boolOf(const Json& v, const std::string& path) {
    if (!v.IsBool()) refuse(path, "expected true or false");
    return v.GetBool();
}

// Both bounds are allowed values. IsInt is false for 3.0 as well as 3.5, because rapidjson stores
// a number written with a decimal point as a double, and also for integers that do not fit in 32
// bits.
int intOf(const Json& v, const std::string& path, int low, int high) {
    if (!v.IsInt() || v.GetInt() < low || v.GetInt() > high) {
        // A lower bound of INT32_MIN, as tag and zOrder pass, stands for a field with no range of
        // its own, so the message leaves the range out.
        if (low == INT32_MIN) refuse(path, "expected an integer");
        refuse(path, "expected an integer from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return v.GetInt();
}

// The size check is made on the double, before narrowing, so the cast to float cannot overflow.
// Whole numbers pass too; the limit of 1e9 applies to both signs.
float numberOf(const Json& v, const std::string& path) {
    if (!v.IsNumber() || !std::isfinite(v.GetDouble()) || std::fabs(v.GetDouble()) > 1e9) {
        refuse(path, "expected a number");
    }
    return static_cast<float>(v.GetDouble());
}

// Compares as double with both ends included. With a range of 0 to 1000, 1000 passes and 1000.5 is
// refused with "expected a number from 0 to 1000".
float boundedNumberOf(const Json& v, const std::string& path, float low, float high) {
    if (v.IsNumber() && std::isfinite(v.GetDouble()) && v.GetDouble() >= low && v.GetDouble() <= high) {
        return static_cast<float>(v.GetDouble());
    }
    char range[64];
    std::snprintf(range, sizeof range, "expected a number from %g to %g", low, high);
    refuse(path, range);
}

// An array of n numbers; form names it in the message ("[x, y]").
std::vector<float> numbersOf(const Json& v, const std::string& path, std::size_t n, const char* form,
                             bool nonNegativeFrom2 = false, bool nonNegativeAll = false) {
    // IsArray is tested before Size, which rapidjson allows only on arrays. Once ok is false the
    // loop stops, and the array is refused as a whole, without naming the bad item.
    bool ok = v.IsArray() && v.Size() == n;
    std::vector<float> out;
    for (rapidjson::SizeType i = 0; ok && i < n; ++i) {
        const Json& item = v[i];
        ok = item.IsNumber() && std::isfinite(item.GetDouble()) && std::fabs(item.GetDouble()) <= 1e9;
        // For a rectangle only items 2 and 3, the width and height, have to be 0 or more: [-5, 0,
        // 10, 10] passes and [0, 0, -1, 10] does not.
        if (ok && (nonNegativeAll || (nonNegativeFrom2 && i >= 2))) ok = item.GetDouble() >= 0;
        if (ok) out.push_back(static_cast<float>(item.GetDouble()));
    }
    if (!ok) refuse(path, std::string("expected ") + form);
    return out;
}

Vec2 pointOf(const Json& v, const std::string& path) {
    auto n = numbersOf(v, path, 2, "[x, y]");
    return Vec2(n[0], n[1]);
}

Size sizeOf(const Json& v, const std::string& path) {
    auto n = numbersOf(v, path, 2, "[w, h] (not below 0)", false, true);
    return Size(n[0], n[1]);
}

Rect rectOf(const Json& v, const std::string& path) {
    auto n = numbersOf(v, path, 4, "[x, y, w, h] (w and h not below 0)", true);
    return Rect(n[0], n[1], n[2], n[3]);
}

LayoutColor colorOf(const Json& v, const std::string& path) {
    bool ok = v.IsArray() && (v.Size() == 3 || v.Size() == 4);
    // The fourth part stays 255 when the document gives three numbers, so [10, 20, 30] becomes
    // {10, 20, 30, 255}, an opaque colour.
    uint8_t parts[4] = {255, 255, 255, 255};
    for (rapidjson::SizeType i = 0; ok && i < v.Size(); ++i) {
        ok = v[i].IsInt() && v[i].GetInt() >= 0 && v[i].GetInt() <= 255;
        if (ok) parts[i] = static_cast<uint8_t>(v[i].GetInt());
    }
    if (!ok) refuse(path, "expected [r, g, b] or [r, g, b, a] with whole numbers from 0 to 255");
    return LayoutColor{parts[0], parts[1], parts[2], parts[3]};
}

template <typename E, std::size_t N>
E choiceOf(const Json& v, const std::string& path, const Choice<E> (&choices)[N]) {
    // The comparison minds case, so "Left" does not match "left". A value that is not a string
    // falls through to the same refusal, which lists the table's names: expected one of "left",
    // "right".
    if (v.IsString()) {
        for (const auto& c : choices) {
            if (std::strcmp(v.GetString(), c.name) == 0) return c.value;
        }
    }
    std::string names;
    for (std::size_t i = 0; i < N; ++i) names += std::string(i ? ", " : "") + '"' + choices[i].name + '"';
    refuse(path, "expected one of " + names);
}

ImageRef imageOf(const Json& v, const std::string& path) {
    const char* form = "expected {\"frame\": name} or {\"file\": path}";
    if (!v.IsObject()) refuse(path, form);
    Fields f(v, path);
    const Json* frame = f.take("frame");
    const Json* file = f.take("file");
    // Unknown keys are reported before the number of sources is checked, so a misspelt "fram" is
    // named in the message instead of giving the general form.
    f.finish("an image");
    // The two tests are equal when both sources are given or neither is; exactly one is accepted.
    if ((frame != nullptr) == (file != nullptr)) refuse(path, form);
    ImageRef ref;
    ref.source = frame ? ImageRef::Source::Frame : ImageRef::Source::File;
    const std::string where = f.pathOf(frame ? "frame" : "file");
    ref.path = stringOf(frame ? *frame : *file, where);
    if (ref.path.empty()) refuse(where, "expected a name that is not empty");
    return ref;
}

// These tables hold the accepted spellings. choiceOf also builds its message from them, so a new
// row appears there without further change.
const Choice<PositionType> kPositionTypes[] = {{"absolute", PositionType::Absolute}, {"percent", PositionType::Percent}};
const Choice<SizeType> kSizeTypes[] = {{"absolute", SizeType::Absolute}, {"percent", SizeType::Percent}};
const Choice<HAlign> kHAligns[] = {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}};
const Choice<VAlign> kVAligns[] = {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}};
const Choice<ClippingType> kClippingTypes[] = {{"stencil", ClippingType::Stencil},
                                               {"scissor", ClippingType::Scissor}};
const Choice<BackgroundType> kBackgroundTypes[] = {
    {"none", BackgroundType::None}, {"solid", BackgroundType::Solid}, {"gradient", BackgroundType::Gradient}};
const Choice<ScrollDirection> kScrollDirections[] = {{"none", ScrollDirection::None},
                                                     {"vertical", ScrollDirection::Vertical},
                                                     {"horizontal", ScrollDirection::Horizontal},
                                                     {"both", ScrollDirection::Both}};
// Narrower than the scroll directions: a PageView refuses "none" and "both".
const Choice<ScrollDirection> kPageDirections[] = {{"horizontal", ScrollDirection::Horizontal},
                                                   {"vertical", ScrollDirection::Vertical}};
const Choice<BarDirection> kBarDirections[] = {{"left", BarDirection::Left}, {"right", BarDirection::Right}};

// Optional fields: each reads into out only when the document gives it.
void optString(Fields& f, const char* key, std::string& out) {
    if (const Json* v = f.take(key)) out = stringOf(*v, f.pathOf(key));
}
void optBool(Fields& f, const char* key, bool& out) {
    if (const Json* v = f.take(key)) out = boolOf(*v, f.pathOf(key));
}
void optNumber(Fields& f, const char* key, float& out) {
    if (const Json* v = f.take(key)) out = numberOf(*v, f.pathOf(key));
}
void optPoint(Fields& f, const char* key, Vec2& out) {
    if (const Json* v = f.take(key)) out = pointOf(*v, f.pathOf(key));
}
void optSize(Fields& f, const char* key, Size& out) {
    if (const Json* v = f.take(key)) out = sizeOf(*v, f.pathOf(key));
}
void optRect(Fields& f, const char* key, Rect& out) {
    if (const Json* v = f.take(key)) out = rectOf(*v, f.pathOf(key));
}
void optColor(Fields& f, const char* key, LayoutColor& out) {
    if (const Json* v = f.take(key)) out = colorOf(*v, f.pathOf(key));
}
void optOpacity(Fields& f, const char* key, uint8_t& out) {
    if (const Json* v = f.take(key)) out = static_cast<uint8_t>(intOf(*v, f.pathOf(key), 0, 255));
}
void optImage(Fields& f, const char* key, ImageRef& out) {
    if (const Json* v = f.take(key)) out = imageOf(*v, f.pathOf(key));
}
template <typename E, std::size_t N>
void optChoice(Fields& f, const char* key, E& out, const Choice<E> (&choices)[N]) {
    if (const Json* v = f.take(key)) out = choiceOf(*v, f.pathOf(key), choices);
}
// A nested object read by fn(Fields&); owner names it in messages.
template <typename Fn>
void optObject(Fields& f, const char* key, const char* owner, Fn fn) {
    const Json* v = f.take(key);
    if (!v) return;
    const std::string path = f.pathOf(key);
    if (!v->IsObject()) refuse(path, "expected an object");
    Fields inner(*v, path);
    fn(inner);
    // Runs after fn, when every key fn knows has been taken. The nested path makes a bad field
    // read like "background.vector" in the message.
    inner.finish(owner);
}

void readText(Fields& f, TextDesc& text) {
    // "text" has to be present but may be an empty string. The other fields keep what the TextDesc
    // already holds.
    text.text = stringOf(f.require("text"), f.pathOf("text"));
    optString(f, "font", text.font);
    if (const Json* v = f.take("fontSize")) text.fontSize = boundedNumberOf(*v, f.pathOf("fontSize"), 0, 1000);
    optColor(f, "textColor", text.color);
    optChoice(f, "hAlign", text.hAlign, kHAligns);
    optChoice(f, "vAlign", text.vAlign, kVAligns);
    optSize(f, "textArea", text.area);
    optBool(f, "lineBreakWithoutSpaces", text.lineBreakWithoutSpaces);
}

void readLayoutFields(Fields& f, WidgetDesc& w) {
    optBool(f, "clipping", w.clipping);
    optChoice(f, "clippingType", w.clippingType, kClippingTypes);
    // All background fields are read whatever "type" says, so giving "startColor" with type
    // "solid" is not an error.
    optObject(f, "background", "a background", [&](Fields& b) {
        BackgroundDesc& bg = w.background;
        optChoice(b, "type", bg.type, kBackgroundTypes);
        optColor(b, "color", bg.color);
        optOpacity(b, "opacity", bg.opacity);
        optColor(b, "startColor", bg.startColor);
        optColor(b, "endColor", bg.endColor);
        optPoint(b, "vector", bg.vector);
        optImage(b, "image", bg.image);
        optBool(b, "scale9", bg.scale9);
        optRect(b, "capInsets", bg.capInsets);
    });
}

void readScrollFields(Fields& f, WidgetDesc& w) {
    // w.size must have been read by now, because it is the default inner size: a view of [300,
    // 400] without "innerSize" gets an inner size of 300 by 400.
    bool hasInner = f.take("innerSize") != nullptr;
    w.innerSize = w.size;
    if (hasInner) optSize(f, "innerSize", w.innerSize);
    optBool(f, "bounce", w.bounce);
    optBool(f, "inertia", w.inertia);
}

// Takes only the keys this kind allows; the finish at the end of readWidget refuses the others.
// One key can have different values by kind: "direction" is a ScrollDirection for the views but a
// BarDirection for a LoadingBar.
void readKindFields(Fields& f, WidgetDesc& w) {
    if (isLayoutKind(w.kind)) readLayoutFields(f, w);
    switch (w.kind) {
        case WidgetKind::Node:
        case WidgetKind::Layout:
            break;
        case WidgetKind::ScrollView:
        case WidgetKind::ListView:
            optChoice(f, "direction", w.direction, kScrollDirections);
            readScrollFields(f, w);
            if (w.kind == WidgetKind::ListView) optNumber(f, "itemMargin", w.itemMargin);
            break;
        case WidgetKind::PageView:
            optChoice(f, "direction", w.direction, kPageDirections);
            break;
        case WidgetKind::Button:
            optObject(f, "images", "a button's images", [&](Fields& i) {
                optImage(i, "normal", w.normal);
                optImage(i, "pressed", w.pressed);
                optImage(i, "disabled", w.disabled);
            });
            optBool(f, "scale9", w.scale9);
            optRect(f, "capInsets", w.capInsets);
            optBool(f, "pressedAction", w.pressedAction);
            optNumber(f, "zoomScale", w.zoomScale);
            // This take only tests for the key; optObject takes it again to read it. The font size
            // is set to 14 in between, so {"text": "OK"} gives a title of size 14, while a
            // "fontSize" in the document replaces it.
            if (f.take("title")) {
                w.hasTitle = true;
                w.title.fontSize = 14.0f;
                optObject(f, "title", "a title", [&](Fields& t) {
                    w.title.text = stringOf(t.require("text"), t.pathOf("text"));
                    optString(t, "font", w.title.font);
                    if (const Json* v = t.take("fontSize")) {
                        w.title.fontSize = boundedNumberOf(*v, t.pathOf("fontSize"), 0, 1000);
                    }
                    optColor(t, "color", w.title.color);
                });
            }
            break;
        case WidgetKind::Text:
            readText(f, w.text);
            break;
        case WidgetKind::TextField:
            readText(f, w.text);
            optString(f, "placeholder", w.placeholder);
            optColor(f, "placeholderColor", w.placeholderColor);
            // The upper bound is 1048576. Zero is accepted, and LayoutReader then sets no limit on
            // the field.
            if (const Json* v = f.take("maxLength")) w.maxLength = intOf(*v, f.pathOf("maxLength"), 0, 1 << 20);
            optBool(f, "password", w.password);
            optString(f, "passwordChar", w.passwordChar);
            break;
        case WidgetKind::ImageView:
            optImage(f, "image", w.image);
            optBool(f, "scale9", w.scale9);
            optRect(f, "capInsets", w.capInsets);
            break;
        case WidgetKind::LoadingBar:
            optImage(f, "image", w.image);
            optBool(f, "scale9", w.scale9);
            optRect(f, "capInsets", w.capInsets);
            if (const Json* v = f.take("percent")) w.percent = boundedNumberOf(*v, f.pathOf("percent"), 0, 100);
            optChoice(f, "direction", w.barDirection, kBarDirections);
            break;
        case WidgetKind::Slider:
            optImage(f, "bar", w.bar);
            optImage(f, "progressBar", w.progressBar);
            optObject(f, "ball", "a slider's ball", [&](Fields& b) {
                optImage(b, "normal", w.ballNormal);
                optImage(b, "pressed", w.ballPressed);
                optImage(b, "disabled", w.ballDisabled);
            });
            if (const Json* v = f.take("percent")) w.percent = boundedNumberOf(*v, f.pathOf("percent"), 0, 100);
            break;
        case WidgetKind::BitmapFontText:
            // Only the text and the font are taken, both required, so "fontSize" or "textColor" on
            // this kind is refused as unknown.
            w.text.text = stringOf(f.require("text"), f.pathOf("text"));
            w.text.font = stringOf(f.require("font"), f.pathOf("font"));
            break;
        case WidgetKind::AtlasText: {
            // All four fields are required, since an AtlasText is created from them in one call.
            w.text.text = stringOf(f.require("text"), f.pathOf("text"));
            w.charMap = stringOf(f.require("charMap"), f.pathOf("charMap"));
            w.itemSize = sizeOf(f.require("itemSize"), f.pathOf("itemSize"));
            w.startChar = stringOf(f.require("startChar"), f.pathOf("startChar"));
            // Counts code points and not bytes, so a character that takes several bytes in UTF-8
            // still counts as one. An empty string or "ab" is refused.
            if (TextMetrics::codePointCount(w.startChar) != 1) refuse(f.pathOf("startChar"), "expected one character");
            break;
        }
    }
}

// Gives only the starting value; a "touchEnabled" in the document overrides it. Kinds that merely
// show something, such as Text and ImageView, start with touch off, as do the plain Layout and
// Node.
bool touchableByDefault(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Button:
        case WidgetKind::TextField:
        case WidgetKind::Slider:
        case WidgetKind::ScrollView:
        case WidgetKind::ListView:
        case WidgetKind::PageView:
            return true;
        default:
            return false;
    }
}

// Fills w for one widget and then, depth first, for its descendants. w should be freshly
// constructed, because absent fields keep what it already holds.
void readWidget(const Json& v, const std::string& path, int depth, bool root, WidgetDesc& w) {
    if (!v.IsObject()) refuse(path.empty() ? "(root)" : path, "expected a widget object");
    // The root has depth 0, so a widget at depth 64 is accepted and one at 65 is refused. The
    // limit also bounds the recursion of this function, which the iterative JSON parse does not
    // do.
    if (depth > LayoutDocument::kMaxDepth) {
        refuse(path, "widgets nested deeper than " + std::to_string(LayoutDocument::kMaxDepth));
    }
    Fields f(v, path);
    // The kind comes first because the defaults below depend on it, and those must be in place
    // before the optional fields override them.
    const std::string kindName = stringOf(f.require("kind"), f.pathOf("kind"));
    if (!widgetKindFromName(kindName, w.kind)) refuse(f.pathOf("kind"), "unknown widget kind \"" + kindName + "\"");
    w.name = stringOf(f.require("name"), f.pathOf("name"));

    // Defaults that depend on the kind.
    const bool layout = isLayoutKind(w.kind);
    // Widgets other than panels are anchored at their centre; panels and Node keep the anchor of a
    // fresh WidgetDesc.
    if (!layout && w.kind != WidgetKind::Node) w.anchor = Vec2(0.5f, 0.5f);
    w.touchEnabled = touchableByDefault(w.kind);
    // Scrolling and paging views clip unless told otherwise, while the plain Layout does not.
    w.clipping = layout && w.kind != WidgetKind::Layout;
    if (w.kind == WidgetKind::ScrollView || w.kind == WidgetKind::ListView) w.direction = ScrollDirection::Vertical;
    if (w.kind == WidgetKind::PageView) w.direction = ScrollDirection::Horizontal;

    if (const Json* t = f.take("tag")) w.tag = intOf(*t, f.pathOf("tag"), INT32_MIN, INT32_MAX);
    optPoint(f, "position", w.position);
    // Only the root must give a size; a child without one keeps the default.
    if (root) {
        w.size = sizeOf(f.require("size"), f.pathOf("size"));
    } else {
        optSize(f, "size", w.size);
    }
    optPoint(f, "anchor", w.anchor);
    optChoice(f, "positionType", w.positionType, kPositionTypes);
    optPoint(f, "percentPosition", w.percentPosition);
    optChoice(f, "sizeType", w.sizeType, kSizeTypes);
    optPoint(f, "percentSize", w.percentSize);
    optPoint(f, "scale", w.scale);
    optNumber(f, "rotation", w.rotation);
    if (const Json* z = f.take("zOrder")) w.zOrder = intOf(*z, f.pathOf("zOrder"), INT32_MIN, INT32_MAX);
    optBool(f, "visible", w.visible);
    optBool(f, "enabled", w.enabled);
    optBool(f, "bright", w.bright);
    optBool(f, "touchEnabled", w.touchEnabled);
    optBool(f, "swallowTouches", w.swallowTouches);
    optBool(f, "propagateTouches", w.propagateTouches);
    optBool(f, "flipX", w.flipX);
    optBool(f, "flipY", w.flipY);
    optColor(f, "color", w.color);
    optOpacity(f, "opacity", w.opacity);

    // Comes after the size, which readScrollFields copies as the default inner size, and after the
    // kind's defaults for clipping and direction, which it may replace.
    readKindFields(f, w);

    if (const Json* children = f.take("children")) {
        const std::string childrenPath = f.pathOf("children");
        if (!children->IsArray()) refuse(childrenPath, "expected an array of widgets");
        // Sized once before the loop, so the reference to each element stays valid while that
        // child is read. A child resizes only its own list.
        w.children.resize(children->Size());
        for (rapidjson::SizeType i = 0; i < children->Size(); ++i) {
            readWidget((*children)[i], childrenPath + "[" + std::to_string(i) + "]", depth + 1, false,
                       w.children[i]);
        }
    }
    // Has to stay last: before the kind's fields and the children are taken, their keys would be
    // refused as unknown.
    f.finish(widgetKindName(w.kind));
}

}  // namespace

std::string LayoutDocument::fileNameFor(const std::string& name) {
    static const std::string kSuffix = ".csb";
    // The length is tested first because for "foo" the subtraction 3 - 4 would wrap around.
    // "new/foo" becomes "ui/new/foo.csb", and a name that already ends in the suffix gets no "ui/"
    // in front.
    if (name.size() >= kSuffix.size() && name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
        return name;
    }
    return "ui/" + name + kSuffix;
}

std::shared_ptr<const WidgetDesc> LayoutDocument::parse(const std::string& text, const std::string& source,
                                                        std::string* error) {
    rapidjson::Document document;
    // Iterative: a deeply nested document cannot exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        if (error) {
            *error = source + ": not JSON (offset " + std::to_string(document.GetErrorOffset()) + ": " +
                     rapidjson::GetParseError_En(document.GetParseError()) + ")";
        }
        return nullptr;
    }
    auto root = std::make_shared<WidgetDesc>();
    // Only a Refusal becomes a message; other exceptions, such as std::bad_alloc, go on to the
    // caller.
    try {
        readWidget(document, "", 0, true, *root);
    } catch (const Refusal& refusal) {
        if (error) *error = source + ": " + refusal.path + ": " + refusal.what;
        return nullptr;
    }
    return root;
}

std::shared_ptr<const WidgetDesc> LayoutDocument::load(const std::string& file) {
    FileUtils& files = FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(file);
    // A name that resolves to a directory is treated as missing.
    if (path.empty() || files.isDirectoryExist(path)) {
        Log::error("LayoutDocument: cannot find %s", file.c_str());
        return nullptr;
    }
    std::string error;
    // The message names the file as the caller asked for it, not the full path where it was found.
    auto root = parse(files.getStringFromFile(path), file, &error);
    if (!root) Log::error("LayoutDocument: %s", error.c_str());
    return root;
}

// Checks the whole document, so a mistake in a deep child also gives false, and out is then left
// untouched. The result is the root's "size" field as written; "percentSize" plays no part in it.
bool LayoutDocument::readRootSize(const std::string& file, Size& out) {
    auto root = load(file);
    if (!root) return false;
    out = root->size;
    return true;
}

}  // namespace engine
