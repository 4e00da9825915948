/*
 * Paints a node tree into an image with cairo and can write it as a PNG, showing pictures as
 * tinted boxes with captions and texts in a fixed-advance grid. The public functions check the
 * size, make the surface and let a Painter walk the tree, which carries each node's transform down
 * and picks a drawing by the node's kind. Texts become a TextBlock first and are then drawn code
 * point by code point with faces shared by the whole process. Cairo keeps its first error, so the
 * walk avoids unusable matrices and invalid text, and the status is checked once at the end.
 */
#include "2d/ScenePicture.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <string>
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
#include "2d/TextNodeKinds.h"
#include "2d/VideoPlayer.h"
#include "2d/WebView.h"
#include "core/Director.h"
#include "ui/AtlasText.h"
#include "ui/BitmapFontText.h"
#include "ui/Button.h"
#include "ui/CodePoints.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "ui/ZoomScrollView.h"

namespace engine {
namespace {

// The largest side accepted, in pixels, which bounds the memory of a picture: 8192 x 8192 at four
// bytes a pixel is 256 MiB.
constexpr int kMaxSide = 8192;
// Texts of described nodes, in the fixed metrics of a size-16 font.
constexpr float kDescribedFontSize = 16;
// 22 units; paintDescribed moves its baseline down by this much for each line.
constexpr float kDescribedLineHeight = kDescribedFontSize + 6;

// The faces texts are drawn in, in order: a code point is drawn in the first
// that has its glyph (Latin, Cyrillic and Greek; Hebrew; Chinese, Japanese and
// Korean; Thai; the rest of the basic plane).
constexpr const char* kFaceFamilies[] = {"DejaVu Sans Mono", "DejaVu Sans", "WenQuanYi Micro Hei Mono", "Tlwg Mono",
                                         "Unifont"};

// The faces of the list that fontconfig finds, each once, made on first use
// and kept for the process. Cairo's and fontconfig's caches are emptied at
// exit, after the faces go, so that leak checks see only what the program
// itself kept.
class PictureFaces {
public:
    // Built by the first call, so the font search is paid for once; later calls return the same
    // object.
    static const PictureFaces& get() {
        static const PictureFaces faces;
        return faces;
    }

    // The charset is not released here: it belongs to the pattern and goes with it.
    ~PictureFaces() {
        for (const Face& face : faces_) {
            cairo_font_face_destroy(face.face);
            FcPatternDestroy(face.pattern);
        }
    }
    // A copy would hold the same raw pointers and release them a second time.
    PictureFaces(const PictureFaces&) = delete;
    PictureFaces& operator=(const PictureFaces&) = delete;

    // The face that draws the code point; null when none does.
    cairo_font_face_t* faceFor(char32_t codePoint) const {
        for (const Face& face : faces_) {
            // The list order decides between faces that share a glyph, so a Latin letter comes
            // from the first face even when a later one has it too.
            if (FcCharSetHasChar(face.charset, static_cast<FcChar32>(codePoint))) return face.face;
        }
        return nullptr;
    }
    // The first face found (the one for the metrics' advance); null without any.
    cairo_font_face_t* primary() const { return faces_.empty() ? nullptr : faces_.front().face; }

private:
    struct Face {
        FcPattern* pattern;
        FcCharSet* charset;  // the pattern's own
        cairo_font_face_t* face;
    };

    // Fills faces_ in the order of kFaceFamilies. A family that gives no usable font is skipped,
    // so the list can be shorter than the names, or empty, and primary() then returns null.
    PictureFaces() {
        // Registered before this object is complete: it runs after the destructor.
        std::atexit([] {
            cairo_debug_reset_static_data();
            FcFini();
        });
        std::vector<std::string> files;
        for (const char* family : kFaceFamilies) {
            FcPattern* wanted = FcPatternCreate();
            FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
            // The configuration's substitutions and the defaults must be applied to the pattern
            // before it is matched; FcFontMatch expects both.
            FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
            FcDefaultSubstitute(wanted);
            FcResult result = FcResultNoMatch;
            // A match is the nearest font, not necessarily the family asked for: a family that is
            // not installed can yield a file already taken for an earlier name. The comparison of
            // file names below drops such repeats.
            FcPattern* found = FcFontMatch(nullptr, wanted, &result);
            FcPatternDestroy(wanted);
            if (found == nullptr) continue;
            FcChar8* file = nullptr;
            FcCharSet* charset = nullptr;
            // The order of the tests matters: the file name is compared only after it was read
            // successfully, so a null pointer never reaches the search. The file and charset
            // pointers belong to the found pattern, which therefore has to stay alive as long as
            // they are used.
            if (result != FcResultMatch || FcPatternGetString(found, FC_FILE, 0, &file) != FcResultMatch ||
                FcPatternGetCharSet(found, FC_CHARSET, 0, &charset) != FcResultMatch ||
                std::find(files.begin(), files.end(), reinterpret_cast<const char*>(file)) != files.end()) {
                FcPatternDestroy(found);
                continue;
            }
            // Noted before the face is made, so a file that cairo refuses is not tried again for a
            // later family.
            files.emplace_back(reinterpret_cast<const char*>(file));
            cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(found);
            // Cairo reports failure through an object in an error state, not through null, so the
            // status is what tells, and the object is still destroyed.
            if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
                cairo_font_face_destroy(face);
                FcPatternDestroy(found);
                continue;
            }
            // From here on faces_ owns the pattern and the face, and the destructor releases them.
            faces_.push_back(Face{found, charset, face});
        }
    }

