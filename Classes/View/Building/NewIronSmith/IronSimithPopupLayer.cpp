/*
 * Shows the smithy's popup windows over a dark mask, one layer for six windows: text, equipment
 * effects, gem or material details, a decomposition result, the gems of a piece, and a gem choice.
 * The static functions find the layer through the main scene and pass their arguments to the
 * matching window method, which builds its window on first use and then fills it. onClosed holds
 * the opener's callback, and closeLayer runs it before the layer is taken down. Touches go to the
 * first visible window in onClick's order.
 */
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"

#include <memory>
#include <new>

#include "2d/ColorLayer.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Controller/HeroController.h"
#include "Controller/ResourceController.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Building/NewIronSmith/EquipmentGemWindowWidget.h"
#include "View/Building/NewIronSmith/SelectGemWindowWidget.h"
#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

constexpr const char* kInfoLayout = "new/Popup_window_new_01_1";
constexpr const char* kQualityLayout = "new/forge_new_07_1";
constexpr const char* kGemMaterialLayout = "new/forge_new_14_1";
constexpr const char* kMissingIcon = "icon_material_0000";
constexpr int kWindowZOrder = 9999;
// One below the windows, so the mask darkens the screen behind a window but not the window itself.
constexpr int kMaskZOrder = 9998;
// Out of 255, so the mask covers a little over two thirds.
constexpr int kMaskOpacity = 175;
// Colours 0 to 5 have a quality background; the windows hide the background image for a material
// outside that range.
constexpr int kTopColor = 5;

std::string text(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }

// "{count} Lv.{colour} {name}" for a held count, else "Lv.{colour} {name}".
LanguageDownloaderTextInfo headerText(int count, int color, const std::string& nameKey) {
    // Colours count from 0: for colour 2 and a count of 5 the arguments are "5", "3" and the name,
    // while for a count of 0 the first one is dropped.
    const std::string level = toThousandSeparatorString(color + 1);
    if (count >= 1) return LanguageDownloaderTextInfo("900308", nameKey, {std::to_string(count), level, nameKey});
    return LanguageDownloaderTextInfo("161005", nameKey, {level, nameKey});
}

void setSize(engine::Widget* widget, const engine::Size& size) {
    // Null is accepted so that the result of a child lookup can be passed straight in.
    if (widget != nullptr) widget->setContentSize(size);
}

engine::Size raised(const engine::Size& size, float by) { return engine::Size(size.width, size.height + by); }

void showEffectRow(engine::Widget* row, const EquipmentEffectDesc& effect) {
    if (row == nullptr) return;
    row->setVisible(true);
    game::ui::setText(row, "Label_left", effect.name);
    game::ui::setText(row, "Label_right", effect.value);
}

}  // namespace

IronSimithPopupLayer* IronSimithPopupLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) IronSimithPopupLayer());
}

IronSimithPopupLayer::~IronSimithPopupLayer() = default;

bool IronSimithPopupLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    // The back step after the popup returns to the title shown under it.
    UIMenuTopLayer::addUIMenuTopCopy();
    maskLayer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, kMaskOpacity), visibleSize.width, visibleSize.height);
    if (maskLayer != nullptr) {
        maskLayer->setAnchorPoint(engine::Vec2(0, 0));
        maskLayer->setPosition(engine::Vec2(0, 0));
        maskLayer->setLocalZOrder(kMaskZOrder);
        maskLayer->setVisible(true);
        addChild(maskLayer);
    }
    return true;
}

IronSimithPopupLayer* IronSimithPopupLayer::getPopupLayer() {
    MainScene* scene = mainScene();
    return scene != nullptr ? scene->getIronSimithPopupLayer() : nullptr;
}

void IronSimithPopupLayer::showInfo(const std::string& titleKey, const std::string& textKey) {
    if (IronSimithPopupLayer* layer = getPopupLayer()) layer->showInfoWindow(titleKey, textKey);
}

void IronSimithPopupLayer::showRecipeInfo(const std::string& titleKey, const std::string& textKey) {
    if (IronSimithPopupLayer* layer = getPopupLayer()) layer->showRecipeInfoWindow(titleKey, textKey);
}

void IronSimithPopupLayer::showEquipmentEffects(int equipmentId, const Effects& groups) {
    if (IronSimithPopupLayer* layer = getPopupLayer()) layer->showEquipmentEffectWindow(equipmentId, groups);
}

