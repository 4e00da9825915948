#pragma once
// The combining of materials and gems: the command panel above a grid of the
// player's materials or gems (one grid per mode, one shown). A chosen stack
// shows in the panel; combining asks once or as often as the stack allows
// (for 8 or more) and then for a confirmation; the answer plays the combine
// effect, announces the result 2 s later and frees the screen 3 s after it.
//
// Waits: the data fetch ends on its answer, its refusal or 30 s; a combine
// on its answer, its refusal or 30 s. While either runs no second request
// of the kind goes out, and during a combine the screen's controls (the tabs
// too) are frozen.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <vector>

#include "View/Building/NewIronSmith/CombineCommandWidget.h"
#include "View/Building/NewIronSmith/IngredientWidget.h"
#include "View/Building/NewIronSmith/ItemContainerTableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
}

class CombineLayer : public TouchChainMiddleLayer {
public:
    using Grid = ItemContainerTableViewLayer<IngredientWidget>;

    static constexpr const char* kWindowLayout = "new/forge_new_14_1";
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr int kMaskZOrder = 9998;
    static constexpr int kWindowZOrder = 9999;
    static constexpr int kMaskOpacity = 175;
    static constexpr int kCombineMoreThan = 7;
    static constexpr float kAnnounceDelay = 2;
    static constexpr float kFreeDelay = 1;
    // The wait of a combine that got no usable answer ended.
    static constexpr const char* kCombineWaitEnded = "ui_combine_wait_ended";

    static CombineLayer* create();
    ~CombineLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Fetches the equipment data anew unless a fetch is on its way.
    void updateCombine();

    void onEquipmentDataUpdated(const engine::Notice& object);
    void onMaterialComposed(const engine::Notice& object);
    void onGemComposed(const engine::Notice& object);
    void onCombineWaitEnded(const engine::Notice& object);

    std::vector<IngredientWidget::Info> getInfos(CombineCommandWidget::Mode mode) const;
    void updateItems(bool holdPosition);
    void onIngredientClicked(IngredientWidget* widget);
    void onGetClicked();
    void onCombineClicked();
    void onHelpClicked();
    void onTabClicked();

    static bool canCombineMaterial(int materialId);
    static bool canCombineGem(int gemId);
    static bool isMaterialTopColor(int materialId);
    static bool isGemTopColor(int gemId);
    bool canCombineMore() const;

    void showCombineWindow();
    void hideCombineWindow();
    void showCombineConfirmWindow();
    void hideCombineConfirmWindow();
    bool onCombineWindowClicked(engine::Touch* touch);
    bool onCombineConfirmWindowClicked(engine::Touch* touch);
    void doCombine(bool combineAll);
    void disableAll(bool disable);

    CombineCommandWidget* getCommandWidget() const { return commandWidget; }
    Grid* getMaterialGrid() const { return materialGrid; }
    Grid* getGemGrid() const { return gemGrid; }
    engine::Widget* getCombineWindow() const { return combineWindow; }
    engine::Widget* getConfirmWindow() const { return confirmWindow; }
    engine::ColorLayer* getMask() const { return mask; }
    bool isLoading() const { return loading; }
    bool isCombining() const { return combining; }
    bool isCombineAll() const { return combineAll; }
    bool isSelfRequesting() override { return loading || combining; }

protected:
    CombineLayer() = default;

    void addWindow(engine::Widget*& window);
    Grid* currentGrid() const;
    void onComposed(const engine::Notice& object, CombineCommandWidget::Mode mode, const char* idKey,
                    const char* eventName, const char* dataIdKey);
    void endCombining();

    Grid* materialGrid = nullptr;
    Grid* gemGrid = nullptr;
    CombineCommandWidget* commandWidget = nullptr;
    engine::Widget* backgroundWidget = nullptr;
    engine::Widget* combineWindow = nullptr;
    engine::Widget* confirmWindow = nullptr;
    engine::ColorLayer* mask = nullptr;
    bool loading = false;
    bool combining = false;
    bool combineAll = false;
};
