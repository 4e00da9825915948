#pragma once
// A panel: a widget that holds widgets, may clip them to its box, may arrange
// them in a column or a row, and has a background (none, a solid colour, a
// gradient, and a picture). Headless: the background is a record; a clipping
// panel opens a clipping region with the renderer while its children draw
// (both clipping types record the same region), and hit tests of the widgets
// inside it honour it (Widget::isClippingParentContainsPoint).
//
// GL thread only.

#include "2d/ChildClipping.h"
#include "ui/Widget.h"

namespace engine {

class Layout : public Widget, public ChildClipping {
public:
    // Absolute: children stay where they are put. Vertical: widget children
    // in child order from the top down; horizontal: from the left; each with
    // its layout parameter's margins and gravity.
    enum class Type { Absolute, Vertical, Horizontal };

    static Layout* create();

    Layout() = default;
    bool init() override;

    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }
    void setClippingType(ClippingType type) { clippingType_ = type; }
    ClippingType getClippingType() const { return clippingType_; }
    bool clipsChildren() const override { return clippingEnabled_; }
    // Clipping on: the box from (0, 0) to the content size.
    bool getChildClipRect(Rect& nodeSpaceRect) const override;

    virtual void setLayoutType(Type type);
    virtual Type getLayoutType() const { return layoutType_; }
    // Arranges the children at the next visit, or now.
    void requestDoLayout() { layoutDirty_ = true; }
    void forceDoLayout();

    void setBackGroundColorType(BackgroundType type) { backgroundType_ = type; }
    BackgroundType getBackGroundColorType() const { return backgroundType_; }
    void setBackGroundColor(const Color3B& color) { backgroundColor_ = color; }
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    const Color3B& getBackGroundColor() const { return backgroundColor_; }
    const Color3B& getBackGroundStartColor() const { return gradientStart_; }
    const Color3B& getBackGroundEndColor() const { return gradientEnd_; }
    void setBackGroundColorOpacity(uint8_t opacity) { backgroundOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }
    void setBackGroundColorVector(const Vec2& vector) { backgroundVector_ = vector; }
    const Vec2& getBackGroundColorVector() const { return backgroundVector_; }
    // An empty name removes the picture.
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::Local);
    void removeBackGroundImage() { backgroundImage_ = WidgetImage(); }
    const WidgetImage& getBackGroundImage() const { return backgroundImage_; }
    void setBackGroundImageScale9Enabled(bool enabled) { backgroundScale9_ = enabled; }
    bool isBackGroundImageScale9Enabled() const { return backgroundScale9_; }
    void setBackGroundImageCapInsets(const Rect& insets) { backgroundCapInsets_ = insets; }
    const Rect& getBackGroundImageCapInsets() const { return backgroundCapInsets_; }

    void addChild(Node* child, int localZ) override;
    using Widget::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
               const NodeFilter& filter) override;
    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;
    // Arranges the children when asked to; the base does the column and the row.
    virtual void doLayout();

private:
    bool clippingEnabled_ = false;
    ClippingType clippingType_ = ClippingType::Stencil;
    Type layoutType_ = Type::Absolute;
    bool layoutDirty_ = true;
    BackgroundType backgroundType_ = BackgroundType::None;
    Color3B backgroundColor_;
    Color3B gradientStart_;
    Color3B gradientEnd_;
    uint8_t backgroundOpacity_ = 255;
    Vec2 backgroundVector_{0.0f, -1.0f};
    WidgetImage backgroundImage_;
    bool backgroundScale9_ = false;
    Rect backgroundCapInsets_;
};

}  // namespace engine
