/*
 * Keeps three picture records and a lazily made title, and picks the button's natural size from
 * the normal picture or else the title. Because the title is not a child, the button itself must
 * pass on to it whatever children would otherwise receive: position, displayed opacity and colour,
 * and the visit. Title setters go through ensureTitle and so create the title, while the getters
 * answer defaults without creating one.
 */
#include "ui/Button.h"

namespace engine {

Button* Button::create() { return createAutoreleased<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

Button::Button() = default;

Button::~Button() {
    // Balances the retain in ensureTitle.
    if (title_) title_->release();
}

bool Button::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    // Only the normal picture feeds getVirtualRendererSize, so the pressed and disabled loaders
    // announce no size change.
    normal_ = WidgetImage::load(name, type);
    rendererSizeChanged();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    pressed_ = WidgetImage::load(name, type);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    disabled_ = WidgetImage::load(name, type);
}

// With the default zoom scale of 0.1, a pressed button with the action on answers 1.1.
float Button::getPressedScale() const { return pressedAction_ && state_ == State::Pressed ? 1.0f + zoomScale_ : 1.0f; }

Text* Button::ensureTitle() {
    if (!title_) {
        title_ = Text::create();
        title_->retain();
        title_->setFontSize(kDefaultTitleFontSize);
        // A title made late has missed the earlier updateDisplayedOpacity and updateDisplayedColor
        // calls, so the button's current values are handed over here.
        title_->updateDisplayedOpacity(getDisplayedOpacity());
        title_->updateDisplayedColor(getDisplayedColor());
        placeTitle();
    }
    return title_;
}

void Button::placeTitle() {
    if (!title_) return;
    const Size& size = getContentSize();
    // The middle of the content area: a 200 by 60 button puts the title at (100, 30).
    title_->setPosition(Vec2(size.width / 2, size.height / 2));
}

void Button::setTitleText(const std::string& text) {
    ensureTitle()->setString(text);
    rendererSizeChanged();
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

// The title colour is always set fully opaque; getTitleColor drops the alpha again.
void Button::setTitleColor(const Color3B& color) { ensureTitle()->setTextColor(Color4B(color, 255)); }

Color3B Button::getTitleColor() const {
    if (!title_) return Color3B::white();
    const Color4B& c = title_->getTextColor();
    return Color3B(c.r, c.g, c.b);
}

void Button::setTitleFontSize(float size) {
    ensureTitle()->setFontSize(size);
    rendererSizeChanged();
}

float Button::getTitleFontSize() const { return title_ ? title_->getFontSize() : kDefaultTitleFontSize; }

void Button::setTitleFontName(const std::string& name) { ensureTitle()->setFontName(name); }

std::string Button::getTitleFontName() const { return title_ ? title_->getFontName() : std::string(); }

bool Button::onTouchBegan(Touch* touch, Event* event) {
    // A dim button refuses the touch before the base class sees it, and clears hitted_ so that no
    // earlier hit remains set.
    if (!isBright()) {
        hitted_ = false;
        return false;
    }
    return Widget::onTouchBegan(touch, event);
}

Size Button::getVirtualRendererSize() const {
    // The title decides the size only while no normal picture was found, which is why title text
    // and font size changes also announce a size change.
    if (normal_.found) return normal_.size;
    if (title_) return title_->getRenderedSize();
    return Size();
}

void Button::onSizeChanged() {
    Widget::onSizeChanged();
    placeTitle();
}

void Button::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags,
                   const NodeFilter& filter) {
    // The title is visited separately below, so a hidden button has to stop here or its title
    // could still be drawn.
    if (!isVisible()) return;
    Widget::visit(renderer, parentTransform, parentFlags, filter);
    // The title's position is in the button's own space, hence the button's transform is
    // multiplied in; it is visited after the button's own content.
    if (title_) title_->visit(renderer, parentTransform * getNodeToParentTransform(), parentFlags, filter);
}

void Button::updateDisplayedOpacity(uint8_t parentOpacity) {
    Widget::updateDisplayedOpacity(parentOpacity);
    // Read after the base call, so the title inherits the button's own displayed value and not the
    // parent's.
    if (title_) title_->updateDisplayedOpacity(getDisplayedOpacity());
}

void Button::updateDisplayedColor(const Color3B& parentColor) {
    Widget::updateDisplayedColor(parentColor);
    if (title_) title_->updateDisplayedColor(getDisplayedColor());
}

void Button::describe(NodeDescription& out) const {
    Widget::describe(out);
    if (title_) out.texts.push_back(title_->getString());
    for (const WidgetImage* image : {&normal_, &pressed_, &disabled_}) {
        if (!image->empty()) out.images.push_back(image->describe());
    }
    if (state_ == State::Pressed) out.fields.emplace_back("state", "pressed");
    if (state_ == State::Disabled) out.fields.emplace_back("state", "disabled");
}

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copySpecialProperties(const Widget* model) {
    const auto* button = dynamic_cast<const Button*>(model);
    if (!button) return;
    normal_ = button->normal_;
    pressed_ = button->pressed_;
    disabled_ = button->disabled_;
    scale9_ = button->scale9_;
    capInsets_ = button->capInsets_;
    pressedAction_ = button->pressedAction_;
    zoomScale_ = button->zoomScale_;
    // The copy gets a Text of its own, never the model's pointer. The values are set on it
    // directly, so one size announcement at the end covers pictures and title together. The shown
    // state is not copied.
    if (button->title_) {
        Text* title = ensureTitle();
        title->setFontName(button->title_->getFontName());
        title->setFontSize(button->title_->getFontSize());
        title->setTextColor(button->title_->getTextColor());
        title->setString(button->title_->getString());
    }
    rendererSizeChanged();
}

}  // namespace engine
