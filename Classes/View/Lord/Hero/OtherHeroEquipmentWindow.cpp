/*
 * Fills a popup layout of fixed height with one equipment record looked up by its id. init() loads
 * the layout and hides the panels this view does not use; showWindow() then writes texts and
 * images into that same layout, so it has to come after create(). The click methods only report
 * hits and change nothing themselves.
 */
#include <new>

#include "View/Lord/Hero/OtherHeroEquipmentWindow.h"

#include "Config/Equipment/EquipmentConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ResourceController.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

OtherHeroEquipmentWindow* OtherHeroEquipmentWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) OtherHeroEquipmentWindow());
}

bool OtherHeroEquipmentWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    layout = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    if (layout != nullptr) {
        // The width follows the layout while the height is kHeight, so a layout 600 wide gives 600
        // by 220. The window and Panel_1 take the same size to stay equal.
        const engine::Size size(layout->getContentSize().width, kHeight);
        setContentSize(size);
        if (engine::Widget* panel = ui_get_child_widget(layout, "Panel_1")) panel->setContentSize(size);
        for (const char* name : {"Panel_3", "Panel_4", "Panel_5", "Panel_6"}) game::ui::hide(layout, name);
    }
    return true;
}

void OtherHeroEquipmentWindow::showWindow(const General::EquipmentInfo& info) {
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(info.equipmentId);
    // Returns before a widget is touched, so an id without a record leaves the earlier content in
    // place.
    if (config == nullptr || layout == nullptr) return;
    LanguageDownloaderNode::setText(layout, "Label_4", config->getName(), config->getName(), false);
    ImageDownloaderNode::setImage(layout, "Image_icon", config->getIcon(), "icon_equipment_0000", false);
    game::ui::setImage(layout, "Image_27", ResourceController::getQualityBackground(info.equipmentQuality));
    LanguageDownloaderNode::setText(layout, "Label_2", config->getDescription(), config->getDescription(), false);
}

bool OtherHeroEquipmentWindow::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(layout, "Button_close", touch);
}

bool OtherHeroEquipmentWindow::onClickAndStay(engine::Touch* touch) {
    return layout != nullptr && ui_is_clicked(layout, touch);
}
