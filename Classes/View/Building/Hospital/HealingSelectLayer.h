#pragma once
// The panel the hospital lays over its list for one wounded unit kind: the
// unit's card, and either the choice of how many of the wounded to heal
// (slider and typed number, "1,250" read as 1250) with what that count costs
// in each resource against the stock and how long it takes, or, for a locked
// kind, the research and building level it needs. The confirm button writes
// the count into the healing plan and posts "ui_recover_soldiers_added"; the
// dismiss button opens the dismiss screen for the kind's wounded.
//
// The count is bounded to 0 .. getMaxCureNum(): the wounded count, and for
// each resource with a positive healing price the stock divided by it (each
// kind against the full stock; the hospital's capacity is the request's
// check). Every refreshView starts again at 0.
//
// The hospital screen makes it on its first row tap (tag 99998, z 500) and
// hands it the kind and a reference to its plan; the plan must outlive the
// panel. Without a plan the panel writes into one of its own, so it can be
// used alone. GL thread only.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "View/Building/Barrack/CountSelectLayer.h"
#include "View/Building/Barrack/TroopUnitPanel.h"

namespace engine {
class Button;
class GradientLayer;
class Touch;
class Widget;
}  // namespace engine

class BarrackData;

class HealingSelectLayer : public CountSelectLayer {
public:
    // Unit id to the count to heal, as the heal requests take it.
    using Plan = std::unordered_map<int, int>;

    static constexpr const char* kLayout = troop_panel::kLayout;
    // Posted, without payload, when a count went into the plan.
    static constexpr const char* kRecoverSoldiersAdded = "ui_recover_soldiers_added";
    // The requirement line of a building level.
    static constexpr const char* kBuildingLevelKey = "140705";

    // Widgets of the layout, beside the shared unit panel's.
    struct Names {
        static constexpr const char* kCountPanel = "Panel_28";   // slider, field and time
        static constexpr const char* kSlider = "Slider_34";      // in the count panel
        static constexpr const char* kField = "TextField_45";    // in the count panel: the typed count
        static constexpr const char* kTime = "Label_34";         // in the count panel: the healing time
        static constexpr const char* kActions = "Panel_39";      // the confirm button's panel
        static constexpr const char* kConfirm = "Button_42";     // in the actions: "B100017"
        static constexpr const char* kCard = "Panel_5";          // the unit card
        static constexpr const char* kUpkeep = "Label_12";       // in the card: upkeep of the count
    };

    static HealingSelectLayer* create();
    ~HealingSelectLayer() override;

    bool init() override;
    void update(float seconds) override;
    // False when the touch misses the panel (the owner then closes it).
    bool onClick(engine::Touch* touch) override;
    int32_t getOnClickEffect() override;

    // With a kind: keeps it and the plan, then refreshView; with none, nothing.
    void setDataAndUpdate(std::shared_ptr<BarrackData> kind, Plan& plan);
    // The same, writing into the panel's own plan.
    void setDataAndUpdate(std::shared_ptr<BarrackData> kind);
    void refreshView();
    int getMaxCureNum() const;
    void refresh4Locked();
    void refresh4Unlock();

    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::Button* getConfirmButton() const { return confirmButton; }
    engine::Button* getDismissButton() const { return dismissButton; }
    const std::shared_ptr<BarrackData>& getSoldierData() const { return soldierData; }
    int getSelectedNum() const { return selectedCount; }
    int getMaxCureNumShown() const { return maxCount; }
    const Plan& getCuringPlan() const { return *curingPlan; }

protected:
    HealingSelectLayer() = default;

    void refreshCount() override { refresh4Unlock(); }

private:
    // The confirmed count into the plan, the notice and the callback.
    void confirm();

    engine::Widget* rootWidget = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* dismissButton = nullptr;
    engine::GradientLayer* gradientLayer = nullptr;
    std::shared_ptr<BarrackData> soldierData;
    Plan ownPlan_;
    // The hospital's plan, or ownPlan_.
    Plan* curingPlan = &ownPlan_;
};
