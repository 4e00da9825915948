/*
 * Fills one row of the help list from a help record. updateHelp() first makes sure the layout
 * exists through initItem() and then writes the record into it through updateItem(), so the layout
 * is loaded once and refilled for later records. The text for what is being helped comes from
 * queueText(), except for equipment, which updateItem() writes through the language downloader.
 * Child widgets are found by the names in Names, and a missing button or bar is logged while the
 * rest of the row is still filled.
 */
#include "View/NewAlliance/Help/NewAllianceHelpWidget.h"

#include <algorithm>
#include <new>
#include <string>

#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Data/Alliance/AllianceHelpData.h"
#include "Data/GameUser.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"

namespace {

using N = NewAllianceHelpWidget::Names;

// The values are compared directly with getQueueType(), so they must stay equal to the numbers the
// help data carries. Equipment is handled in updateItem() and falls to the default branch of
// queueText().
enum QueueType { kBuilding = 1, kResearch = 2, kHospital = 4, kEquipmentForge = 6 };

// The queue's description, or false when the row keeps its text.
bool queueText(const AllianceHelpData& help, std::string* text) {
    switch (help.getQueueType()) {
        case kBuilding: {
            const AllianceHelpData::BuildingQueueContent content = help.getBuildingQueueContent();
            BuildingConfigManager* buildings = BuildingConfigManager::getInstance();
            const std::shared_ptr<BuildingDesc> desc =
                buildings != nullptr ? buildings->getBuildingDesc(content.buildingId) : nullptr;
            // Without a description there is no name to show, so the caller is told to leave the
            // label alone.
            if (desc == nullptr) return false;
            *text = ui_get_string_with_arg_2("120021", num_to_text(content.buildingLevel),
                                             game::ui::getText(desc->getName()));
            return true;
        }
        case kResearch: {
            const AllianceHelpData::ResearchQueueContent content = help.getResearchQueueContent();
            ConfigManager* config = ConfigManager::getInstance();
            ScienceDesc* desc = config != nullptr ? config->getScienceDesc(content.techId) : nullptr;
            if (desc == nullptr) return false;
            *text = ui_get_string_with_arg_2("120019", num_to_text(content.techLevel),
                                             game::ui::getText(desc->getName()));
            return true;
        }
        case kHospital: {
            // The counts of all items are summed in a long long: 1200 and 300 give 1500. An empty
            // list gives 0 and still counts as a valid text.
            long long soldiers = 0;
            for (const auto& item : help.getHospitalQueueContent().items) soldiers += item.count;
            *text = ui_get_string_with_arg_1("120020", toThousandSeparatorString(soldiers));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

NewAllianceHelpWidget* NewAllianceHelpWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceHelpWidget());
}

NewAllianceHelpWidget::~NewAllianceHelpWidget() = default;

bool NewAllianceHelpWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    return true;
}

void NewAllianceHelpWidget::updateHelp(const std::shared_ptr<AllianceHelpData>& help) {
    initItem();
    setVisible(true);
    updateItem(rowLayout, help);
}

void NewAllianceHelpWidget::initItem() {
    setContentSize(engine::Size(kWidth, kHeight));
    // A layout loaded earlier is kept and made visible again, so the button title below is set
    // just once per loaded layout.
    if (rowLayout != nullptr) {
        rowLayout->setVisible(true);
        return;
    }
    addWidget(this, rowLayout, kLayout, engine::Vec2(0, 0));
    // When the layout cannot be loaded, rowLayout stays null. updateItem() then returns at its
    // first check, and the next updateHelp() tries to load it again.
    if (rowLayout == nullptr) return;
    poolWidgets.push_back(rowLayout);
    engine::Button* help = ui_get_child_button(rowLayout, N::kHelp);
    if (help == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    help->setVisible(true);
    const std::string title = game::ui::getText("B100008");
    if (help->getTitleText() != title) help->setTitleText(title);
}

// The product is computed in double, so a large count cannot overflow int and fractions survive: 3
// of 8 gives 37.5. More helps than the maximum stop at 100, as 12 of 10 would be 120. A maximum of
// 0 returns 0 before the division.
float NewAllianceHelpWidget::helpPercent(int helps, int maximum) {
    if (maximum == 0) return 0;
    return static_cast<float>(std::clamp(static_cast<double>(helps) * 100 / maximum, 0.0, 100.0));
}

void NewAllianceHelpWidget::updateItem(engine::Widget* layout, const std::shared_ptr<AllianceHelpData>& help) {
    if (layout == nullptr || help == nullptr) return;
    // The layout carries the request's id as well as the row, whose own index is set by the table
    // layer.
    layout->setDataIndex(help->getId());
    const bool own = help->getUserId() == GameUser::getInstance()->getId();
    if (engine::Widget* button = ui_get_child_button(layout, N::kHelp)) {
        // Visibility is written both ways on each fill, because the same widget can show the
        // player's own request first and another member's later.
        button->setVisible(!own);
    } else {
        ENGINE_ASSERT_LOG();
    }
    game::ui::setImage(layout, N::kRank, ResourceController::getAlliancePrivilegeIcon(help->getPrivilege()));
    game::ui::setRawText(layout, N::kNickname, help->getNickname());
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(layout, N::kProgress)) {
        bar->setVisible(true);
        bar->setPercent(helpPercent(help->getHelp(), help->getHelpMax()));
    } else {
        ENGINE_ASSERT_LOG();
    }
    // The label prints the counts as they are, without the bar's clamp: 12 of 10 reads "12/10"
    // beside a full bar.
    game::ui::setRawText(layout, N::kCount, std::to_string(help->getHelp()) + "/" + std::to_string(help->getHelpMax()));
    // This text goes to the downloader node together with its language key instead of as a
    // finished string. The equipment's name serves both as the pack key and as the argument of the
    // text.
    if (help->getQueueType() == kEquipmentForge) {
        const std::shared_ptr<EquipmentConfig> equipment =
            EquipmentConfig::getEquipmentConfig(help->getEquipmentForgeQueueContent().equipmentId);
        if (equipment == nullptr) return;
        const std::string packKey = equipment->getName();
        LanguageDownloaderNode::setText(layout, N::kQueue, LanguageDownloaderTextInfo("120060", packKey, {packKey}),
                                        false);
        return;
    }
    // The label is touched only when queueText() succeeded, so an unknown queue type does not
    // blank it.
    std::string text;
    if (queueText(*help, &text)) game::ui::setRawText(layout, N::kQueue, text);
}
