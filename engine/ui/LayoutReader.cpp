/*
 * Builds live widgets from the checked description tree that LayoutDocument produces. load and
 * loadFromString obtain the description and pass it to build, which starts buildNode at the root.
 * For a widget, buildNode calls makeWidget for the object and its kind's own fields, then sets the
 * fields all widgets share, and then has buildChildren come back to buildNode for each child. One
 * Build travels through the recursion; the first failure recorded in it stops the loops, and the
 * caller gets null with one log line.
 */
#include "ui/LayoutReader.h"

#include <cmath>

#include "base/Log.h"
#include "ui/AtlasText.h"
#include "ui/BitmapFontText.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutDocument.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace engine {
namespace {

// The first refusal met while building, with the field's path.
struct Build {
    std::string path;
    std::string what;
    // A failure is recognised by its text alone, so whoever records one must set what. path may
    // stay empty, which build logs as "(root)".
    bool failed() const { return !what.empty(); }
};

// Gives the same form of path as LayoutDocument's refusals: child 0 of "children[2]" is
// "children[2].children[0]", and child 2 of the root is "children[2]".
std::string childPath(const std::string& parent, std::size_t index) {
    return (parent.empty() ? std::string() : parent + ".") + "children[" + std::to_string(index) + "]";
}

// Drops the alpha. It serves the setters that take no alpha, such as the node colour, the button
// title and the background; color4 keeps it for text and placeholder colours.
Color3B color3(const LayoutColor& c) { return Color3B(c.r, c.g, c.b); }
Color4B color4(const LayoutColor& c) { return Color4B(c.r, c.g, c.b, c.a); }

TextureResType resTypeOf(const ImageRef& ref) {
    return ref.source == ImageRef::Source::Frame ? TextureResType::Plist : TextureResType::Local;
}

// The kinds whose content size follows what they show.
bool sizesItself(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Button:
        case WidgetKind::Text:
        case WidgetKind::TextField:
        case WidgetKind::ImageView:
        case WidgetKind::LoadingBar:
        case WidgetKind::Slider:
        case WidgetKind::BitmapFontText:
        case WidgetKind::AtlasText:
            return true;
        default:
            return false;
    }
}

// Sets what plain nodes and widgets have in common. The z order is not set here, because it is
// given when the child is added to its parent.
void applyNode(Node* node, const WidgetDesc& d) {
    node->setName(d.name);
    node->setTag(d.tag);
    node->setAnchorPoint(d.anchor);
    node->setScaleX(d.scale.x);
    node->setScaleY(d.scale.y);
    node->setRotation(d.rotation);
    node->setVisible(d.visible);
    node->setColor(color3(d.color));
    node->setOpacity(d.opacity);
    node->setPosition(d.position);
}

void applyLayoutFields(Layout* layout, const WidgetDesc& d) {
    layout->setClippingEnabled(d.clipping);
    layout->setClippingType(d.clippingType);
    const BackgroundDesc& bg = d.background;
    layout->setBackGroundColorType(bg.type);
    // The single colour and the gradient pair go through two overloads of one setter, and both are
    // passed on whatever the background type is.
    layout->setBackGroundColor(color3(bg.color));
    layout->setBackGroundColor(color3(bg.startColor), color3(bg.endColor));
    layout->setBackGroundColorOpacity(bg.opacity);
    layout->setBackGroundColorVector(bg.vector);
    if (!bg.image.empty()) layout->setBackGroundImage(bg.image.path, resTypeOf(bg.image));
    layout->setBackGroundImageScale9Enabled(bg.scale9);
    layout->setBackGroundImageCapInsets(bg.capInsets);
}

// A template because it serves both Text and TextField through setters of the same names. The
// string itself is not set here; makeWidget does that afterwards.
template <typename T>
void applyTextFields(T* text, const TextDesc& t) {
    text->setFontName(t.font);
    text->setFontSize(t.fontSize);
    text->setTextColor(color4(t.color));
    text->setTextHorizontalAlignment(t.hAlign);
    text->setTextVerticalAlignment(t.vAlign);
    text->setTextAreaSize(t.area);
    text->setLineBreakWithoutSpaces(t.lineBreakWithoutSpaces);
}

