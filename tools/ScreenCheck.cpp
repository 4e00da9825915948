#include "ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

#include "2d/ChildClipping.h"
#include "2d/ClipRectNode.h"
#include "2d/ColorLayer.h"
#include "2d/Label.h"
#include "2d/NineSliceSprite.h"
#include "2d/Node.h"
#include "2d/ScenePicture.h"
#include "2d/Sequence.h"
#include "2d/SkeletonNode.h"
#include "2d/Sprite.h"
#include "2d/TextMetrics.h"
#include "2d/TextNodeKinds.h"
#include "core/ActionManager.h"
#include "core/AffineTransform.h"
#include "core/Director.h"
#include "ui/AtlasText.h"
#include "ui/BitmapFontText.h"
#include "ui/Button.h"
#include "ui/CodePoints.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/StyledTextWidget.h"
#include "ui/TextField.h"
#include "ui/ZoomScrollView.h"
#include "Config/LanguageConfig.h"
#include "View/KingdomMap/KingdomMapLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/Main/VillageLayer.h"
#include "View/Main/VillageParticleLayer.h"
#include "View/ServerMap/ServerMapLayer.h"
#include "View/World/WorldMapLayer.h"
#include "View/Window/AbstractWindowWidget.h"

namespace screen_check {
namespace {

// Half a point either way is rounding, not a fault.
constexpr float kSlack = 1.0f;
// A control over at least this share of the view blocks what is under it
// (a window's shade), it does not sit over a text.
constexpr float kBlockingShare = 0.5f;
// A ground at least this share of the view's width is a band across it (a
// window's, a row's): it stands in the middle.
constexpr float kBandShare = 0.75f;

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 - x0 <= 0 || y1 - y0 <= 0; }
    float area() const { return empty() ? 0 : (x1 - x0) * (y1 - y0); }
};

Box boxOf(const engine::AffineTransform& t, float x, float y, float w, float h) {
    const engine::Rect r = t.apply(engine::Rect(x, y, w, h));
    return Box{r.origin.x, r.origin.y, r.origin.x + r.size.width, r.origin.y + r.size.height};
}

