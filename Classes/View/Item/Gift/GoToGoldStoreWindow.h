#pragma once
// The window that sends the player to the gem shop when he lacks the item a
// mode needs: the gift mode's texts by default, the casino's intermediate or
// advanced mode's after the switch. "Button_4" closes it; "Button_8" logs the
// shop visit with the window's recharge source (5 gift mode, 6 casino) and
// opens the shop. Shown on the popup host. GL thread only.

#include "View/Window/AbstractWindowWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class GoToGoldStoreWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "league_main_Popup_window_05_1";

    static GoToGoldStoreWindow* create();
    ~GoToGoldStoreWindow() override;

    bool init() override;
    void updateCasinoIntermediateMode();
    void updateCasinoAdvancedMode();
    bool onClickAndClose(engine::Touch* touch) override;

    engine::Widget* getRootWidget() const { return rootWidget; }
    int getRechargeSource() const { return rechargeSource; }

protected:
    GoToGoldStoreWindow() = default;

private:
    void setTexts(const char* titleKey, const char* messageKey);

    engine::Widget* rootWidget = nullptr;
    int rechargeSource = -1;
};
