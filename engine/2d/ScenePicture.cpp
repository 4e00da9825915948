#include "2d/ScenePicture.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <vector>

#include "2d/ChildClipping.h"
#include "2d/ClipRectNode.h"
#include "2d/ColorLayer.h"
#include "2d/GradientLayer.h"
#include "2d/Label.h"
#include "2d/NineSliceSprite.h"
#include "2d/Node.h"
#include "2d/ParticleSystem.h"
#include "2d/ShapeNode.h"
#include "2d/SkeletonNode.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatch.h"
#include "2d/TextMetrics.h"
#include "2d/VideoPlayer.h"
#include "2d/WebView.h"
#include "core/Director.h"
#include "ui/CodePoints.h"

namespace engine {
namespace {

constexpr int kMaxSide = 8192;
// Texts of described nodes, in the fixed metrics of a size-16 font.
constexpr float kDescribedFontSize = 16;
constexpr float kDescribedLineHeight = kDescribedFontSize + 6;

// Cairo's font caches live for the process; they are emptied at its exit so
// that leak checks see only what the program itself kept.
void releaseFontCachesAtExit() {
    static const bool registered = [] {
        std::atexit([] {
            cairo_debug_reset_static_data();
            FcFini();
        });
        return true;
    }();
    (void)registered;
}

struct Rgba {
    double r, g, b, a;
};

// The code points of a text, each as its bytes, cut by the text metrics'
// rule; a byte that starts no valid sequence is drawn as "?".
std::vector<std::string> codePoints(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = codepoints::sequenceLength(text, i);
        const bool valid = n > 1 || static_cast<unsigned char>(text[i]) < 0x80;
        out.push_back(valid ? text.substr(i, n) : std::string("?"));
        i += n;
    }
    return out;
}

class Painter {
public:
    Painter(cairo_t* cr, float height) : cr_(cr), height_(height) {}

    std::size_t drawn() const { return drawn_; }

    void visit(const Node* node, const AffineTransform& parent) {
        if (!node->isVisible()) return;
        const AffineTransform transform = parent * node->getNodeToParentTransform();
        cairo_save(cr_);
        Rect clip;
        if (clipRectOf(node, clip)) {
            useNodeSpace(transform);
            cairo_rectangle(cr_, clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
            cairo_identity_matrix(cr_);
            cairo_clip(cr_);
        }
        const auto& children = node->getChildren();
        std::size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], transform);
        ++drawn_;
        paint(node, transform);
        for (; i < children.size(); ++i) visit(children[i], transform);
        cairo_restore(cr_);
    }

private:
    static bool clipRectOf(const Node* node, Rect& out) {
        if (const auto* clip = dynamic_cast<const ClipRectNode*>(node)) {
            if (!clip->isClippingEnabled()) return false;
            out = clip->getClippingRegion();
            return true;
        }
        if (const auto* clipping = dynamic_cast<const ChildClipping*>(node)) return clipping->getChildClipRect(out);
        return false;
    }

    // Node space to picture pixels (y down).
    void useNodeSpace(const AffineTransform& t) {
        cairo_matrix_t m;
        cairo_matrix_init(&m, t.a, -t.b, t.c, -t.d, t.tx, height_ - t.ty);
        cairo_set_matrix(cr_, &m);
    }