Box meet(const Box& a, const Box& b) {
    return Box{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Box join(const Box& a, const Box& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return Box{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Overlapping by more than the slack both ways.
bool overlaps(const Box& a, const Box& b) {
    const Box m = meet(a, b);
    return m.x1 - m.x0 > kSlack && m.y1 - m.y0 > kSlack;
}

bool insideX(const Box& inner, const Box& outer) { return inner.x0 >= outer.x0 - kSlack && inner.x1 <= outer.x1 + kSlack; }
bool insideY(const Box& inner, const Box& outer) { return inner.y0 >= outer.y0 - kSlack && inner.y1 <= outer.y1 + kSlack; }
bool inside(const Box& inner, const Box& outer) { return insideX(inner, outer) && insideY(inner, outer); }

// A text's lines as drawn in its box.
struct TextLayout {
    std::vector<std::string> lines;
    float lineHeight = 0;
    float advance = 0;
    int hAlign = 0;  // 0 left, 1 centre, 2 right
    int vAlign = 0;  // 0 top, 1 centre, 2 bottom
    bool shown = false;  // the kind is a text
    std::string raw;     // the text as set, before its lines are broken
};

int alignIndex(engine::TextHAlignment a) {
    return a == engine::TextHAlignment::Center ? 1 : a == engine::TextHAlignment::Right ? 2 : 0;
}
int alignIndex(engine::TextVAlignment a) {
    return a == engine::TextVAlignment::Center ? 1 : a == engine::TextVAlignment::Bottom ? 2 : 0;
}
int alignIndex(engine::HAlign a) { return a == engine::HAlign::Center ? 1 : a == engine::HAlign::Right ? 2 : 0; }
int alignIndex(engine::VAlign a) { return a == engine::VAlign::Center ? 1 : a == engine::VAlign::Bottom ? 2 : 0; }

TextLayout textLayoutOf(const engine::Node* node) {
    TextLayout out;
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        out.lines = label->getLines();
        out.raw = label->getString();
        out.lineHeight = label->getLineHeight();
        out.advance = label->getAdvance();
        out.hAlign = alignIndex(label->getHorizontalAlignment());
        out.vAlign = alignIndex(label->getVerticalAlignment());
        out.shown = true;
    } else if (const auto* text = dynamic_cast<const engine::StyledTextWidget*>(node)) {
        const engine::TextStyle style = text->getTextStyle();
        const auto* field = dynamic_cast<const engine::TextField*>(node);
        out.raw = field != nullptr ? field->getShownText() : text->getString();
        out.lines = engine::TextMetrics::breakLines(out.raw, style);
        out.lineHeight = engine::TextMetrics::lineHeight(style.fontSize);
        out.advance = engine::TextMetrics::advance(style.fontSize);
        out.hAlign = alignIndex(text->getTextHorizontalAlignment());
        out.vAlign = alignIndex(text->getTextVerticalAlignment());
        out.shown = true;
    } else if (const auto* bitmap = dynamic_cast<const engine::BitmapFontText*>(node)) {
        engine::TextStyle style;
        style.fontSize = bitmap->getFontSize();
        out.raw = bitmap->getString();
        out.lines = engine::TextMetrics::breakLines(out.raw, style);
        out.lineHeight = engine::TextMetrics::lineHeight(style.fontSize);
        out.advance = engine::TextMetrics::advance(style.fontSize);
        out.shown = true;
    } else if (const auto* atlas = dynamic_cast<const engine::AtlasText*>(node)) {
        out.raw = atlas->getString();
        if (!out.raw.empty()) out.lines = {out.raw};
        out.lineHeight = static_cast<float>(atlas->getItemHeight());
        out.advance = static_cast<float>(atlas->getItemWidth());
        out.shown = true;
    }
    return out;
}

// The ink of each line in node space: its code points without the spaces at
// its ends, the glyph band of its line (the line height less its leading).
std::vector<Box> inkOf(const TextLayout& text, const engine::Size& box) {
    std::vector<Box> out;
    const float textHeight = static_cast<float>(text.lines.size()) * text.lineHeight;
    float top = box.height;
    if (text.vAlign == 1) top = (box.height + textHeight) / 2;
    if (text.vAlign == 2) top = textHeight;
    const float leading = std::min(3.0f, text.lineHeight / 4);
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        const std::string& line = text.lines[i];
        const float width = static_cast<float>(engine::TextMetrics::codePointCount(line)) * text.advance;
        float x = 0;
        if (text.hAlign == 1) x = (box.width - width) / 2;
        if (text.hAlign == 2) x = box.width - width;
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const std::size_t last = line.find_last_not_of(' ');
        const float left = x + static_cast<float>(engine::TextMetrics::codePointCount(line.substr(0, first))) * text.advance;
        const float right = x + width -
                            static_cast<float>(engine::TextMetrics::codePointCount(line.substr(last + 1))) * text.advance;
        const float lineTop = top - static_cast<float>(i) * text.lineHeight;
        out.push_back(Box{left, lineTop - text.lineHeight + leading, right, lineTop - leading});
    }
    return out;
}

// A clipping node above a text: its box in the world, and whether its
// content scrolls (a cut along the scroll is a row scrolled half out).
struct Clip {
    Box box;
    bool scrollsX = false;
    bool scrollsY = false;
    std::string path;
};

// The axes along which a view moves its content now: those of its direction
// along which the content is larger than its window (a list whose rows all
// fit does not scroll). False for a node that scrolls nothing; the window is
// the view's own box in its space.
bool scrollsNow(const engine::Node* node, bool& alongX, bool& alongY, engine::Size& window, bool* canX = nullptr,
                bool* canY = nullptr) {
    alongX = alongY = false;
    window = node->getContentSize();
    engine::Size content;
    if (const auto* zoom = dynamic_cast<const engine::ZoomScrollView*>(node)) {
        using D = engine::ZoomScrollView::Direction;
        alongX = zoom->getDirection() == D::Horizontal || zoom->getDirection() == D::Both;
        alongY = zoom->getDirection() == D::Vertical || zoom->getDirection() == D::Both;
        window = zoom->getViewSize();
        content = zoom->getContentSize();
        const float zoomed = zoom->getZoomScale();
        content = engine::Size(content.width * zoomed, content.height * zoomed);
    } else if (const auto* pages = dynamic_cast<const engine::PageView*>(node)) {
        alongX = pages->getDirection() == engine::ScrollDirection::Horizontal ||
                 pages->getDirection() == engine::ScrollDirection::Both;
        alongY = pages->getDirection() == engine::ScrollDirection::Vertical ||
                 pages->getDirection() == engine::ScrollDirection::Both;
        // One page more than the view shows is a page to turn to.
        const float more = pages->getPages().size() > 1 ? 2.0f : 1.0f;
        content = engine::Size(window.width * more, window.height * more);
    } else if (const auto* scroll = dynamic_cast<const engine::ScrollView*>(node)) {
        alongX = scroll->getDirection() == engine::ScrollDirection::Horizontal ||
                 scroll->getDirection() == engine::ScrollDirection::Both;
        alongY = scroll->getDirection() == engine::ScrollDirection::Vertical ||
                 scroll->getDirection() == engine::ScrollDirection::Both;
        content = scroll->getInnerContainerSize();
    } else {
        return false;
    }
    if (canX != nullptr) *canX = alongX;
    if (canY != nullptr) *canY = alongY;
    alongX = alongX && content.width > window.width + kSlack;
    alongY = alongY && content.height > window.height + kSlack;
    return true;
}

bool clipOf(const engine::Node* node, engine::Rect& rect, bool& scrollsX, bool& scrollsY) {
    scrollsX = scrollsY = false;
    if (const auto* clip = dynamic_cast<const engine::ClipRectNode*>(node)) {
        if (!clip->isClippingEnabled()) return false;
        rect = clip->getClippingRegion();
        return true;
    }
    engine::Size window;
    if (const auto* zoom = dynamic_cast<const engine::ZoomScrollView*>(node)) {
        if (!zoom->isClippingToBounds()) return false;
        scrollsNow(node, scrollsX, scrollsY, window);
        rect = engine::Rect(engine::Vec2(), window);
        return true;
    }
    const auto* clipping = dynamic_cast<const engine::ChildClipping*>(node);
    if (clipping == nullptr || !clipping->getChildClipRect(rect)) return false;
    scrollsNow(node, scrollsX, scrollsY, window);
    return true;
}

// The axes along which a scrolling view above the node moves it now, where that
// view's own window lies on the screen: a text cut there at the screen's
// edge is scrolled half out of sight, as a row is at the view's edge. A view
// that reaches past the screen shows no more than the screen does there.
void scrollingAxes(const std::vector<const engine::Node*>& ancestors, const Box& screen, bool& alongX, bool& alongY) {
    alongX = alongY = false;
    for (const engine::Node* node : ancestors) {
        bool x = false;
        bool y = false;
        engine::Size window;
        if (!scrollsNow(node, x, y, window) || (!x && !y)) continue;
        const Box shown = boxOf(node->getNodeToWorldTransform(), 0, 0, window.width, window.height);
        alongX = alongX || (x && insideX(shown, screen));
        alongY = alongY || (y && insideY(shown, screen));
    }
}

// How much of what was painted before a node it lets through in its box:
// 255 for a node that paints no ground (nothing of it hides), 0 for an
// opaque one.
int groundOpacity(const engine::Node* node) {
    const int opacity = node->getDisplayedOpacity();
    if (const auto* layout = dynamic_cast<const engine::Layout*>(node)) {
        if (!layout->getBackGroundImage().empty()) return opacity;
        if (layout->getBackGroundColorType() == engine::BackgroundType::None) return 0;
        return opacity * layout->getBackGroundColorOpacity() / 255;
    }
    if (dynamic_cast<const engine::ImageView*>(node) != nullptr) return opacity;
    if (dynamic_cast<const engine::ColorLayer*>(node) != nullptr) return opacity;
    if (dynamic_cast<const engine::NineSliceSprite*>(node) != nullptr) return opacity;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        if (!sprite->getSpriteFrameName().empty() || !sprite->getTextureFileName().empty()) return opacity;
    }
    return 0;
}

// What a node paints over what was painted before it, wholly, in its box:
// only an opaque ground hides what lies under it.
bool covers(const engine::Node* node) { return groundOpacity(node) >= 255; }

// A ground a text under it stays readable through.
bool translucent(const engine::Node* node) {
    const int opacity = groundOpacity(node);
    return opacity > 0 && opacity < 255;
}

// A node a player taps.
bool isControl(const engine::Node* node) {
    if (dynamic_cast<const engine::Button*>(node) != nullptr) return true;
    const auto* widget = dynamic_cast<const engine::Widget*>(node);
    return widget != nullptr && widget->isTouchEnabled() && !engine::TextNodeKinds::isText(node) &&
           dynamic_cast<const engine::ScrollView*>(node) == nullptr && dynamic_cast<const engine::PageView*>(node) == nullptr;
}

// A node that paints a picture of its own: an image view or a sprite with one.
bool isPicture(const engine::Node* node) {
    if (const auto* image = dynamic_cast<const engine::ImageView*>(node)) return !image->getImage().empty();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        return !sprite->getSpriteFrameName().empty() || !sprite->getTextureFileName().empty();
    }
    return false;
}

