/*
 * Answers questions about the player's hero from the current user record and opens the hero
 * screens and windows. The state and energy answers read the record afresh on each call through
 * one helper, so no hero data is cached here and a missing user or hero leads to a neutral answer.
 * Screens and windows follow one pattern: create, fill, then hand over to UIManager or
 * WindowController, with a quiet return when creation fails. The notification observed in init
 * leads by itself to the level-up window; everything else runs when a caller asks.
 */
#include "Controller/HeroController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Logic/Notices.h"
#include "core/ProcessInstance.h"
#include "Controller/LogController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "View/Lord/Hero/LordSkillLayer.h"
#include "View/Lord/Hero/HeroUpdateWindow.h"
#include "View/Lord/Hero/ReviveHeroWindowWidget.h"
#include "View/UIManager.h"
#include "base/SaturatingMath.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"

namespace {

constexpr int kEnergySpeedEffect = 6020;

// Folds a missing user and a missing hero into one null, so callers test once. The shared pointer
// keeps the record alive while the caller works on it.
std::shared_ptr<General> ownHero() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getGeneral() : nullptr;
}

// The hero's state; -1 without a hero, which matches no state.
int ownHeroStatus() {
    const std::shared_ptr<General> hero = ownHero();
    return hero != nullptr ? hero->getStatus() : -1;
}

// The position in the list is the quality, so the order must stay: quality 2 gives "900702".
const std::vector<std::string>& qualityNames() {
    static const std::vector<std::string> names = {"900700", "900701", "900702", "900703", "900704", "900705"};
    return names;
}

void logHeroOpened() {
    if (LogController* log = LogController::getInstance()) log->logOperation("hero", "", "");
}

// Works for any layer type with create and updateHero. The layer is filled before it is opened,
// and false means that creation failed, which lets callers log only screens that really opened.
template <typename Screen>
bool openForUser(const std::string& userId) {
    Screen* screen = Screen::create();
    if (screen == nullptr) return false;
    screen->updateHero(userId);
    UIManager::getInstance()->openLayer(screen);
    return true;
}

}  // namespace

HeroController* HeroController::getInstance() {
    return engine::process_instance::once<HeroController>([] { return new (std::nothrow) HeroController(); });
}

void HeroController::init() {
    // The lambda captures this, so the registration relies on the controller outliving it.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onHeroUpdated(object); }, notice::kUiGeneralLevelUpdated);
}

std::string HeroController::getEquipmentQualityName(int quality) {
    // The size is cast to int to keep the comparison signed, and both ends are tested before the
    // index is used: 5 is the last valid quality, while 6 and -1 give the empty text.
    if (quality < 0 || quality >= static_cast<int>(qualityNames().size())) return "";
    return qualityNames()[quality];
}

bool HeroController::isGeneralInTown() { return ownHeroStatus() == 0; }

bool HeroController::isGeneralOutside() {
    const int status = ownHeroStatus();
    return status == 1 || status == 5;
}

bool HeroController::isGeneralCaputured() { return ownHeroStatus() == 2; }

bool HeroController::isGeneralDeath() {
    const int status = ownHeroStatus();
    return status == 3 || status == 4;
}

double HeroController::getActualEnergySpeed() {
    const std::shared_ptr<General> hero = ownHero();
    if (hero == nullptr) return 0;
    // The floor at 0 keeps a negative speed from draining energy in getRealtimePhysical as time
    // passes.
    return std::max(0.0, getConfigPositivePercentEffect(hero->getEnergySpeed(), {kEnergySpeedEffect}));
}

int HeroController::getRealtimePhysical() {
    const std::shared_ptr<General> hero = ownHero();
    if (hero == nullptr) return 0;
    // The subtraction saturates instead of wrapping, so an extreme update time cannot overflow
    // into a false interval.
    const int64_t elapsedMs =
        std::max<int64_t>(0, engine::saturatingSub(engine::Clock::steadyMillis(), hero->getPhysicalUpdateTime()));
    // The speed is per second and the interval in milliseconds, hence the division: 50 stored, 0.5
    // per second and 90000 ms give 50 + 45 = 95.
    const double energy = hero->getPhysical() + static_cast<double>(elapsedMs) * getActualEnergySpeed() / 1000.0;
    // The cap is applied while the value is still a double, so a huge sum never reaches the int
    // conversion. With a maximum of 100, 95.9 gives 95 and 130.2 gives 100.
    return static_cast<int>(std::min(std::trunc(energy), static_cast<double>(hero->getPhysicalMax())));
}

