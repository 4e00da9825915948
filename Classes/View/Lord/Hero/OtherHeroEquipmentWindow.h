#pragma once
// One piece of equipment worn by another player's hero: name, icon, quality
// frame and description from the equipment table; no gems, no action.
// "Button_close" closes it. Made by create() (null when init fails) and shown
// by the window controller. GL thread only.

#include "Data/Hero/General.h"
#include "View/Window/AbstractWindowWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class OtherHeroEquipmentWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "lords_new_21_1";
    static constexpr float kHeight = 220;

    static OtherHeroEquipmentWindow* create();
    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    // Nothing is filled for an equipment id without a record.
    void showWindow(const General::EquipmentInfo& info);
    engine::Widget* getLayout() const { return layout; }

protected:
    OtherHeroEquipmentWindow() = default;

private:
    engine::Widget* layout = nullptr;
};
