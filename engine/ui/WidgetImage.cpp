/*
 * Builds the picture records that widgets show: both load overloads meet in the ImageRef one,
 * which asks the sprite-frame cache or the texture cache for the size and returns it with the
 * reference.
 */
#include "ui/WidgetImage.h"

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "2d/TextureCache.h"

namespace engine {

std::string WidgetImage::describe() const {
    switch (ref.source) {
        case ImageRef::Source::Frame:
            return "frame:" + ref.path;
        case ImageRef::Source::File:
            return "file:" + ref.path;
        case ImageRef::Source::None:
            break;
    }
    return std::string();
}

WidgetImage WidgetImage::load(const std::string& name, TextureResType type) {
    ImageRef ref;
    if (!name.empty()) {
        ref.source = type == TextureResType::Plist ? ImageRef::Source::Frame : ImageRef::Source::File;
        ref.path = name;
    }
    return load(ref);
}

WidgetImage WidgetImage::load(const ImageRef& ref) {
    WidgetImage image;
    image.ref = ref;
    // A source without a path counts as no picture, so the record comes back fully empty.
    if (ref.empty() || ref.path.empty()) {
        image.ref = ImageRef();
        return image;
    }
    if (ref.source == ImageRef::Source::Frame) {
        // A miss keeps the reference but leaves found false and the size zero, so describe still
        // names the picture that was asked for.
        if (SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(ref.path)) {
            image.found = true;
            image.size = frame->getOriginalSize();
        }
    } else if (Texture* texture = TextureCache::getInstance().addImage(ref.path)) {
        image.found = true;
        image.size = texture->getContentSize();
    }
    return image;
}

}  // namespace engine
