/*
 * Adds creation, cloning and a nine-slice note in the dump to the picture handling of
 * PictureWidget.
 */
#include "ui/ImageView.h"

namespace engine {

ImageView* ImageView::create() { return createAutoreleased<ImageView>(); }

ImageView* ImageView::create(const std::string& name, TextureResType type) {
    ImageView* view = create();
    if (view) view->loadTexture(name, type);
    return view;
}

ImageView::ImageView() = default;

void ImageView::describe(NodeDescription& out) const {
    PictureWidget::describe(out);
    if (isScale9Enabled()) out.fields.emplace_back("scale9", "on");
}

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

void ImageView::copySpecialProperties(const Widget* model) {
    const auto* view = dynamic_cast<const ImageView*>(model);
    if (!view) return;
    // A model of another type has already been turned away; the size update follows the copy
    // because it concerns the picture just taken over.
    copyPicture(*view);
    rendererSizeChanged();
}

}  // namespace engine
