/*
 * Shows the requirements of one forge recipe as a column of rows and turns a tap into the next
 * step for the player. showWindow does the filling: it keeps the equipment id and a copy of the
 * list, picks one of two buttons, builds the rows through updateRequirementWidget and stretches
 * the window to fit. onClickAndClose later reads that kept id and list, so showWindow has to come
 * first. The green button's label and its action walk the list by the same rule and so concern the
 * same requirement.
 */
#include "View/Building/NewIronSmith/ForgeRequirementsWindow.h"

#include <memory>
#include <new>

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Constants/ResourceType.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Building/NewIronSmith/NewEquipmentForgeLayer.h"
#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"

namespace {

constexpr const char* kLayout = "new/forge_new_36_1";
constexpr const char* kRowLayout = "new/forge_new_06_1";
constexpr const char* kMissingIcon = "icon_material_0000";
constexpr float kRowsBottom = 100;
// Part of the rows' total height that does not stretch the window. With three rows of height 50
// the window grows by 150 - 40 = 110; a total of 40 or less leaves its size alone.
constexpr float kBandBelowRows = 40;
constexpr int kPurchaseHeroLevel = 0;
constexpr int kPurchaseMaterials = 2;

// Shared by missingButtonKey and onClickAndClose; if they skipped different kinds, the button
// could name one thing and open the screen for another.
bool isKnownKind(int kind) {
    return kind == RecipeItemWidget::kHeroLevel || kind == RecipeItemWidget::kGold || kind == RecipeItemWidget::kMaterial;
}

}  // namespace

ForgeRequirementsWindow* ForgeRequirementsWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) ForgeRequirementsWindow());
}

ForgeRequirementsWindow::~ForgeRequirementsWindow() = default;

bool ForgeRequirementsWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    rootWidget = addWindowLayout(kLayout, true);
    return rootWidget != nullptr;
}

// The order of the list decides, not the kind: with gold missing in first place and hero level in
// second, the result is the gold key B100186. The keys are string literals, so the returned
// pointer stays valid.
const char* ForgeRequirementsWindow::missingButtonKey(const std::vector<RecipeItemWidget::Requirement>& list) {
    for (const RecipeItemWidget::Requirement& requirement : list) {
        if (requirement.meetRequirement() || !isKnownKind(requirement.kind)) continue;
        if (requirement.kind == RecipeItemWidget::kHeroLevel) return "B100289";
        if (requirement.kind == RecipeItemWidget::kGold) return "B100186";
        return "B100208";
    }
    return "";
}

void ForgeRequirementsWindow::showWindow(int id, const std::vector<RecipeItemWidget::Requirement>& list) {
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(id);
    if (config == nullptr) return;
    equipmentId = id;
    requirements = list;
    game::ui::setText(rootWidget, "Label_top", config->getName());
    // Asked of the recipe by id, not worked out from the list passed in. The two can disagree,
    // which is why the text below falls back to B100208 when missingButtonKey finds nothing
    // missing in the list.
    const bool met = RecipeItemWidget::meetRecipeRequirements(id);
    ui_set_visible(rootWidget, "Button_blue", met);
    ui_set_visible(rootWidget, "Button_green", !met);
    if (met) {
        game::ui::setButtonText(rootWidget, "Button_blue", "B100025");
    } else {
        const std::string key = missingButtonKey(requirements);
        game::ui::setButtonText(rootWidget, "Button_green", key.empty() ? "B100208" : key);
    }
    // The vector holds bare pointers, so the old rows are detached through them first and the
    // pointers dropped right after.
    for (engine::Widget* row : rows) row->removeFromParent();
    rows.clear();
    const float h = getForgeNew06Height();
    const float n = static_cast<float>(requirements.size());
    // Starts one row above the top one, since y is lowered before it is used. With two rows of
    // height 50 it starts at 200 and the rows land at 150 and 100, the last on kRowsBottom.
    float y = n * h + kRowsBottom;
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        engine::Widget* row = nullptr;
        addWidget(this, row, kRowLayout, engine::Vec2(0, 0));
        if (row == nullptr) continue;
        updateRequirementWidget(row, requirements[i]);
        y -= h;
        row->setPositionY(y);
        rows.push_back(row);
        const bool even = i % 2 == 0;
        ui_set_visible(row, "Image_bg", even);
        // The row's own second background, not the material frame of the same name.
        for (engine::Node* child : row->getChildren()) {
            if (child->getName() == "Image_bg1") child->setVisible(!even);
        }
    }
    if (rootWidget == nullptr) return;
    engine::Size size = rootWidget->getContentSize();
    // Added to the current height, so this relies on the window being filled once after it is
    // built.
    const float grow = n * h - kBandBelowRows;
    if (grow > 0) size.height += grow;
    rootWidget->setContentSize(size);
    setContentSize(size);
}

