#include "View/Guide/NewTutorialLayer.h"

#include <new>

#include "Config/IdleGuide/IdleGuideDesc.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Controller/WindowController.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Logic/User/UserManager.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Guide/IdleGuideWindow.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

namespace {
constexpr const char* kIdle = "ui_idle_guide_idle";
constexpr const char* kUpdate = "ui_idle_guide_update";
constexpr float kWindowHeightFraction = 0.6f;
}  // namespace

NewTutorialLayer* NewTutorialLayer::create() { return engine::initAutoreleased(new (std::nothrow) NewTutorialLayer()); }

NewTutorialLayer::NewTutorialLayer() = default;

NewTutorialLayer::~NewTutorialLayer() {
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const char* name : {kIdle, kUpdate, IdleGuideWindow::kClosed}) centre.removeObserver(this, name);
}

bool NewTutorialLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    setContentSize(visibleSize);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, [this](void* object) { onIdleGuideStart(object); }, kIdle);
    centre.addObserver(this, [this](void* object) { onIdleGuideUpdate(object); }, kUpdate);
    centre.addObserver(this, [this](void* object) { onIdleGuideClose(object); }, IdleGuideWindow::kClosed);
    return true;
}

bool NewTutorialLayer::onClick(engine::Touch*) { return false; }

bool NewTutorialLayer::isNewIdleGuide() {
    GlobalData* settings = GlobalData::getInstance();
    return settings != nullptr && settings->booleanFromKey("new_idle_guide");
}

bool NewTutorialLayer::idleGuideAllowed() { return !NewTutorialConfig::isInNewUserTutorial() && isNewIdleGuide(); }

bool NewTutorialLayer::idleGuideMayOpen() const {
    const LocalDataManager* local = LocalDataManager::getInstance();
    return TutorialUIManager::getInstance()->getNewTutorialConfig() == nullptr && idleGuide == nullptr &&
           local != nullptr && local->isIdleGuideOn();
}

void NewTutorialLayer::onIdleGuideStart(void* object) {
    if (!idleGuideAllowed() || !idleGuideMayOpen()) return;
    // One request at a time, until its answer or its time-out.
    if (idleRequestedAt != 0 && client_timestamp() - idleRequestedAt < kIdleRequestTimeoutMs) return;
    const auto* arguments = static_cast<const engine::ValueMap*>(object);
    const int type = arguments != nullptr ? try_get_int_value(*arguments, "type", 0) : 0;
    idleRequestedAt = client_timestamp();
    UserManager::getInstance()->doGetIdleGuide(type);
}

void NewTutorialLayer::onIdleGuideUpdate(void* /*object*/) {
    idleRequestedAt = 0;
    if (!idleGuideAllowed() || !idleGuideMayOpen()) return;
    idleGuide = IdleGuideDesc::getCurrentIdleGuideDesc();
    if (idleGuide == nullptr) return;
    IdleGuideWindow* window = IdleGuideWindow::create();
    WindowController* windows = WindowController::getInstance();
    if (window == nullptr || windows == nullptr) {
        idleGuide.reset();
        return;
    }
    window->updateIdleGuide(idleGuide);
    window->setMaskOpacity(static_cast<float>(idleGuide->getShade() * 255));
    windows->showWindowInMiddle(window);
    window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    window->setPosition(engine::Vec2(visibleSize.width * 0.5f, visibleSize.height * kWindowHeightFraction));
}

void NewTutorialLayer::onIdleGuideClose(void* /*object*/) {
    if (!idleGuideAllowed()) return;
    idleGuide.reset();
}