bool HeroController::checkCanAddEnergy(int amount, engine::Call* ok, engine::Call* cancel) {
    const std::shared_ptr<General> hero = ownHero();
    if (hero == nullptr) return false;
    // The check works on the stored energy, not on the figure from getRealtimePhysical.
    const int stored = hero->getPhysical();
    const int maximum = hero->getPhysicalMax();
    WindowController* windows = WindowController::getInstance();
    // The alert takes neither callback, so at full energy nothing follows from it; only the
    // confirmation below hands ok and cancel on.
    if (stored >= maximum) {
        if (windows != nullptr) windows->showAlertWindow("W300014", "W300015", nullptr, "B100033");
        return true;
    }
    // Widened to 64 bits so that a large amount cannot overflow the sum. With 80 of 100 stored, an
    // amount of 20 fits and returns false, while 30 makes 110 and the window names a room of 20.
    if (static_cast<int64_t>(stored) + amount > maximum) {
        const std::string room = toThousandSeparatorString(maximum - stored);
        if (windows != nullptr) {
            windows->showConfirmWindow("A600006", ui_get_string_with_arg_1("A600007", room), ok, cancel, "B100033",
                                       "B100034", nullptr);
        }
        return true;
    }
    return false;
}

bool HeroController::checkHasMaxLevel() {
    const std::shared_ptr<General> hero = ownHero();
    ConfigManager* tables = ConfigManager::getInstance();
    const std::shared_ptr<DataConfig> setting = tables != nullptr ? tables->getDataConfig("max_num") : nullptr;
    if (hero == nullptr || setting == nullptr) return false;
    const int cap = static_cast<int>(setting->getValue(1));
    // A level equal to the cap already counts as reached.
    if (hero->getLevel() < cap) return false;
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow("A200126", "A200127", nullptr, "B100033");
    }
    return true;
}

void HeroController::onHeroUpdated(const engine::Notice& object) {
    if (object.map() == nullptr || NewTutorialConfig::isInEnforcedTutorial()) return;
    HeroUpdateWindow* window = HeroUpdateWindow::create();
    if (window == nullptr) return;
    window->showWindow(*object.map());
    if (WindowController* windows = WindowController::getInstance()) windows->showWindowInMiddle(window);
}

void HeroController::showReviveHeroWindow() {
    ReviveHeroWindowWidget* window = ReviveHeroWindowWidget::create();
    if (window == nullptr) return;
    window->showWindow();
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
}

void HeroController::openHeroHeadsLayer(HeroHeadsLayer::Mode mode, std::function<void()> onChange) {
    HeroHeadsLayer* layer = HeroHeadsLayer::create();
    if (layer == nullptr) return;
    layer->updateHeads(mode);
    // An empty callback is replaced by one that does nothing, so the layer can call it without a
    // test.
    layer->onChangeHeroHead = onChange ? std::move(onChange) : [] {};
    UIManager::getInstance()->openLayer(layer);
}

void HeroController::openHeroInfoLayer(const std::string& userId) {
    GameUser* user = GameUser::getInstance();
    // Another user's screen is not logged, and neither is the one opened when there is no user
    // record.
    if (user == nullptr || userId != user->getId()) {
        openForUser<HeroInfoLayer>(userId);
        return;
    }
    // Without this test the status would be -1 and the switch would fall to the default screen.
    if (ownHero() == nullptr) return;
    bool opened = false;
    switch (ownHeroStatus()) {
        case 2: opened = openForUser<CapturedHeroInfoLayer>(userId); break;
        case 3:
        case 4: opened = openForUser<DeathHeroInfoLayer>(userId); break;
        // Takes the states 0, 1 and 5, and any state not listed above.
        default: opened = openForUser<HeroInfoLayer>(userId); break;
    }
    if (opened) logHeroOpened();
}

void HeroController::openLordSkillLayer(const std::string& userId) {
    LordSkillLayer* layer = LordSkillLayer::create();
    if (layer == nullptr) return;
    layer->updateLord(userId);
    UIManager::getInstance()->openLayer(layer);
}

// Does not look at the state, unlike openHeroInfoLayer: a captured or dead hero also gets the
// HeroInfoLayer here.
void HeroController::openSelfHeroInfoLayer() {
    GameUser* user = GameUser::getInstance();
    if (user != nullptr && openForUser<HeroInfoLayer>(user->getId())) logHeroOpened();
}
