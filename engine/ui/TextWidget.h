#pragma once
// What the text widgets share: the string, counted in code points, and the
// text's place, its anchor in the middle with the automatic size on.
// GL thread only.

#include <string>

#include "ui/Widget.h"

namespace engine {

class TextWidget : public Widget {
public:
    bool init() override;

    const std::string& getString() const { return text_; }
    // Code points, not bytes.
    std::size_t getStringLength() const;

protected:
    TextWidget() = default;

    std::string text_;
};

}  // namespace engine
