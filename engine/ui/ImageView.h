#pragma once
// A picture: a sprite frame by name or a picture file, kept as a record (the
// name, whether it was found, its size), optionally nine-sliced with cap
// insets. With the automatic size (the default) its content size is the
// picture's size; a picture that is not found leaves the size as it was.
// Its tint is the node colour.

#include "ui/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::Local);

    ImageView();
    bool init() override;

    // Frames are looked up in the sprite-frame cache, files through the
    // texture cache. An empty name clears the picture.
    void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
    const WidgetImage& getImage() const { return image_; }
    // Whether the last picture set was found.
    bool isImageFound() const { return image_.found; }
    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    Size getVirtualRendererSize() const override;
    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    WidgetImage image_;
    // The size of the last picture that was found.
    Size pictureSize_;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace engine