void IronSimithPopupLayer::showEquipmentEffects(int equipmentId, const Effects& previous, const Effects& current) {
    if (IronSimithPopupLayer* layer = getPopupLayer()) layer->showEquipmentEffectWindow(equipmentId, previous, current);
}

// Without a scene or layer nothing opens and onClose is dropped without being run, so an opener
// that turned something off for the popup gets no call to turn it on again.
void IronSimithPopupLayer::showGem(int gemId, const std::function<void()>& onClose, int count) {
    if (IronSimithPopupLayer* layer = getPopupLayer()) layer->showGemWindow(gemId, onClose, count);
}

void IronSimithPopupLayer::showMaterial(int materialId, const std::function<void()>& onClose, int count) {
    if (IronSimithPopupLayer* layer = getPopupLayer()) layer->showMaterialWindow(materialId, onClose, count);
}

void IronSimithPopupLayer::showDecomposedMaterial(int materialId) {
    if (IronSimithPopupLayer* layer = getPopupLayer()) layer->showDecomposedMaterialWindow(materialId);
}

void IronSimithPopupLayer::showEquipmentGem(const EquipmentGemWindowWidget::EquipmentGemInfo& info,
                                            const std::function<void()>& onClose) {
    if (IronSimithPopupLayer* layer = getPopupLayer()) layer->showEquipmentGemWindow(info, onClose);
}

void IronSimithPopupLayer::showSelectGem(const std::function<void(int)>& onSelected,
                                         const std::function<void()>& onClose) {
    if (IronSimithPopupLayer* layer = getPopupLayer()) layer->showSelectGemWindow(onSelected, onClose);
}

void IronSimithPopupLayer::close() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // Searches the scene's direct children by tag, unlike getPopupLayer: if no popup is in the
    // scene, closing does nothing.
    auto* layer = dynamic_cast<IronSimithPopupLayer*>(scene->getChildByTag(screen_tag::kIronSimithPopupLayer));
    if (layer != nullptr) layer->closeLayer();
}

void IronSimithPopupLayer::closeLayer() {
    // The callback may open the next window: it runs on a copy.
    const std::function<void()> closed = onClosed;
    // Runs while the layer is still in place; the layer is taken down only after the callback
    // returns.
    if (closed) closed();
    MainScene* scene = mainScene();
    // In the main scene the scene does the closing. A layer with another parent, or none, hides
    // itself, leaves the touch chain and calls onHide on its own.
    if (scene != nullptr && getParent() == scene) {
        scene->closeIronSimithPopupLayer();
        return;
    }
    setVisible(false);
    setTouchChainEnabled(false);
    onHide();
}

void IronSimithPopupLayer::placeCentred(engine::Widget* window) {
    if (window == nullptr) return;
    window->setLocalZOrder(kWindowZOrder);
    window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    window->setPosition(engine::Vec2(visibleSize.width / 2, visibleSize.height / 2));
    // Cancels the layer's own scale: a layer at 0.5 gives a window at 2, which shows at its
    // natural size. A scale of 0 is skipped to avoid the division.
    if (getScale() != 0) window->setScale(1 / getScale());
    window->setVisible(true);
}

void IronSimithPopupLayer::initInfoWindow() {
    if (infoWindow != nullptr) return;
    addPoolWidget(this, &widgetPool, infoWindow, kInfoLayout, engine::Vec2(0, 0));
    if (infoWindow == nullptr) return;
    // With the window placed at 25, a height 60 less than the screen leaves 25 free below and 35
    // above.
    const float height = visibleSize.height - 60;
    infoWindow->setContentSize(engine::Size(infoWindow->getContentSize().width, height));
    infoWindow->setLocalZOrder(kWindowZOrder);
    infoWindow->setPosition(engine::Vec2(0, 25));
    addPoolWidget(infoWindow, &widgetPool, qualityPanel, kQualityLayout, engine::Vec2(0, 0));
    if (qualityPanel == nullptr) return;
    // Centred across the window, with its upper edge 70 below the window's. For a window 900 high
    // and a panel 600 high, y is 900 - 600 - 70 = 230, and the panel ends at 830.
    const engine::Size panel = qualityPanel->getContentSize();
    qualityPanel->setPosition(
        engine::Vec2((infoWindow->getContentSize().width - panel.width) / 2, height - panel.height - 70));
    // Image and label numbers run in opposite directions while the quality is i - 1: i = 6 fills
    // "Image_6" and "Label_21" with quality 5, i = 1 fills "Image_1" and "Label_26" with quality
    // 0.
    for (int i = 6; i >= 1; --i) {
        const std::string image = "Image_" + std::to_string(i);
        if (UI_REQUIRE(ui_get_child_widget(qualityPanel, image))) {
            game::ui::setImage(qualityPanel, image, ResourceController::getQualityBackground(i - 1));
        }
        // The names run the other way: "Label_21" holds the top quality.
        game::ui::setText(qualityPanel, "Label_" + std::to_string(27 - i), HeroController::getEquipmentQualityName(i - 1));
    }
    game::ui::setMultiLineText(qualityPanel, "Label_20", "142205", false, false);
}

