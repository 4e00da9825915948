#include "ui/LoadingBar.h"

#include <cmath>

namespace engine {

LoadingBar* LoadingBar::create() { return createAutoreleased<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& name, TextureResType type, float percent) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(name, type);
    bar->setPercent(percent);
    return bar;
}

LoadingBar::LoadingBar() = default;

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    ignoreContentAdaptWithSize(true);
    return true;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
    image_ = WidgetImage::load(name, type);
    if (image_.found) {
        pictureSize_ = image_.size;
        rendererSizeChanged();
    }
}

void LoadingBar::setPercent(float percent) {
    if (std::isnan(percent)) return;
    percent_ = percent < 0 ? 0.0f : percent > 100 ? 100.0f : percent;
}

float LoadingBar::getFilledWidth() const { return getContentSize().width * percent_ / 100.0f; }

Size LoadingBar::getVirtualRendererSize() const { return pictureSize_; }

void LoadingBar::describe(NodeDescription& out) const {
    Widget::describe(out);
    if (!image_.empty()) out.images.push_back(image_.describe());
    out.fields.emplace_back("percent", formatDumpNumber(percent_));
    if (direction_ == Direction::Right) out.fields.emplace_back("from", "right");
}

Widget* LoadingBar::createCloneInstance() const { return LoadingBar::create(); }

void LoadingBar::copySpecialProperties(const Widget* model) {
    const auto* bar = dynamic_cast<const LoadingBar*>(model);
    if (!bar) return;
    image_ = bar->image_;
    pictureSize_ = bar->pictureSize_;
    scale9_ = bar->scale9_;
    capInsets_ = bar->capInsets_;
    percent_ = bar->percent_;
    direction_ = bar->direction_;
    rendererSizeChanged();
}

}  // namespace engine
