/*
 * Shows name and value pairs as a table that is rebuilt on every accepted update. init binds the
 * two title texts and hides them; each update call fills one title and then hands the lists to
 * updateRows. That method resizes the panel, moves the title band and creates new row pieces.
 * rows_ and rowValues_ are filled side by side, and the colour form runs the plain form first and
 * then walks rowValues_.
 */
#include "View/Widget/General/GeneralInfoWidget.h"

#include <new>

#include "Constants/ui/widget_util.h"
#include "View/Widget/General/LayoutChildren.h"

using layout_children::setShown;
using layout_children::showText;

GeneralInfoWidget* GeneralInfoWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) GeneralInfoWidget());
}

bool GeneralInfoWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kTitleHeight));
    initWidget(this, engine::Vec2(0, 0));
    layout_ = LAYOUT_PIECE(Names::kLayout);
    // init succeeds even without the layout, which is why updateRows tests layout_ before moving
    // it.
    if (layout_ == nullptr) return true;
    centerTitle_ = LAYOUT_TEXT(layout_, Names::kCenterTitle);
    title_ = LAYOUT_TEXT(layout_, Names::kTitle);
    setShown(centerTitle_, false);
    setShown(LAYOUT_CHILD(layout_, Names::kRankIcon), false);
    setShown(title_, false);
    setShown(LAYOUT_CHILD(layout_, Names::kCloseIcon), false);
    addChild(layout_);
    layout_->setVisible(true);
    return true;
}

void GeneralInfoWidget::updateInfo(const std::string& titleKey, const std::vector<std::string>& names,
                                   const std::vector<std::string>& values) {
    showText(title_, titleKey);
    updateRows(names, values);
}

void GeneralInfoWidget::updateInfoWithCenterTitle(const std::string& titleKey, const std::vector<std::string>& names,
                                                  const std::vector<std::string>& values) {
    showText(centerTitle_, titleKey);
    updateRows(names, values);
}

void GeneralInfoWidget::updateInfoWithCenterTitle(const std::string& titleKey, const std::vector<std::string>& names,
                                                  const std::vector<std::string>& values,
                                                  const engine::Color4B& color) {
    showText(centerTitle_, titleKey);
    updateRows(names, values, color);
}

void GeneralInfoWidget::updateRows(const std::vector<std::string>& names, const std::vector<std::string>& values) {
    // Equal lengths are what make values[i] valid in the loop below.
    if (names.empty() || names.size() != values.size()) return;
    const float rowsHeight = kRowHeight * static_cast<float>(names.size());
    setContentSize(engine::Size(kWidth, rowsHeight + kTitleHeight));
    // Three rows take 132, so the panel is 182 high and the title band sits at y 132.
    if (layout_ != nullptr) layout_->setPositionY(rowsHeight);

    for (engine::Widget* row : rows_) row->removeFromParentAndCleanup(true);
    rows_.clear();
    // These point into the rows just removed, so they must be dropped along with them.
    rowValues_.clear();

    for (std::size_t i = 0; i < names.size(); ++i) {
        engine::Widget* row = LAYOUT_PIECE(Names::kRowLayout);
        if (row == nullptr) continue;
        // y runs upwards, so the first of three rows lies at 88, the next at 44 and the last at 0.
        // The place comes from i, so a row that failed to load leaves its gap and the others do
        // not shift.
        row->setPosition(engine::Vec2(0, rowsHeight - kRowHeight * static_cast<float>(i + 1)));
        addChild(row);
        rows_.push_back(row);
        setShown(LAYOUT_CHILD(row, Names::kBuffPanel), false);
        setShown(LAYOUT_CHILD(row, Names::kGeneralPanel), true);
        showText(LAYOUT_TEXT(row, Names::kRowName), names[i]);
        engine::Text* value = LAYOUT_TEXT(row, Names::kRowValue);
        showText(value, values[i]);
        // Stored even when null, to keep both lists at the same index.
        rowValues_.push_back(value);
        if (engine::Widget* shade = LAYOUT_CHILD(row, Names::kRowShade)) {
            shade->setVisible(true);
            shade->setColor(i % 2 == 0 ? kEvenRowShade : kOddRowShade);
        }
    }
}

void GeneralInfoWidget::updateRows(const std::vector<std::string>& names, const std::vector<std::string>& values,
                                   const engine::Color4B& color) {
    updateRows(names, values);
    // If the plain form refused the lists, this recolours the rows that stayed.
    for (engine::Text* value : rowValues_) {
        if (value != nullptr) value->setTextColor(color);
    }
}
