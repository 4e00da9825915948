#pragma once
// The picture a widget shows, kept as a record: where it comes from (a sprite
// frame by name or a picture file), whether it was found, and its size.
// Frames are looked up in the sprite-frame cache, files through the texture
// cache; nothing is drawn. GL thread only.

#include <string>

#include "base/Geometry.h"
#include "ui/LayoutDescription.h"

namespace engine {

// How a widget is given a picture name: a file path, or a sprite frame of a
// loaded frame list.
enum class TextureResType { Local, Plist };

struct WidgetImage {
    ImageRef ref;
    // The frame or file was found when the picture was set.
    bool found = false;
    // The frame's original size or the texture's size; zero when not found.
    Size size;

    bool empty() const { return ref.empty(); }
    // "frame:name" or "file:path"; "" when empty.
    std::string describe() const;

    // Looks the name up; an empty name gives an empty record.
    static WidgetImage load(const std::string& name, TextureResType type);
    static WidgetImage load(const ImageRef& ref);
};

}  // namespace engine
