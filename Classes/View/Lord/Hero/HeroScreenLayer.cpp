#include "View/Lord/Hero/HeroScreenLayer.h"

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Logic/ErrorAnswer.h"
#include "Logic/User/UserManager.h"
#include "View/NewAlliance/NewAllianceWaitingSprite.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kErrorNames[] = {"logic_error_message", "user_data_error"};
constexpr int kMaskOrder = 9998;
constexpr uint8_t kMaskOpacity = 175;

}  // namespace

HeroScreenLayer::~HeroScreenLayer() {
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool HeroScreenLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    return true;
}

bool HeroScreenLayer::initHeroScreen(bool background) {
    if (!TouchChainMiddleLayer::init()) return false;
    if (background) addScreenBackground(this, rootWidget, kLayout, visibleSize);
    heroMask = engine::ColorLayer::create(engine::Color4B(0, 0, 0, kMaskOpacity), visibleSize.width, visibleSize.height);
    if (heroMask != nullptr) {
        heroMask->setAnchorPoint(engine::Vec2(0, 0));
        heroMask->setPosition(engine::Vec2(0, 0));
        heroMask->setVisible(false);
        addChild(heroMask, kMaskOrder);
    }
    // A refused hero request ends the wait like its answer would.
    for (const char* name : kErrorNames) {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this](void* object) {
                if (heroPending && error_answer::answers(object, "ghi")) endHeroRequest();
            },
            name);
    }
    return true;
}

bool HeroScreenLayer::onClick(engine::Touch* /*touch*/) { return false; }

void HeroScreenLayer::requestHero() {
    heroPending = true;
    heroRequestWaited = 0;
    if (heroSpinner == nullptr) heroSpinner = alliance_waiting::add(this, getScaleX(), getScaleY());
    if (heroMask != nullptr) heroMask->setVisible(true);
    if (UserManager* users = UserManager::getInstance()) users->doGetHeroInfo(userId);
}

void HeroScreenLayer::endHeroRequest() {
    heroPending = false;
    heroRequestWaited = 0;
    if (heroMask != nullptr) heroMask->setVisible(false);
}

void HeroScreenLayer::followHeroRequest(float elapsed) {
    if (heroPending) {
        heroRequestWaited += elapsed;
        if (heroRequestWaited >= kWaitSeconds) endHeroRequest();
    }
    alliance_waiting::follow(heroSpinner, heroPending);
}

std::shared_ptr<General> HeroScreenLayer::shownHero() const {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getGeneral(userId) : nullptr;
}
