/*
 * Fills a level-up window from a map of pushed values and answers touches on it. The values are
 * stored first, and the drawing waits for the hero sprite sheet to load, so data passes from
 * showWindow through the loader's callback to doShowWindow. Later calls find the loader in place
 * and draw at once, reusing the layouts and the background. The two click methods sort a touch
 * into closing the window or staying on it.
 */
#include "View/Lord/Hero/HeroUpdateWindow.h"

#include <algorithm>
#include <new>
#include <string>

#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/HeroController.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Plugin/Kivo/AsyncImagesLoader.h"
#include "View/Lord/Hero/HeroImageWidget.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/ImageView.h"
#include "ui/Widget.h"

namespace {

int intOf(const engine::ValueMap& map, const char* key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second.asInt() : 0;
}

// A null widget counts as not hit, so the click methods can run before doShowWindow has created
// the parts.
bool hitWidget(engine::Widget* widget, engine::Touch* touch) { return widget != nullptr && ui_is_clicked(widget, touch); }

}  // namespace

HeroUpdateWindow* HeroUpdateWindow::create() { return engine::initAutoreleased(new (std::nothrow) HeroUpdateWindow()); }

HeroUpdateWindow::~HeroUpdateWindow() = default;

bool HeroUpdateWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(engine::Size(visible.width, visible.height));
    return true;
}

void HeroUpdateWindow::showWindow(const engine::ValueMap& values) {
    // Stored before the branch because doShowWindow takes no arguments and reads updateData, on
    // the first call later from the loader's callback.
    updateData = values;
    if (imageLoader) {
        doShowWindow();
        return;
    }
    imageLoader = std::make_shared<AsyncImagesLoader>(std::vector<std::string>{"plist/hero-0.pvr.ccz"},
                                                      std::vector<std::string>{"plist/hero-0.plist"},
                                                      [this] { onResourceLoaded(); });
}

void HeroUpdateWindow::onResourceLoaded() { doShowWindow(); }

void HeroUpdateWindow::doShowWindow() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<General> hero = user != nullptr ? user->getGeneral() : nullptr;
    // With no hero there is no name to show, so nothing is created or changed.
    if (hero == nullptr) return;
    const int skillPoints = intOf(updateData, "add_skill_point");
    const int monsterPoints = intOf(updateData, "add_monster_point");
    const int power = intOf(updateData, "add_power");
    const int level = intOf(updateData, "level");
    const int head = intOf(updateData, "hero_head");
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();

    if (topWidget == nullptr) topWidget = game::ui::createWidget(this, kTopLayout, engine::Vec2(0, 0));
    if (topWidget != nullptr) {
        // The top-left anchor placed at the visible height hangs the layout from the screen's
        // upper edge.
        topWidget->setAnchorPoint(engine::Vec2(0, 1));
        topWidget->setPosition(engine::Vec2(0, visible.height));
        topWidget->setLocalZOrder(300);
        game::ui::setRawText(topWidget, "Label_top", hero->getName());
        game::ui::setText(topWidget, "Label_level", "160606", {std::to_string(level)});
    }
    if (bottomWidget == nullptr) bottomWidget = game::ui::createWidget(this, kBottomLayout, engine::Vec2(0, 0));
    if (bottomWidget != nullptr) {
        bottomWidget->setLocalZOrder(400);
        game::ui::setRawText(bottomWidget, "Label_left1", "+" + toThousandSeparatorString(power));
        game::ui::setText(bottomWidget, "Label_left2", "160602");
        // Both kinds of points go into one figure: 2 skill points and 1 monster point show as
        // "+3".
        game::ui::setRawText(bottomWidget, "Label_right1", "+" + toThousandSeparatorString(skillPoints + monsterPoints));
        game::ui::setText(bottomWidget, "Label_right2", "160605");
        game::ui::setButtonText(bottomWidget, "Button_1", "A200036");
        game::ui::setButtonText(bottomWidget, "Button_2", "160700");
    }
    if (backgroundImage == nullptr) {
        backgroundImage = engine::ImageView::create(kBackground);
        if (backgroundImage != nullptr) {
            backgroundImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            backgroundImage->setPosition(engine::Vec2(visible.width * 0.5f, visible.height * 0.5f));
            const engine::Size size = backgroundImage->getContentSize();
            if (size.width > 0 && size.height > 0) {
                // The larger ratio makes the picture cover the screen without distortion. On a
                // 640x1136 screen a 640x960 picture gets max(1, 1.183), so it fills the height and
                // overhangs the sides. The size check above keeps a zero out of the division.
                backgroundImage->setScale(std::max(visible.width / size.width, visible.height / size.height));
            }
            addChild(backgroundImage, 100);
        }
    }
    // The picture is made anew on each call because the head may have changed; the old one must go
    // first, or both would lie at order 200.
    if (heroImage != nullptr) heroImage->removeFromParent();
    heroImage = HeroImageWidget::create();
    if (heroImage != nullptr) {
        heroImage->showHeroUpdateImage(head);
        addChild(heroImage, 200);
    }
}

bool HeroUpdateWindow::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(bottomWidget, "Button_1", touch)) return true;
    if (ui_child_button_is_clicked(bottomWidget, "Button_2", touch)) {
        // Without a user the skill screen is skipped, yet the touch still closes the window.
        if (GameUser* user = GameUser::getInstance()) HeroController::getInstance()->openLordSkillLayer(user->getId());
        return true;
    }
    return false;
}

bool HeroUpdateWindow::onClickAndStay(engine::Touch* touch) {
    return hitWidget(topWidget, touch) || hitWidget(bottomWidget, touch) || hitWidget(backgroundImage, touch) ||
           hitWidget(heroImage, touch);
}