void IronSimithPopupLayer::initEffectWindow() {
    if (effectWindow != nullptr) return;
    effectWindow = EquipmentEffectWindowWidget::create();
    if (effectWindow == nullptr) return;
    effectWindow->setLocalZOrder(kWindowZOrder);
    effectWindow->setPosition(engine::Vec2(0, 25));
    addChild(effectWindow);
}

void IronSimithPopupLayer::initGemMaterialWindow() {
    if (gemMaterialWindow != nullptr) return;
    addPoolWidget(this, &widgetPool, gemMaterialWindow, kGemMaterialLayout, engine::Vec2(0, 0));
    if (gemMaterialWindow == nullptr) return;
    placeCentred(gemMaterialWindow);
    // The layout holds three alternative panels. Gems and materials share "Panel_2"; the
    // decomposition window is built from the same layout and shows "Panel_3".
    ui_set_visible(gemMaterialWindow, "Panel_1", false);
    ui_set_visible(gemMaterialWindow, "Panel_2", true);
    ui_set_visible(gemMaterialWindow, "Panel_3", false);
    // Sizes and positions are taken once, straight after loading and before any gem stretches the
    // window. resetGemMaterialWindow and showGemWindow work from these values, so they must not be
    // measured again later.
    windowSize = gemMaterialWindow->getContentSize();
    if (engine::Widget* frame = ui_get_child_widget(gemMaterialWindow, "Panel_9")) framePanelSize = frame->getContentSize();
    if (engine::Widget* items = ui_get_child_widget(gemMaterialWindow, "Panel_2")) itemPanelSize = items->getContentSize();
    engine::Widget* row = ui_get_child_widget(gemMaterialWindow, "Panel_tiao");
    if (UI_REQUIRE(row)) rowOrigin = row->getPosition();
    if (engine::Widget* footer = ui_get_child_widget(gemMaterialWindow, "Panel_29")) footerOrigin = footer->getPosition();
}

void IronSimithPopupLayer::initDecomposedMaterialWindow() {
    if (decomposedWindow != nullptr) return;
    // A second instance of the gem and material layout, so showing a result does not disturb the
    // panels or the saved measures of the other window.
    addWidget(this, decomposedWindow, kGemMaterialLayout, engine::Vec2(0, 0));
    if (decomposedWindow == nullptr) return;
    placeCentred(decomposedWindow);
    ui_set_visible(decomposedWindow, "Panel_1", false);
    ui_set_visible(decomposedWindow, "Panel_2", false);
    ui_set_visible(decomposedWindow, "Panel_3", true);
}

void IronSimithPopupLayer::fillTextWindow(const std::string& titleKey, const std::string& textKey, bool withQualities) {
    initInfoWindow();
    if (infoWindow == nullptr) return;
    infoWindow->setVisible(true);
    // The list of qualities belongs to the recipe text; a plain information text hides it.
    engine::Widget* qualities = ui_get_child_widget(qualityPanel, "Panel_3");
    if (UI_REQUIRE(qualities)) qualities->setVisible(withQualities);
    game::ui::setText(infoWindow, "Label_1", titleKey);
    engine::Text* body = ui_get_child_text(qualityPanel, "Label_text");
    if (!UI_REQUIRE(body)) return;
    // Measured before the new text goes in, because the list below the text moves by the
    // difference: if the text grows from 40 to 100, the list goes down by 60, and a shorter text
    // moves it up.
    const float before = body->getContentSize().height;
    game::ui::setMultiLineText(body, text(textKey), false, true);
    if (withQualities && qualities != nullptr) {
        qualities->setPositionY(qualities->getPositionY() - (body->getContentSize().height - before));
    }
}

