#pragma once
// The forge of one recipe: the command panel under the top bar and, below
// it, the player's materials the recipe can use (what is left after the
// slots took theirs). The panel's actions become the forge requests: forge
// on the queue, forge at once for gems (after a confirmation; the screens of
// the forge then close), cancel the running forge (after a confirmation;
// the screens close), speed-up and help. A request's spinner and mask cover
// the screen until its answer, its error or the time-out, and a second
// request waits for them.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>
#include <vector>

#include "View/Building/NewIronSmith/IngredientWidget.h"
#include "View/Building/NewIronSmith/ItemContainerTableViewLayer.h"
#include "View/Building/NewIronSmith/NewForgeCommandWidget.h"
#include "View/LifeToken.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
}

class NewEquipmentForgeLayer : public TouchChainMiddleLayer {
public:
    using Grid = ItemContainerTableViewLayer<IngredientWidget>;
    using Materials = NewForgeCommandWidget::Materials;

    static NewEquipmentForgeLayer* create();
    ~NewEquipmentForgeLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Nothing for an id without its recipe record.
    void updateForge(int equipmentId);
    std::vector<IngredientWidget::Info> getInfos(const std::vector<int>& materialTypes, const Materials& placed) const;
    void onForgeQueueUpdated(const engine::Notice& object);
    void onForgeImmediateOK(const engine::Notice& object);
    void closeSelf();

    void onInstantForgeClicked(int equipmentId, const Materials& materials);
    void onForgeClicked(int equipmentId, const Materials& materials);
    void onMaterialClicked(int materialId);
    void onMaterialUnselected();
    void onHelpClicked(NewForgeCommandWidget::Mode mode);
    void onCancelForgeClicked(int equipmentId);
    void onBoostForgeClicked(int equipmentId);
    void onIngredientClicked(IngredientWidget* cell);

    int getEquipmentId() const { return equipmentId; }
    Grid* getIngredientGrid() const { return ingredientGrid; }
    NewForgeCommandWidget* getCommandWidget() const { return commandWidget; }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }

protected:
    NewEquipmentForgeLayer() = default;

    // The recipe's material types, or only the type of one material.
    std::vector<int> recipeTypes() const;
    void showIngredients(const std::vector<int>& materialTypes);

    Grid* ingredientGrid = nullptr;
    NewForgeCommandWidget* commandWidget = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    int equipmentId = 0;
    // Confirmations outlive nothing: their callbacks check it.
    LifeToken life;
};
