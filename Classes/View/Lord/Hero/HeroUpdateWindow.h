#pragma once
// The window that celebrates the hero's level-up: its two layouts
// ("lords_new_17_1" at the top, "lords_new_27_1" at the bottom) are
// read at construction and it keeps the update it shows; the texts and the
// picture come with the hero screens. Shown in the middle of the popup host
// by the hero controller. GL thread only.

#include "View/Window/AbstractWindowWidget.h"
#include "base/Value.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class HeroUpdateWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kTopLayout = "lords_new_17_1";
    static constexpr const char* kBottomLayout = "lords_new_27_1";

    static HeroUpdateWindow* create();
    ~HeroUpdateWindow() override;

    bool init() override;
    void showWindow(const engine::ValueMap& update);
    // "Button_1" closes.
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    const engine::ValueMap& getUpdate() const { return update; }

protected:
    HeroUpdateWindow() = default;

private:
    engine::Widget* topWidget = nullptr;
    engine::Widget* bottomWidget = nullptr;
    engine::ValueMap update;
};
