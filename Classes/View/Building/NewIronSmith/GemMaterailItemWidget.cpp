/*
 * Draws one inventory stack, gem or material, into a cell that may have shown the other type
 * before. updateItem keeps the record, hides the images that depend on the type and then sets
 * those for the type at hand; name, count and level are filled alike for both.
 */
#include "View/Building/NewIronSmith/GemMaterailItemWidget.h"

#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"

namespace {

constexpr const char* kLayout = "new/forge_new_25_1";
constexpr const char* kMissingIcon = "icon_material_0000";

void showText(engine::Widget* root, const char* name, const std::string& value) {
    engine::Text* text = ui_get_child_text(root, name);
    if (!UI_REQUIRE_IN(text, "updateItem")) return;
    text->setVisible(true);
    game::ui::setTextIfDiffers(text, value);
}

}  // namespace

GemMaterailItemWidget* GemMaterailItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) GemMaterailItemWidget());
}

GemMaterailItemWidget::~GemMaterailItemWidget() = default;

bool GemMaterailItemWidget::init() { return initWithLayout(kLayout); }

void GemMaterailItemWidget::updateItem(Info* record) {
    if (record == nullptr) return;
    info = record;
    // A gem uses Image_icon2, a material Image_icon1 and perhaps the frame Image_lv. Without this
    // step a cell going from material to gem would keep the old icon and frame.
    for (const char* name : {"Image_icon1", "Image_lv", "Image_icon2"}) {
        engine::Widget* image = ui_get_child_widget(rootWidget, name);
        if (UI_REQUIRE(image)) image->setVisible(false);
    }
    engine::Widget* line = ui_get_child_widget(rootWidget, "Image_line");
    if (UI_REQUIRE(line)) line->setVisible(info->selected);
    const std::string icon = info->icon.empty() ? kMissingIcon : info->icon;
    if (info->type == kGem) {
        ImageDownloaderNode::setImage(rootWidget, "Image_icon2", icon, kMissingIcon, false);
    } else if (info->type == kMaterial) {
        ImageDownloaderNode::setImage(rootWidget, "Image_icon1", icon, kMissingIcon, false);
        // For a colour without a frame, Image_lv stays hidden by the loop above.
        if (IngredientWidget::hasColorFrame(info->color)) {
            game::ui::setImage(rootWidget, "Image_lv", ResourceController::getQualityBackground(info->color));
        }
    }
    LanguageDownloaderNode::setText(rootWidget, "Label_name", info->name, info->name, false);
    showText(rootWidget, "Label_lv", num_to_english_text(info->count));
    // The level shown is the colour plus one, so colour 0 reads as level 1.
    showText(rootWidget, "Label_lv_up", ui_get_string_with_arg_1("142207", toThousandSeparatorString(info->color + 1)));
}
