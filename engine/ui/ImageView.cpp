#include "ui/ImageView.h"

namespace engine {

ImageView* ImageView::create() { return createAutoreleased<ImageView>(); }

ImageView* ImageView::create(const std::string& name, TextureResType type) {
    ImageView* view = create();
    if (view) view->loadTexture(name, type);
    return view;
}

ImageView::ImageView() = default;

bool ImageView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    ignoreContentAdaptWithSize(true);
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    image_ = WidgetImage::load(name, type);
    if (image_.found) {
        pictureSize_ = image_.size;
        rendererSizeChanged();
    }
}

Size ImageView::getVirtualRendererSize() const { return pictureSize_; }

void ImageView::describe(NodeDescription& out) const {
    Widget::describe(out);
    if (!image_.empty()) out.images.push_back(image_.describe());
    if (scale9_) out.fields.emplace_back("scale9", "on");
}

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

void ImageView::copySpecialProperties(const Widget* model) {
    const auto* view = dynamic_cast<const ImageView*>(model);
    if (!view) return;
    image_ = view->image_;
    pictureSize_ = view->pictureSize_;
    scale9_ = view->scale9_;
    capInsets_ = view->capInsets_;
    rendererSizeChanged();
}

}  // namespace engine
