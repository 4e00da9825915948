/*
 * Gives the hero screens their common base: the background, the mask, the request for a hero and a
 * few panel helpers. A derived screen calls initHeroScreen() from its init(), sets userId and then
 * calls requestHero(); the mask stays up until heroWait ends, and shownHero() then reads the
 * result from the user's data.
 */
#include "View/Lord/Hero/HeroScreenLayer.h"

#include <iterator>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Logic/User/UserManager.h"
#include "View/ScreenParts.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"

namespace {

constexpr const char* kErrorNames[] = {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR};
constexpr int kMaskOrder = 9998;
constexpr uint8_t kMaskOpacity = 175;

}  // namespace

// Also covers the derived screens: HeroInfoLayer adds its observers for the same object and leaves
// their removal to this destructor.
HeroScreenLayer::~HeroScreenLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool HeroScreenLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    return true;
}

// Calls the base layer's init directly rather than HeroScreenLayer::init(), so the background is
// optional and not added twice.
bool HeroScreenLayer::initHeroScreen(bool background) {
    if (!TouchChainMiddleLayer::init()) return false;
    if (background) addScreenBackground(this, rootWidget, kLayout, visibleSize);
    heroMask =
        screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height), kMaskOrder, kMaskOpacity);
    // A refused hero request ends the wait like its answer would.
    heroWait.endOn({}, {std::begin(kErrorNames), std::end(kErrorNames)});
    // One callback serves each way the wait can end, so answer, refusal and time-out need no mask
    // handling of their own.
    heroWait.setOnEnd([this](RequestWait::End) {
        if (heroMask != nullptr) heroMask->setVisible(false);
    });
    return true;
}

bool HeroScreenLayer::onClick(engine::Touch* /*touch*/) { return false; }

void HeroScreenLayer::requestHero() {
    // Another user's hero replaces the request still awaited.
    heroWait.cancel();
    // Shown after the cancel, since the end callback set above hides the mask.
    if (heroMask != nullptr) heroMask->setVisible(true);
    heroWait.start(this, [this] {
        if (UserManager* users = UserManager::getInstance()) users->doGetHeroInfo(userId);
    });
}

std::shared_ptr<General> HeroScreenLayer::shownHero() const {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getGeneral(userId) : nullptr;
}

bool HeroScreenLayer::hit(engine::Button* button, engine::Touch* touch) {
    return button != nullptr && ui_button_is_clicked(button, touch);
}

void HeroScreenLayer::setPercent(engine::Widget* root, const std::string& name, double percent) {
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(root, name))) {
        bar->setVisible(true);
        bar->setPercent(static_cast<float>(percent));
    }
}

// Uses the given amount instead of the panel's height, so a null panel still takes up its room:
// 800 less 120 leaves top at 680 either way.
void HeroScreenLayer::stackDown(engine::Widget* panel, float& top, float amount) {
    top -= amount;
    if (panel != nullptr) panel->setPositionY(top);
}

void HeroScreenLayer::showExperience(engine::Widget* panel, const General& hero) {
    const int exp = hero.getEXP();
    const int expMax = hero.getExpMax();
    game::ui::setText(panel, "Label_9", "160501", {num_to_english_text(exp), num_to_english_text(expMax)});
    setPercent(panel, "ProgressBar_5", expMax == 0 ? 0.0 : static_cast<double>(exp) * 100 / expMax);
    game::ui::setRawText(panel, "Label_8", std::to_string(hero.getLevel()));
}
