/*
 * Turns touches into a whole percent and keeps the five pictures as plain records. The touch
 * handlers let Widget deal with the touch first, then pass its world location to slideTo, which
 * stores the percent through setPercent and calls the listener only when the value changed. The
 * bar alone gives the widget its natural size, so loading the other pictures announces no size
 * change.
 */
#include "ui/Slider.h"

#include <cmath>

#include "core/Touch.h"
#include "ui/WidgetHold.h"

namespace engine {

Slider* Slider::create() { return createAutoreleased<Slider>(); }

Slider::Slider() = default;

bool Slider::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

void Slider::loadBarTexture(const std::string& name, TextureResType type) {
    bar_ = WidgetImage::load(name, type);
    rendererSizeChanged();
}

void Slider::loadProgressBarTexture(const std::string& name, TextureResType type) {
    progressBar_ = WidgetImage::load(name, type);
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType type) {
    loadSlidBallTextureNormal(normal, type);
    loadSlidBallTexturePressed(pressed, type);
    loadSlidBallTextureDisabled(disabled, type);
}

void Slider::loadSlidBallTextureNormal(const std::string& name, TextureResType type) {
    ballNormal_ = WidgetImage::load(name, type);
}

void Slider::loadSlidBallTexturePressed(const std::string& name, TextureResType type) {
    ballPressed_ = WidgetImage::load(name, type);
}

void Slider::loadSlidBallTextureDisabled(const std::string& name, TextureResType type) {
    ballDisabled_ = WidgetImage::load(name, type);
}

void Slider::setPercent(int percent) { percent_ = percent < 0 ? 0 : percent > 100 ? 100 : percent; }

void Slider::slideTo(const Vec2& worldPoint) {
    const float width = getContentSize().width;
    const float x = convertToNodeSpace(worldPoint).x;
    // A width of 0 would divide by zero, so the ratio falls back to 0.
    const float ratio = width > 0 ? x / width : 0.0f;
    const int before = percent_;
    // At width 200, x = 50 gives 25 and x = -10 gives -5, which setPercent clamps to 0. Halves
    // round away from zero, so 12.5 becomes 13.
    setPercent(static_cast<int>(std::lround(ratio * 100.0f)));
    if (percent_ != before && eventCallback_) {
        // Runs a copy, so a listener that calls addEventListener does not replace the function
        // while it executes.
        EventCallback callback = eventCallback_;
        callback(this, EventType::PercentChanged);
    }
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    // Held before the base call and until return, because slideTo still uses members and may run
    // the listener.
    WidgetHold hold(this);
    const bool claimed = Widget::onTouchBegan(touch, event);
    if (claimed) slideTo(touch->getLocation());
    return claimed;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    WidgetHold hold(this);
    Widget::onTouchMoved(touch, event);
    slideTo(touch->getLocation());
}

Size Slider::getVirtualRendererSize() const { return bar_.found ? bar_.size : Size(); }

void Slider::describe(NodeDescription& out) const {
    Widget::describe(out);
    for (const WidgetImage* image : {&bar_, &progressBar_, &ballNormal_, &ballPressed_, &ballDisabled_}) {
        if (!image->empty()) out.images.push_back(image->describe());
    }
    out.fields.emplace_back("percent", std::to_string(percent_));
}

Widget* Slider::createCloneInstance() const { return Slider::create(); }

void Slider::copySpecialProperties(const Widget* model) {
    const auto* slider = dynamic_cast<const Slider*>(model);
    if (!slider) return;
    bar_ = slider->bar_;
    progressBar_ = slider->progressBar_;
    ballNormal_ = slider->ballNormal_;
    ballPressed_ = slider->ballPressed_;
    ballDisabled_ = slider->ballDisabled_;
    percent_ = slider->percent_;
    eventCallback_ = slider->eventCallback_;
    // The records were assigned without loadBarTexture, so the new natural size is announced here,
    // once the bar is in place.
    rendererSizeChanged();
}

}  // namespace engine
