/*
 * Shows the player's dead hero, the time left in which it can be revived, and buttons to revive it
 * or recruit another. updateHero requests the data, the awaited answer starts the image loader,
 * and the loader's callback builds and fills the widgets. When the time runs out the screen stays
 * open, but the revive panel disappears and its button goes dim. The screen is closed by notices:
 * one after a revival, which also leads on to the hero's own screen, and one that the recruiting
 * screen posts. The closing flag makes the first of them count and the rest do nothing.
 */
#include <algorithm>
#include <cstdint>
#include <new>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/HeroController.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImagesLoader.h"
#include "View/CommonPopupLayer.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "base/SaturatingMath.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

constexpr int kDeathImageOrder = 499;
constexpr float kPlateY = 150;

// The result is null for a missing child or one of another type, so the members set from it may be
// null.
engine::Button* button(engine::Widget* root, const std::string& name) {
    return dynamic_cast<engine::Button*>(ui_get_child_widget(root, name));
}

int64_t serverNow() {
    return GameUser::correctedNow();
}

}  // namespace

DeathHeroInfoLayer* DeathHeroInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) DeathHeroInfoLayer());
}

DeathHeroInfoLayer::~DeathHeroInfoLayer() = default;

bool DeathHeroInfoLayer::init() {
    if (!initHeroScreen(true)) return false;
    addUIMenu("160500");
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onHeroUpdated(object); }, notice::kUiHeroInfoUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onReviveHeroUpdated(object); }, notice::kUiReviveHeroOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onCloseDeathHeroInfoLayer(object); },
        notice::kUiCloseDeathHeroInfoLayer);
    scheduleUpdate();
    return true;
}

// While a request for the same user is pending, a repeated call does nothing at all, so the shop
// inventory is not requested again either.
void DeathHeroInfoLayer::updateHero(const std::string& user) {
    if (heroWait.isWaiting() && user == userId) return;
    userId = user;
    requestHero();
    if (AllianceManager* alliance = AllianceManager::getInstance()) alliance->doGetShopInventory();
}

void DeathHeroInfoLayer::onHeroUpdated(const engine::Notice& /*object*/) {
    // The same notice can follow a request made elsewhere; without a pending request of its own
    // this screen ignores it.
    if (!heroWait.isWaiting()) return;
    endHeroRequest();
    // The loader is kept in a member, and its presence is what prevents a second load.
    if (!imagesLoader) {
        imagesLoader = std::make_shared<AsyncImagesLoader>(
            std::vector<std::string>{"plist/hero-0.pvr.ccz", "plist/prison-0.pvr.ccz"},
            std::vector<std::string>{"plist/hero-0.plist", "plist/prison-0.plist"},
            [this] { loadingResourceFinished(); });
    }
}

// The widgets must exist before they are filled, hence this order; initWidgets does nothing when
// it has already run.
void DeathHeroInfoLayer::loadingResourceFinished() {
    initWidgets();
    doUpdateHero();
}

void DeathHeroInfoLayer::initWidgets() {
    if (widgetsReady) return;
    // Each stackDown call takes the same running value, so moving a panel up or down the screen
    // means moving its call.
    float top = visibleSize.height - getUIResourceMenuHeight();
    addWidget(this, experiencePanel, kExperienceLayout, engine::Vec2(0, 0));
    stackDown(experiencePanel, top, 40);
    game::ui::setBright(experiencePanel, "Button_4", false);
    addWidget(this, revivePanel, kReviveLayout, engine::Vec2(0, 0));
    stackDown(revivePanel, top, 65);
    game::ui::setMultiLineText(revivePanel, "Label_down", "161400", false, false);
    addWidget(this, actionPanel, kActionLayout, engine::Vec2(0, 0));
    stackDown(actionPanel, top, 560);
    // Two commands are enough here, so the panel's third button and Panel_4 are hidden.
    game::ui::hide(actionPanel, "Button_23");
    game::ui::hide(actionPanel, "Panel_4");
    game::ui::setButtonText(actionPanel, "Button_21", "B100214");
    game::ui::setButtonText(actionPanel, "Button_22", "B100215");
    reviveButton = button(actionPanel, "Button_21");
    recruitButton = button(actionPanel, "Button_22");
    infoButton = button(actionPanel, "Button_1");
    // A frame looked up by name has to be loaded beforehand. Without it the sprite is null, and
    // the screen goes without the picture.
    deathImage = engine::Sprite::createWithSpriteFrameName("death_new_02.png");
    if (deathImage != nullptr) {
        deathImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        deathImage->setPosition(engine::Vec2(visibleSize.width / 2, visibleSize.height / 2));
        addChild(deathImage, kDeathImageOrder);
    }
    addWidget(this, namePlate, kNameLayout, engine::Vec2(0, kPlateY));
    game::ui::hide(namePlate, "Panel_font");
    game::ui::hide(namePlate, "Button_name");
    // Set last, after all panels and buttons have been assigned.
    widgetsReady = true;
}

