#pragma once
// One forge recipe as a card: the piece, its effects at the best quality the
// player's materials reach, the chance of each result quality, whether the
// recipe's requirements are met (forge button bright, "yes" panel) and the
// buttons to its requirements window. Also the requirement rules the
// requirements window and the sort of the recipe list use: a recipe's
// requirements are cached per equipment id until resetRequirements (or the
// engine's reset), each computed against the whole stock of materials as it
// stood when the first of them was computed after the reset.
//
// Made by create() (null when init fails). GL thread only.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Constants/ui/feature_display.h"
#include "View/Widget/UIWidget.h"

class RecipeItemWidget : public UIWidget {
public:
    struct Requirement {
        int kind = 0;  // 0 hero level, 1 gold, 2 one material piece
        int level = 0;
        int gold = 0;
        int materialType = 0;
        int materialId = 0;  // the stack set aside for the piece; 0 none
        int count = 0;       // 1 when a piece was set aside

        bool meetRequirement() const;
        std::string getNumText() const;
        // The icon and name key of the first material of the kind.
        std::pair<std::string, std::string> getMateiralIconAndName() const;
    };
    static constexpr int kHeroLevel = 0;
    static constexpr int kGold = 1;
    static constexpr int kMaterial = 2;
    static constexpr int kQualities = 6;

    static RecipeItemWidget* create();
    ~RecipeItemWidget() override;

    bool init() override;
    void onExit() override;
    void updateItem(int equipmentId);
    bool onClick(engine::Touch* touch);

    static float getHeight(int equipmentId);
    static const std::vector<Requirement>& getRequirements(int equipmentId);
    static std::vector<Requirement> doGetRequirements(int equipmentId);
    static void resetRequirements();
    static bool meetRecipeRequirements(int equipmentId);
    static int getMaterialId(int materialType, int color);

    // Pieces per colour (0 to 5) of the shown recipe's set-aside materials.
    std::map<int, int> getRequiredMaterials() const;
    int getHighestQuality() const;
    void updateQualityButtons();
    void highlightQualityButton(int color);
    engine::Widget* getOrCreateEffectWidget(int index);
    void updateEffectWidget(engine::Widget* row, const EquipmentEffectDesc& effect);
    int getVisibleEffectWidgetSize() const;
    void updateEffects(const std::vector<EquipmentEffectDesc>& effects);
    void recycleWidgets();

    std::function<void(int)> onForgeClicked = [](int) {};

    engine::Widget* getCardWidget() const { return cardWidget; }
    engine::Widget* getQualityPanel() const { return qualityPanel; }
    engine::Widget* getForgeButton() const { return forgeButton; }
    const std::vector<engine::Widget*>& getEffectRows() const { return effectRows; }
    engine::Widget* getQualityButton(int color) const;
    int getEquipmentId() const { return equipmentId; }
    static std::size_t cachedRequirementCount();

protected:
    RecipeItemWidget() = default;

    engine::Widget* cardWidget = nullptr;
    engine::Widget* qualityPanel = nullptr;
    engine::Widget* forgeButton = nullptr;
    std::vector<engine::Widget*> effectRows;
    std::map<int, engine::Widget*> qualityButtons;
    int equipmentId = 0;
};
