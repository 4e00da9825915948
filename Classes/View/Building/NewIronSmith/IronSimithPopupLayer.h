#pragma once
// The smithy's popup host, laid over every screen under tag 10023: one
// window at a time (a text window, plain or with the six qualities; the
// equipment effect window; a gem's or a material's information; the
// material a decomposition gave; the gems of a piece; the gem chooser). Screens call the static show functions,
// which fetch the layer from the main scene (made on first use); a close runs
// the kept close function and then removes the layer with its windows.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Building/NewIronSmith/EquipmentEffectWidget.h"
#include "View/Building/NewIronSmith/EquipmentGemWindowWidget.h"
#include "View/TouchChainMiddleLayer.h"
#include "base/Geometry.h"

namespace engine {
class ColorLayer;
}

class SelectGemWindowWidget;

class IronSimithPopupLayer : public TouchChainMiddleLayer {
public:
    using Effects = std::vector<EquipmentEffectWidget::EquipmentEffect>;

    static constexpr int kRowCopyTag = 3416;
    static constexpr float kEffectRowStep = 40;

    static IronSimithPopupLayer* create();
    ~IronSimithPopupLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfWindowShowing() override;

    // The main scene's layer, made on first use; null without a main scene.
    static IronSimithPopupLayer* getPopupLayer();
    static void showInfo(const std::string& titleKey, const std::string& textKey);
    static void showRecipeInfo(const std::string& titleKey, const std::string& textKey);
    static void showEquipmentEffects(int equipmentId, const Effects& groups);
    static void showEquipmentEffects(int equipmentId, const Effects& previous, const Effects& current);
    static void showGem(int gemId, const std::function<void()>& onClose, int count);
    static void showMaterial(int materialId, const std::function<void()>& onClose, int count);
    static void showDecomposedMaterial(int materialId);
    static void showEquipmentGem(const EquipmentGemWindowWidget::EquipmentGemInfo& info,
                                 const std::function<void()>& onClose);
    // The gem chooser: the selection gets the chosen gem id.
    static void showSelectGem(const std::function<void(int)>& onSelected, const std::function<void()>& onClose);
    // The scene's layer, when there is one, closes (closeLayer).
    static void close();
    // Runs the kept close function, then the main scene removes the layer at
    // once; a layer outside the scene only hides.
    void closeLayer();

    void showInfoWindow(const std::string& titleKey, const std::string& textKey);
    void showRecipeInfoWindow(const std::string& titleKey, const std::string& textKey);
    void showEquipmentEffectWindow(int equipmentId, const Effects& groups);
    void showEquipmentEffectWindow(int equipmentId, const Effects& previous, const Effects& current);
    void showGemWindow(int gemId, const std::function<void()>& onClose, int count);
    void showMaterialWindow(int materialId, const std::function<void()>& onClose, int count);
    void showDecomposedMaterialWindow(int materialId);
    void showEquipmentGemWindow(const EquipmentGemWindowWidget::EquipmentGemInfo& info,
                                const std::function<void()>& onClose);
    void showSelectGemWindow(const std::function<void(int)>& onSelected, const std::function<void()>& onClose);

    // Run by close; each window that takes a callback replaces it.
    std::function<void()> onClosed = [] {};

    engine::Widget* getInfoWindow() const { return infoWindow; }
    engine::Widget* getQualityPanel() const { return qualityPanel; }
    engine::Widget* getGemMaterialWindow() const { return gemMaterialWindow; }
    engine::Widget* getDecomposedWindow() const { return decomposedWindow; }
    EquipmentEffectWindowWidget* getEffectWindow() const { return effectWindow; }
    EquipmentGemWindowWidget* getGemWindow() const { return gemWindow; }
    SelectGemWindowWidget* getSelectGemWindow() const { return selectGemWindow; }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    const engine::Size& getWindowSize() const { return windowSize; }
    const engine::Vec2& getRowOrigin() const { return rowOrigin; }
    const engine::Vec2& getFooterOrigin() const { return footerOrigin; }

protected:
    IronSimithPopupLayer() = default;

    void initInfoWindow();
    void initEffectWindow();
    void initGemMaterialWindow();
    void initDecomposedMaterialWindow();
    void initEquipmentGemWindow();
    void fillTextWindow(const std::string& titleKey, const std::string& textKey, bool withQualities);
    // Centred on the layer, undoing its scale.
    void placeCentred(engine::Widget* window);
    // Back to the sizes and row place the window was loaded with; no copies.
    void resetGemMaterialWindow();

    EquipmentEffectWindowWidget* effectWindow = nullptr;
    EquipmentGemWindowWidget* gemWindow = nullptr;
    SelectGemWindowWidget* selectGemWindow = nullptr;
    engine::Widget* infoWindow = nullptr;
    engine::Widget* qualityPanel = nullptr;
    engine::Widget* gemMaterialWindow = nullptr;
    engine::Widget* decomposedWindow = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    engine::Size windowSize;
    engine::Size framePanelSize;
    engine::Size itemPanelSize;
    engine::Vec2 rowOrigin;
    engine::Vec2 footerOrigin;
    WidgetPoolList widgetPool;
};
