/*
 * Shows the player's hero while another player holds it: the time left until release, the bounty,
 * and the captor's name and tile, with buttons to write to the captor, march on the tile and set a
 * bounty. updateHero requests the data; the first notice of an update starts the image loader, and
 * its callback builds the widgets and fills them. Later notices refill the same widgets. After
 * that update keeps the countdown moving, and the screen closes itself when the time runs out. The
 * hero is fetched anew through shownHero at each use, so each user of it has to cope with null.
 */
#include <algorithm>
#include <cstdint>
#include <new>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/WorldPoint.h"
#include "Logic/Notices.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/Kivo/AsyncImagesLoader.h"
#include "View/CommonPopupLayer.h"
#include "View/Lord/Hero/HeroImageWidget.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "base/SaturatingMath.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr int kPictureOrder = 498;
constexpr float kPictureBottom = 248;
constexpr float kPlateY = 150;

// Null when the child is missing and also when it is not a button, because the cast fails in both
// cases.
engine::Button* button(engine::Widget* root, const std::string& name) {
    return dynamic_cast<engine::Button*>(ui_get_child_widget(root, name));
}

// The tile request, the link on the plate and the march all take their target from here, so they
// cannot point to different places.
WorldPoint captorTile(const General& hero) {
    return WorldPoint{static_cast<float>(hero.getArresterX()), static_cast<float>(hero.getArresterY()),
                      static_cast<float>(hero.getArresterWorldServerId())};
}

}  // namespace

CapturedHeroInfoLayer* CapturedHeroInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) CapturedHeroInfoLayer());
}

CapturedHeroInfoLayer::~CapturedHeroInfoLayer() = default;

bool CapturedHeroInfoLayer::init() {
    if (!initHeroScreen(false)) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onHeroUpdated(object); }, notice::kUiHeroInfoUpdated);
    addUIMenu("160500");
    scheduleUpdate();
    return true;
}

// A repeated call for the same user is dropped while its request is still pending. A call for
// another user goes through and replaces userId at once.
void CapturedHeroInfoLayer::updateHero(const std::string& user) {
    if (heroWait.isWaiting() && user == userId) return;
    userId = user;
    requestHero();
}

// Handles notices that this screen did not ask for as well: only the end of the wait depends on a
// pending request, while the refresh and the tile request happen each time.
void CapturedHeroInfoLayer::onHeroUpdated(const engine::Notice& /*object*/) {
    if (heroWait.isWaiting()) endHeroRequest();
    // Created once, at the first notice. Later notices find the loader already there and do not
    // load the sheets again.
    if (!imagesLoader) {
        imagesLoader = std::make_shared<AsyncImagesLoader>(
            std::vector<std::string>{"plist/hero-0.pvr.ccz", "plist/prison-0.pvr.ccz"},
            std::vector<std::string>{"plist/hero-0.plist", "plist/prison-0.plist"},
            [this] { loadingResourceFinished(); });
    }
    // Until the images are in there are no widgets to fill, and loadingResourceFinished does the
    // first fill instead.
    if (widgetsReady) doUpdateHero();
    const std::shared_ptr<General> hero = shownHero();
    if (hero != nullptr) {
        if (WorldManager* world = WorldManager::getInstance()) world->doGetMapTiles({captorTile(*hero)});
    }
}

void CapturedHeroInfoLayer::loadingResourceFinished() {
    initWidgets();
    doUpdateHero();
}

// Runs its body once. Without the widgetsReady check a second call would add another set of panels
// over the first and leave the old ones behind.
void CapturedHeroInfoLayer::initWidgets() {
    if (widgetsReady) return;
    // Starts just under the menu and is handed to each stackDown in turn, so the order of those
    // calls is the order of the panels from top to bottom.
    float top = visibleSize.height - getUIResourceMenuHeight();
    addWidget(this, experiencePanel, kExperienceLayout, engine::Vec2(0, 0));
    stackDown(experiencePanel, top, 40);
    game::ui::setBright(experiencePanel, "Button_4", false);
    addWidget(this, releasePanel, kReleaseLayout, engine::Vec2(0, 0));
    stackDown(releasePanel, top, 47);
    // updateReleaseProgress drives ProgressBar_2 alone, so the layout's other bar is hidden.
    game::ui::show(releasePanel, "ProgressBar_2");
    game::ui::hide(releasePanel, "ProgressBar_1");
    game::ui::setText(releasePanel, "Label_font1", "141204");
    addWidget(this, actionPanel, kActionLayout, engine::Vec2(0, 0));
    stackDown(actionPanel, top, 590);
    game::ui::setButtonText(actionPanel, "Button_21", "B100209");
    game::ui::setButtonText(actionPanel, "Button_22", "B100210");
    game::ui::setButtonText(actionPanel, "Button_23", "B100211");
    mailButton = button(actionPanel, "Button_21");
    marchButton = button(actionPanel, "Button_22");
    bountyButton = button(actionPanel, "Button_23");
    infoButton = button(actionPanel, "Button_1");
    addWidget(this, captorPlate, kCaptorLayout, engine::Vec2(0, kPlateY));
    if (captorPlate != nullptr) {
        game::ui::hide(captorPlate, "Button_name");
        captorPlate->setEnabled(true);
        captorPlate->setTouchEnabled(true);
    }
    addHeroJail(this);
    widgetsReady = true;
}

