#pragma once
// A button: three pictures (normal, pressed, disabled; a sprite frame or a
// file each, kept as records), an optional title text, and the pressed
// action (the pictures grow by the zoom scale while pressed). The shown look
// follows the bright style: pressed while a claimed touch is inside, disabled
// while the button is dim. A dim button takes no touch.
//
// The title renderer is a Text owned by the button and drawn with it (in the
// text pass); it is not one of the button's children, so searches, clones
// and child lists never meet it. There is none until a title is set.
//
// GL thread only.

#include "ui/Text.h"
#include "ui/Widget.h"

namespace engine {

class Button : public Widget {
public:
    enum class State { Normal, Pressed, Disabled };

    static constexpr float kDefaultZoomScale = 0.1f;
    static constexpr float kDefaultTitleFontSize = 14.0f;

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::Local);

    Button();
    ~Button() override;
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::Local);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);
    const WidgetImage& getNormalImage() const { return normal_; }
    const WidgetImage& getPressedImage() const { return pressed_; }
    const WidgetImage& getDisabledImage() const { return disabled_; }
    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }
    // The pictures' scale now: 1 + zoom scale while pressed with the pressed
    // action on, else 1.
    float getPressedScale() const;
    // The look shown.
    State getState() const { return state_; }

    // Title. A setter makes the title renderer when there is none.
    void setTitleText(const std::string& text);
    // "" without a title.
    std::string getTitleText() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& name);
    std::string getTitleFontName() const;
    // Null until a title is set.
    Text* getTitleRenderer() const { return title_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    // The normal picture's size; without one, the title's drawn size.
    Size getVirtualRendererSize() const override;

    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
               const NodeFilter& filter) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override { state_ = State::Normal; }
    void onPressStateChangedToPressed() override { state_ = State::Pressed; }
    void onPressStateChangedToDisabled() override { state_ = State::Disabled; }

private:
    Text* ensureTitle();
    void placeTitle();

    WidgetImage normal_;
    WidgetImage pressed_;
    WidgetImage disabled_;
    bool scale9_ = false;
    Rect capInsets_;
    bool pressedAction_ = false;
    float zoomScale_ = kDefaultZoomScale;
    State state_ = State::Normal;
    Text* title_ = nullptr;
};

}  // namespace engine
