#pragma once
// A widget that shows one picture: a sprite frame by name or a picture file,
// kept as a record (the name, whether it was found, its size), optionally
// nine-sliced with cap insets. With the automatic size (the default) its
// content size is the picture's size; a picture that is not found leaves the
// size as it was.
//
// GL thread only.

#include "ui/Widget.h"

namespace engine {

class PictureWidget : public Widget {
public:
    bool init() override;

    // Frames are looked up in the sprite-frame cache, files through the
    // texture cache. An empty name clears the picture.
    void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
    const WidgetImage& getImage() const { return image_; }
    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    Size getVirtualRendererSize() const override;
    // The widget, then its picture.
    void describe(NodeDescription& out) const override;

protected:
    PictureWidget() = default;

    // The picture, its size, slicing and insets of the model.
    void copyPicture(const PictureWidget& model);

private:
    WidgetImage image_;
    // The size of the last picture that was found.
    Size pictureSize_;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace engine
