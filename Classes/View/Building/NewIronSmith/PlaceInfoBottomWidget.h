#pragma once
// The lower panel of the lord's slot screen, for one owned piece: its name,
// its level line (green when the lord reaches it), the equip or take-off
// button, the button to the equipment screen, the view-gems button when the
// piece holds gems, and its effects grouped by kind. A piece other than the
// last worn one shown lists its difference from that one, gains green and
// losses red. The panel sends nothing: its buttons call the owner's callbacks.
//
// Made by create() (null when init fails). GL thread only.

#include <functional>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Building/NewIronSmith/EquipmentEffectWidget.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

class PlaceInfoBottomWidget : public UIWidget {
public:
    using Effects = std::vector<EquipmentEffectWidget::EquipmentEffect>;
    static constexpr const char* kLayout = "new/lords_new_09_1";
    static constexpr int kEquipMode = 0;
    static constexpr int kUnequipMode = 1;

    static PlaceInfoBottomWidget* create();
    ~PlaceInfoBottomWidget() override;

    bool init() override;
    void onExit() override;
    bool onClick(engine::Touch* touch);
    // Nothing changes for a piece not owned or without its row.
    void updateEquipment(int equipmentId);
    void updateEquipment();
    static bool hasGems(int equipmentId);
    static bool isEquipped(int equipmentId);
    static bool canEquip(int equipmentId);
    // The piece's own effects and its gems', by ascending group.
    static Effects getEffects(int equipmentId);
    // The second piece's effects less the first's, groups by name.
    static Effects diffEffects(int baseId, int equipmentId);
    static EquipmentEffectWidget::EquipmentEffect diffEffect(const EquipmentEffectWidget::EquipmentEffect& base,
                                                             const EquipmentEffectWidget::EquipmentEffect& group);
    void updateEffects(const Effects& groups);

    std::function<void(int)> onEquipButtonClicked = [](int) {};
    std::function<void(int)> onUnequipButtonClicked = [](int) {};
    std::function<void(int)> onInstallButtonClicked = [](int) {};
    std::function<void(int)> onViewGemsButtonClicked = [](int) {};

    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::Button* getCommandButton() const { return commandButton; }
    engine::Button* getInstallButton() const { return installButton; }
    engine::Button* getGemsButton() const { return gemsButton; }
    engine::Button* getEffectsButton() const { return effectsButton; }
    engine::ScrollView* getEffectView() const { return effectView; }
    const std::vector<EquipmentEffectWidget*>& getEffectWidgets() const { return effectWidgets; }
    int getMode() const { return mode; }
    int getWornEquipmentId() const { return wornEquipmentId; }
    int getEquipmentId() const { return equipmentId; }

protected:
    PlaceInfoBottomWidget() = default;

    void styleCommandButton(const char* name);
    void clearEffectWidgets();

    engine::Widget* rootWidget = nullptr;
    engine::Button* commandButton = nullptr;
    engine::Button* installButton = nullptr;
    engine::Button* gemsButton = nullptr;
    engine::Button* effectsButton = nullptr;
    engine::ScrollView* effectView = nullptr;
    std::vector<EquipmentEffectWidget*> effectWidgets;
    int mode = kEquipMode;
    int wornEquipmentId = 0;
    int equipmentId = 0;
    WidgetPoolList widgetPool;
};