void IronSimithPopupLayer::showInfoWindow(const std::string& titleKey, const std::string& textKey) {
    fillTextWindow(titleKey, textKey, false);
}

void IronSimithPopupLayer::showRecipeInfoWindow(const std::string& titleKey, const std::string& textKey) {
    fillTextWindow(titleKey, textKey, true);
}

void IronSimithPopupLayer::showEquipmentEffectWindow(int equipmentId, const Effects& groups) {
    initEffectWindow();
    if (effectWindow == nullptr) return;
    effectWindow->setVisible(true);
    effectWindow->showEffects(equipmentId, groups);
}

void IronSimithPopupLayer::showEquipmentEffectWindow(int equipmentId, const Effects& previous, const Effects& current) {
    initEffectWindow();
    if (effectWindow == nullptr) return;
    effectWindow->setVisible(true);
    effectWindow->showEffects(equipmentId, previous, current);
}

// Undoes what a gem with several effects did to the window: sizes return to the saved ones, the
// copied rows go, and the original row and the footer return to their places.
void IronSimithPopupLayer::resetGemMaterialWindow() {
    setSize(gemMaterialWindow, windowSize);
    setSize(ui_get_child_widget(gemMaterialWindow, "Panel_9"), framePanelSize);
    engine::Widget* items = ui_get_child_widget(gemMaterialWindow, "Panel_2");
    setSize(items, itemPanelSize);
    // getChildByTag gives one child at a time, so the loop removes copies until none is left. The
    // original row does not carry this tag and stays.
    if (items != nullptr) {
        while (engine::Node* copy = items->getChildByTag(kRowCopyTag)) copy->removeFromParent();
    }
    if (engine::Widget* row = ui_get_child_widget(gemMaterialWindow, "Panel_tiao")) row->setPosition(rowOrigin);
    if (engine::Widget* footer = ui_get_child_widget(gemMaterialWindow, "Panel_29")) footer->setPosition(footerOrigin);
}

void IronSimithPopupLayer::showGemWindow(int gemId, const std::function<void()>& onClose, int count) {
    // While the window is open, for a gem or a material, another request is dropped whole, its
    // callback included; the first opener's callback stays in force.
    if (gemMaterialWindow != nullptr && gemMaterialWindow->isVisible()) return;
    initGemMaterialWindow();
    if (gemMaterialWindow == nullptr) return;
    gemMaterialWindow->setVisible(true);
    // Kept also for a window that keeps its previous content: its closing
    // must give the opener back what it turned off.
    onClosed = onClose;
    const std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(gemId);
    const std::vector<EquipmentEffectDesc> effects = gem != nullptr ? getGemEffectDescs(gemId) : std::vector<EquipmentEffectDesc>{};
    const int n = static_cast<int>(effects.size());
    // From here on there is at least one effect, which the read of effects[0] below relies on.
    if (gem == nullptr || n == 0) return;
    // The layout already has room for one row, so three effects need two further steps of height
    // and a single effect needs none.
    const float extra = static_cast<float>(n - 1) * kEffectRowStep;
    // Must come before the stretching and copying below, otherwise rows of the previous gem would
    // remain among the new ones.
    resetGemMaterialWindow();
    setSize(gemMaterialWindow, raised(windowSize, extra));
    setSize(ui_get_child_widget(gemMaterialWindow, "Panel_9"), raised(framePanelSize, extra));
    engine::Widget* items = ui_get_child_widget(gemMaterialWindow, "Panel_2");
    setSize(items, raised(itemPanelSize, extra));
    game::ui::setText(gemMaterialWindow, "Label_tabl", "142300");
    if (!UI_REQUIRE(items)) return;
    engine::Widget* row = ui_get_child_widget(items, "Panel_tiao");
    // A gem's picture goes into "Image_bg1", the image that holds the quality background for a
    // material, so the separate icon image is hidden.
    ui_set_visible(items, "Image_icon", false);
    LanguageDownloaderNode::setText(items, "Label_top", headerText(count, gem->getColor(), gem->getName()), false);
    ImageDownloaderNode::setImage(items, "Image_bg1", gem->getIcon().empty() ? kMissingIcon : gem->getIcon(), kMissingIcon,
                                  false);
    LanguageDownloaderNode::setText(items, "Label_text", gem->getDescription(), gem->getDescription(), false);
    if (!UI_REQUIRE(row)) return;
    // Also makes the row visible again after a material has hidden it, and it comes before the
    // cloning so that the copies start from a visible row.
    showEffectRow(row, effects[0]);
    // Heights count from the bottom, so in a panel made taller by extra the first row rises by the
    // same amount to stay at the top.
    row->setPosition(engine::Vec2(rowOrigin.x, rowOrigin.y + extra));
    if (engine::Widget* footer = ui_get_child_widget(gemMaterialWindow, "Panel_29")) {
        footer->setPosition(engine::Vec2(footerOrigin.x, footerOrigin.y + extra));
    }
    for (int i = 1; i < n; ++i) {
        engine::Widget* copy = widget_clone(row);
        if (copy == nullptr) continue;
        // The tag is how the reset finds the copies. The changed name keeps lookups of
        // "Panel_tiao" on the original row.
        copy->setTag(kRowCopyTag);
        copy->setName("Panel_3416");
        items->addChild(copy);
        showEffectRow(copy, effects[static_cast<std::size_t>(i)]);
        // The rows go down from the first to the last. With three effects the original sits two
        // steps above rowOrigin, the copy for i = 1 one step above it, and the copy for i = 2 on
        // rowOrigin itself.
        copy->setPosition(engine::Vec2(rowOrigin.x, rowOrigin.y + static_cast<float>(n - 1 - i) * kEffectRowStep));
    }
}