// Hero level and gold use the plain icon Image_3 and hide Panel_8; a material does the reverse. An
// unknown kind gets no icon or text here, but still its met or missing mark at the end.
void ForgeRequirementsWindow::updateRequirementWidget(engine::Widget* row, const RecipeItemWidget::Requirement& requirement) {
    if (row == nullptr) return;
    engine::Widget* materialPanel = ui_get_child_widget(row, "Panel_8");
    engine::Widget* icon = ui_get_child_widget(row, "Image_3");
    switch (requirement.kind) {
        case RecipeItemWidget::kHeroLevel:
            if (UI_REQUIRE(materialPanel)) materialPanel->setVisible(false);
            if (UI_REQUIRE(icon)) game::ui::setImage(row, "Image_3", "hero_icon");
            game::ui::setText(row, "Label_name", "142101", {toThousandSeparatorString(requirement.level)});
            game::ui::setText(row, "Label_s", requirement.getNumText());
            break;
        case RecipeItemWidget::kGold:
            if (UI_REQUIRE(materialPanel)) materialPanel->setVisible(false);
            if (UI_REQUIRE(icon)) game::ui::setImage(row, "Image_3", "silver_icon");
            game::ui::setText(row, "Label_name", toThousandSeparatorString(requirement.gold));
            game::ui::setText(row, "Label_s", requirement.getNumText());
            break;
        case RecipeItemWidget::kMaterial: {
            if (UI_REQUIRE(materialPanel)) materialPanel->setVisible(true);
            if (UI_REQUIRE(icon)) icon->setVisible(false);
            const std::pair<std::string, std::string> material = requirement.getMateiralIconAndName();
            ImageDownloaderNode::setImage(row, "Image_icon", material.first, kMissingIcon, false);
            LanguageDownloaderNode::setText(row, "Label_name", material.second, material.second, false);
            game::ui::setText(row, "Label_s", requirement.getNumText());
            const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(requirement.materialId);
            // Looked up inside the panel, because the row has another Image_bg1 of its own, used
            // for the striping in showWindow. Without a material description there is no colour to
            // pick a frame by, so the frame is hidden.
            engine::Widget* frame = ui_get_child_widget(materialPanel, "Image_bg1");
            if (UI_REQUIRE(frame)) {
                frame->setVisible(desc != nullptr);
                if (desc != nullptr) {
                    game::ui::setImage(materialPanel, "Image_bg1", ResourceController::getQualityBackground(desc->getColor()));
                }
            }
            break;
        }
        default:
            break;
    }
    const bool met = requirement.meetRequirement();
    ui_set_visible(row, "Image_1", met);
    ui_set_visible(row, "Image_2", !met);
}

bool ForgeRequirementsWindow::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget, "Button_close", touch)) return true;
    MainScene* scene = mainScene();
    if (ui_is_clicked(ui_get_child_widget(rootWidget, "Button_blue"), touch)) {
        if (scene != nullptr) {
            if (NewEquipmentForgeLayer* forge = scene->getNewEquipmentForgeLayer()) forge->updateForge(equipmentId);
            scene->showNewEquipmentForgeLayer();
        }
        return true;
    }
    if (!ui_is_clicked(ui_get_child_widget(rootWidget, "Button_green"), touch)) return false;
    // Acts on the first missing requirement and stops. The tap still counts as handled when
    // nothing was found or there is no main scene.
    for (const RecipeItemWidget::Requirement& requirement : requirements) {
        if (requirement.meetRequirement() || !isKnownKind(requirement.kind)) continue;
        if (scene == nullptr) break;
        if (requirement.kind == RecipeItemWidget::kGold) {
            if (ItemResourceLayer* resources = scene->getItemResourceLayer()) resources->updateResource(GOLD);
            scene->showItemResourceLayer();
        } else {
            const int kind = requirement.kind == RecipeItemWidget::kHeroLevel ? kPurchaseHeroLevel : kPurchaseMaterials;
            if (ItemPurchaseLayer* purchase = scene->getItemPurchaseLayer()) purchase->updatePurchaseItems(kind);
            scene->showItemPurchaseLayer();
        }
        break;
    }
    return true;
}

bool ForgeRequirementsWindow::onClickAndStay(engine::Touch* touch) { return ui_is_clicked(rootWidget, touch); }
