#pragma once
// The window in which the player pays to revive his dead hero with the
// diamond price of the revive item, or with alliance loyalty at its alliance
// price while the alliance shop holds the item. The player selects a way and
// confirms ("rhe"); a revival closes the window. "Button_close" closes it.
// Shown on the popup host by the hero controller. GL thread only.

#include "View/Window/AbstractWindowWidget.h"
#include "core/Notice.h"

namespace engine {
class Button;
class Touch;
class Widget;
}  // namespace engine

class ReviveHeroWindowWidget : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "Popup_window_new_09_1";
    static constexpr int kReviveItem = 1000120;

    static ReviveHeroWindowWidget* create();
    ~ReviveHeroWindowWidget() override;

    bool init() override;
    // Fills at once without an alliance, else after the shop's stock came.
    void showWindow();
    void doUpdateWindow();
    void updateSelection();
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;
    void onAllianceInventoryUpdated(const engine::Notice& object);
    void onHeroReviveUpdated(const engine::Notice& object);

    static int getCoinPrice();
    static int getLoyaltyPrice();
    static bool canBuyWithLoyalty();

    engine::Widget* getLayout() const { return layout; }
    engine::Button* getSelectButton() const { return selectButton; }
    engine::Widget* getLeftPanel() const { return leftPanel; }
    engine::Widget* getRightPanel() const { return rightPanel; }
    int getSelection() const { return selection; }

protected:
    ReviveHeroWindowWidget() = default;

private:
    engine::Widget* layout = nullptr;
    engine::Button* selectButton = nullptr;
    engine::Widget* leftPanel = nullptr;
    engine::Widget* rightPanel = nullptr;
    int selection = 0;
};
