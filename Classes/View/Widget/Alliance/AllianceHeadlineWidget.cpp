#include "View/Widget/Alliance/AllianceHeadlineWidget.h"

#include <new>

#include "Constants/ui/ui.h"
#include "ui/Text.h"

AllianceHeadlineWidget* AllianceHeadlineWidget::create(engine::Text* label, float offsetX, float offsetY, bool flag) {
    if (label == nullptr) return nullptr;
    auto* widget = new (std::nothrow) AllianceHeadlineWidget();
    if (widget == nullptr) return nullptr;
    if (!widget->initWithLabel(label, offsetX, offsetY, flag)) {
        delete widget;
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

bool AllianceHeadlineWidget::initWithLabel(engine::Text* bound, float offsetX, float offsetY, bool /*flag*/) {
    if (!engine::Widget::init() || bound == nullptr) return false;
    label = bound;
    clone = text_clone(bound);
    if (clone == nullptr) return false;
    clone->setName(kCloneName);
    clone->setPosition(engine::Vec2(bound->getPositionX() + offsetX, bound->getPositionY() + offsetY));
    clone->setString("");
    // The copy stands in the label's place in the label's own layout.
    if (engine::Node* parent = bound->getParent()) parent->addChild(clone);
    bound->setVisible(false);
    clone->setVisible(false);
    return true;
}

void AllianceHeadlineWidget::setText(const std::string& value) {
    text = value;
    if (clone == nullptr) return;
    if (clone->getString() != value) clone->setString(value);
    clone->setVisible(!value.empty());
}
