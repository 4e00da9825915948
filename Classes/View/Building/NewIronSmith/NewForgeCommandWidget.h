#pragma once
// The forge screen's panel for one recipe: the target piece, one slot per
// material piece (filled at first with the best materials held), the chance
// of each result quality, the gold and the instant price, the forge, instant
// and help buttons; while this recipe is forged, the progress, the time left,
// cancel, speed-up and the crafting particles. It sends nothing itself:
// every action goes to one of its callbacks, which the screen replaces.
//
// Made by create() (null when init fails). GL thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Button;
}
class ForgeEffectWidget;

class NewForgeCommandWidget : public UIWidget {
public:
    enum Mode { Choosing = 0, Forging = 1 };
    struct MaterialSlot {
        engine::Widget* panel = nullptr;
        int materialId = 0;
    };
    using Materials = std::map<int, int>;
    static constexpr int kNoSlot = 2147483647;
    static constexpr int kMostSlots = 4;
    static constexpr int kForgeParticleTag = 3000;
    static constexpr int kIconParticleTag = 3001;

    static NewForgeCommandWidget* create();
    ~NewForgeCommandWidget() override;

    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch);

    void updateCommand(int equipmentId);
    void updateForgingCommand();
    void changeMaterial(int materialId);
    void highlightSelectedMaterials(int materialType);
    int getSelectedSlotIndex() const { return selectedSlotIndex; }
    Materials getSelectedMaterials() const;
    std::vector<int> getMaterialIds() const;
    std::vector<int> getRequiredBestMaterials() const;
    std::map<int, float> getEquipmentRates() const;
    int getBestQuality() const;
    static bool isSameType(int first, int second);
    void updateMaterialSlots(const std::vector<int>& materialIds);
    void updateQualityButtons();
    void showEffectWidget(int color);
    void hideEffectWidget();
    void highlightSlot(const MaterialSlot& slot);
    void stopHighlight();
    void updateQueueProgress();
    void playCraftingEffect();
    // Gems for the gold the player lacks and the forge time of the slots.
    double instantPrice(const std::vector<int>& materialIds) const;

    std::function<void(int, const Materials&)> onInstantForgeClicked = [](int, const Materials&) {};
    std::function<void(int, const Materials&)> onForgeClicked = [](int, const Materials&) {};
    std::function<void(int)> onMaterialClicked = [](int) {};
    std::function<void()> onMaterialUnselected = [] {};
    std::function<void(Mode)> onHelpClicked = [](Mode) {};
    std::function<void(int)> onCancelForgeClicked = [](int) {};
    std::function<void(int)> onBoostForgeClicked = [](int) {};

    Mode getMode() const { return mode; }
    int getEquipmentId() const { return equipmentId; }
    const std::vector<MaterialSlot>& getMaterialSlots() const { return materialSlots; }
    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::Widget* getEquipmentPanel() const { return equipmentPanel; }
    engine::Button* getForgeButton() const { return forgeButton; }
    engine::Button* getInstantForgeButton() const { return instantForgeButton; }
    engine::Button* getHelpButton() const { return helpButton; }
    engine::Button* getCancelButton() const { return cancelButton; }
    engine::Button* getBoostButton() const { return boostButton; }
    engine::Button* getQualityButton(int color) const;
    ForgeEffectWidget* getEffectWidget() const { return effectWidget; }

protected:
    NewForgeCommandWidget() = default;

    void showPrices(const std::vector<int>& materialIds);

    ForgeEffectWidget* effectWidget = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* equipmentPanel = nullptr;
    engine::Button* instantForgeButton = nullptr;
    engine::Button* forgeButton = nullptr;
    engine::Button* helpButton = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* boostButton = nullptr;
    Mode mode = Choosing;
    std::vector<MaterialSlot> materialSlots;
    std::map<int, engine::Button*> qualityButtons;
    int equipmentId = 0;
    int selectedSlotIndex = kNoSlot;
    int64_t frameCounter = 0;
    WidgetPoolList widgetPool;
};
