#pragma once
// One long text in a fixed box that scrolls vertically only when the text is
// taller than the box: the box is a band as high as the box height at the
// bottom border above the layer's bottom; a longer text makes the text box,
// its panel and the scroll content taller and turns bounce on, a text that
// fits leaves them the box height with bounce off. Taps do nothing.
//
// The caller creates it, adds it to its screen, makes it visible, enables it
// in the touch chain, calls onShow, then updateLayer (again with another text
// when it changes; the layout is read once). GL thread only.

#include <string>

#include "Constants/ui/widget_util.h"
#include "View/ScrollLayer.h"
#include "core/Color.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class AllianceNewsAnnouncementScrollLayer : public ScrollLayer {
public:
    static constexpr const char* kBoxLayout = "new/league_main_09_administrate09_1";
    static constexpr const char* kText = "Label_6";
    static constexpr const char* kPanel = "Panel_1";
    static constexpr int kZOrder = 500;

    static AllianceNewsAnnouncementScrollLayer* create();
    ~AllianceNewsAnnouncementScrollLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateLayer(const std::string& text, float top, float bottom, float boxWidth, float boxHeight,
                     const engine::Vec2& boxPosition, const engine::Color4B& color);

    engine::Widget* getTextBox() const { return textBox; }

protected:
    AllianceNewsAnnouncementScrollLayer() = default;

private:
    engine::Widget* textBox = nullptr;
    WidgetPoolList pool;
};
