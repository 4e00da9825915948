/*
 * Draws one gem stack into a chooser cell and keeps its selection mark in step with the record
 * behind it. updateItem goes from the record's store key to the player's gem and from there to the
 * gem's config; setSelected then writes to the record that updateItem kept, so it has no effect
 * before a first successful fill.
 */
#include "View/Building/NewIronSmith/GemItemWidget.h"

#include <memory>
#include <new>

#include "Config/Equipment/GemConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"

namespace {

constexpr const char* kLayout = "new/forge_new_19_1";
constexpr const char* kMissingIcon = "icon_material_0000";

}  // namespace

GemItemWidget* GemItemWidget::create() { return engine::initAutoreleased(new (std::nothrow) GemItemWidget()); }

GemItemWidget::~GemItemWidget() = default;

bool GemItemWidget::init() { return initWithLayout(kLayout); }

void GemItemWidget::updateItem(Info* record) {
    if (record == nullptr) return;
    const std::shared_ptr<GemData> owned = EquipmentDataManager::getInstance()->getGemData(record->gemId);
    const std::shared_ptr<GemConfig> gem = owned != nullptr ? GemConfig::getGemConfig(owned->getGemId()) : nullptr;
    if (gem == nullptr) return;
    // Kept once the lookups have succeeded. It is a bare pointer, so the record has to outlive the
    // cell's use of it.
    info = record;
    ImageDownloaderNode::setImage(rootWidget, "Image_icon", gem->getIcon().empty() ? kMissingIcon : gem->getIcon(),
                                  kMissingIcon, false);
    engine::Text* count = ui_get_child_text(rootWidget, "Label_s");
    if (UI_REQUIRE(count)) {
        count->setVisible(true);
        game::ui::setTextIfDiffers(count, num_to_english_text(owned->getGemNums()));
    }
    setSelected(info->selected);
}

void GemItemWidget::setSelected(bool selected) {
    if (info == nullptr) return;
    // Stored in the record and not in the cell, so a refill from the same record brings the mark
    // back.
    info->selected = selected;
    engine::Widget* mark = ui_get_child_widget(rootWidget, "Image_select");
    if (UI_REQUIRE(mark)) mark->setVisible(selected);
}
