#pragma once
// The full-screen window that celebrates the hero's level-up: the hero's name
// and new level at the top ("lords_new_17_1"), the centred level-up picture
// over a background, and at the bottom ("lords_new_27_1") the power and the
// skill points gained with a close button and one to the lord skill screen.
// Built once the hero sprite sheet is there. Shown in the middle of the popup
// host by the hero controller. GL thread only.

#include <memory>

#include "View/Window/AbstractWindowWidget.h"
#include "base/Value.h"

class AsyncImagesLoader;
class HeroImageWidget;

namespace engine {
class ImageView;
class Touch;
class Widget;
}  // namespace engine

class HeroUpdateWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kTopLayout = "lords_new_17_1";
    static constexpr const char* kBottomLayout = "lords_new_27_1";
    static constexpr const char* kBackground = "image/hero_levelup_bg.epng";

    static HeroUpdateWindow* create();
    ~HeroUpdateWindow() override;

    bool init() override;
    // Keeps the push's values ("add_skill_point", "add_monster_point",
    // "add_power", "level", "hero_head"; 0 when absent).
    void showWindow(const engine::ValueMap& update);
    void onResourceLoaded();
    void doShowWindow();
    // "Button_1" closes; "Button_2" opens the lord skill screen and closes.
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    const engine::ValueMap& getUpdate() const { return updateData; }
    engine::Widget* getTopWidget() const { return topWidget; }
    engine::Widget* getBottomWidget() const { return bottomWidget; }
    engine::ImageView* getBackgroundImage() const { return backgroundImage; }
    HeroImageWidget* getHeroImage() const { return heroImage; }

protected:
    HeroUpdateWindow() = default;

private:
    engine::Widget* topWidget = nullptr;
    engine::Widget* bottomWidget = nullptr;
    engine::ImageView* backgroundImage = nullptr;
    HeroImageWidget* heroImage = nullptr;
    engine::ValueMap updateData;
    std::shared_ptr<AsyncImagesLoader> imageLoader;
};