    std::vector<Face> faces_;
};

// Colour parts from 0 to 1, as cairo takes them, not multiplied by the alpha.
struct Rgba {
    double r, g, b, a;
};

// A run of text lines in a box of node space, in the fixed metrics: each code
// point one advance wide, each line one line height high.
struct TextBlock {
    std::vector<std::string> lines;
    float lineHeight = 0;
    float advance = 0;
    // The font size. It may be smaller than lineHeight; paintText then splits the rest evenly
    // above and below the glyphs.
    float glyphSize = 0;
    int hAlign = 0;  // 0 left, 1 centre, 2 right
    int vAlign = 0;  // 0 top, 1 centre, 2 bottom
    Rgba color{1, 1, 1, 1};
    // Lines beyond the box are cut off (a text area's height).
    bool clipToBox = false;
};

// Multiplies a colour by the node's displayed tint, and its alpha by the displayed opacity. A part
// of 128 under a tint of 128 gives 128/255 * 128/255, about 0.25. The 255.0 keeps the arithmetic
// in doubles; integer division would round nearly everything to 0.
Rgba tinted(const Color4B& c, const Node* node) {
    const Color3B& tint = node->getDisplayedColor();
    return Rgba{c.r / 255.0 * tint.r / 255.0, c.g / 255.0 * tint.g / 255.0, c.b / 255.0 * tint.b / 255.0,
                c.a / 255.0 * node->getDisplayedOpacity() / 255.0};
}

// The four overloads bring different alignment enums down to the one 0, 1, 2 code of TextBlock. A
// value that is neither centre nor the far side counts as 0, left or top.
int alignIndex(TextHAlignment a) { return a == TextHAlignment::Center ? 1 : a == TextHAlignment::Right ? 2 : 0; }
int alignIndex(TextVAlignment a) { return a == TextVAlignment::Center ? 1 : a == TextVAlignment::Bottom ? 2 : 0; }
int alignIndex(HAlign a) { return a == HAlign::Center ? 1 : a == HAlign::Right ? 2 : 0; }
int alignIndex(VAlign a) { return a == VAlign::Center ? 1 : a == VAlign::Bottom ? 2 : 0; }

// Builds the block for widgets with a text style. The string and colour are passed in because a
// text field may show something other than its plain string, in another colour.
TextBlock styledTextBlock(const StyledTextWidget* widget, const std::string& shown, const Color4B& color) {
    const TextStyle style = widget->getTextStyle();
    TextBlock block;
    block.lines = TextMetrics::breakLines(shown, style);
    block.lineHeight = TextMetrics::lineHeight(style.fontSize);
    block.advance = TextMetrics::advance(style.fontSize);
    block.glyphSize = style.fontSize;
    block.hAlign = alignIndex(widget->getTextHorizontalAlignment());
    block.vAlign = alignIndex(widget->getTextVerticalAlignment());
    block.color = tinted(color, widget);
    // An area height above 0 means a fixed text area, so lines past it are cut; with 0 the block
    // may run beyond the box.
    block.clipToBox = style.areaHeight > 0;
    return block;
}

// What a text node shows, as a block; false for a node that is no text.
bool textBlockOf(const Node* node, TextBlock& out) {
    if (const auto* label = dynamic_cast<const Label*>(node)) {
        out.lines = label->getLines();
        out.lineHeight = label->getLineHeight();
        out.advance = label->getAdvance();
        // Keeps glyphs at no more than twice the advance and no higher than the line: an advance
        // of 8 with a line height of 22 gives 16, while a line height of 12 gives 12.
        out.glyphSize = std::min(out.lineHeight, out.advance * 2);
        out.hAlign = alignIndex(label->getHorizontalAlignment());
        out.vAlign = alignIndex(label->getVerticalAlignment());
        out.color = tinted(label->getTextColor(), label);
        return true;
    }
    // Tested before StyledTextWidget, because a text field is one too and would otherwise be drawn
    // there without its placeholder colour.
    if (const auto* field = dynamic_cast<const TextField*>(node)) {
        const bool placeholder = field->getString().empty();
        out = styledTextBlock(field, field->getShownText(),
                              placeholder ? field->getPlaceHolderColor() : field->getTextColor());
        return true;
    }
    if (const auto* text = dynamic_cast<const StyledTextWidget*>(node)) {
        out = styledTextBlock(text, text->getString(), text->getTextColor());
        return true;
    }
    if (const auto* bitmap = dynamic_cast<const BitmapFontText*>(node)) {
        // Only the font size is set; the other style values keep their defaults, so the lines are
        // broken without a text area from the widget.
        TextStyle style;
        style.fontSize = bitmap->getFontSize();
        out.lines = TextMetrics::breakLines(bitmap->getString(), style);
        out.lineHeight = TextMetrics::lineHeight(style.fontSize);
        out.advance = TextMetrics::advance(style.fontSize);
        out.glyphSize = style.fontSize;
        out.color = tinted(Color4B(), bitmap);
        return true;
    }
    if (const auto* atlas = dynamic_cast<const AtlasText*>(node)) {
        out.lines = {atlas->getString()};
        out.lineHeight = static_cast<float>(atlas->getItemHeight());
        out.advance = static_cast<float>(atlas->getItemWidth());
        out.glyphSize = std::min(out.lineHeight, out.advance * 2);
        out.color = tinted(Color4B(), atlas);
        // An empty atlas text reports false although out has been filled. The caller then treats
        // the node as no text, and paint goes on to its later cases.
        return !atlas->getString().empty();
    }
    return false;
}

// The pass of a widget tree a node is painted in: the tree is painted twice,
// everything but texts first, as the renderer draws it.
enum class Pass { Whole, NotText, Text };

// Walks a tree and draws it on a cairo context it borrows. Each drawing method sets the matrix
// from the node's full transform instead of adding to the current one, and wraps its changes in
// cairo_save and cairo_restore. The current path is not part of that saved state, so methods must
// leave it empty themselves.
class Painter {
public:
    Painter(cairo_t* cr, float height) : cr_(cr), height_(height), faces_(PictureFaces::get()) {
        // The first face's advance per unit of size: glyphs are narrowed or
        // widened to the metrics' advance.
        if (faces_.primary() == nullptr) return;
        cairo_set_font_face(cr_, faces_.primary());
        // Measured at size 100 and divided back, which gives the advance per unit of size: an M 60
        // wide gives 0.6. If nothing can be measured, the default of fontAdvance_ stays.
        cairo_set_font_size(cr_, 100);
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, "M", &extents);
        if (extents.x_advance > 0) fontAdvance_ = extents.x_advance / 100;
    }

