#include "View/Item/ItemMultipleChoiceWindow.h"

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/ui.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

ItemMultipleChoiceWindow* ItemMultipleChoiceWindow::create() {
    return engine::initAutoreleased(new ItemMultipleChoiceWindow());
}

ItemMultipleChoiceWindow::~ItemMultipleChoiceWindow() = default;

bool ItemMultipleChoiceWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    rootWidget = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    if (rootWidget != nullptr) setContentSize(rootWidget->getContentSize());
    return true;
}

void ItemMultipleChoiceWindow::showWindow(const std::shared_ptr<ItemDesc>& desc,
                                          const std::shared_ptr<ItemConfig>& config,
                                          const std::shared_ptr<RewardContent>& content) {
    itemDesc = desc;
    itemConfig = config;
    rewards = content;
}

bool ItemMultipleChoiceWindow::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget, "Button_close", touch);
}

bool ItemMultipleChoiceWindow::onClickAndStay(engine::Touch* touch) { return ui_is_clicked(rootWidget, touch); }
