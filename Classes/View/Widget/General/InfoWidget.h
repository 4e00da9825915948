#pragma once
// A read-only information panel of 640 x 740 points that a screen places
// inside its own layout: a title and one body text, both language keys (a
// text that is no key shows as it is). It takes no touches.
//
// Use: create(), add it to a screen, then updateInfo. The node tree owns the
// layout. GL thread only.

#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Text;
}

class InfoWidget : public UIWidget {
public:
    // The layout and the widget names looked up in it.
    struct Names {
        static constexpr const char* kLayout = "new/inf_1_1";
        static constexpr const char* kTitle = "text_name";   // the title
        static constexpr const char* kText = "text_1";       // the body text
        static constexpr const char* kSecondText = "text_2"; // hidden by updateInfo
    };
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 740;

    // Null when the base widget cannot be made.
    static InfoWidget* create();
    bool init() override;

    void updateInfo(const std::string& titleKey, const std::string& textKey);

    engine::Widget* getLayout() const { return layout_; }

protected:
    InfoWidget() = default;

private:
    engine::Widget* layout_ = nullptr;
    // Bound once in init; null (logged) when the layout lacks them.
    engine::Text* title_ = nullptr;
    engine::Text* text_ = nullptr;
    engine::Widget* secondText_ = nullptr;
};
