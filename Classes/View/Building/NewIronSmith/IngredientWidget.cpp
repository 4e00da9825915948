/*
 * Draws one gem or material cell from a record that belongs to someone else. updateItem keeps the
 * pointer, redraws icon, frame, name, level and amount, and ends by passing the record's own mark
 * to setSelected, which writes it back and shows the line image. The record must stay in place for
 * as long as the cell may be marked.
 */
#include "View/Building/NewIronSmith/IngredientWidget.h"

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

constexpr const char* kMissingIcon = "icon_material_0000";

}  // namespace

IngredientWidget* IngredientWidget::create() { return engine::initAutoreleased(new (std::nothrow) IngredientWidget()); }

bool IngredientWidget::init() { return initWithLayout(kLayout); }

void IngredientWidget::updateItem(Info* record) {
    if (record == nullptr) return;
    info = record;
    engine::Widget* icon = ui_get_child_widget(rootWidget, "Image_cion");
    engine::Widget* frame = ui_get_child_widget(rootWidget, "Image_lv");
    // Hidden first, so that a gem drawn into a cell that last showed a material does not keep that
    // material's frame.
    if (UI_REQUIRE(icon)) icon->setVisible(false);
    if (UI_REQUIRE(frame)) frame->setVisible(false);
    ImageDownloaderNode::setImage(rootWidget, "Image_cion", info->icon.empty() ? kMissingIcon : info->icon,
                                  kMissingIcon, false);
    if (info->type == kMaterial && frame != nullptr && hasColorFrame(info->color)) {
        game::ui::setImage(rootWidget, "Image_lv", ResourceController::getQualityBackground(info->color));
    }
    LanguageDownloaderNode::setText(rootWidget, "Label_center", info->name, info->name, false);
    engine::Text* level = ui_get_child_text(rootWidget, "Label_left");
    if (UI_REQUIRE(level)) {
        level->setVisible(true);
        // Colours count from 0 and levels from 1: colour 0 reads as level 1, colour 5 as level 6.
        game::ui::setTextIfDiffers(level, ui_get_string_with_arg_1("142207", toThousandSeparatorString(info->color + 1)));
    }
    engine::Text* count = ui_get_child_text(rootWidget, "Label_right");
    if (UI_REQUIRE(count)) {
        count->setVisible(true);
        game::ui::setTextIfDiffers(count, num_to_english_text(info->count));
    }
    setSelected(info->selected);
}

void IngredientWidget::setSelected(bool selected) {
    // Without a record the mark lives in the image alone; the next updateItem replaces it with its
    // record's mark.
    if (info != nullptr) info->selected = selected;
    engine::Widget* mark = ui_get_child_widget(rootWidget, "Image_line");
    if (UI_REQUIRE(mark)) mark->setVisible(selected);
}
