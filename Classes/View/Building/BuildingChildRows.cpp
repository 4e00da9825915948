/*
 * Lays out a building's figures from the top down, with a running y and a running content height
 * that the caller holds. beginFigures sets both and returns the tip's height without applying it
 * to either, which leaves that step to the caller. Each placeRow then moves both by one row and
 * fills the row.
 */
#include "View/Building/BuildingChildRows.h"

#include <cmath>
#include <limits>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Building/Building.h"
#include "base/Log.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace building_child {

// A view of 1000 with borders of 100 and 150 gives 750.
float contentTop(float viewHeight, float topBorder, float bottomBorder) {
    return viewHeight - topBorder - bottomBorder;
}

float hangHeader(engine::Widget* header, float viewHeight, float topBorder, float bottomBorder) {
    const float y = contentTop(viewHeight, topBorder, bottomBorder);
    if (header != nullptr) {
        // Anchored at its top-left corner, the header hangs down from y instead of standing on it.
        header->setAnchorPoint(engine::Vec2(0, 1));
        header->setPosition(engine::Vec2(0, y));
    }
    return y;
}

float fillTip(engine::Widget* tip, float y, const std::string& textKey) {
    if (tip == nullptr) return 0;
    tip->setAnchorPoint(engine::Vec2(0, 1));
    tip->setPosition(engine::Vec2(0, y));
    auto* text = engine::seekWidgetByName<engine::Text>(tip, "Label_3");
    if (text == nullptr) {
        ENGINE_ASSERT_LOG();
        return 0;
    }
    // A fixed width, the height free: the label takes the wrapped text's height.
    text->setTextAreaSize(engine::Size(kTipTextWidth, 0));
    game::ui::setMultiLineText(text, engine::Size(kTipTextWidth, 0), textKey, false, false);
    text->setVisible(true);
    // Read only after the text is set, since the height depends on how it wraps: a text 66 high
    // gives 76.
    const float height = text->getContentSize().height + 10;
    if (engine::Widget* background = ui_get_child_widget(tip, "Image_2")) {
        background->setContentSize(engine::Size(background->getContentSize().width, height));
    } else {
        ENGINE_ASSERT_LOG();
    }
    return height;
}

std::optional<float> beginFigures(engine::Widget* header, const Building& building, float viewHeight, float topBorder,
                                  float bottomBorder, float& y, float& contentHeight) {
    // Both running values are set before the configuration is tested, so they are valid even when
    // nothing is returned.
    y = hangHeader(header, viewHeight, topBorder, bottomBorder);
    contentHeight = topBorder + bottomBorder;
    const std::shared_ptr<BuildingDesc> desc = building.getBuildingDesc();
    // An empty result means no description or configuration; 0 from fillTip means the tip or its
    // label was missing.
    if (desc == nullptr || building.getBuildingConfig() == nullptr) return std::nullopt;
    return fillTip(header, y, desc->getDescFunction());
}

void fillRow(engine::Widget* row, const std::string& icon, const std::string& titleKey, const std::string& value) {
    if (row == nullptr) return;
    // All three children are tested before the first write, so a row is never left half filled.
    if (ui_get_child_widget(row, "Image_icon") == nullptr || ui_get_child_widget(row, "Label_font1") == nullptr ||
        ui_get_child_widget(row, "Label_font2") == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setImage(row, "Image_icon", icon);
    ui_get_child_widget(row, "Label_font1")->setVisible(true);
    game::ui::setText(row, "Label_font1", titleKey);
    ui_get_child_widget(row, "Label_font2")->setVisible(true);
    game::ui::setText(row, "Label_font2", value);
}

void placeRow(engine::Widget* row, float& y, float& contentHeight, const std::string& icon,
              const std::string& titleKey, const std::string& value) {
    // A missing row takes no space: y and the content height stay as they are.
    if (row == nullptr) return;
    // Lowered before placing: from 750 the first row goes to 690 and the next to 630.
    y -= kRowHeight;
    contentHeight += kRowHeight;
    row->setVisible(true);
    row->setPosition(engine::Vec2(0, y));
    fillRow(row, icon, titleKey, value);
}

std::string wholeNumber(double value) {
    // Tested first because NaN fails both range comparisons below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(value)) return "0";
    const double whole = std::trunc(value);
    // As a double the maximum rounds up to 2^63, which no longer fits a long long, hence >= in the
    // test. Values between the limits are cut toward zero: -1234.9 gives -1,234.
    constexpr double kMax = static_cast<double>(std::numeric_limits<long long>::max());
    if (whole >= kMax) return toThousandSeparatorString(std::numeric_limits<long long>::max());
    if (whole <= -kMax) return toThousandSeparatorString(std::numeric_limits<long long>::min());
    return toThousandSeparatorString(static_cast<long long>(whole));
}

}  // namespace building_child