// A button's own image shows its face: it is set and is none of the plain frames.
bool ownImageIsFace(const engine::Button* button, const std::vector<std::string>& plainFrames) {
    const engine::WidgetImage& image = button->getNormalImage();
    if (image.empty()) return false;
    const std::string& path = image.ref.path;
    const std::size_t slash = path.find_last_of('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return std::find(plainFrames.begin(), plainFrames.end(), file) == plainFrames.end();
}

// A list, along the one axis it scrolls, and the box in the world it can
// bring into sight: its content's while the content is larger than its
// window, else its window's (the content stays put, the window cuts it).
// What lies past that, or is larger than the window, never comes wholly into
// sight. False for any other node, for a list that fits and draws past its
// window, for a pager (its pages are its content) and for a map that pans
// both ways (its scenery runs past its edges).
bool listReach(const engine::Node* node, bool& alongX, bool& alongY, bool& scrolls, Box& reach, Box& window) {
    if (dynamic_cast<const engine::PageView*>(node) != nullptr) return false;
    engine::Size windowSize;
    bool nowX = false;
    bool nowY = false;
    if (!scrollsNow(node, nowX, nowY, windowSize, &alongX, &alongY) || alongX == alongY) return false;
    window = boxOf(node->getNodeToWorldTransform(), 0, 0, windowSize.width, windowSize.height);
    scrolls = nowX || nowY;
    if (!scrolls) {
        engine::Rect clip;
        bool clipX = false;
        bool clipY = false;
        reach = window;
        return clipOf(node, clip, clipX, clipY);
    }
    // The node that moves, and the size of what it holds.
    const engine::Node* moved = nullptr;
    engine::Size size;
    if (const auto* zoom = dynamic_cast<const engine::ZoomScrollView*>(node)) {
        moved = zoom->getContainer();
        size = zoom->getContentSize();
    } else if (const auto* scroll = dynamic_cast<const engine::ScrollView*>(node)) {
        moved = scroll->getInnerContainer();
        size = scroll->getInnerContainerSize();
    }
    if (moved == nullptr) return false;
    reach = boxOf(moved->getNodeToWorldTransform(), 0, 0, size.width, size.height);
    return true;
}

// A code point that shows no ink: a space of any width, a tab, a line end.
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B);
}

// Empty, or white space only.
bool isBlank(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const engine::codepoints::Decoded read = engine::codepoints::decode(text, at);
        at += read.length;
        if (!isSpace(read.codePoint)) return false;
    }
    return true;
}

// A button that shows a title of its own.
bool isTitledButton(const engine::Node* node) {
    const auto* button = dynamic_cast<const engine::Button*>(node);
    return button != nullptr && button->getTitleRenderer() != nullptr && button->getTitleRenderer()->isVisible() &&
           !isBlank(button->getTitleText());
}

// A text filled into a form whose last part is a value, left empty: it ends
// in a colon and the space after it ("Device: ").
bool endsInEmptyValue(const std::string& text) {
    const std::size_t last = text.find_last_not_of(" \t");
    if (last == std::string::npos || last + 1 == text.size()) return false;
    if (text[last] == ':') return true;
    static const std::string wideColon = "\xEF\xBC\x9A";  // U+FF1A
    return last + 1 >= wideColon.size() && text.compare(last + 1 - wideColon.size(), wideColon.size(), wideColon) == 0;
}