void DeathHeroInfoLayer::doUpdateHero() {
    const std::shared_ptr<General> hero = shownHero();
    if (hero == nullptr) return;
    showExperience(experiencePanel, *hero);
    updateReviveProgress();
    game::ui::setRawText(actionPanel, "Label_1", hero->getName());
    // updateReviveProgress can only dim the button, so the bright state is restored here while the
    // hero can still be revived.
    if (reviveButton != nullptr) reviveButton->setBright(canRevive());
}

// The end time itself is already too late: with an end of 5000, 4999 still allows a revival and
// 5000 does not. This agrees with updateReviveProgress, where remaining reaches 0 at 5000.
bool DeathHeroInfoLayer::canRevive() const {
    const std::shared_ptr<General> hero = shownHero();
    return hero != nullptr && serverNow() < hero->getReviveEndTime();
}

void DeathHeroInfoLayer::updateReviveProgress() {
    // A hidden panel means that the countdown has already finished, so later frames stop here and
    // the closing steps below run once.
    if (revivePanel == nullptr || !revivePanel->isVisible()) return;
    const std::shared_ptr<General> hero = shownHero();
    if (hero == nullptr) return;
    const int64_t remaining = std::max<int64_t>(0, engine::saturatingSub(hero->getReviveEndTime(), serverNow()));
    const int64_t total = engine::saturatingSub(hero->getReviveEndTime(), hero->getReviveStartTime());
    // Derived from the clamped remaining time, so it never exceeds total. Started at 100, ending
    // at 500 and now 400: remaining is 100, total 400, passed 300, and the bar shows 75 percent.
    const int64_t passed = engine::saturatingSub(total, remaining);
    setPercent(revivePanel, "ProgressBar_3",
               total == 0 ? 0.0 : static_cast<double>(passed) * 100 / static_cast<double>(total));
    // Gets the end time itself, not the remaining time computed above.
    game::ui::setRawText(revivePanel, "Label_up", getTimestampDeviationString(hero->getReviveEndTime(), true));
    if (remaining == 0) {
        if (reviveButton != nullptr) reviveButton->setBright(false);
        revivePanel->setVisible(false);
    }
}

bool DeathHeroInfoLayer::onClick(engine::Touch* touch) {
    if (RequestingSprite::hasRequestingSprite(this)) return false;
    if (hit(reviveButton, touch)) {
        GameUser* user = GameUser::getInstance();
        // The choice depends on the item stack: with at least one revive item the player is asked
        // to use it, while an empty or missing stack leads to the revive window.
        const std::shared_ptr<Item> item = user != nullptr ? user->getItem(kReviveItem) : nullptr;
        if (item != nullptr && item->getCount() > 0) {
            // The callback captures nothing and looks up the scene and its popup layer again when
            // it runs, so it does not depend on this layer still being there. The revival is
            // requested from the innermost callback, which is handed to the waiting sprite.
            NewAlliancePopupLayer::showUseItemConfirm(kReviveItem, [] {
                MainScene* scene = mainScene();
                engine::Node* popup = scene != nullptr ? scene->getPopupLayer() : nullptr;
                // The refusal ends the wait too; no answer ends it by time-out.
                RequestingSprite::addRequestingSprite(popup, notice::kUiReviveHeroOk, notice::kUiReviveHeroConfirmOk,
                                                      LOGIC_ERROR_MESSAGE, "", "", nullptr, [] {
                                                          if (UserManager* users = UserManager::getInstance())
                                                              users->doReviveHeroByItem();
                                                      });
            });
        } else {
            HeroController::getInstance()->showReviveHeroWindow();
        }
        return true;
    }
    if (hit(recruitButton, touch)) {
        // This screen stays open underneath. It is closed by kUiCloseDeathHeroInfoLayer, which the
        // recruiting screen posts once a hero has been recruited.
        HeroController::getInstance()->openHeroHeadsLayer(HeroHeadsLayer::RECRUIT, nullptr);
        return true;
    }
    if (hit(infoButton, touch)) {
        CommonPopupLayer::showHeroConfirm("W300036", "W300037", [] {}, "B100033");
        return true;
    }
    return false;
}

// Can be called repeatedly, since closing lets only the first call reach the UI manager.
void DeathHeroInfoLayer::close() {
    if (closing) return;
    closing = true;
    UIManager::getInstance()->closeLayer(this);
}

void DeathHeroInfoLayer::onReviveHeroUpdated(const engine::Notice& /*object*/) {
    // Tested here as well as in close, because the hero's screen must not be opened a second time
    // when another notice has already closed this one.
    if (closing) return;
    close();
    HeroController::getInstance()->openSelfHeroInfoLayer();
}

void DeathHeroInfoLayer::onCloseDeathHeroInfoLayer(const engine::Notice& /*object*/) { close(); }

void DeathHeroInfoLayer::update(float /*elapsed*/) {
    // Refreshes on every second frame, beginning with the first.
    if (frameCounter++ % 2 == 0) updateReviveProgress();
}
