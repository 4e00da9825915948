#include "ui/TextField.h"

#include "2d/TextNodeKinds.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "ui/CodePoints.h"
#include "ui/WidgetHold.h"

namespace engine {
namespace {

const bool kRegistered = (TextNodeKinds::registerClass<TextField>(), true);

// The field the keyboard types into (GL thread only).
TextField* g_attached = nullptr;

void setKeyboard(bool open) {
    GlView* view = Director::getInstance().getGlView();
    if (!view) return;
    if (!open && view->isKeepKeyboardOpen()) return;
    view->setIMEKeyboardState(open);
}

}  // namespace

TextField* TextField::create() { return createAutoreleased<TextField>(); }

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    TextField* field = create();
    if (!field) return nullptr;
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    field->setPlaceHolder(placeholder);
    return field;
}

TextField::TextField() { (void)kRegistered; }

TextField::~TextField() {
    if (g_attached == this) g_attached = nullptr;
    if (container_) container_->removeWatcher(this);
}

bool TextField::init() {
    if (!TextWidget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void TextField::setString(const std::string& text) {
    const std::string cut = limited(text);
    if (cut == text_) return;
    text_ = cut;
    rendererSizeChanged();
}

void TextField::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    rendererSizeChanged();
}

void TextField::setMaxLengthEnabled(bool enabled) {
    maxLengthEnabled_ = enabled;
    setString(text_);
}

void TextField::setMaxLength(int length) {
    maxLength_ = length > 0 ? length : 0;
    setString(text_);
}

void TextField::setPasswordEnabled(bool enabled) {
    passwordEnabled_ = enabled;
    rendererSizeChanged();
}

void TextField::setPasswordStyleText(const std::string& styleText) {
    if (styleText.empty()) return;
    passwordChar_ = codepoints::prefix(styleText, 1);
    rendererSizeChanged();
}

std::string TextField::getShownText() const {
    if (text_.empty()) return placeholder_;
    if (!passwordEnabled_) return text_;
    std::string shown;
    const std::size_t count = getStringLength();
    shown.reserve(count * passwordChar_.size());
    for (std::size_t i = 0; i < count; ++i) shown += passwordChar_;
    return shown;
}

std::string TextField::limited(const std::string& text) const {
    if (!maxLengthEnabled_) return text;
    return codepoints::prefix(text, static_cast<std::size_t>(maxLength_));
}

// ---- keyboard

TextField* TextField::getAttachedField() { return g_attached; }

void TextField::attachWithIME() {
    if (attached_) return;
    WidgetHold hold(this);
    if (g_attached && g_attached != this) g_attached->detachWithIME();
    attached_ = true;
    g_attached = this;
    setKeyboard(true);
    fire(EventType::AttachWithIme);
}

void TextField::detachWithIME() {
    if (!attached_) return;
    WidgetHold hold(this);
    attached_ = false;
    if (g_attached == this) g_attached = nullptr;
    setKeyboard(false);
    fire(EventType::DetachWithIme);
}

void TextField::quietDetach() {
    if (!attached_) return;
    attached_ = false;
    if (g_attached == this) g_attached = nullptr;
    setKeyboard(false);
}

void TextField::insertText(const std::string& text) {
    if (!attached_ || text.empty()) return;
    std::string piece = text;
    if (maxLengthEnabled_) {
        const std::size_t length = getStringLength();
        const std::size_t room = length < static_cast<std::size_t>(maxLength_) ? maxLength_ - length : 0;
        piece = codepoints::prefix(text, room);
    }
    if (piece.empty()) return;
    text_ += piece;
    rendererSizeChanged();
    fire(EventType::InsertText);
}

void TextField::deleteBackward() {
    if (!attached_ || text_.empty()) return;
    text_ = codepoints::dropLast(text_);
    rendererSizeChanged();
    fire(EventType::DeleteBackward);
}

void TextField::fire(EventType type) {
    if (!eventCallback_) return;
    WidgetHold hold(this);
    EventCallback callback = eventCallback_;
    callback(this, type);
}

void TextField::onTouchEnded(Touch* touch, Event* event) {
    WidgetHold hold(this);
    const bool inside = isHighlighted();
    Widget::onTouchEnded(touch, event);
    if (inside && isRunning()) attachWithIME();
}

void TextField::onExit() {
    quietDetach();
    Widget::onExit();
}

// ---- container

void TextField::setContainer(Widget* container) {
    if (container == container_) return;
    if (container_) container_->removeWatcher(this);
    container_ = container;
    if (container_) container_->addWatcher(this);
}

void TextField::watchedWidgetDestroyed(const Widget* widget) {
    if (widget == container_) container_ = nullptr;
}

// ---- size

Size TextField::getVirtualRendererSize() const { return TextMetrics::contentSize(getShownText(), getTextStyle()); }

Size TextField::getRenderedSize() const { return TextMetrics::renderedSize(getShownText(), getTextStyle()); }

void TextField::describe(NodeDescription& out) const {
    Widget::describe(out);
    out.texts.push_back(getShownText());
    if (attached_) out.fields.emplace_back("ime", "attached");
}

Widget* TextField::createCloneInstance() const { return TextField::create(); }

void TextField::copySpecialProperties(const Widget* model) {
    const auto* field = dynamic_cast<const TextField*>(model);
    if (!field) return;
    placeholder_ = field->placeholder_;
    placeholderColor_ = field->placeholderColor_;
    copyTextStyle(*field);
    maxLengthEnabled_ = field->maxLengthEnabled_;
    maxLength_ = field->maxLength_;
    passwordEnabled_ = field->passwordEnabled_;
    passwordChar_ = field->passwordChar_;
    eventCallback_ = field->eventCallback_;
    text_ = field->text_;
    rendererSizeChanged();
}

}  // namespace engine
