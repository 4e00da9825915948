#pragma once
// Lists what an alliance gives and asks the player to join one; its confirm
// button "Button_8" of "Panel_t4" runs onConfirm, which updateWindow sets.
// Shown by the popup host and by the trade hall. GL thread only.

#include <functional>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class JoinAllianceWindowWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/league_main_Popup_window_05_1";

    static JoinAllianceWindowWidget* create();
    bool init() override;

    void updateWindow(std::function<void()> onConfirm);
    // The confirm button, shown and bright, runs onConfirm: true.
    bool onClick(engine::Touch* touch);

    std::function<void()> onConfirm = [] {};

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::Widget* confirmButton_ = nullptr;

    // The player's tips hold no join yet under "joined_alliance".
    static bool neverJoinedAlliance();
};
