#pragma once
// The window in which the player pays to revive his dead hero: its layout
// ("Popup_window_new_09_1") is read at construction; the two ways to pay
// come with the hero screens. "Button_close" closes it. Shown on the popup
// host by the hero controller. GL thread only.

#include "View/Window/AbstractWindowWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class ReviveHeroWindowWidget : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "Popup_window_new_09_1";

    static ReviveHeroWindowWidget* create();
    ~ReviveHeroWindowWidget() override;

    bool init() override;
    // Fills the window; counted until its content exists.
    void showWindow() { ++shown; }
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    int getShownCount() const { return shown; }

protected:
    ReviveHeroWindowWidget() = default;

private:
    engine::Widget* layout = nullptr;
    int shown = 0;
};
