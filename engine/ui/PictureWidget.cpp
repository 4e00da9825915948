#include "ui/PictureWidget.h"

namespace engine {

bool PictureWidget::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    ignoreContentAdaptWithSize(true);
    return true;
}

void PictureWidget::loadTexture(const std::string& name, TextureResType type) {
    image_ = WidgetImage::load(name, type);
    if (image_.found) {
        pictureSize_ = image_.size;
        rendererSizeChanged();
    }
}

Size PictureWidget::getVirtualRendererSize() const { return pictureSize_; }

void PictureWidget::describe(NodeDescription& out) const {
    Widget::describe(out);
    if (!image_.empty()) out.images.push_back(image_.describe());
}

void PictureWidget::copyPicture(const PictureWidget& model) {
    image_ = model.image_;
    pictureSize_ = model.pictureSize_;
    scale9_ = model.scale9_;
    capInsets_ = model.capInsets_;
}

}  // namespace engine
