#pragma once
// The slogan line of an alliance row: bound to a text of the row's layout, it
// hides that text and shows the slogan in its place in a one-line copy named
// "text_clone_1"; an empty slogan hides the line. The caller adds it as a
// child. Slogans show raw. GL thread only.

#include <string>

#include "ui/Widget.h"

namespace engine {
class Text;
}

class AllianceHeadlineWidget : public engine::Widget {
public:
    static constexpr const char* kCloneName = "text_clone_1";

    // Null for a null label.
    static AllianceHeadlineWidget* create(engine::Text* label, float offsetX, float offsetY, bool flag);
    AllianceHeadlineWidget() = default;

    bool initWithLabel(engine::Text* label, float offsetX, float offsetY, bool flag);
    void setText(const std::string& text);
    engine::Text* getClone() const { return clone; }
    const std::string& getText() const { return text; }

private:
    engine::Text* label = nullptr;
    engine::Text* clone = nullptr;
    std::string text;
};
