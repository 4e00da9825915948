/*
 * Shows the reward from a VIP box in a window whose button only closes it; nothing is requested
 * from here. showReward gets the dialog through the main scene, and showRewardWindow reads one id
 * and count from the map, then asks the item controller which kind the id is. The kind decides
 * where icon and name come from and which decorations stay visible.
 */
#include "View/Dialog/VipBoxRewardDialog.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ValueMapUtils.h"
#include "Controller/ItemController.h"
#include "Controller/ResourceController.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {
const char* const kPlaceholder = "icon_material_0000";

// The name line: the count with separators and the translated name.
void setNameLine(engine::Widget* panel, int count, const std::string& nameKey) {
    // The count comes first and the name second, in the order the text's placeholders are filled.
    const std::string line = game::ui::getText("900303", std::vector<std::string>{
                                                             toThousandSeparatorString(count), game::ui::getText(nameKey)});
    LanguageDownloaderNode::setText(panel, "Label_13_0_1", line, "", false);
}
}  // namespace

VipBoxRewardDialog* VipBoxRewardDialog::create() {
    return engine::initAutoreleased(new (std::nothrow) VipBoxRewardDialog());
}

VipBoxRewardDialog* VipBoxRewardDialog::getPopupLayer() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return nullptr;
    scene->showVipBoxRewardDialog();
    return scene->getVipBoxRewardDialog();
}

void VipBoxRewardDialog::showReward(const engine::ValueMap* reward) {
    VipBoxRewardDialog* dialog = getPopupLayer();
    if (dialog != nullptr && reward != nullptr) dialog->showRewardWindow(*reward);
}

void VipBoxRewardDialog::showRewardWindow(const engine::ValueMap& reward) {
    initWindow();
    // try_get_value_map hands back a reference, possibly to this fallback, so the empty map must
    // outlive the call.
    static const engine::ValueMap none;
    const engine::ValueMap& items = try_get_value_map(reward, "item", none);
    // With nothing under "item" the window stays hidden as initWindow left it, and begin() below
    // is never read on an empty map.
    if (rootWidget == nullptr || items.empty()) return;
    // A box carries one reward.
    const int id = std::atoi(items.begin()->first.c_str());
    const int count = items.begin()->second.asInt();

    game::ui::show(rootWidget, "Panel_30");
    game::ui::hide(rootWidget, "Panel_31");
    game::ui::setText(rootWidget, "Label_13", "202100");
    game::ui::setMultiLineText(rootWidget, "Label_13_0", "150502", false, false);
    game::ui::setButtonText(rootWidget, "Button_17", "B100058");

    engine::Widget* panel = game::ui::getWidget(rootWidget, "Panel_30");
    const ItemController* kinds = ItemController::getInstance();
    if (panel != nullptr && kinds != nullptr) {
        // The kinds are tried in order and the first match wins. An id of no known kind leaves the
        // picture and name line untouched, and the window still opens.
        if (kinds->isItem(id)) {
            if (const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(id)) {
                game::ui::setImage(panel, "Image_21_0", desc->getIcon());
                setNameLine(panel, count, desc->getName());
            }
            // Outside the description check, so the level picture is hidden even when the item has
            // no description.
            game::ui::hide(panel, "Image_lv");
        } else if (kinds->isMaterial(id)) {
            if (const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(id)) {
                ImageDownloaderNode::setImage(panel, "Image_21_0", desc->getIcon(), kPlaceholder, false);
                setNameLine(panel, count, desc->getName());
                // Only materials use this picture, as a background chosen by their quality colour;
                // the other two kinds hide it.
                game::ui::setImage(panel, "Image_lv", ResourceController::getQualityBackground(desc->getColor()));
            }
        } else if (kinds->isGem(id)) {
            if (const std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(id)) {
                ImageDownloaderNode::setImage(panel, "Image_21_0", gem->getIcon(), kPlaceholder, false);
                setNameLine(panel, count, gem->getName());
            }
            game::ui::hide(panel, "Image_lv");
            // Gems also drop this picture, which items and materials leave as it is.
            game::ui::hide(panel, "Image_16");
        }
    }
    showFilledWindow();
}

bool VipBoxRewardDialog::onWindowClick(engine::Touch* touch) {
    engine::Widget* button = game::ui::getWidget(rootWidget, "Button_17");
    // False when the tap hit the window but not the button, so the dialog stays open.
    if (button == nullptr || !ui_button_is_clicked(button, touch)) return false;
    closeLayer();
    return true;
}

void VipBoxRewardDialog::closeLayer() {
    if (MainScene* scene = mainScene()) scene->closeVipBoxRewardDialog();
}