// The code points of the text the scene picture draws no glyph for (an
// invalid sequence as U+FFFD), each once.
std::vector<char32_t> undrawable(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t at = 0; at < text.size();) {
        const engine::codepoints::Decoded read = engine::codepoints::decode(text, at);
        at += read.length;
        const char32_t c = read.valid ? read.codePoint : engine::codepoints::kReplacement;
        if (isSpace(c) || (read.valid && engine::scenePictureDraws(c))) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

std::string codePointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// One painted node, in painting order.
struct Painted {
    const engine::Node* node = nullptr;
    std::string path;
    int order = 0;
    Box box;  // its box in the world
    std::vector<const engine::Node*> ancestors;
    std::vector<Clip> clips;
    // Texts: the ink of each line in the world, their union, and the box the
    // text must keep in (its own, a title's button's).
    bool text = false;
    std::vector<Box> lines;
    Box ink;
    Box home;
    std::string shown;
    std::string raw;
    bool emptyTitle = false;  // a button whose title is empty or white space only
    bool blankTitle = false;  // of white space only
    bool title = false;       // a button's title
    engine::Vec2 anchor;      // the anchor point in the world
};

std::string nameOf(const engine::Node* node) {
    return node->getName().empty() ? engine::typeName(node) : node->getName();
}

bool isEdgeOn(const engine::Node* node) {
    return std::fabs(std::cos(node->getOrbitCamera().angleZ * 3.14159265358979 / 180.0)) < 1e-3;
}

enum class Pass { Whole, NotText, Text };

class Walker {
public:
    std::vector<Painted> painted;
    const std::vector<std::pair<const engine::Node*, std::string>>* parts = nullptr;

    void visit(const engine::Node* node, const engine::AffineTransform& parent, Pass pass) {
        if (!node->isVisible() || isEdgeOn(node)) return;
        if (pass == Pass::Whole && dynamic_cast<const engine::Widget*>(node) != nullptr) {
            visit(node, parent, Pass::NotText);
            visit(node, parent, Pass::Text);
            return;
        }
        const engine::AffineTransform transform = parent * node->getNodeToParentTransform();
        path_.push_back(partOf(node));
        ancestors_.push_back(node);
        std::size_t clipsAdded = 0;
        engine::Rect rect;
        bool scrollsX = false;
        bool scrollsY = false;
        if (clipOf(node, rect, scrollsX, scrollsY)) {
            clips_.push_back(Clip{boxOf(transform, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height),
                                  scrollsX, scrollsY, pathText()});
            clipsAdded = 1;
        }
        engine::forEachInDrawingOrder(
            node->getChildren(), [&](const engine::Node* child) { visit(child, transform, pass); },
            [&] {
                const bool isText = engine::TextNodeKinds::isText(node);
                if (pass != Pass::Whole && (pass == Pass::Text) != isText) return;
                record(node, transform, node->getContentSize());
            });
        // A button's title is no child of it; it is painted after the children, with the texts.
        const auto* button = dynamic_cast<const engine::Button*>(node);
        if (button != nullptr && pass != Pass::NotText && button->getTitleRenderer() != nullptr &&
            button->getTitleRenderer()->isVisible()) {
            const engine::Text* title = button->getTitleRenderer();
            path_.push_back("title");
            ancestors_.push_back(title);
            const Box home = boxOf(transform, 0, 0, node->getContentSize().width, node->getContentSize().height);
            record(title, transform * title->getNodeToParentTransform(), title->getContentSize(), &home);
            path_.pop_back();
            ancestors_.pop_back();
        }
        if (clipsAdded != 0) clips_.pop_back();
        path_.pop_back();
        ancestors_.pop_back();
    }

private:
    std::string partOf(const engine::Node* node) const {
        if (parts != nullptr) {
            for (const auto& [part, name] : *parts) {
                if (part == node) return name;
            }
        }
        return nameOf(node);
    }

    std::string pathText() const {
        std::string out;
        for (const std::string& part : path_) out += (out.empty() ? "" : "/") + part;
        return out;
    }

    void record(const engine::Node* node, const engine::AffineTransform& t, const engine::Size& size,
                const Box* home = nullptr) {
        Painted p;
        p.node = node;
        p.path = pathText();
        p.order = static_cast<int>(painted.size());
        p.box = boxOf(t, 0, 0, size.width, size.height);
        p.ancestors.assign(ancestors_.begin(), ancestors_.end() - 1);
        p.clips = clips_;
        p.title = home != nullptr;
        p.anchor = t.apply(node->getAnchorPointInPoints());
        const TextLayout text = textLayoutOf(node);
        if (text.shown) {
            p.text = true;
            p.home = home != nullptr ? *home : p.box;
            for (const Box& line : inkOf(text, size)) {
                p.lines.push_back(boxOf(t, line.x0, line.y0, line.x1 - line.x0, line.y1 - line.y0));
                p.ink = join(p.ink, p.lines.back());
            }
            for (const std::string& line : text.lines) p.shown += (p.shown.empty() ? "" : " ") + line;
            p.raw = text.raw;
        }
        if (const auto* button = dynamic_cast<const engine::Button*>(node)) {
            const std::string title = button->getTitleText();
            p.emptyTitle = button->getTitleRenderer() != nullptr && isBlank(title);
            p.blankTitle = p.emptyTitle && !title.empty();
        }
        painted.push_back(std::move(p));
    }

    std::vector<std::string> path_;
    std::vector<const engine::Node*> ancestors_;
    std::vector<Clip> clips_;
};

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool endsWith(const std::string& path, const std::string& pattern) {
    if (pattern.empty()) return false;
    const std::vector<std::string> parts = split(path);
    const std::vector<std::string> wanted = split(pattern);
    if (wanted.size() > parts.size()) return false;
    return std::equal(wanted.rbegin(), wanted.rend(), parts.rbegin());
}

class Judge {
public:
    Judge(const Options& options, std::vector<Finding>& out) : options_(options), out_(out) {}

    bool allowed(const std::string& a, const std::string& b = "") const {
        const auto matches = [](const std::string& path, const std::string& pattern) {
            return pattern == "*" || endsWith(path, pattern);
        };
        for (const Allowed& entry : options_.allowed) {
            if (b.empty()) {
                if (entry.second.empty() && endsWith(a, entry.first)) return true;
            } else if (!entry.second.empty() && ((matches(a, entry.first) && matches(b, entry.second)) ||
                                                 (matches(b, entry.first) && matches(a, entry.second)))) {
                return true;
            }
        }
        return false;
    }

    void find(const std::string& what, const std::string& a, const std::string& b = "") {
        if (!allowed(a, b)) out_.push_back(Finding{what});
    }

private:
    const Options& options_;
    std::vector<Finding>& out_;
};

bool isAncestor(const Painted& of, const engine::Node* node) {
    return std::find(of.ancestors.begin(), of.ancestors.end(), node) != of.ancestors.end();
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A toast stands over every screen: a shade (a ground over half the view or
// more, a window's mask) painted after a part of it and over that part hides
// it from the player. Once for each toast.
void findToastsUnderShades(const std::vector<Painted>& painted, const Box& screen,
                           const std::vector<const engine::Node*>& toasts, Judge& judge) {
    const auto within = [](const Painted& p, const engine::Node* toast) {
        return p.node == toast || isAncestor(p, toast);
    };
    for (const engine::Node* toast : toasts) {
        const Painted* under = nullptr;
        const Painted* shade = nullptr;
        for (std::size_t i = 0; i < painted.size() && shade == nullptr; ++i) {
            const Painted& p = painted[i];
            if (!within(p, toast)) continue;
            Box part = meet(p.box, screen);
            for (const Clip& clip : p.clips) part = meet(part, clip.box);
            if (part.empty()) continue;
            for (std::size_t j = i + 1; j < painted.size() && shade == nullptr; ++j) {
                const Painted& q = painted[j];
                if (within(q, toast) || isAncestor(p, q.node) || groundOpacity(q.node) == 0) continue;
                if (meet(q.box, screen).area() >= kBlockingShare * screen.area() && overlaps(part, q.box)) {
                    under = &p;
                    shade = &q;
                }
            }
        }
        if (shade != nullptr) judge.find("toast " + under->path + " lies under shade " + shade->path, under->path);
    }
}

// The file a picture shows: an image view's, a sprite's frame or texture, a
// button's normal look; "" for any other node.
std::string pictureFile(const engine::Node* node) {
    std::string path;
    if (const auto* image = dynamic_cast<const engine::ImageView*>(node)) {
        path = image->getImage().ref.path;
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        path = !sprite->getSpriteFrameName().empty() ? sprite->getSpriteFrameName() : sprite->getTextureFileName();
    } else if (const auto* button = dynamic_cast<const engine::Button*>(node)) {
        path = button->getNormalImage().ref.path;
    }
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The stand-in the screens draw where a named picture is missing: a name of
// the fallbacks' form ("icon_material_0000"), but for the empty map tile,
// which is a picture of its own.
bool isFallbackPicture(const std::string& file) {
    const std::string base = file.substr(0, file.find_last_of('.'));
    static const std::string kMark = "_0000";
    return base.size() > kMark.size() && base.compare(base.size() - kMark.size(), kMark.size(), kMark) == 0 &&
           base != "map_resource_0000";
}

// A fallback picture a player sees stands for a named one the sample lacks.
template <typename Seen>
void findFallbackPictures(const std::vector<Painted>& painted, const Seen& seen, Judge& judge) {
    for (const Painted& p : painted) {
        const std::string file = pictureFile(p.node);
        if (file.empty() || !isFallbackPicture(file) || p.box.empty() || p.node->getDisplayedOpacity() == 0 ||
            !seen(p, p.box)) {
            continue;
        }
        judge.find("picture " + p.path + " shows the fallback " + quoted(file) + " for a named one", p.path);
    }
}

// Whether a node moves with another as the views above it scroll now: a
// view that scrolls it and not the other slides it from under the other.
bool movesWith(const Painted& t, const Painted& q) {
    for (const engine::Node* node : t.ancestors) {
        bool x = false;
        bool y = false;
        engine::Size window;
        if (scrollsNow(node, x, y, window) && (x || y) && !isAncestor(q, node)) return false;
    }
    return true;
}

// A picture or an animation a screen shows: an image view or a sprite with
// its picture, a skeletal animation.
bool isPictureOrAnimation(const engine::Node* node) {
    return isPicture(node) || dynamic_cast<const engine::SkeletonNode*>(node) != nullptr;
}

// A ground of one colour that hides all under it: a layout's colour
// background or a colour layer, at full opacity. A picture is none: the
// lots under the buildings, a sprite under a picture are laid so.
bool isSolidGround(const engine::Node* node) {
    if (const auto* layout = dynamic_cast<const engine::Layout*>(node)) {
        return layout->getBackGroundImage().empty() && layout->getBackGroundColorType() != engine::BackgroundType::None &&
               node->getDisplayedOpacity() * layout->getBackGroundColorOpacity() >= 255 * 255;
    }
    return dynamic_cast<const engine::ColorLayer*>(node) != nullptr && node->getDisplayedOpacity() >= 255;
}

// The screen a painted node is part of: its window (of the stack, or one the
// popup layer builds), else the layer of the root that holds it; null for the
// root itself and for the scenery (the city, the maps under the HUD).
const engine::Node* screenOf(const Painted& p, const std::vector<const engine::Node*>& scenery) {
    std::vector<const engine::Node*> chain = p.ancestors;
    chain.push_back(p.node);
    for (const engine::Node* node : chain) {
        if (std::find(scenery.begin(), scenery.end(), node) != scenery.end()) return nullptr;
    }
    for (std::size_t k = chain.size(); k-- > 1;) {
        if (dynamic_cast<const AbstractWindowWidget*>(chain[k]) != nullptr) return chain[k];
        if (dynamic_cast<const PopupLayer*>(chain[k - 1]) != nullptr) return chain[k];
    }
    return chain.size() > 1 ? chain[1] : nullptr;
}

// A picture or an animation a screen shows (visible, with opacity, inside
// the view) that a solid ground of the same screen painted after it hides
// whole: the player never sees what the screen puts there. The ground of a
// node it is drawn before counts too: its own parent's, under a child drawn
// before the parent. One a view scrolls now slides from under a ground that
// does not move with it (a row of a list under its screen's bottom panel, a
// tree under its detail panel).
void findHiddenPictures(const std::vector<Painted>& painted, const Box& screen,
                        const std::vector<const engine::Node*>& scenery, Judge& judge) {
    for (const Painted& p : painted) {
        if (!isPictureOrAnimation(p.node) || p.node->getDisplayedOpacity() == 0 || p.box.empty()) continue;
        Box visible = meet(p.box, screen);
        for (const Clip& clip : p.clips) visible = meet(visible, clip.box);
        if (visible.empty()) continue;
        const engine::Node* own = screenOf(p, scenery);
        if (own == nullptr) continue;
        for (std::size_t j = static_cast<std::size_t>(p.order) + 1; j < painted.size(); ++j) {
            const Painted& q = painted[j];
            if (!isSolidGround(q.node) || !inside(visible, q.box)) continue;
            bool whole = true;
            for (const Clip& clip : q.clips) whole = whole && inside(visible, clip.box);
            if (!whole || screenOf(q, scenery) != own || !movesWith(p, q)) continue;
            judge.find("picture " + p.path + " is hidden under the solid ground " + q.path, p.path, q.path);
            break;
        }
    }
}

// A window a player sees (a window of the stack, a toast) that an action
// opens now: the first timed part of what runs on it (a flip, a zoom from
// nothing) has not ended. How far it is, in seconds.
struct Opening {
    const engine::Node* window = nullptr;
    std::string path;
    double elapsed = 0;
    double end = 0;
};

void openingsUnder(const engine::Node* node, const std::vector<const engine::Node*>& toasts,
                   const std::vector<std::pair<const engine::Node*, std::string>>& parts, const std::string& above,
                   std::vector<Opening>& out) {
    if (node == nullptr || !node->isVisible()) return;
    std::string name = nameOf(node);
    for (const auto& [part, partName] : parts) {
        if (part == node) name = partName;
    }
    const std::string path = above.empty() ? name : above + "/" + name;
    const bool window = dynamic_cast<const AbstractWindowWidget*>(node) != nullptr ||
                        std::find(toasts.begin(), toasts.end(), node) != toasts.end();
    if (window) {
        for (const engine::Action* action : engine::Director::getInstance().getActionManager().getActionsOfTarget(node)) {
            const auto* timed = dynamic_cast<const engine::IntervalAction*>(action);
            if (timed == nullptr || !std::isfinite(action->getDuration())) continue;
            double end = action->getDuration();
            if (const auto* sequence = dynamic_cast<const engine::Sequence*>(action)) {
                end = 0;
                for (const engine::Action* step : sequence->getActions()) {
                    end += step->getDuration();
                    if (step->getDuration() > 0) break;
                }
            }
            if (end > 0 && timed->getElapsed() < end - engine::IntervalAction::kTimeEpsilon) {
                out.push_back(Opening{node, path, timed->getElapsed(), end});
            }
        }
    }
    for (const engine::Node* child : node->getChildren()) openingsUnder(child, toasts, parts, path, out);
}

std::vector<Opening> openingsOf(const engine::Node* root, const Options& options) {
    std::vector<Opening> out;
    if (root == nullptr) return out;
    // A node under a hidden one shows nothing, opening or not.
    for (const engine::Node* up = root->getParent(); up != nullptr; up = up->getParent()) {
        if (!up->isVisible()) return out;
    }
    openingsUnder(root, options.toasts, options.parts, "", out);
    return out;
}

void findOpeningWindows(const engine::Node* root, const Options& options, Judge& judge) {
    for (const Opening& o : openingsOf(root, options)) {
        std::ostringstream line;
        line << "window " << o.path << " is pictured while its opening action runs (" << o.elapsed << " s of "
             << o.end << " s)";
        judge.find(line.str(), o.path);
    }
}

}  // namespace

std::vector<Finding> check(engine::Node* root, const Options& options) {
    std::vector<Finding> found;
    if (root == nullptr) return found;
    engine::Size view = options.view;
    if (view.width <= 0 || view.height <= 0) {
        const engine::ViewSize win = engine::Director::getInstance().getWinSize();
        view = engine::Size(win.width, win.height);
        if (view.width <= 0 || view.height <= 0) view = root->getContentSize();
    }
    const Box screen{0, 0, view.width, view.height};
    const float screenArea = screen.area();
    Walker walker;
    walker.parts = &options.parts;
    // The root's own place counts: a subtree is checked where the scene puts it.
    const engine::Node* parent = root->getParent();
    engine::AffineTransform above = engine::AffineTransform::identity();
    for (; parent != nullptr; parent = parent->getParent()) above = parent->getNodeToParentTransform() * above;
    walker.visit(root, above, Pass::Whole);
    const std::vector<Painted>& painted = walker.painted;
    Judge judge(options, found);

    // What a player sees of a box: inside the view and every clip above it,
    // and not under a later cover that takes it whole.
    const auto seen = [&](const Painted& p, const Box& box) {
        Box visible = meet(box, screen);
        for (const Clip& clip : p.clips) visible = meet(visible, clip.box);
        if (visible.empty()) return false;
        for (std::size_t j = static_cast<std::size_t>(p.order) + 1; j < painted.size(); ++j) {
            const Painted& q = painted[j];
            if (isAncestor(p, q.node) || !covers(q.node) || !inside(visible, q.box)) continue;
            bool coverSeen = true;
            for (const Clip& clip : q.clips) coverSeen = coverSeen && inside(visible, clip.box);
            if (coverSeen) return false;
        }
        return true;
    };

    // The part of a text's box its clips let through: what of it can lie
    // over the screen's edge, another text or a control.
    const auto shownPart = [](const Painted& p, const Box& box) {
        Box part = box;
        for (const Clip& clip : p.clips) part = meet(part, clip.box);
        return part;
    };

    // A ground over half the view or more, painted after a text and over it,
    // is a shade: what comes after it is a screen in front, and a text
    // behind it is no fault of that screen's. The shade's place in the
    // painting order; past the end for a text under none.
    const auto shadeAfter = [&](const Painted& p, const Box& box) {
        for (std::size_t j = static_cast<std::size_t>(p.order) + 1; j < painted.size(); ++j) {
            const Painted& q = painted[j];
            if (isAncestor(p, q.node) || groundOpacity(q.node) == 0) continue;
            if (meet(q.box, screen).area() >= kBlockingShare * screenArea && overlaps(box, q.box)) return j;
        }
        return painted.size();
    };
    // The part of a box the clips above a node let through.
    const auto clipped = [](const Painted& p, const Box& box) {
        Box part = box;
        for (const Clip& clip : p.clips) part = meet(part, clip.box);
        return part;
    };
    const auto lineOver = [&](const Painted& t, const Box& box) {
        for (const Box& line : t.lines) {
            if (overlaps(shownPart(t, line), box)) return true;
        }
        return false;
    };

    // A text painted after a control on a ground or a button of its own laid
    // over it (a badge on a portrait, a tip over a bar, a window's button over
    // the screen behind): it lies on that, not across the control.
    const auto onOwnGround = [&](const Painted& control, const Painted& text) {
        const Box ink = shownPart(text, text.ink);
        for (int j = control.order + 1; j < text.order; ++j) {
            const Painted& q = painted[static_cast<std::size_t>(j)];
            if ((groundOpacity(q.node) > 0 || isControl(q.node)) && inside(ink, clipped(q, q.box)) &&
                overlaps(q.box, control.box)) {
                return true;
            }
        }
        return false;
    };
    // A text a view that scrolls now moves: the player drags it from under a panel.
    const auto scrolled = [](const Painted& p) {
        for (const engine::Node* node : p.ancestors) {
            bool x = false;
            bool y = false;
            engine::Size window;
            if (scrollsNow(node, x, y, window) && (x || y)) return true;
        }
        return false;
    };

    std::vector<const Painted*> texts;
    for (const Painted& p : painted) {
        if (p.text && !p.lines.empty() && seen(p, p.ink)) texts.push_back(&p);
    }
    for (const Painted* t : texts) {
        const std::string name = t->path + " " + quoted(t->shown);
        // Clipped to what its clips let through, and excused along the axes
        // a view above it scrolls it out of sight.
        const Box shown = shownPart(*t, t->ink);
        bool scrolledX = false;
        bool scrolledY = false;
        scrollingAxes(t->ancestors, screen, scrolledX, scrolledY);
        if ((!insideX(shown, screen) && !scrolledX) || (!insideY(shown, screen) && !scrolledY)) {
            judge.find("text " + name + " is cut at the edge of the screen", t->path);
        }
        for (const Clip& clip : t->clips) {
            const bool cutX = !insideX(t->ink, clip.box) && !clip.scrollsX;
            const bool cutY = !insideY(t->ink, clip.box) && !clip.scrollsY;
            if (cutX || cutY) judge.find("text " + name + " is cut by " + clip.path, t->path);
        }
        if (!inside(t->ink, t->home)) judge.find("text " + name + " runs out of its box", t->path);
        const std::vector<char32_t> missing = undrawable(t->raw);
        if (!missing.empty()) {
            std::string names;
            for (char32_t c : missing) names += " " + codePointName(c);
            judge.find("text " + name + " has glyphs the picture cannot draw:" + names, t->path);
        }
        if (endsInEmptyValue(t->raw)) judge.find("text " + name + " ends in an empty value", t->path);
    }
    std::vector<std::size_t> shades;
    for (const Painted* t : texts) shades.push_back(shadeAfter(*t, t->ink));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Painted& a = *texts[i];
            const Painted& b = *texts[j];
            if (static_cast<std::size_t>(b.order) > shades[i] || !overlaps(a.ink, b.ink)) continue;
            bool hit = false;
            for (const Box& la : a.lines) {
                for (const Box& lb : b.lines) hit = hit || overlaps(shownPart(a, la), shownPart(b, lb));
            }
            if (hit) {
                judge.find("text " + a.path + " " + quoted(a.shown) + " and text " + b.path + " " + quoted(b.shown) +
                               " overlap",
                           a.path, b.path);
            }
        }
    }
    // A control over a text: painted after it, over any of it; painted
    // before it, under part of it only (a text wholly on a button is its
    // title, a text partly across one hangs off it).
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Painted* t = texts[i];
        for (const Painted& c : painted) {
            if (&c == t || !isControl(c.node) || isAncestor(*t, c.node) || isAncestor(c, t->node)) continue;
            if (static_cast<std::size_t>(c.order) > shades[i]) continue;
            if (meet(c.box, screen).area() >= kBlockingShare * screenArea) continue;
            const Box shown = clipped(c, c.box);
            if (!lineOver(*t, shown)) continue;
            if (c.order < t->order && shadeAfter(c, shown) < static_cast<std::size_t>(t->order)) continue;
            if (c.order > t->order) {
                judge.find("control " + c.path + " lies over text " + t->path + " " + quoted(t->shown), c.path,
                           t->path);
            } else if (!inside(shownPart(*t, t->ink), shown) && !onOwnGround(c, *t)) {
                judge.find("text " + t->path + " " + quoted(t->shown) + " lies partly across control " + c.path,
                           c.path, t->path);
            }
        }
    }
    // A text under a translucent panel that is the ground of texts of its
    // own (a tip): it stays readable through the panel, among the panel's texts.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Painted* t = texts[i];
        for (std::size_t j = static_cast<std::size_t>(t->order) + 1; j < painted.size() && j <= shades[i]; ++j) {
            const Painted& panel = painted[j];
            if (!translucent(panel.node) || isAncestor(*t, panel.node) || scrolled(*t)) continue;
            if (meet(panel.box, screen).area() >= kBlockingShare * screenArea) continue;
            const Box shown = clipped(panel, panel.box);
            if (!lineOver(*t, shown)) continue;
            bool grounds = false;
            for (const Painted* u : texts) {
                grounds = grounds || (u->order > panel.order && (isAncestor(*u, panel.node) || inside(u->ink, shown)));
            }
            if (grounds) {
                judge.find("text " + t->path + " " + quoted(t->shown) + " shows through the translucent panel " +
                               panel.path,
                           panel.path, t->path);
            }
        }
    }
    // A text partly under an opaque panel or picture of another widget,
    // painted after it: what shows of it is a piece of a word. A text a view
    // moves now slides from under what does not move with it; the sprites of
    // a map lie over one another as the map is drawn.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Painted* t = texts[i];
        for (std::size_t j = static_cast<std::size_t>(t->order) + 1; j < painted.size() && j < shades[i]; ++j) {
            const Painted& q = painted[j];
            if (!covers(q.node) || isControl(q.node) || isAncestor(*t, q.node)) continue;
            if (dynamic_cast<const engine::Widget*>(q.node) == nullptr) continue;
            const Box shown = clipped(q, q.box);
            if (meet(shown, screen).area() >= kBlockingShare * screenArea || !lineOver(*t, shown)) continue;
            if (!movesWith(*t, q)) continue;
            judge.find("text " + t->path + " " + quoted(t->shown) + " lies partly under " + q.path, q.path, t->path);
        }
    }
    // A text partly across a picture of a widget painted before it (a line
    // over a badge): what shows of the picture is cut by a word. A text
    // wholly on a picture is its label (a count on its icon, a name on its
    // band), and a text and a picture of one panel are laid out together (a
    // level on its icon's corner, a title on its bar's picture): the fault is
    // a piece laid across a picture of another. One on a ground of its own
    // painted over the picture lies on that; one a view moves now slides over
    // what does not move with it.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Painted* t = texts[i];
        const engine::Node* panel = t->ancestors.empty() ? nullptr : t->ancestors.back();
        for (int j = 0; j < t->order; ++j) {
            const Painted& q = painted[static_cast<std::size_t>(j)];
            if (!isPicture(q.node) || isControl(q.node) || isAncestor(*t, q.node) || q.box.empty()) continue;
            if (panel != nullptr && isAncestor(q, panel)) continue;
            if (dynamic_cast<const engine::Widget*>(q.node) == nullptr || q.node->getDisplayedOpacity() == 0) continue;
            const Box shown = clipped(q, q.box);
            if (meet(shown, screen).area() >= kBlockingShare * screenArea || !lineOver(*t, shown)) continue;
            if (!seen(q, shown) || shadeAfter(q, shown) < static_cast<std::size_t>(t->order)) continue;
            if (inside(shownPart(*t, t->ink), shown) || onOwnGround(q, *t) || !movesWith(*t, q)) continue;
            judge.find("text " + t->path + " " + quoted(t->shown) + " lies partly across picture " + q.path, q.path,
                       t->path);
        }
    }
    // Controls over one another: a tap on the one is a tap on the other. One
    // laid wholly on a control twice its size or more is on it (a badge, an
    // icon on its button); one painted after a shade, or on an opaque ground
    // of its own painted over the other (a window's button), is in front.
    const auto onGroundOver = [&](const Painted& under, const Painted& over, const Box& overBox) {
        for (int j = under.order + 1; j < over.order; ++j) {
            const Painted& g = painted[static_cast<std::size_t>(j)];
            if (!covers(g.node) || isAncestor(under, g.node)) continue;
            const Box ground = clipped(g, g.box);
            if (inside(overBox, ground) && overlaps(ground, clipped(under, under.box))) return true;
        }
        return false;
    };
    std::vector<const Painted*> controls;
    for (const Painted& p : painted) {
        if (isControl(p.node) && !p.box.empty() && seen(p, p.box)) controls.push_back(&p);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Painted& a = *controls[i];
            const Painted& b = *controls[j];
            if (isAncestor(a, b.node) || isAncestor(b, a.node)) continue;
            const Box boxA = clipped(a, a.box);
            const Box boxB = clipped(b, b.box);
            if (!overlaps(boxA, boxB)) continue;
            const float blocking = kBlockingShare * screenArea;
            if (meet(boxA, screen).area() >= blocking || meet(boxB, screen).area() >= blocking) continue;
            // A titled button on a larger titled button, clear of its title,
            // is a second button on its face, no badge.
            const auto badge = [&](const Painted& small, const Box& smallBox, const Painted& large, const Box& largeBox) {
                if (!inside(smallBox, largeBox) || 2 * smallBox.area() > largeBox.area()) return false;
                if (!isTitledButton(small.node) || !isTitledButton(large.node)) return true;
                for (const Painted* title : texts) {
                    if (title->title && !title->ancestors.empty() && title->ancestors.back() == large.node &&
                        overlaps(title->ink, smallBox)) {
                        return true;
                    }
                }
                return false;
            };
            const bool aOnB = badge(a, boxA, b, boxB);
            const bool bOnA = badge(b, boxB, a, boxA);
            if (aOnB || bOnA || shadeAfter(a, meet(boxA, boxB)) < static_cast<std::size_t>(b.order)) continue;
            if (onGroundOver(a, b, boxB)) continue;
            judge.find("control " + b.path + " lies over control " + a.path, b.path, a.path);
        }
    }
    // What a list can never bring wholly into sight: past its content's end
    // along the scroll (a row taller than its cell, at the first or last), or
    // larger than its window; in a list that fits, past its window (a text
    // there is cut, as above). Whether it shows now or lies scrolled out of
    // sight.
    for (const Painted& p : painted) {
        const bool text = p.text && !p.lines.empty();
        if (!text && !isControl(p.node) && groundOpacity(p.node) == 0) continue;
        const Box box = text ? p.ink : p.box;
        if (box.empty()) continue;
        const std::vector<std::string> parts = split(p.path);
        for (std::size_t k = 0; k < p.ancestors.size(); ++k) {
            bool x = false;
            bool y = false;
            bool scrolls = false;
            Box reach;
            Box window;
            if (!listReach(p.ancestors[k], x, y, scrolls, reach, window) || (text && !scrolls)) continue;
            const bool pastX = x && (!insideX(box, reach) || box.x1 - box.x0 > window.x1 - window.x0 + kSlack);
            const bool pastY = y && (!insideY(box, reach) || box.y1 - box.y0 > window.y1 - window.y0 + kSlack);
            if (!pastX && !pastY) continue;
            std::string view;
            for (std::size_t part = 0; part <= k && part < parts.size(); ++part) view += (part == 0 ? "" : "/") + parts[part];
            judge.find((text ? "text " + p.path + " " + quoted(p.shown) : "node " + p.path) +
                           " can never scroll wholly into view of " + view,
                       p.path);
            break;
        }
    }
    findToastsUnderShades(painted, screen, options.toasts, judge);
    // A window, or a band across most of the view's width, off its middle:
    // its margins differ (a row drawn from the left edge of a wider window).
    // What a view moves sideways now stands where the view has brought it.
    const auto movedSideways = [](const Painted& p) {
        for (const engine::Node* node : p.ancestors) {
            bool x = false;
            bool y = false;
            engine::Size window;
            if (scrollsNow(node, x, y, window) && x) return true;
        }
        return false;
    };
    for (const Painted& p : painted) {
        const bool window = dynamic_cast<const AbstractWindowWidget*>(p.node) != nullptr;
        const float width = p.box.x1 - p.box.x0;
        if (width <= 0 || width > view.width + kSlack || (!window && groundOpacity(p.node) == 0)) continue;
        if (!window && width < kBandShare * view.width) continue;
        if (std::abs(p.box.x0 - (view.width - p.box.x1)) <= 2 * kSlack) continue;
        if (!seen(p, p.box) || movedSideways(p)) continue;
        std::ostringstream line;
        line << (window ? "window " : "band ") << p.path << " spans x " << p.box.x0 << " to " << p.box.x1
             << ", off the middle of the screen";
        judge.find(line.str(), p.path);
    }
    // Empty buttons and labels a player sees: an empty label has no size, it
    // is taken at its anchor. A button with no title shows a face by its own
    // image, a text laid on it or a picture within its box.
    for (const Painted& p : painted) {
        const auto* button = dynamic_cast<const engine::Button*>(p.node);
        const bool titled = isTitledButton(p.node);
        if (button != nullptr && !p.emptyTitle && !titled && !p.box.empty() && seen(p, p.box) &&
            !ownImageIsFace(button, options.plainFrames)) {
            bool face = false;
            for (const Painted& q : painted) {
                if (&q == &p) continue;
                const bool laidText = q.text && !q.lines.empty() && q.order > p.order && inside(q.ink, p.box);
                // A picture under the button, or one that shows nothing, is no face of it.
                const bool picture = isPicture(q.node) && q.order > p.order && q.node->getDisplayedOpacity() > 0 &&
                                     !q.box.empty() && inside(q.box, p.box) && seen(q, q.box);
                face = face || laidText || picture;
            }
            if (!face) judge.find("button " + p.path + " shows no title, icon or picture", p.path);
        }
        if (p.emptyTitle) {
            bool labelled = false;
            // Its words may be a label of their own laid on it.
            for (const Painted* t : texts) labelled = labelled || (t->order > p.order && inside(t->ink, p.box));
            if (!p.box.empty() && seen(p, p.box) && !labelled) {
                judge.find("button " + p.path + (p.blankTitle ? " shows a title of white space only" : " shows no text"),
                           p.path);
            }
        } else if (p.text && p.lines.empty() && !p.title && dynamic_cast<const engine::TextField*>(p.node) == nullptr) {
            const Box at{p.anchor.x - 1, p.anchor.y - 1, p.anchor.x + 1, p.anchor.y + 1};
            if (seen(p, at)) judge.find("label " + p.path + " is empty", p.path);
        }
    }
    findFallbackPictures(painted, seen, judge);
    findHiddenPictures(painted, screen, options.scenery, judge);
    findOpeningWindows(root, options, judge);
    return found;
}