// A new widget of the kind with the kind's own fields.
Widget* makeWidget(const WidgetDesc& d) {
    switch (d.kind) {
        case WidgetKind::Layout: {
            Layout* layout = Layout::create();
            applyLayoutFields(layout, d);
            return layout;
        }
        case WidgetKind::ScrollView:
        case WidgetKind::ListView: {
            // The two kinds share all their settings but the item margin, so both are handled as a
            // ScrollView and the cast below picks out the list.
            ScrollView* view = d.kind == WidgetKind::ListView ? ListView::create() : ScrollView::create();
            applyLayoutFields(view, d);
            view->setDirection(d.direction);
            view->setBounceEnabled(d.bounce);
            view->setInertiaScrollEnabled(d.inertia);
            if (auto* list = dynamic_cast<ListView*>(view)) list->setItemsMargin(d.itemMargin);
            return view;
        }
        case WidgetKind::PageView: {
            PageView* view = PageView::create();
            applyLayoutFields(view, d);
            view->setDirection(d.direction);
            return view;
        }
        case WidgetKind::Button: {
            Button* button = Button::create();
            // An image the document did not give is skipped, here and for the other kinds, so no
            // load is attempted without a path.
            if (!d.normal.empty()) button->loadTextureNormal(d.normal.path, resTypeOf(d.normal));
            if (!d.pressed.empty()) button->loadTexturePressed(d.pressed.path, resTypeOf(d.pressed));
            if (!d.disabled.empty()) button->loadTextureDisabled(d.disabled.path, resTypeOf(d.disabled));
            button->setScale9Enabled(d.scale9);
            button->setCapInsets(d.capInsets);
            button->setPressedActionEnabled(d.pressedAction);
            button->setZoomScale(d.zoomScale);
            if (d.hasTitle) {
                button->setTitleFontName(d.title.font);
                button->setTitleFontSize(d.title.fontSize);
                button->setTitleColor(color3(d.title.color));
                button->setTitleText(d.title.text);
            }
            return button;
        }
        case WidgetKind::Text: {
            Text* text = Text::create();
            applyTextFields(text, d.text);
            text->setString(d.text.text);
            return text;
        }
        case WidgetKind::TextField: {
            TextField* field = TextField::create();
            applyTextFields(field, d.text);
            field->setPlaceHolder(d.placeholder);
            field->setPlaceHolderColor(color4(d.placeholderColor));
            // Zero means no limit, so the limit is switched on only for a positive length.
            if (d.maxLength > 0) {
                field->setMaxLengthEnabled(true);
                field->setMaxLength(d.maxLength);
            }
            field->setPasswordEnabled(d.password);
            field->setPasswordStyleText(d.passwordChar);
            // The text goes in after the length limit and the password settings, so they are
            // already on the field when it arrives.
            field->setString(d.text.text);
            return field;
        }
        case WidgetKind::ImageView: {
            ImageView* view = ImageView::create();
            if (!d.image.empty()) view->loadTexture(d.image.path, resTypeOf(d.image));
            view->setScale9Enabled(d.scale9);
            view->setCapInsets(d.capInsets);
            return view;
        }
        case WidgetKind::LoadingBar: {
            LoadingBar* bar = LoadingBar::create();
            if (!d.image.empty()) bar->loadTexture(d.image.path, resTypeOf(d.image));
            bar->setScale9Enabled(d.scale9);
            bar->setCapInsets(d.capInsets);
            bar->setPercent(d.percent);
            bar->setDirection(d.barDirection);
            return bar;
        }
        case WidgetKind::Slider: {
            Slider* slider = Slider::create();
            if (!d.bar.empty()) slider->loadBarTexture(d.bar.path, resTypeOf(d.bar));
            if (!d.progressBar.empty()) slider->loadProgressBarTexture(d.progressBar.path, resTypeOf(d.progressBar));
            if (!d.ballNormal.empty()) slider->loadSlidBallTextureNormal(d.ballNormal.path, resTypeOf(d.ballNormal));
            if (!d.ballPressed.empty()) {
                slider->loadSlidBallTexturePressed(d.ballPressed.path, resTypeOf(d.ballPressed));
            }
            if (!d.ballDisabled.empty()) {
                slider->loadSlidBallTextureDisabled(d.ballDisabled.path, resTypeOf(d.ballDisabled));
            }
            // The description holds a fraction but the slider takes a whole number, so it is
            // rounded to the nearest: 49.5 becomes 50. A LoadingBar gets the fraction as it is.
            slider->setPercent(static_cast<int>(std::lround(d.percent)));
            return slider;
        }
        case WidgetKind::BitmapFontText:
            return BitmapFontText::create(d.text.text, d.text.font);
        case WidgetKind::AtlasText:
            return AtlasText::create(d.text.text, d.charMap, static_cast<int>(d.itemSize.width),
                                     static_cast<int>(d.itemSize.height), d.startChar);
        // buildNode handles Node before calling makeWidget, so this case is here to complete the
        // switch.
        case WidgetKind::Node:
            break;
    }
    return nullptr;
}

Node* buildNode(const WidgetDesc& d, const std::string& path, Build& build);