    void setColor(const Rgba& c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

    void box(const AffineTransform& t, const Size& size, const Rgba* fill, const Rgba* line, bool dashed = false) {
        if (size.width <= 0 || size.height <= 0) return;
        cairo_save(cr_);
        useNodeSpace(t);
        cairo_rectangle(cr_, 0, 0, size.width, size.height);
        cairo_identity_matrix(cr_);
        if (fill) {
            setColor(*fill);
            cairo_fill_preserve(cr_);
        }
        if (line) {
            setColor(*line);
            cairo_set_line_width(cr_, 1);
            if (dashed) {
                const double dash[] = {4, 3};
                cairo_set_dash(cr_, dash, 2, 0);
            }
            cairo_stroke(cr_);
        }
        cairo_new_path(cr_);
        cairo_restore(cr_);
    }

    // One line of text starting at (x, baseline) of node space, one advance per code point.
    void textLine(const AffineTransform& t, const std::string& line, float x, float baseline, float fontSize,
                  float advance, const Rgba& color) {
        cairo_save(cr_);
        useNodeSpace(t);
        cairo_select_font_face(cr_, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        setColor(color);
        float pen = x;
        for (const std::string& cp : codePoints(line)) {
            cairo_save(cr_);
            cairo_translate(cr_, pen, baseline);
            cairo_scale(cr_, 1, -1);  // node space is y up
            cairo_set_font_size(cr_, fontSize);
            cairo_move_to(cr_, 0, 0);
            cairo_show_text(cr_, cp.c_str());
            cairo_new_path(cr_);
            cairo_restore(cr_);
            pen += advance;
        }
        cairo_restore(cr_);
    }

    // A small caption in the lower-left corner of a box.
    void caption(const AffineTransform& t, const std::string& text, const Rgba& color) {
        if (text.empty()) return;
        const std::size_t slash = text.find_last_of('/');
        const std::string shown = slash == std::string::npos ? text : text.substr(slash + 1);
        textLine(t, shown, 2, 3, 10, 5, color);
    }

    void paintLabel(const Label* label, const AffineTransform& t) {
        const Size& box = label->getContentSize();
        const std::vector<std::string> lines = label->getLines();
        const float lineHeight = label->getLineHeight();
        const float advance = label->getAdvance();
        const float textHeight = static_cast<float>(lines.size()) * lineHeight;
        float top = box.height;
        if (label->getVerticalAlignment() == TextVAlignment::Center) top = (box.height + textHeight) / 2;
        if (label->getVerticalAlignment() == TextVAlignment::Bottom) top = textHeight;
        const Color4B& c = label->getTextColor();
        const Rgba color{c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * label->getDisplayedOpacity() / 255.0};
        const float glyphSize = std::min(lineHeight, advance * 2);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const float width = static_cast<float>(TextMetrics::codePointCount(lines[i])) * advance;
            float x = 0;
            if (label->getHorizontalAlignment() == TextHAlignment::Center) x = (box.width - width) / 2;
            if (label->getHorizontalAlignment() == TextHAlignment::Right) x = box.width - width;
            const float lineTop = top - static_cast<float>(i) * lineHeight;
            textLine(t, lines[i], x, lineTop - lineHeight + (lineHeight - glyphSize) / 2 + glyphSize * 0.2f, glyphSize,
                     advance, color);
        }
        const Rgba frame{1, 1, 1, 0.25};
        this->box(t, box, nullptr, &frame, true);
    }

    void paint(const Node* node, const AffineTransform& t) {
        const Size& size = node->getContentSize();
        const double opacity = node->getDisplayedOpacity() / 255.0;
        if (const auto* label = dynamic_cast<const Label*>(node)) {
            paintLabel(label, t);
            return;
        }
        if (const auto* gradient = dynamic_cast<const GradientLayer*>(node)) {
            const Color3B& s = gradient->getStartColor();
            const Color3B& e = gradient->getEndColor();
            cairo_save(cr_);
            useNodeSpace(t);
            cairo_pattern_t* pattern = cairo_pattern_create_linear(0, size.height, 0, 0);
            cairo_pattern_add_color_stop_rgba(pattern, 0, s.r / 255.0, s.g / 255.0, s.b / 255.0,
                                              gradient->getStartOpacity() / 255.0 * opacity);
            cairo_pattern_add_color_stop_rgba(pattern, 1, e.r / 255.0, e.g / 255.0, e.b / 255.0,
                                              gradient->getEndOpacity() / 255.0 * opacity);
            cairo_rectangle(cr_, 0, 0, size.width, size.height);
            cairo_set_source(cr_, pattern);
            cairo_fill(cr_);
            cairo_pattern_destroy(pattern);
            cairo_restore(cr_);
            return;
        }
        if (const auto* layer = dynamic_cast<const ColorLayer*>(node)) {
            const Color3B& c = layer->getDisplayedColor();
            const Rgba fill{c.r / 255.0, c.g / 255.0, c.b / 255.0, opacity};
            box(t, size, &fill, nullptr);
            return;
        }
        if (const auto* nine = dynamic_cast<const NineSliceSprite*>(node)) {
            const Rgba fill{0.2, 0.6, 0.6, 0.35 * opacity};
            const Rgba line{0.3, 0.9, 0.9, 0.9};
            for (const Rect& r : nine->getSliceRects()) {
                AffineTransform at = t * AffineTransform::translation(r.origin.x, r.origin.y);
                box(at, r.size, &fill, &line);
            }
            caption(t, nine->getSpriteFrameName(), line);
            return;
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
            const Color3B& c = sprite->getDisplayedColor();
            const Rgba fill{0.25 * c.r / 255.0, 0.45 * c.g / 255.0, 0.9 * c.b / 255.0, 0.35 * opacity};
            const Rgba line{0.4, 0.6, 1.0, 0.9};
            box(t, size, &fill, &line);
            caption(t, sprite->getSpriteFrameName().empty() ? sprite->getTextureFileName()
                                                            : sprite->getSpriteFrameName(),
                    line);
            return;
        }
        if (dynamic_cast<const SpriteBatch*>(node)) return;  // its sprites are drawn one by one
        if (const auto* skeleton = dynamic_cast<const SkeletonNode*>(node)) {
            const Rgba line{0.9, 0.3, 0.9, 0.9};
            box(t, size, nullptr, &line);
            std::string text = skeleton->getSkeletonName();
            if (skeleton->getAnimator() && !skeleton->getAnimator()->getCurrentMovementId().empty()) {
                text += ":" + skeleton->getAnimator()->getCurrentMovementId();
            }
            caption(t, text, line);
            return;
        }
        if (const auto* particles = dynamic_cast<const ParticleSystem*>(node)) {
            const Rgba line{1.0, 0.6, 0.2, 0.9};
            box(t, size, nullptr, &line, true);
            caption(t, particles->getFileName(), line);
            return;
        }
        if (const auto* video = dynamic_cast<const VideoPlayer*>(node)) {
            const Rgba fill{0.1, 0.1, 0.1, 0.8};
            const Rgba line{0.8, 0.8, 0.8, 0.9};
            box(t, size, &fill, &line);
            caption(t, video->getFileName(), line);
            return;
        }
        if (const auto* web = dynamic_cast<const WebView*>(node)) {
            const Rgba fill{0.95, 0.95, 0.95, 0.8};
            const Rgba line{0.2, 0.2, 0.2, 0.9};
            box(t, size, &fill, &line);
            caption(t, web->getURL(), line);
            return;
        }
        if (const auto* shape = dynamic_cast<const ShapeNode*>(node)) {
            cairo_save(cr_);
            for (const ShapeNode::Line& l : shape->getLines()) {
                useNodeSpace(t);
                cairo_move_to(cr_, l.from.x, l.from.y);
                cairo_line_to(cr_, l.to.x, l.to.y);
                cairo_identity_matrix(cr_);
                cairo_set_source_rgba(cr_, l.color.r, l.color.g, l.color.b, l.color.a);
                cairo_set_line_width(cr_, 1);
                cairo_stroke(cr_);
            }
            cairo_restore(cr_);
            return;
        }
        if (const auto* clip = dynamic_cast<const ClipRectNode*>(node)) {
            const Rgba line{1.0, 1.0, 0.3, 0.7};
            const Rect& r = clip->getClippingRegion();
            box(t * AffineTransform::translation(r.origin.x, r.origin.y), r.size, nullptr, &line, true);
            return;
        }
        paintDescribed(node, t, size, opacity);
    }

    // Any other kind (widgets among them): a box, its first image's name and
    // its texts, as its description gives them.
    void paintDescribed(const Node* node, const AffineTransform& t, const Size& size, double opacity) {
        NodeDescription description;
        node->describe(description);
        if (description.images.empty()) {
            const Rgba line{0.6, 0.6, 0.6, 0.5};
            box(t, size, nullptr, &line);
        } else {
            const Rgba fill{0.25, 0.45, 0.9, 0.3 * opacity};
            const Rgba line{0.4, 0.6, 1.0, 0.9};
            box(t, size, &fill, &line);
            const std::string& image = description.images.front();
            const std::size_t colon = image.find(':');
            caption(t, colon == std::string::npos ? image : image.substr(colon + 1), line);
        }
        const Rgba ink{1, 1, 1, opacity};
        float baseline = size.height - kDescribedLineHeight + 4;
        for (const std::string& text : description.texts) {
            std::size_t start = 0;
            while (start <= text.size()) {
                const std::size_t end = std::min(text.find('\n', start), text.size());
                textLine(t, text.substr(start, end - start), 2, baseline, kDescribedFontSize, kDescribedFontSize / 2,
                         ink);
                baseline -= kDescribedLineHeight;
                start = end + 1;
            }
        }
    }

    cairo_t* cr_;
    float height_;
    std::size_t drawn_ = 0;
};

}  // namespace