std::string describe(const std::vector<Finding>& findings) {
    std::string out;
    for (const Finding& f : findings) out += f.what + "\n";
    return out;
}

namespace {

// Texts of no key form that are text keys all the same, each with why.
struct KeyLike {
    const char* text;
    const char* why;
};
const KeyLike kKeyLikeTexts[] = {
    {"TODO", "the placeholder title the language table answers as itself, never missing: a screen shows it only "
             "while its own title is not yet set"},
    {"_Mail_", "the mail button's key of the referrer rows, in underscores"},
    {"_Done_", "the done button's key of the edit-box rows, in underscores"},
};

// The texts the visible nodes of the tree show (an invisible node hides its
// subtree), in tree order.
void shownTexts(engine::Node* node, std::vector<std::string>& out) {
    if (node == nullptr || !node->isVisible()) return;
    engine::NodeDescription description;
    node->describe(description);
    for (const std::string& text : description.texts) out.push_back(text);
    for (engine::Node* child : node->getChildren()) shownTexts(child, out);
}

}  // namespace

bool looksLikeKey(const std::string& text) {
    static const std::regex pattern("^([A-Z]{1,2}[0-9]{4,}|UI_[A-Za-z0-9_]+|[a-z]+(_[a-z]+)*_[0-9]+)$");
    if (std::regex_match(text, pattern)) return true;
    for (const KeyLike& key : kKeyLikeTexts) {
        if (text == key.text) return true;
    }
    return false;
}

