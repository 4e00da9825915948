/*
 * Arranges child widgets in a column or a row and clips them while they draw. Changes to the type,
 * the children or the size set layoutDirty_, and doLayout clears it after placing the children,
 * either at once or at the next visit. In an Absolute panel doLayout clears the flag and moves
 * nothing. The background is only stored, copied to clones and described.
 */
#include "ui/Layout.h"

#include "core/Renderer.h"
#include "ui/LayoutParameter.h"

namespace engine {
namespace {

const char* backgroundName(BackgroundType type) {
    switch (type) {
        case BackgroundType::Solid:
            return "solid";
        case BackgroundType::Gradient:
            return "gradient";
        case BackgroundType::None:
            break;
    }
    return "none";
}

// Margins are taken from a parameter of any type, gravity only from a linear one. Without a
// parameter, margin keeps what the caller put there; the type check is what makes the static_cast
// below valid.
LinearLayoutParameter::Gravity gravityOf(const Widget* widget, Margin& margin) {
    const LayoutParameter* parameter = widget->getLayoutParameter();
    if (!parameter) return LinearLayoutParameter::Gravity::None;
    margin = parameter->getMargin();
    if (parameter->getLayoutType() != LayoutParameter::Type::Linear) return LinearLayoutParameter::Gravity::None;
    return static_cast<const LinearLayoutParameter*>(parameter)->getGravity();
}

}  // namespace

Layout* Layout::create() { return createAutoreleased<Layout>(); }

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    return true;
}

bool Layout::getChildClipRect(Rect& nodeSpaceRect) const {
    if (!clippingEnabled_) return false;
    nodeSpaceRect = Rect(Vec2(), getContentSize());
    return true;
}

void Layout::setLayoutType(Type type) {
    layoutType_ = type;
    forceDoLayout();
}

// Sets the flag first because doLayout returns at once when nothing is marked dirty.
void Layout::forceDoLayout() {
    layoutDirty_ = true;
    doLayout();
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
    gradientStart_ = start;
    gradientEnd_ = end;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
    backgroundImage_ = WidgetImage::load(name, type);
}

void Layout::addChild(Node* child, int localZ) {
    Widget::addChild(child, localZ);
    // Runs after the base call so that the new child is already in the list being arranged.
    if (layoutType_ != Type::Absolute) forceDoLayout();
}

void Layout::removeChild(Node* child, bool cleanup) {
    Widget::removeChild(child, cleanup);
    if (layoutType_ != Type::Absolute) forceDoLayout();
}

void Layout::removeAllChildrenWithCleanup(bool cleanup) {
    Widget::removeAllChildrenWithCleanup(cleanup);
    // No children remain to be placed, so marking is enough and the pass can wait for the next
    // visit.
    layoutDirty_ = true;
}

void Layout::onSizeChanged() {
    Widget::onSizeChanged();
    layoutDirty_ = true;
    if (layoutType_ != Type::Absolute) doLayout();
}

void Layout::doLayout() {
    if (!layoutDirty_) return;
    // Cleared before the loop, so a request raised while children are being moved survives to the
    // next visit.
    layoutDirty_ = false;
    if (layoutType_ == Type::Absolute) return;
    using Gravity = LinearLayoutParameter::Gravity;
    const Size& box = getContentSize();
    // The cursor is the edge where the next child's margin starts: the top of the box moving down
    // for a column, the left side moving right for a row.
    float cursor = layoutType_ == Type::Vertical ? box.height : 0.0f;
    for (Node* child : getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (!widget) continue;
        Margin margin;
        const Gravity gravity = gravityOf(widget, margin);
        const Size& size = widget->getContentSize();
        const Vec2& anchor = widget->getAnchorPoint();
        // Starts from the current position, so a child whose gravity does not apply to this
        // direction keeps its coordinate across the line.
        Vec2 position = widget->getPosition();
        if (layoutType_ == Type::Vertical) {
            // Box height 100, child height 20, anchor y 0.5, margins 10 above and 5 below: top is
            // 90, the child sits at y 80, and the cursor moves to 65.
            const float top = cursor - margin.top;
            position.y = top - size.height * (1.0f - anchor.y);
            cursor = top - size.height - margin.bottom;
            if (gravity == Gravity::Left) {
                position.x = margin.left + size.width * anchor.x;
            } else if (gravity == Gravity::Right) {
                position.x = box.width - margin.right - size.width * (1.0f - anchor.x);
            } else if (gravity == Gravity::CenterHorizontal) {
                // Centres the child's box whatever its anchor, leaving the margins out: in a box
                // 200 wide, a child 40 wide with anchor x 0 goes to x 80 and covers 80 to 120.
                position.x = box.width / 2 + size.width * (anchor.x - 0.5f);
            }
        } else {
            // Margin left 10, width 40, anchor x 0.5, margin right 5: the first child sits at x 30
            // and the cursor moves to 55.
            const float left = cursor + margin.left;
            position.x = left + size.width * anchor.x;
            cursor = left + size.width + margin.right;
            if (gravity == Gravity::Top) {
                position.y = box.height - margin.top - size.height * (1.0f - anchor.y);
            } else if (gravity == Gravity::Bottom) {
                position.y = margin.bottom + size.height * anchor.y;
            } else if (gravity == Gravity::CenterVertical) {
                position.y = box.height / 2 + size.height * (anchor.y - 0.5f);
            }
        }
        widget->setPosition(position);
    }
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
                   const NodeFilter& filter) {
    if (!isVisible()) return;
    // Settles pending changes before the children are visited, so they draw at their new
    // positions.
    doLayout();
    // Held in a local so that beginScissor and endScissor stay paired even if a child switches
    // clipping during its visit. Without a renderer the children are still visited, but no region
    // is opened.
    const bool clip = clippingEnabled_ && renderer;
    if (clip) {
        const Size& size = getContentSize();
        renderer->beginScissor((parentTransform * getNodeToParentTransform()).apply(Rect(0, 0, size.width, size.height)));
    }
    Widget::visit(renderer, parentTransform, parentFlags, filter);
    if (clip) renderer->endScissor();
}

Widget* Layout::createCloneInstance() const { return Layout::create(); }

void Layout::copySpecialProperties(const Widget* model) {
    const auto* layout = dynamic_cast<const Layout*>(model);
    if (!layout) return;
    clippingEnabled_ = layout->clippingEnabled_;
    clippingType_ = layout->clippingType_;
    layoutType_ = layout->layoutType_;
    backgroundType_ = layout->backgroundType_;
    backgroundColor_ = layout->backgroundColor_;
    gradientStart_ = layout->gradientStart_;
    gradientEnd_ = layout->gradientEnd_;
    backgroundOpacity_ = layout->backgroundOpacity_;
    backgroundVector_ = layout->backgroundVector_;
    backgroundImage_ = layout->backgroundImage_;
    backgroundScale9_ = layout->backgroundScale9_;
    backgroundCapInsets_ = layout->backgroundCapInsets_;
    // The type was written directly, without the immediate pass of setLayoutType; the flag leaves
    // arranging to the next visit.
    layoutDirty_ = true;
}

void Layout::describe(NodeDescription& out) const {
    Widget::describe(out);
    if (!backgroundImage_.empty()) out.images.push_back(backgroundImage_.describe());
    if (backgroundType_ != BackgroundType::None) out.fields.emplace_back("background", backgroundName(backgroundType_));
    if (clippingEnabled_) out.fields.emplace_back("clip", "on");
}

}  // namespace engine