void IronSimithPopupLayer::showMaterialWindow(int materialId, const std::function<void()>& onClose, int count) {
    if (gemMaterialWindow != nullptr && gemMaterialWindow->isVisible()) return;
    initGemMaterialWindow();
    if (gemMaterialWindow == nullptr) return;
    gemMaterialWindow->setVisible(true);
    // A material shows no effect rows, so a window stretched by an earlier gem goes back to its
    // original size.
    resetGemMaterialWindow();
    onClosed = onClose;  // as for a gem: kept whatever the window shows
    const std::shared_ptr<MaterialDesc> material = MaterialDesc::getMaterialDesc(materialId);
    // An unknown id leaves the window open with its earlier texts; the callback is already stored,
    // so closing still reaches the opener.
    if (material == nullptr) return;
    game::ui::setText(gemMaterialWindow, "Label_tabl", "142301");
    engine::Widget* items = ui_get_child_widget(gemMaterialWindow, "Panel_2");
    if (!UI_REQUIRE(items)) return;
    // Hidden rather than removed, because the next gem fills this row and clones it.
    ui_set_visible(items, "Panel_tiao", false);
    LanguageDownloaderNode::setText(items, "Label_top", headerText(count, material->getColor(), material->getName()),
                                    false);
    ImageDownloaderNode::setImage(items, "Image_icon", material->getIcon().empty() ? kMissingIcon : material->getIcon(),
                                  kMissingIcon, false);
    if (material->getColor() >= 0 && material->getColor() <= kTopColor) {
        game::ui::setImage(items, "Image_bg1", ResourceController::getQualityBackground(material->getColor()));
    } else {
        // A colour without a background hides the image, which could otherwise still show the
        // previous gem or material.
        ui_set_visible(items, "Image_bg1", false);
    }
    LanguageDownloaderNode::setText(items, "Label_text", material->getDescription(), material->getDescription(), false);
}