ScenePictureResult writeScenePicture(Node* scene, const std::string& path) {
    const ViewSize win = Director::getInstance().getWinSize();
    Size size(win.width, win.height);
    if ((size.width <= 0 || size.height <= 0) && scene) size = scene->getContentSize();
    return writeScenePicture(scene, path, size);
}

ScenePictureResult writeScenePicture(Node* scene, const std::string& path, const Size& viewSize) {
    ScenePictureResult result;
    if (!scene) {
        result.error = "no scene";
        return result;
    }
    if (!std::isfinite(viewSize.width) || !std::isfinite(viewSize.height) || viewSize.width < 1 ||
        viewSize.height < 1 || viewSize.width > kMaxSide || viewSize.height > kMaxSide) {
        result.error = "view size out of range";
        return result;
    }
    const int width = static_cast<int>(std::lround(viewSize.width));
    const int height = static_cast<int>(std::lround(viewSize.height));
    releaseFontCachesAtExit();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
    cairo_paint(cr);
    Painter painter(cr, static_cast<float>(height));
    painter.visit(scene, AffineTransform::identity());
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    result.width = width;
    result.height = height;
    result.nodesDrawn = painter.drawn();
    if (status != CAIRO_STATUS_SUCCESS) {
        result.error = cairo_status_to_string(status);
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace engine
