#pragma once
// A read-only information panel 640 points wide that a screen places inside
// its own layout: a title band (a left or a centred title) above a table of
// rows, each a name on the left and a value on the right, shaded dark and
// light in turn. The panel grows upwards with its rows: the title band stays
// on top, the first row just below it. It takes no touches.
//
// Use: create(), add it to a screen, then updateInfo or
// updateInfoWithCenterTitle any number of times; each call replaces every
// row. Names and values are language keys; a text that is no key shows as
// it is. The node tree owns the layout and the rows. GL thread only.

#include <string>
#include <vector>

#include "View/Widget/UIWidget.h"
#include "core/Color.h"

namespace engine {
class Text;
}

class GeneralInfoWidget : public UIWidget {
public:
    // The layouts and the widget names looked up in them.
    struct Names {
        static constexpr const char* kLayout = "info_general_1";
        static constexpr const char* kTitle = "text_title";          // left title, hidden until updateInfo
        static constexpr const char* kCenterTitle = "text_title_1";  // centred title, hidden until used
        static constexpr const char* kRankIcon = "icon_rank_1";      // never shown here
        static constexpr const char* kCloseIcon = "icon_close";      // never shown here
        static constexpr const char* kRowLayout = "info_generala_1";
        static constexpr const char* kBuffPanel = "Panel_buff";            // row: hidden
        static constexpr const char* kGeneralPanel = "Panel_general";      // row: shown
        static constexpr const char* kRowName = "info_generalname_1";      // row: the name
        static constexpr const char* kRowValue = "info_generalvalue";      // row: the value
        static constexpr const char* kRowShade = "Image_1";                // row: its background tint
    };
    static constexpr float kWidth = 640;
    static constexpr float kTitleHeight = 50;
    static constexpr float kRowHeight = 44;
    // Tints of the even rows (the first, third, ...) and of the odd ones.
    static constexpr engine::Color3B kEvenRowShade{34, 15, 8};
    static constexpr engine::Color3B kOddRowShade{47, 27, 20};

    // Null when the base widget cannot be made.
    static GeneralInfoWidget* create();
    bool init() override;

    // The left title shows the key's text, then updateRows.
    void updateInfo(const std::string& titleKey, const std::vector<std::string>& names,
                    const std::vector<std::string>& values);
    // The centred title instead; the colour form also colours every value.
    void updateInfoWithCenterTitle(const std::string& titleKey, const std::vector<std::string>& names,
                                   const std::vector<std::string>& values);
    void updateInfoWithCenterTitle(const std::string& titleKey, const std::vector<std::string>& names,
                                   const std::vector<std::string>& values, const engine::Color4B& color);
    // One row per name and value pair. Empty lists or lists of different
    // lengths change nothing: the previous rows, size and title place stay.
    void updateRows(const std::vector<std::string>& names, const std::vector<std::string>& values);
    // Then the value text of every row shown takes the colour.
    void updateRows(const std::vector<std::string>& names, const std::vector<std::string>& values,
                    const engine::Color4B& color);

    engine::Widget* getLayout() const { return layout_; }
    // Top row first; owned by the node tree.
    const std::vector<engine::Widget*>& getRows() const { return rows_; }

protected:
    GeneralInfoWidget() = default;

private:
    engine::Widget* layout_ = nullptr;
    std::vector<engine::Widget*> rows_;
    // The value text of each row, in the same order (null where missing).
    std::vector<engine::Text*> rowValues_;
    // Bound once in init; null (logged) when the layout lacks them.
    engine::Text* title_ = nullptr;
    engine::Text* centerTitle_ = nullptr;
};