// Builds the children into the parent, in child order.
void buildChildren(Node* parent, const WidgetDesc& d, const std::string& path, Build& build) {
    // Non-null only for a PageView, whose children are added as pages instead of ordinary
    // children.
    auto* pages = d.kind == WidgetKind::PageView ? dynamic_cast<PageView*>(parent) : nullptr;
    for (std::size_t i = 0; i < d.children.size() && !build.failed(); ++i) {
        const WidgetDesc& childDesc = d.children[i];
        const std::string where = childPath(path, i);
        // Checked before the child is built. It is also what makes the static_cast to Layout in
        // the addPage call below valid.
        if (pages && !isLayoutKind(childDesc.kind)) {
            build.path = where;
            build.what = "a page of a PageView must be a panel (Layout, ScrollView, ListView or PageView)";
            return;
        }
        Node* child = buildNode(childDesc, where, build);
        // A null child means buildNode has already recorded the failure in build, so there is
        // nothing to add here.
        if (!child) return;
        if (pages) {
            // addPage takes no z order, unlike addChild, so it is set on the page beforehand.
            child->setLocalZOrder(childDesc.zOrder);
            pages->addPage(static_cast<Layout*>(child));
        } else {
            parent->addChild(child, childDesc.zOrder);
        }
    }
}

Node* buildNode(const WidgetDesc& d, const std::string& path, Build& build) {
    // A plain node has none of the widget settings, so only the common fields, its size and its
    // children apply.
    if (d.kind == WidgetKind::Node) {
        Node* node = Node::create();
        applyNode(node, d);
        node->setContentSize(d.size);
        buildChildren(node, d, path, build);
        return build.failed() ? nullptr : node;
    }
    Widget* widget = makeWidget(d);
    // Turns a null from makeWidget into a recorded failure, so that a null result always comes
    // with a message.
    if (!widget) {
        build.path = path;
        build.what = "cannot build a " + std::string(widgetKindName(d.kind));
        return nullptr;
    }
    applyNode(widget, d);
    widget->setEnabled(d.enabled);
    widget->setBright(d.bright);
    widget->setTouchEnabled(d.touchEnabled);
    widget->setSwallowTouches(d.swallowTouches);
    widget->setPropagateTouchEvents(d.propagateTouches);
    widget->setFlippedX(d.flipX);
    widget->setFlippedY(d.flipY);
    // Kinds that size themselves keep their natural size when the document gives none. One
    // positive side is enough to fix both: a Text with size [200, 0] gets a content size of
    // exactly 200 by 0. The other kinds take d.size even when it is zero.
    const bool fixedSize = !sizesItself(d.kind) || d.size.width > 0 || d.size.height > 0;
    if (fixedSize) {
        widget->ignoreContentAdaptWithSize(false);
        widget->setContentSize(d.size);
    }
    // Also covers ListView, which is a ScrollView. The view's own content size has been set just
    // above.
    if (auto* view = dynamic_cast<ScrollView*>(widget)) view->setInnerContainerSize(d.innerSize);
    // The percentages are stored before the type that selects them, so switching to Percent finds
    // this widget's values and not older ones; the position below follows the same order.
    widget->setSizePercent(d.percentSize);
    widget->setSizeType(d.sizeType);
    widget->setPositionPercent(d.percentPosition);
    widget->setPositionType(d.positionType);
    buildChildren(widget, d, path, build);
    // Done after the children are in, so the starting scroll position is set on the filled view.
    if (auto* view = dynamic_cast<ScrollView*>(widget)) view->jumpToTop();
    return build.failed() ? nullptr : widget;
}

}  // namespace

std::string LayoutReader::fileNameFor(const std::string& name) { return LayoutDocument::fileNameFor(name); }

Widget* LayoutReader::build(const WidgetDesc& root, const std::string& source) {
    // The result is a Widget, which a plain Node is not; refusing it here makes the static_cast at
    // the end valid. Nodes deeper in the tree are fine.
    if (root.kind == WidgetKind::Node) {
        Log::error("LayoutReader: %s: (root): the root must be a widget, not a Node", source.c_str());
        return nullptr;
    }
    Build build;
    Node* node = buildNode(root, "", build);
    if (build.failed() || !node) {
        Log::error("LayoutReader: %s: %s: %s", source.c_str(), build.path.empty() ? "(root)" : build.path.c_str(),
                   build.what.c_str());
        return nullptr;
    }
    return static_cast<Widget*>(node);
}

Widget* LayoutReader::load(const std::string& name) {
    const std::string file = fileNameFor(name);
    std::shared_ptr<const WidgetDesc> root = LayoutDocument::load(file);
    // A null root needs no message here, as LayoutDocument::load has already logged the reason.
    // The description is released on return, so the built tree must not hold references into it.
    return root ? build(*root, file) : nullptr;
}

Widget* LayoutReader::loadFromString(const std::string& document, const std::string& source) {
    std::string error;
    std::shared_ptr<const WidgetDesc> root = LayoutDocument::parse(document, source, &error);
    if (!root) {
        // parse only hands back the message and does not log it, so it is logged here in the same
        // form that LayoutDocument::load uses.
        Log::error("LayoutDocument: %s", error.c_str());
        return nullptr;
    }
    return build(*root, source);
}

// Goes by the description alone, so a document whose root is a Node still gives its size here,
// although build refuses it.
bool LayoutReader::getRootSize(const std::string& name, Size& out) {
    return LayoutDocument::readRootSize(fileNameFor(name), out);
}

}  // namespace engine