bool isKeyShown(const std::string& text, const std::set<std::string>& missing) {
    if (text.empty()) return false;
    LanguageConfig* language = LanguageConfig::getInstance();
    if (language->hasString(text)) return language->getString(text) != text;
    // Plain numbers shorter than the tables' six-digit keys are counts and
    // levels, whatever was once asked for under them.
    const bool number = text.find_first_not_of("0123456789") == std::string::npos;
    if (number && text.size() < 6) return false;
    return missing.count(text) != 0 || looksLikeKey(text);
}

std::vector<std::string> keysShown(engine::Node* root) {
    const std::vector<std::string> asked = LanguageConfig::getInstance()->getMissingKeys();
    const std::set<std::string> missing(asked.begin(), asked.end());
    std::vector<std::string> texts;
    shownTexts(root, texts);
    std::vector<std::string> keys;
    for (const std::string& text : texts) {
        if (isKeyShown(text, missing) && std::find(keys.begin(), keys.end(), text) == keys.end()) keys.push_back(text);
    }
    return keys;
}

namespace {

// What checkScene judges a scene with: the sample allowances, the popup
// layer's message window named as its part and taken as a toast, the city
// and the maps as scenery.
Options sceneOptions(engine::Node* root) {
    Options options;
    options.allowed = sampleAllowances();
    if (root == nullptr) return options;
    const auto* popups = dynamic_cast<PopupLayer*>(root->getChildByTag(PopupLayer::kLayerTag));
    if (popups != nullptr && popups->getMessageWindow() != nullptr) {
        options.parts.emplace_back(popups->getMessageWindow(), kMessageWindowPart);
        options.toasts.push_back(popups->getMessageWindow());
    }
    for (int tag : {VillageLayer::kTag, VillageParticleLayer::kTag, WorldMapLayer::kTag, KingdomMapLayer::kTag,
                    ServerMapLayer::kTag}) {
        if (const engine::Node* layer = root->getChildByTag(tag)) options.scenery.push_back(layer);
    }
    return options;
}

}  // namespace

