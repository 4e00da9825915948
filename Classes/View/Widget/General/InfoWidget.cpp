#include "View/Widget/General/InfoWidget.h"

#include <new>

#include "Constants/ui/widget_util.h"
#include "View/Widget/General/InfoPanelParts.h"

using info_panel::showText;

InfoWidget* InfoWidget::create() { return engine::initAutoreleased(new (std::nothrow) InfoWidget()); }

bool InfoWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    initWidget(this, engine::Vec2(0, 0));
    createWidget(layout_, Names::kLayout, engine::Vec2(0, 0));
    if (layout_ == nullptr) {
        ENGINE_ASSERT_LOG();
        return true;
    }
    title_ = INFO_PANEL_TEXT(layout_, Names::kTitle);
    text_ = INFO_PANEL_TEXT(layout_, Names::kText);
    secondText_ = INFO_PANEL_CHILD(layout_, Names::kSecondText);
    addChild(layout_);
    layout_->setVisible(true);
    return true;
}

void InfoWidget::updateInfo(const std::string& titleKey, const std::string& textKey) {
    showText(title_, titleKey);
    showText(text_, textKey);
    info_panel::setShown(secondText_, false);
}
