#pragma once
// What one recipe gives at one quality: the piece's name, the quality with
// its forge chance and the piece's level, and one row per effect with its
// value at that quality. Refilled by each updateEffects; its rows go on each
// refill and when it leaves the scene.
//
// Made by create() (null when init fails). GL thread only.

#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class ScrollView;
}

class ForgeEffectWidget : public UIWidget {
public:
    static constexpr float kRowStep = 32;

    static ForgeEffectWidget* create();
    ~ForgeEffectWidget() override;

    bool init() override;
    void onExit() override;
    bool isCloseClicked(engine::Touch* touch);
    // Nothing for an equipment id without its record.
    void updateEffects(int equipmentId, int color, float rate);
    void recycleEffectItems();

    engine::Widget* getRootWidget() const { return rootWidget; }
    const std::vector<engine::Widget*>& getEffectRows() const { return effectRows; }

protected:
    ForgeEffectWidget() = default;

    engine::Widget* rootWidget = nullptr;
    engine::ScrollView* scrollView = nullptr;
    std::vector<engine::Widget*> effectRows;
    WidgetPoolList widgetPool;
};
