/*
 * Loads one layout, binds its three children once, and from then on rewrites the two texts in
 * place.
 */
#include "View/Widget/General/InfoWidget.h"

#include <new>

#include "Constants/ui/widget_util.h"
#include "View/Widget/General/LayoutChildren.h"

using layout_children::showText;

InfoWidget* InfoWidget::create() { return engine::initAutoreleased(new (std::nothrow) InfoWidget()); }

bool InfoWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    initWidget(this, engine::Vec2(0, 0));
    layout_ = LAYOUT_PIECE(Names::kLayout);
    // A layout that cannot be read still leaves a usable, empty panel: the bound pointers stay
    // null and updateInfo skips null widgets.
    if (layout_ == nullptr) return true;
    title_ = LAYOUT_TEXT(layout_, Names::kTitle);
    text_ = LAYOUT_TEXT(layout_, Names::kText);
    secondText_ = LAYOUT_CHILD(layout_, Names::kSecondText);
    addChild(layout_);
    layout_->setVisible(true);
    return true;
}

void InfoWidget::updateInfo(const std::string& titleKey, const std::string& textKey) {
    showText(title_, titleKey);
    showText(text_, textKey);
    layout_children::setShown(secondText_, false);
}