std::vector<OpeningWindow> windowsOpening(engine::Node* root) {
    std::vector<OpeningWindow> out;
    for (const Opening& o : openingsOf(root, sceneOptions(root))) {
        auto same = [&o](const OpeningWindow& w) { return w.window == o.window; };
        auto it = std::find_if(out.begin(), out.end(), same);
        // Found in the tree it is given: the node is the caller's to run on.
        if (it == out.end()) it = out.insert(out.end(), OpeningWindow{const_cast<engine::Node*>(o.window), 0});
        it->secondsLeft = std::max(it->secondsLeft, o.end - o.elapsed);
    }
    return out;
}

std::vector<Finding> checkScene(engine::Node* root) {
    std::vector<Finding> found = check(root, sceneOptions(root));
    if (root == nullptr) return found;
    for (const std::string& key : keysShown(root)) found.push_back(Finding{"the text key " + quoted(key) + " is shown"});
    return found;
}

const std::vector<std::string>& samplePlainFrames() {
    static const std::vector<std::string> frames = {
        "button_common.png", "common_button.png", "btn_common.png", "button_normal.png", "btn_blue.png",
        "button_blue.png",   "btn_red.png",       "btn_green.png",  "btn_yellow.png",    "button_yellow.png",
        "btn_round.png",     "action_frame.png",  "league_9patch_01.png",
    };
    return frames;
}

