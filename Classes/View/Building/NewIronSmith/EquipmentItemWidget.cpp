/*
 * Draws one cell from a record that the caller keeps, and builds the sorted list of such records.
 * updateItem stores the record's address, and setSelected and setEquipped write through it, so the
 * flags in the record and the marks on screen change together. That makes the record's lifetime
 * matter: it must stay in place, for example in a vector that isn't resized, while the cell still
 * points at it. A cell can be refilled with either kind, and the layout of the other kind is
 * recycled on the way.
 */
#include "View/Building/NewIronSmith/EquipmentItemWidget.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"

namespace {

constexpr const char* kEquipmentLayout = "new/lords_new_08_1";
constexpr const char* kEmptyLayout = "new/forge_new_29_1";
constexpr const char* kMissingEquipmentIcon = "icon_equipment_0000";
constexpr const char* kMissingGemIcon = "icon_material_0000";

// Id 0 is refused before the loop, so a worn entry that itself carries id 0 can't count as a
// match. Without a hero nothing is worn.
bool isWorn(int id) {
    const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral();
    if (id == 0 || hero == nullptr) return false;
    for (const General::EquipmentInfo& worn : hero->getEquipmentInfos()) {
        if (worn.id == id) return true;
    }
    return false;
}

void setMark(engine::Widget* root, const char* name, bool shown) {
    engine::Widget* mark = ui_get_child_widget(root, name);
    if (UI_REQUIRE(mark)) mark->setVisible(shown);
}

}  // namespace

const EquipmentItemWidget::Info EquipmentItemWidget::EMPTY_INFO{};

EquipmentItemWidget* EquipmentItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) EquipmentItemWidget());
}

EquipmentItemWidget::~EquipmentItemWidget() = default;

bool EquipmentItemWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

void EquipmentItemWidget::onExit() {
    recycleWidget(&equipmentWidget);
    recycleWidget(&emptyWidget);
    UIWidget::onExit();
}

// Walks the owned map and skips null pieces and those without a config, since type and level both
// come from the config.
std::vector<EquipmentItemWidget::Info> EquipmentItemWidget::getInfos(const std::vector<EquipmentPos>& positions) {
    const EquipmentDataMap owned = EquipmentDataManager::getInstance()->getEquipmentDatas();
    std::vector<std::pair<int, int>> keyed;  // key, record id
    for (const auto& entry : owned) {
        const std::shared_ptr<EquipmentData>& piece = entry.second;
        if (piece == nullptr) continue;
        const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(piece->getEquipmentId());
        if (config == nullptr) continue;
        // any_of stops at the first match, so a piece is listed once even when two of the
        // positions share its type.
        const bool fits = std::any_of(positions.begin(), positions.end(), [&](EquipmentPos position) {
            return config->getType() == getEquipmentType(position);
        });
        // The status outweighs the level: status 1 at level 30 gives 10030 and sorts ahead of
        // status 0 at level 45, which gives 45. This holds while levels stay below 10000.
        if (fits) keyed.emplace_back(sortKey(piece->getEquipmentStatus(), config->getLevel()), entry.first);
    }
    // A total order: equal keys by the higher record id.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a > b; });
    std::vector<Info> infos;
    for (const auto& entry : keyed) infos.push_back(Info{kEquipment, entry.second, false, isWorn(entry.second)});
    return infos;
}

// The record is stored before the other checks, so getInfo returns it even when nothing could be
// drawn. A null record leaves the cell as it was.
void EquipmentItemWidget::updateItem(Info* record) {
    if (record == nullptr) return;
    info = record;
    const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral();
    if (hero == nullptr) return;
    if (info->kind == kEmpty) {
        recycleWidget(&equipmentWidget);
        addCacheWidget(this, emptyWidget, kEmptyLayout, engine::Vec2(0, 0));
        if (emptyWidget != nullptr) setContentSize(emptyWidget->getContentSize());
        return;
    }
    if (info->kind != kEquipment) return;
    const std::shared_ptr<EquipmentData> piece = EquipmentDataManager::getInstance()->getEquipmentData(info->id);
    const std::shared_ptr<EquipmentConfig> config =
        piece != nullptr ? EquipmentConfig::getEquipmentConfig(piece->getEquipmentId()) : nullptr;
    // Reached with null both for a piece no longer owned and for one without its config. The
    // return comes before any recycling, so the cell keeps the layout it had.
    if (config == nullptr) return;
    recycleWidget(&emptyWidget);
    addCacheWidget(this, equipmentWidget, kEquipmentLayout, engine::Vec2(0, 0));
    if (equipmentWidget == nullptr) return;
    setContentSize(equipmentWidget->getContentSize());
    game::ui::setImage(equipmentWidget, "Image_2", ResourceController::getQualityBackground(piece->getEquipmentQuality()));
    ImageDownloaderNode::setImage(equipmentWidget, "Image_weapon",
                                  config->getIcon().empty() ? kMissingEquipmentIcon : config->getIcon(),
                                  kMissingEquipmentIcon, false);
    engine::Text* level = ui_get_child_text(equipmentWidget, "Label_11");
    if (UI_REQUIRE(level)) {
        level->setVisible(true);
        game::ui::setTextIfDiffers(level,
                                   ui_get_string_with_arg_1("160902", toThousandSeparatorString(config->getLevel())));
        // Only a level strictly above the hero's is red: for a hero of level 20, a piece of level
        // 20 is white and one of level 21 is red. Both colours are set explicitly because a
        // refilled cell may still carry the other one.
        const bool tooHigh = config->getLevel() > hero->getLevel();
        level->setTextColor(tooHigh ? engine::Color4B(255, 0, 0, 255) : engine::Color4B(255, 255, 255, 255));
    }
    // These write the record's own values back unchanged; they are called for the marks, which
    // need the layout added above.
    setSelected(info->selected);
    setEquipped(info->equipped);
    showGem(piece->getGem1(), 0);
    showGem(piece->getGem2(), 1);
    showGem(piece->getGem3(), 2);
}

// The flag is kept even when no equipment layout is present; the next updateItem with this record
// then draws the mark from it.
void EquipmentItemWidget::setSelected(bool selected) {
    if (info == nullptr) return;
    info->selected = selected;
    if (equipmentWidget != nullptr) setMark(equipmentWidget, "Image_12", selected);
}

void EquipmentItemWidget::setEquipped(bool equipped) {
    if (info == nullptr) return;
    info->equipped = equipped;
    if (equipmentWidget != nullptr) setMark(equipmentWidget, "Image_13", equipped);
}

// Positions 0, 1 and 2 map to the image indexes 4, 5 and 6. It looks inside equipmentWidget, so
// updateItem calls it only once that layout exists.
void EquipmentItemWidget::showGem(int gemId, int position) {
    const std::string name = game::ui::indexedName("Image_", position + 4);
    engine::Widget* image = ui_get_child_widget(equipmentWidget, name);
    if (!UI_REQUIRE(image)) return;
    image->setVisible(gemId > 0);
    if (gemId <= 0) return;
    if (const std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(gemId)) {
        ImageDownloaderNode::setImage(equipmentWidget, name, gem->getIcon().empty() ? kMissingGemIcon : gem->getIcon(),
                                      kMissingGemIcon, false);
    }
}
