#pragma once
// A headline or slogan in the place of a text of a layout. The widget hides
// that text and draws the headline in copies of it in the text's own parent,
// named "text_clone_1" and "text_clone_2" so a row built again over the same
// layout finds them. A text of characters below code 127 only scrolls right
// to left at 40 points a second as an endless ticker of the two copies, padded
// with spaces towards a whole multiple of the parent's width; any other text
// stands still at the position; an empty text hides both. Headlines show raw.
// The widget itself draws nothing; the copies belong to the scene graph.
//
// Made by create(); the caller adds it as a child. GL thread only.

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "ui/Widget.h"

namespace engine {
class Text;
}

class AllianceHeadlineWidget : public engine::Widget {
public:
    static constexpr const char* kCloneName = "text_clone_1";
    static constexpr const char* kSecondCloneName = "text_clone_2";
    static constexpr const char* kFontName = "Thonburi";
    static constexpr float kSpeed = 40;
    static constexpr float kSpaceWidth = 6;
    static constexpr float kAreaWidth = 1000;

    // A null label makes a widget that takes texts and shows nothing.
    static AllianceHeadlineWidget* create(engine::Text* label, const engine::Vec2& anchor, const engine::Vec2& position,
                                          bool alignTop);
    AllianceHeadlineWidget() = default;

    using engine::Widget::init;
    bool init(engine::Text* label, const engine::Vec2& anchor, const engine::Vec2& position, bool alignTop);
    void setText(const std::string& text);
    const std::string& getText() const { return text; }
    const std::string& getDisplayText() const { return displayText; }
    bool isScrolling() const { return scrolling; }

    // The primary copy and the secondary one (null until a text scrolled).
    engine::Text* getClone() const;
    engine::Text* getSecondClone() const;

    // Spaces padding a text w wide towards a whole multiple of the width.
    static int paddingSpaces(float textWidth, float areaWidth);

private:
    void doSetText(const std::string& text);
    void doHideText();
    void setUp(engine::Text* copy) const;

    std::vector<engine::Text*> labels;
    std::string displayText;
    std::string text;
    bool scrolling = false;
    engine::Size area;
    engine::Vec2 anchor;
    engine::Vec2 position;
    bool alignTop = false;
};