const std::vector<Allowed>& sampleAllowances() {
    static const std::vector<Allowed> allowed = {
        {"MailMenuWidget/mail_main_view_03/Label_5", "", "the title of the mail shown: empty while none is open"},
        {"CreateJUXAccountWindow/root/Label_w", "", "the input check's warning line: empty while the input passes"},
        {"WorldKingdomCityTitleWidget/root/Label_5", "", "the holder of a kingdom title: blank while no one holds it"},
        {"ScrollView_headline/Layout/text_clone_1", "",
         "the headline's running copy: it slides through the headline's window, in at one end and out at the other"},
        {"ScrollView_headline/Layout/text_clone_2", "", "the headline's second running copy, as the first"},
        {std::string("PopupLayer/") + kMessageWindowPart, "*",
         "the message window: it flips in over whatever screen is up, stays a second and flips out, a notice "
         "over the screen and not part of its layout"},
        {std::string("PopupLayer/") + kMessageWindowPart + "/icon_type", "*",
         "the message window's icon, flipping in and out with it"},
        {"league_main_01_shop13_1/Image_2", "NewAllianceRackTabelViewLayer/root",
         "the alliance shop's rack back, under the frame its list lays over the whole screen (left as found)"},
        {"lords_new_05_1/Panel_1/Label_7", "lords_new_05_1/Panel_1/Panel_18/Button_17",
         "an item row's description wraps at its layout's width, past the count button a usable item shows in the "
         "shop (left as found)"},
        {"lords_new_05_1/Panel_1/Label_7", "lords_new_05_1/Panel_1/Panel_19/Button_17",
         "as with the dimmed count button, the count button of an owned one"},
    };
    return allowed;
}

}  // namespace screen_check