void IronSimithPopupLayer::showDecomposedMaterialWindow(int materialId) {
    initDecomposedMaterialWindow();
    if (decomposedWindow == nullptr) return;
    // No test for an open window here, unlike for gems and materials: a new result replaces the
    // one on show.
    decomposedWindow->setVisible(true);
    const std::shared_ptr<MaterialDesc> material = MaterialDesc::getMaterialDesc(materialId);
    if (material == nullptr) return;
    engine::Widget* result = ui_get_child_widget(decomposedWindow, "Panel_3");
    if (!UI_REQUIRE(result)) return;
    ImageDownloaderNode::setImage(result, "Image_icon", material->getIcon().empty() ? kMissingIcon : material->getIcon(),
                                  kMissingIcon, false);
    if (material->getColor() >= 0 && material->getColor() <= kTopColor) {
        game::ui::setImage(result, "Image_bg1", ResourceController::getQualityBackground(material->getColor()));
    } else {
        ui_set_visible(result, "Image_bg1", false);
    }
    game::ui::setText(decomposedWindow, "Label_tabl", "A200062");
    game::ui::setText(result, "Label_top", "A200063");
    LanguageDownloaderNode::setText(
        result, "Label_text",
        LanguageDownloaderTextInfo("900307", material->getName(),
                                   {std::to_string(material->getColor() + 1), material->getName()}),
        false);
    game::ui::setButtonText(result, "Button_d", "B100033");
}

void IronSimithPopupLayer::initEquipmentGemWindow() {
    if (gemWindow != nullptr) return;
    gemWindow = EquipmentGemWindowWidget::create();
    if (gemWindow == nullptr) return;
    addChild(gemWindow);
    placeCentred(gemWindow);
}

void IronSimithPopupLayer::showEquipmentGemWindow(const EquipmentGemWindowWidget::EquipmentGemInfo& info,
                                                  const std::function<void()>& onClose) {
    initEquipmentGemWindow();
    // Stored before the window is checked, so closing the layer runs the callback even if the
    // window could not be made.
    onClosed = onClose;
    if (gemWindow == nullptr) return;
    gemWindow->setVisible(true);
    gemWindow->updateGems(info);
}

void IronSimithPopupLayer::showSelectGemWindow(const std::function<void(int)>& onSelected,
                                               const std::function<void()>& onClose) {
    // Two separate callbacks: onClose runs when the layer closes, whether or not a gem was picked,
    // while onSelected is handed to the window below.
    onClosed = onClose;
    if (selectGemWindow == nullptr) {
        selectGemWindow = SelectGemWindowWidget::create();
        if (selectGemWindow == nullptr) return;
        addChild(selectGemWindow);
        placeCentred(selectGemWindow);
    }
    selectGemWindow->setVisible(true);
    selectGemWindow->updateGems(onSelected);
}

// The first visible window takes the touch, and true is returned even where nothing was hit, so
// the touch is not passed on while a window is open. After close() no member is used, since
// closing may take this layer out of the scene.
bool IronSimithPopupLayer::onClick(engine::Touch* touch) {
    if (infoWindow != nullptr && infoWindow->isVisible()) {
        if (ui_child_button_is_clicked(infoWindow, "Button_4", touch)) close();
        return true;
    }
    if (effectWindow != nullptr && effectWindow->isVisible()) {
        if (effectWindow->canBeClosed(touch)) close();
        return true;
    }
    if (gemMaterialWindow != nullptr && gemMaterialWindow->isVisible()) {
        if (ui_child_button_is_clicked(gemMaterialWindow, "Button_close", touch)) close();
        return true;
    }
    if (decomposedWindow != nullptr && decomposedWindow->isVisible()) {
        engine::Widget* result = ui_get_child_widget(decomposedWindow, "Panel_3");
        if (ui_child_button_is_clicked(decomposedWindow, "Button_close", touch) ||
            ui_child_button_is_clicked(result, "Button_d", touch)) {
            close();
        }
        return true;
    }
    if (gemWindow != nullptr && gemWindow->isVisible()) {
        // The window is asked first whether the touch closes it; any other touch is passed on to
        // its own controls.
        if (gemWindow->canBeClosed(touch)) {
            close();
        } else {
            gemWindow->onClicked(touch);
        }
        return true;
    }
    if (selectGemWindow != nullptr && selectGemWindow->isVisible()) {
        if (selectGemWindow->canBeClosed(touch)) {
            close();
        } else {
            selectGemWindow->onClick(touch);
        }
        return true;
    }
    return false;
}

bool IronSimithPopupLayer::isSelfWindowShowing() {
    // Counts the text and effect windows alone; for the other four windows the answer is false.
    return (infoWindow != nullptr && infoWindow->isVisible()) || (effectWindow != nullptr && effectWindow->isVisible());
}
