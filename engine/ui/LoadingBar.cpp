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

void LoadingBar::setPercent(float percent) {
    if (std::isnan(percent)) return;
    percent_ = percent < 0 ? 0.0f : percent > 100 ? 100.0f : percent;
}

float LoadingBar::getFilledWidth() const { return getContentSize().width * percent_ / 100.0f; }

void LoadingBar::describe(NodeDescription& out) const {
    PictureWidget::describe(out);
    out.fields.emplace_back("percent", formatDumpNumber(percent_));
    if (direction_ == Direction::Right) out.fields.emplace_back("from", "right");
}

Widget* LoadingBar::createCloneInstance() const { return LoadingBar::create(); }

void LoadingBar::copySpecialProperties(const Widget* model) {
    const auto* bar = dynamic_cast<const LoadingBar*>(model);
    if (!bar) return;
    copyPicture(*bar);
    percent_ = bar->percent_;
    direction_ = bar->direction_;
    rendererSizeChanged();
}

}  // namespace engine