std::string CapturedHeroInfoLayer::captorName(const General& hero) {
    return withShortName(hero.getArresterAllianceShortName(), hero.getArresterNickname());
}

// Fills the panels from the current hero and can be repeated at any time after initWidgets. With
// no hero the old contents stay as they are.
void CapturedHeroInfoLayer::doUpdateHero() {
    const std::shared_ptr<General> hero = shownHero();
    if (hero == nullptr) return;
    showExperience(experiencePanel, *hero);
    updateReleaseProgress();
    // updateReleaseProgress may just have closed the layer because the time was up; filling the
    // rest would then be pointless.
    if (closing) return;
    game::ui::setRawText(actionPanel, "Label_1", hero->getName());
    game::ui::setText(actionPanel, "Label_4", "161200");
    // A bounty of 0 is shown as a fixed text instead of a number.
    if (hero->getBounty() > 0) {
        game::ui::setRawText(actionPanel, "Label_5", num_to_english_text(static_cast<int64_t>(hero->getBounty())));
    } else {
        game::ui::setText(actionPanel, "Label_5", "161201");
    }
    // Names go in as separate arguments: a "|" in a name splits nothing.
    game::ui::setText(captorPlate, "Label_font1", "161202", {captorName(*hero)});
    game::ui::setText(captorPlate, "Label_font3", "161203",
                      {toThousandSeparatorString(hero->getArresterWorldServerId()),
                       toThousandSeparatorString(hero->getArresterX()),
                       toThousandSeparatorString(hero->getArresterY())});
    if (engine::Text* link = ui_get_child_text(captorPlate, "Label_font3")) {
        if (WorldController* world = WorldController::getInstance()) world->addJumpHyperLink(link, captorTile(*hero));
        // The previous picture has to go first, or each refresh would put one more on top of it.
        if (heroImage != nullptr) heroImage->removeFromParent();
        heroImage = HeroImageWidget::create();
        if (heroImage != nullptr) {
            heroImage->showHeroImage(hero->getHead(), getUIResourceMenuHeight(), kPictureBottom);
            addChild(heroImage, kPictureOrder);
        }
    }
}

// Turns the capture and release times into a bar and a countdown. Captured at 1000, released at
// 5000 and now 2000: remaining is 3000, total 4000, passed 1000, so the bar stands at 25 percent.
void CapturedHeroInfoLayer::updateReleaseProgress() {
    if (releasePanel == nullptr || closing) return;
    const std::shared_ptr<General> hero = shownHero();
    if (hero == nullptr) return;
    const int64_t now = GameUser::correctedNow();
    // Held at 0 once the release time has passed, which makes passed equal to total and the bar
    // full. The saturating subtraction keeps extreme times from overflowing.
    const int64_t remaining = std::max<int64_t>(0, engine::saturatingSub(hero->getReleaseTime(), now));
    const int64_t total = engine::saturatingSub(hero->getReleaseTime(), hero->getCaptureTime());
    const int64_t passed = engine::saturatingSub(total, remaining);
    // Equal capture and release times would divide by zero, so the bar is set to 0 for them.
    setPercent(releasePanel, "ProgressBar_2",
               total == 0 ? 0.0 : static_cast<double>(passed) * 100 / static_cast<double>(total));
    game::ui::setRawText(releasePanel, "Label_font2", getTimestampDeviationString(hero->getReleaseTime(), true));
    if (remaining == 0) {
        // Set before the layer is closed, so that further frames and refreshes return early and
        // closeLayer is not called a second time from here.
        closing = true;
        UIManager::getInstance()->closeLayer(this);
    }
}

// A button that was hit yields true even if its action could not run, for instance with no hero or
// no scene. False means that none of the four buttons was hit.
bool CapturedHeroInfoLayer::onClick(engine::Touch* touch) {
    const std::shared_ptr<General> hero = shownHero();
    if (hit(mailButton, touch)) {
        MainScene* scene = mainScene();
        MailWriteLayer* mail = scene != nullptr && hero != nullptr ? scene->getMailWriteLayer() : nullptr;
        if (mail != nullptr) {
            // The recipient is set before the mail layer is shown, so it opens already addressed
            // to the captor.
            mail->setReceiveLordInfo({{hero->getArresterUID(), hero->getArresterNickname()}});
            scene->showMailWriteLayer();
        }
        return true;
    }
    if (hit(marchButton, touch)) {
        if (hero != nullptr) {
            if (WorldController* world = WorldController::getInstance()) world->showOccupyAndCheckShield(captorTile(*hero));
        }
        return true;
    }
    if (hit(bountyButton, touch)) {
        CommonPopupLayer::showBounty();
        return true;
    }
    if (hit(infoButton, touch)) {
        // Only explains something: the confirmation's callback is empty.
        CommonPopupLayer::showHeroConfirm("W300034", "W300035", [] {}, "B100033");
        return true;
    }
    return false;
}

void CapturedHeroInfoLayer::update(float /*elapsed*/) {
    // The counter is tested before it grows, so the first frame updates the countdown and then
    // every second one does.
    if (frameCounter++ % 2 == 0) updateReleaseProgress();
}
