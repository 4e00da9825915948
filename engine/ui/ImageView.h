#pragma once
// A picture (see PictureWidget); its tint is the node colour.
// GL thread only.

#include "ui/PictureWidget.h"

namespace engine {

class ImageView : public PictureWidget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::Local);

    ImageView();

    // Whether the last picture set was found.
    bool isImageFound() const { return getImage().found; }

    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
};

}  // namespace engine