    std::size_t drawn() const { return drawn_; }

    // A node the orbit camera has turned edge-on (a quarter turn about z)
    // shows nothing, though it stays visible.
    static bool isEdgeOn(const Node* node) {
        const OrbitCamera& orbit = node->getOrbitCamera();
        // The tolerance covers angles within about 0.06 degrees of a quarter turn: at 89.95
        // degrees the cosine is about 0.0009 and the node is hidden, at 89.9 it is about 0.0017
        // and the node is drawn.
        return std::fabs(std::cos(orbit.angleZ * 3.14159265358979 / 180.0)) < 1e-3;
    }

    // A node scaled to nothing (or placed nowhere) shows nothing; drawing in
    // its space would stop the whole picture.
    static bool isShowable(const AffineTransform& t) {
        // A zero determinant means that the matrix cannot be inverted, which cairo treats as an
        // error: a scale of (0, 2) gives 0 * 2 - 0 * 0 = 0. An infinite or NaN entry makes the
        // determinant non-finite, so this one test covers all four.
        const double det = static_cast<double>(t.a) * t.d - static_cast<double>(t.b) * t.c;
        return std::isfinite(det) && det != 0 && std::isfinite(t.tx) && std::isfinite(t.ty);
    }

    // Draws a node and its subtree under the parent's transform. An invisible or edge-on node ends
    // the walk there, so its children are not drawn or counted either.
    void visit(const Node* node, const AffineTransform& parent, Pass pass = Pass::Whole) {
        if (!node->isVisible() || isEdgeOn(node)) return;
        // Only the outermost widget splits the walk. Inside it the pass is already NotText or Text
        // and is handed down unchanged, so a nested widget's texts also wait until the outer
        // tree's boxes are done.
        if (pass == Pass::Whole && dynamic_cast<const Widget*>(node)) {
            visit(node, parent, Pass::NotText);
            visit(node, parent, Pass::Text);
            return;
        }
        // The node's own transform applies first, then the parent's, so the product leads from
        // node space to the space of the whole picture.
        const AffineTransform transform = parent * node->getNodeToParentTransform();
        const bool showable = isShowable(transform);
        cairo_save(cr_);
        Rect clip;
        // The clip is set before the children are visited and lasts until the restore at the end,
        // so it holds for the node and its subtree but not for its siblings. Cairo intersects it
        // with the clip already in force, so nested clips can only shrink the area.
        if (showable && clipRectOf(node, clip)) {
            useNodeSpace(transform);
            cairo_rectangle(cr_, clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
            cairo_identity_matrix(cr_);
            cairo_clip(cr_);
        }
        forEachInDrawingOrder(
            node->getChildren(), [&](const Node* child) { visit(child, transform, pass); },
            [&] {
                // In a split walk a node is painted in the pass that fits it: a text in Text, the
                // rest in NotText. The whole subtree is walked both times, but this test lets a
                // node through just once.
                if (pass != Pass::Whole && (pass == Pass::Text) != TextNodeKinds::isText(node)) return;
                // Counted before the showable test, so a node scaled to nothing still adds to the
                // total.
                ++drawn_;
                if (showable) paint(node, transform);
            });
        // A button's title is no child of it; it comes after the children, with the texts.
        const auto* button = dynamic_cast<const Button*>(node);
        // The title's transform is relative to the button, hence the product below. It is drawn
        // inside the button's clip and is not counted in drawn_.
        if (showable && button && pass != Pass::NotText && button->getTitleRenderer() && button->getTitleRenderer()->isVisible()) {
            const Text* title = button->getTitleRenderer();
            TextBlock block;
            if (textBlockOf(title, block)) paintText(transform * title->getNodeToParentTransform(), title->getContentSize(), block);
        }
        cairo_restore(cr_);
    }

private:
    // Finds the rectangle, in node space, that limits a node and its children. When it returns
    // false there is no clip and out must not be used.
    static bool clipRectOf(const Node* node, Rect& out) {
        if (const auto* clip = dynamic_cast<const ClipRectNode*>(node)) {
            if (!clip->isClippingEnabled()) return false;
            out = clip->getClippingRegion();
            return true;
        }
        // A scroll view with zoom (a table view among them) draws only inside its window, as the game does.
        if (const auto* zoom = dynamic_cast<const ZoomScrollView*>(node)) {
            if (!zoom->isClippingToBounds()) return false;
            // The window starts at the node's origin and has the view size, not the size of the
            // scrolled content.
            out = Rect(Vec2(), zoom->getViewSize());
            return true;
        }
        if (const auto* clipping = dynamic_cast<const ChildClipping*>(node)) return clipping->getChildClipRect(out);
        return false;
    }

    // Node space to picture pixels (y down).
    void useNodeSpace(const AffineTransform& t) {
        cairo_matrix_t m;
        // Flips the y axis: a point (x, y) goes to (a*x + c*y + tx, height - (b*x + d*y + ty)). In
        // a picture 600 high, the origin of an unscaled node at (100, 50) lands on pixel (100,
        // 550), and a point 10 higher on (100, 540). The transform must have passed isShowable, or
        // cairo goes into its error state.
        cairo_matrix_init(&m, t.a, -t.b, t.c, -t.d, t.tx, height_ - t.ty);
        cairo_set_matrix(cr_, &m);
    }

    void setColor(const Rgba& c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

    void box(const AffineTransform& t, const Size& size, const Rgba* fill, const Rgba* line, bool dashed = false) {
        box(t, Rect(0, 0, size.width, size.height), fill, line, dashed);
    }

    // Fills and outlines a rectangle of node space; a null fill or line leaves that part out. An
    // empty or negative size draws nothing.
    void box(const AffineTransform& t, const Rect& r, const Rgba* fill, const Rgba* line, bool dashed = false) {
        if (r.size.width <= 0 || r.size.height <= 0) return;
        cairo_save(cr_);
        useNodeSpace(t);
        cairo_rectangle(cr_, r.origin.x, r.origin.y, r.size.width, r.size.height);
        // The path has already been turned into pixels. Going back to the identity before stroking
        // keeps the outline one pixel wide and the dashes even, whatever the node's scale or
        // rotation.
        cairo_identity_matrix(cr_);
        if (fill) {
            setColor(*fill);
            // Keeps the path for the stroke that may follow.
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
        // Filling with preserve leaves the path in place and cairo_restore does not remove it;
        // without this the rectangle would become part of the next drawing.
        cairo_new_path(cr_);
        cairo_restore(cr_);
    }

    // One line of text starting at (x, baseline) of node space, one advance per code point.
    void textLine(const AffineTransform& t, const std::string& line, float x, float baseline, float fontSize,
                  float advance, const Rgba& color) {
        // Written as negated comparisons so that NaN is turned away too. A zero or endless size
        // would give a scale that cairo cannot use.
        if (!(fontSize > 0) || !(advance > 0) || !std::isfinite(fontSize) || !std::isfinite(advance)) return;
        cairo_save(cr_);
        useNodeSpace(t);
        setColor(color);
        // The horizontal scale that fits the first face to the wanted advance. At size 16 with 0.6
        // per unit a glyph advances 9.6; for an advance of 8 the scale is 8 / 9.6, about 0.83.
        const double narrow = advance / (fontAdvance_ * fontSize);
        float pen = x;
        for (std::size_t at = 0; at < line.size();) {
            const codepoints::Decoded read = codepoints::decode(line, at);
            at += read.length;
            char32_t shown = isDrawable(read) ? read.codePoint : codepoints::kReplacement;
            cairo_font_face_t* face = faces_.faceFor(shown);
            // Second choice for a code point that no face has: the replacement character in the
            // first face. The check after it ends the line when there are no faces at all.
            if (face == nullptr) {
                shown = codepoints::kReplacement;
                face = faces_.primary();
            }
            if (face == nullptr) break;
            std::string cp;
            codepoints::append(cp, shown);
            // Saved for each glyph, so that its translation and scale do not add up along the
            // line; pen is measured from the node's origin.
            cairo_save(cr_);
            cairo_set_font_face(cr_, face);
            cairo_set_font_size(cr_, fontSize);
            // A glyph wider than the first face's (a full-width one) is
            // narrowed into the one advance the metrics give it.
            double scale = narrow;
            if (face != faces_.primary()) {
                cairo_text_extents_t extents;
                cairo_text_extents(cr_, cp.c_str(), &extents);
                // A glyph 16 wide for an advance of 8 gets the scale 8 / 16 = 0.5. Narrower glyphs
                // of other faces keep the common scale, so they are not stretched to fill the
                // cell.
                if (extents.x_advance > fontAdvance_ * fontSize) scale = advance / extents.x_advance;
            }
            // Moved before scaling, so that the pen position itself is not scaled. The negative
            // height below undoes the flip of useNodeSpace, without which the glyphs would stand
            // on their heads.
            cairo_translate(cr_, pen, baseline);
            cairo_scale(cr_, scale, -1);  // node space is y up
            cairo_move_to(cr_, 0, 0);
            cairo_show_text(cr_, cp.c_str());
            // Showing text leaves a current point behind, which would outlast the restore.
            cairo_new_path(cr_);
            cairo_restore(cr_);
            // The same step for every code point, replaced ones included, so the line's width
            // equals the code point count times the advance that paintText aligns by.
            pen += advance;
        }
        cairo_restore(cr_);
    }

    // What the font drawing takes: a text with an invalid sequence, a
    // surrogate or a noncharacter would put cairo in an error state and end
    // the picture there.
    static bool isDrawable(const codepoints::Decoded& read) {
        const char32_t c = read.codePoint;
        // Besides the block from FDD0 to FDEF, the last two values of each plane are
        // noncharacters. The mask finds them in any plane: 0x1FFFF & 0xFFFE is 0xFFFE, so it is
        // refused.
        return read.valid && !(c >= 0xFDD0 && c <= 0xFDEF) && (c & 0xFFFE) != 0xFFFE;
    }

    // A small caption in the lower-left corner of a box.
    void caption(const AffineTransform& t, const std::string& text, const Rgba& color) {
        if (text.empty()) return;
        // Keeps what follows the last slash: "ui/icons/play.png" is shown as "play.png". A text
        // that ends in a slash leaves nothing to draw.
        const std::size_t slash = text.find_last_of('/');
        const std::string shown = slash == std::string::npos ? text : text.substr(slash + 1);
        textLine(t, shown, 2, 3, 10, 5, color);
    }

    // The caption of a widget picture: the name without its "frame:" or "file:" mark.
    void imageCaption(const AffineTransform& t, const std::string& image, const Rgba& color) {
        // Cuts at the first colon, then caption drops the folders: "file:ui/play.png" becomes
        // "ui/play.png" and is shown as "play.png".
        const std::size_t colon = image.find(':');
        caption(t, colon == std::string::npos ? image : image.substr(colon + 1), color);
    }

    // The block's lines aligned in the box.
    void paintText(const AffineTransform& t, const Size& box, const TextBlock& block) {
        // Draws nothing for a block without lines. Otherwise the whole block is placed vertically
        // first and each line horizontally on its own.
        if (block.lines.empty()) return;
        cairo_save(cr_);
        if (block.clipToBox) {
            useNodeSpace(t);
            cairo_rectangle(cr_, 0, 0, box.width, box.height);
            cairo_identity_matrix(cr_);
            cairo_clip(cr_);
        }
        const float textHeight = static_cast<float>(block.lines.size()) * block.lineHeight;
        // The upper edge of the first line, with y upwards. For a box 100 high and two lines of
        // 22, it is 100 at the top, (100 + 44) / 2 = 72 in the centre and 44 at the bottom, where
        // the last line ends at 0.
        float top = box.height;
        if (block.vAlign == 1) top = (box.height + textHeight) / 2;
        if (block.vAlign == 2) top = textHeight;
        const float glyph = block.glyphSize;
        for (std::size_t i = 0; i < block.lines.size(); ++i) {
            const float width = static_cast<float>(TextMetrics::codePointCount(block.lines[i])) * block.advance;
            // In a box 200 wide, ten code points with an advance of 8 take 80 and start at 0, 60
            // or 120. A line wider than the box gets a negative start when centred or right
            // aligned, and sticks out on the left.
            float x = 0;
            if (block.hAlign == 1) x = (box.width - width) / 2;
            if (block.hAlign == 2) x = box.width - width;
            const float lineTop = top - static_cast<float>(i) * block.lineHeight;
            // The baseline: the bottom of the line, plus half the spare height, plus a fifth of
            // the glyph size as room for descenders. With lineTop 100, a line height of 22 and a
            // glyph size of 16 it is 78 + 3 + 3.2 = 84.2.
            textLine(t, block.lines[i], x, lineTop - block.lineHeight + (block.lineHeight - glyph) / 2 + glyph * 0.2f,
                     glyph, block.advance, block.color);
        }
        cairo_restore(cr_);
    }

    // A panel: its background colour or gradient, its picture, its box.
    void paintLayout(const Layout* layout, const AffineTransform& t, const Size& size, double opacity) {
        // The panel's background opacity and the node's displayed opacity multiply: 128 of 255 on
        // a half-visible node gives about 0.25. Background types other than Solid and Gradient
        // paint no colour.
        const double alpha = layout->getBackGroundColorOpacity() / 255.0 * opacity;
        if (layout->getBackGroundColorType() == BackgroundType::Solid) {
            const Color3B& c = layout->getBackGroundColor();
            const Rgba fill{c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha};
            box(t, size, &fill, nullptr);
        } else if (layout->getBackGroundColorType() == BackgroundType::Gradient && size.width > 0 &&
                   size.height > 0) {
            // Along the vector through the middle, the start colour at its tail.
            Vec2 v = layout->getBackGroundColorVector();
            const float length = std::sqrt(v.x * v.x + v.y * v.y);
            // A zero vector has no direction; it falls back to straight down, so the start colour
            // is at the top.
            v = length > 0 ? Vec2(v.x / length, v.y / length) : Vec2(0, -1);
            // Half the box's extent along the direction, so the two colour stops reach the corners
            // exactly. For 200 x 100 and a vector of (0, -1) it is 50, and the gradient runs from
            // y = 100 to y = 0; for (0.6, 0.8) it is 60 + 40 = 100.
            const float reach = std::fabs(v.x) * size.width / 2 + std::fabs(v.y) * size.height / 2;
            const float cx = size.width / 2;
            const float cy = size.height / 2;
            const Color3B& s = layout->getBackGroundStartColor();
            const Color3B& e = layout->getBackGroundEndColor();
            cairo_save(cr_);
            // Set before cairo_set_source, which ties the pattern to the matrix in force at that
            // moment; the points of the gradient are in node space.
            useNodeSpace(t);
            cairo_pattern_t* pattern =
                cairo_pattern_create_linear(cx - v.x * reach, cy - v.y * reach, cx + v.x * reach, cy + v.y * reach);
            cairo_pattern_add_color_stop_rgba(pattern, 0, s.r / 255.0, s.g / 255.0, s.b / 255.0, alpha);
            cairo_pattern_add_color_stop_rgba(pattern, 1, e.r / 255.0, e.g / 255.0, e.b / 255.0, alpha);
            cairo_rectangle(cr_, 0, 0, size.width, size.height);
            cairo_set_source(cr_, pattern);
            cairo_fill(cr_);
            // Gives up this method's reference; the context holds its own while the pattern is its
            // source.
            cairo_pattern_destroy(pattern);
            cairo_restore(cr_);
        }
        const WidgetImage& image = layout->getBackGroundImage();
        // A panel without a picture still gets a thin grey outline over its colour, so that its
        // bounds can be seen.
        if (image.empty()) {
            const Rgba line{0.6, 0.6, 0.6, 0.5};
            box(t, size, nullptr, &line);
            return;
        }
        const Rgba fill{0.25, 0.45, 0.9, 0.3 * opacity};
        const Rgba line{0.4, 0.6, 1.0, 0.9};
        box(t, size, &fill, &line);
        imageCaption(t, image.describe(), line);
    }

    // A bar: its box, filled to its percent from its side.
    void paintLoadingBar(const LoadingBar* bar, const AffineTransform& t, const Size& size, double opacity) {
        const float filled = bar->getFilledWidth();
        // A bar whose direction is Right fills from its right end: 50 filled of 200 starts at 150.
        // With nothing filled, box skips the empty rectangle.
        const float from = bar->getDirection() == LoadingBar::Direction::Right ? size.width - filled : 0;
        const Rgba line{0.4, 0.6, 1.0, 0.9};
        box(t, size, nullptr, &line);
        const Rgba fill{kFilled.r, kFilled.g, kFilled.b, kFilled.a * opacity};
        box(t, Rect(from, 0, filled, size.height), &fill, nullptr);
        if (!bar->getImage().empty()) imageCaption(t, bar->getImage().describe(), line);
    }

    // A slider: its bar, filled up to the ball, the ball at the percent.
    void paintSlider(const Slider* slider, const AffineTransform& t, const Size& size, double opacity) {
        // The ball's centre along the bar: 25 percent of a width of 200 is 50. The filled part
        // ends at the same place.
        const float at = size.width * static_cast<float>(slider->getPercent()) / 100.0f;
        const Rgba track{0.25, 0.25, 0.3, 0.6 * opacity};
        const Rgba line{0.4, 0.6, 1.0, 0.9};
        box(t, size, &track, &line);
        const Rgba fill{kFilled.r, kFilled.g, kFilled.b, kFilled.a * opacity};
        box(t, Rect(0, 0, at, size.height), &fill, nullptr);
        const WidgetImage& ball = slider->getBallNormalImage();
        // Half the longer side of the ball's image when that was found, else half the bar's
        // height. The minimum of 4 units keeps the ball visible on a thin bar.
        float radius = ball.found ? std::max(ball.size.width, ball.size.height) / 2 : size.height / 2;
        radius = std::max(radius, 4.0f);
        cairo_save(cr_);
        useNodeSpace(t);
        // Cairo joins an arc to the current point if there is one, so this relies on earlier
        // drawings having left the path empty. The radius is in node space, so the ball scales
        // with the node.
        cairo_arc(cr_, at, size.height / 2, radius, 0, 2 * 3.14159265358979);
        cairo_identity_matrix(cr_);
        cairo_set_source_rgba(cr_, kBall.r, kBall.g, kBall.b, kBall.a * opacity);
        cairo_fill(cr_);
        cairo_restore(cr_);
    }

    // Picks the drawing by kind, and the first match wins: a kind derived from another must be
    // tested before it. Whatever matches nothing ends in paintDescribed. The transform must be
    // showable, which visit checks before the call.
    void paint(const Node* node, const AffineTransform& t) {
        const Size& size = node->getContentSize();
        const double opacity = node->getDisplayedOpacity() / 255.0;
        TextBlock text;
        if (textBlockOf(node, text)) {
            paintText(t, size, text);
            // Labels also get a faint dashed frame, which shows the box their lines are aligned
            // in.
            if (dynamic_cast<const Label*>(node)) {
                const Rgba frame{1, 1, 1, 0.25};
                box(t, size, nullptr, &frame, true);
            }
            return;
        }
        if (const auto* layout = dynamic_cast<const Layout*>(node)) {
            paintLayout(layout, t, size, opacity);
            return;
        }
        if (const auto* bar = dynamic_cast<const LoadingBar*>(node)) {
            paintLoadingBar(bar, t, size, opacity);
            return;
        }
        if (const auto* slider = dynamic_cast<const Slider*>(node)) {
            paintSlider(slider, t, size, opacity);
            return;
        }
        if (const auto* gradient = dynamic_cast<const GradientLayer*>(node)) {
            const Color3B& s = gradient->getStartColor();
            const Color3B& e = gradient->getEndColor();
            cairo_save(cr_);
            useNodeSpace(t);
            // From the top edge to the bottom one, since y points up in node space: the start
            // colour is at size.height. Each end has its own opacity, multiplied by the node's.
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
            // Each slice gets its own outlined box, so the cuts between the slices can be seen.
            // The caption comes once, at the corner of the whole node.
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
            // Prefers the frame's name and falls back to the texture's file for a sprite without
            // one.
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
            // The current movement follows the name after a colon, as in "hero:run". A skeleton
            // without an animator, or with no movement current, shows just its name.
            if (skeleton->getAnimator() && !skeleton->getAnimator()->getCurrentMovementId().empty()) {
                text += ":" + skeleton->getAnimator()->getCurrentMovementId();
            }
            caption(t, text, line);
            return;
        }
        if (const auto* particles = dynamic_cast<const ParticleSystem*>(node)) {
            const Rgba line{1.0, 0.6, 0.2, 0.9};
            // The particles themselves are not drawn; the dashed box and the file name mark the
            // system's place.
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
            // The caption keeps just the part after the last slash, so an address that ends in a
            // slash shows no caption.
            caption(t, web->getURL(), line);
            return;
        }
        if (const auto* shape = dynamic_cast<const ShapeNode*>(node)) {
            cairo_save(cr_);
            for (const ShapeNode::Line& l : shape->getLines()) {
                // Set again for each line, because the stroke below needs the identity matrix for
                // its one-pixel width.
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
            // The region may lie away from the node's origin, so the box is moved there. It is
            // outlined whether or not clipping is switched on.
            box(t * AffineTransform::translation(r.origin.x, r.origin.y), r.size, nullptr, &line, true);
            return;
        }
        paintDescribed(node, t, size, opacity);
    }

    // Any other kind (widgets among them): a box, its first image's name and
    // its texts, as its description gives them. A button's title is painted
    // as a text of its own.
    void paintDescribed(const Node* node, const AffineTransform& t, const Size& size, double opacity) {
        NodeDescription description;
        node->describe(description);
        // Grey without a fill means that the description names no image; blue means that it does,
        // and the first one is the caption.
        if (description.images.empty()) {
            const Rgba line{0.6, 0.6, 0.6, 0.5};
            box(t, size, nullptr, &line);
        } else {
            const Rgba fill{0.25, 0.45, 0.9, 0.3 * opacity};
            const Rgba line{0.4, 0.6, 1.0, 0.9};
            box(t, size, &fill, &line);
            imageCaption(t, description.images.front(), line);
        }
        // visit draws the button's title in its own place; drawing the described texts too would
        // show it twice.
        if (dynamic_cast<const Button*>(node)) return;
        const Rgba ink{1, 1, 1, opacity};
        // The first baseline lies 18 below the top edge: a box 100 high starts at 82 and goes on
        // at 60, 38 and so on. The count runs on from one text to the next, so they stand below
        // each other, past the box if they need to.
        float baseline = size.height - kDescribedLineHeight + 4;
        for (const std::string& text : description.texts) {
            std::size_t start = 0;
            // The bound is inclusive, so an empty text still takes up a line, as does the end of a
            // text after a final line break. "a\nb" gives "a" from 0 to 1 and "b" from 2 to 3,
            // then start is 4 and the loop ends.
            while (start <= text.size()) {
                const std::size_t end = std::min(text.find('\n', start), text.size());
                textLine(t, text.substr(start, end - start), 2, baseline, kDescribedFontSize, kDescribedFontSize / 2,
                         ink);
                baseline -= kDescribedLineHeight;
                start = end + 1;
            }
        }
    }

    // The filled part of bars and sliders, and a slider's ball.
    static constexpr Rgba kFilled{0.3, 0.8, 0.4, 0.9};
    static constexpr Rgba kBall{0.95, 0.75, 0.2, 1.0};

    // Borrowed: whoever made the context destroys it, after the painter's last use.
    cairo_t* cr_;
    // The picture's height in pixels, needed to turn y upside down in useNodeSpace.
    float height_;
    const PictureFaces& faces_;
    double fontAdvance_ = 0.6;
    std::size_t drawn_ = 0;
};

}  // namespace

// Tells whether some face has a glyph for the code point; where it is false, the picture shows the
// replacement character. The first call may have to load the faces.
bool scenePictureDraws(char32_t codePoint) { return PictureFaces::get().faceFor(codePoint) != nullptr; }

// A failure to paint needs no check here: the picture then has no surface, and write returns the
// painting's error.
ScenePictureResult writeScenePicture(Node* scene, const std::string& path) {
    return paintScenePicture(scene).write(path);
}

ScenePictureResult writeScenePicture(Node* scene, const std::string& path, const Size& viewSize) {
    return paintScenePicture(scene, viewSize).write(path);
}

PaintedScenePicture paintScenePicture(Node* scene) {
    const ViewSize win = Director::getInstance().getWinSize();
    Size size(win.width, win.height);
    // Without a window size the scene's own size is used. A null scene is passed on as it is, and
    // the overload below reports it.
    if ((size.width <= 0 || size.height <= 0) && scene) size = scene->getContentSize();
    return paintScenePicture(scene, size);
}

PaintedScenePicture paintScenePicture(Node* scene, const Size& viewSize) {
    PaintedScenePicture picture;
    ScenePictureResult& result = picture.painted_;
    if (!scene) {
        result.error = "no scene";
        return picture;
    }
    // Checked before any rounding or allocation. NaN would pass all the comparisons, since they
    // are false for it, so finiteness is tested first. Sizes below 1 are refused even where
    // rounding would give 1, such as 0.6.
    if (!std::isfinite(viewSize.width) || !std::isfinite(viewSize.height) || viewSize.width < 1 ||
        viewSize.height < 1 || viewSize.width > kMaxSide || viewSize.height > kMaxSide) {
        result.error = "view size out of range";
        return picture;
    }
    const int width = static_cast<int>(std::lround(viewSize.width));
    // Rounded to whole pixels, 719.5 to 720. The painter gets this rounded height, not the one
    // asked for, so that the flipped y axis matches the surface.
    const int height = static_cast<int>(std::lround(viewSize.height));
    // A surface that could not be made comes back in an error state. The context takes that state
    // over, so the status check after the drawing covers this failure as well.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
    cairo_paint(cr);
    Painter painter(cr, static_cast<float>(height));
    painter.visit(scene, AffineTransform::identity());
    // Drawing stops at its first error: such a picture is not the scene.
    const cairo_status_t status = cairo_status(cr);
    // Destroys just the context. The surface has a reference of its own, which the code below
    // either releases or hands to the picture.
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        // With surface_ left empty, a later write returns this error instead of making a file.
        cairo_surface_destroy(surface);
        result.error = std::string("drawing failed: ") + cairo_status_to_string(status);
        return picture;
    }
    cairo_surface_flush(surface);
    // The picture takes over the surface through a shared pointer to void, whose deleter knows the
    // cairo type; the last owner destroys it.
    picture.surface_ =
        std::shared_ptr<void>(surface, [](void* made) { cairo_surface_destroy(static_cast<cairo_surface_t*>(made)); });
    result.width = width;
    result.height = height;
    result.nodesDrawn = painter.drawn();
    return picture;
}

// Writes the picture once: the surface is let go after the attempt, whether it succeeded or not,
// so a failed write cannot be repeated on the same object. Without a surface the stored result is
// returned as it is, with the painting's error if there was one.
ScenePictureResult PaintedScenePicture::write(const std::string& path) {
    ScenePictureResult result = painted_;
    if (!surface_) return result;
    const cairo_status_t status =
        cairo_surface_write_to_png(static_cast<cairo_surface_t*>(surface_.get()), path.c_str());
    surface_.reset();
    if (status != CAIRO_STATUS_SUCCESS) {
        result.error = cairo_status_to_string(status);
        return result;
    }
    // Set on the returned copy; painted_ keeps what the painting left in it.
    result.written = true;
    return result;
}

}  // namespace engine
