#pragma once
// The pieces the simple building child layers share: the scrolled area below
// the frame's header, the function-text tip at the top and the figure rows
// "new/build_new_07_1" (icon, title, value, info button). GL thread only.

#include <optional>
#include <string>

#include "base/Geometry.h"

class Building;
class ScrollLayer;
namespace engine {
class Widget;
}

namespace building_child {

inline constexpr const char* kTipLayout = "new/build_new_03_1";
inline constexpr const char* kRowLayout = "new/build_new_07_1";
inline constexpr float kBottomBorder = 150;
inline constexpr float kRowHeight = 60;
inline constexpr float kTipTextWidth = 580;

// The top of the content: visible height less both borders.
float contentTop(float viewHeight, float topBorder, float bottomBorder);

// The content's top with the header hung top-left there (no header: the top alone).
float hangHeader(engine::Widget* header, float viewHeight, float topBorder, float bottomBorder);

// The tip hung top-left at y with the language text of the key wrapped at
// 580 points; its background fits the text with 5 points above and below.
// Gives the tip's height (text + 10), 0 for a tip without its text.
float fillTip(engine::Widget* tip, float y, const std::string& textKey);

// The head of a building's figures: the header hung at the content's top (y
// set there) and the content height back to both borders; then, with the
// building's description and configuration, its function text in the
// header's tip, whose height it gives. Nothing more without either.
std::optional<float> beginFigures(engine::Widget* header, const Building& building, float viewHeight, float topBorder,
                                  float bottomBorder, float& y, float& contentHeight);

// A figure row: icon, the title's language text, the value text (looked up,
// so a number comes back unchanged); each shown. Missing children are logged
// under the caller's operation.
void fillRow(engine::Widget* row, const std::string& icon, const std::string& titleKey, const std::string& value);

// The next figure row: y goes a row down and the content grows a row; the row
// is shown there and filled as fillRow does.
void placeRow(engine::Widget* row, float& y, float& contentHeight, const std::string& icon,
              const std::string& titleKey, const std::string& value);

// The value truncated toward zero, with a comma every three digits.
std::string wholeNumber(double value);

}  // namespace building_child
