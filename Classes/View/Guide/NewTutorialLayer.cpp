/*
 * Keeps one current step and a mode, which are set by init when the tutorial resumes, by
 * showTrigger or by showTaskGuide. Each frame update routes the step by mode into updateTutorial,
 * which runs the timers of the active parts or calls showTutorial to put the step on screen. Steps
 * end in forceFinishGuideStep, which moves to the next step or calls endGuide. Outside init, a new
 * step is stored first and resetStatus called after it, so a later frame draws it. The idle guide
 * runs beside this and opens only while there is no step; a non-null idleGuide marks its window as
 * open.
 */
#include "View/Guide/NewTutorialLayer.h"

#include <new>
#include <string>

#include "Config/IdleGuide/IdleGuideDesc.h"
#include "Config/Quest/QuestDesc.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Controller/WindowController.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Logic/User/UserManager.h"
#include "Plugin/FacebookSDK.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Guide/IdleGuideWindow.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/ShaderNodeMasking.h"
#include "View/ShaderNodeRectHole.h"
#include "View/UIManager.h"
#include "2d/SkeletonStore.h"
#include "View/World/WorldMapLayer.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"

namespace {
constexpr const char* kShowParticle = "guide_show_particle";
constexpr const char* kHideParticle = "guide_hide_particle";
constexpr const char* kArrowSheet = "plist/mail-0.pvr.ccz";
constexpr const char* kArrowSheetFrames = "plist/mail-0.plist";
constexpr const char* kArrowAnimation = "ui/new/guide_arrows_b.csb";
constexpr float kWindowHeightFraction = 0.6f;

// Only init needs this mapping, since showTrigger and showTaskGuide know their mode and set it
// themselves.
NewTutorialLayer::GuideMode modeOf(const NewTutorialConfig& step) {
    if (step.isNewUser()) return NewTutorialLayer::GuideMode::NewUser;
    if (step.isTrigger()) return NewTutorialLayer::GuideMode::Trigger;
    if (step.isGoTo()) return NewTutorialLayer::GuideMode::GoTo;
    return NewTutorialLayer::GuideMode::None;
}

void logNewUserEvent(const std::string& text) {
    if (VUVIVO* sdk = VUVIVO::getInstance()) sdk->logNewUserEvent(text);
}
}  // namespace

NewTutorialLayer* NewTutorialLayer::create() { return engine::initAutoreleased(new (std::nothrow) NewTutorialLayer()); }

NewTutorialLayer::NewTutorialLayer() {
    // Registered in the constructor, so the arrow's files are known under kArrowName before any
    // step can ask for an arrow.
    engine::SkeletonStore::getInstance().addFiles(kArrowName, kArrowSheet, kArrowSheetFrames, kArrowAnimation);
}

NewTutorialLayer::~NewTutorialLayer() {
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // The observers capture a raw this, so this list must hold every name that init registers. A
    // name left out would leave a callback into a destroyed layer.
    for (const char* name :
         {notice::kGuideWaitingUpdate, kShowParticle, kHideParticle, notice::kUiGuideTrigger,
          WorldMapLayer::kIdleGuideIdle, kIdleGuideUpdate, IdleGuideWindow::kClosed, UI_SWITCH_TO_VILLAGE_END_EVENT}) {
        centre.removeObserver(this, name);
    }
}

bool NewTutorialLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    setContentSize(visibleSize);
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    setVisible(true);
    if (engine::GlView* view = engine::Director::getInstance().getGlView()) {
        const engine::ViewSize frame = view->getFrameSize();
        frameSize = engine::Size(frame.width, frame.height);
    } else {
        // Without a view the frame counts as the visible size, which makes frameScale 1.
        frameSize = visibleSize;
    }
    // Frame pixels per layout unit: a frame 1280 wide over a visible width of 640 gives 2. A zero
    // width falls back to 1 instead of dividing by it.
    frameScale = visibleSize.width > 0 ? frameSize.width / visibleSize.width : 1.0f;
    initOverlayNodes();
    if (NewTutorialConfig::isInNewUserTutorial()) {
        currentStep = NewTutorialConfig::getCurrentNewUserTutorial();
        if (LocalDataManager* local = LocalDataManager::getInstance()) local->resetAllGuideTriggers();
    }
    // Derived from the step resumed just above, so it has to come after it. With no step the mode
    // is None and update runs no guide until another one starts.
    guideMode = currentStep ? modeOf(*currentStep) : GuideMode::None;

    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onWaitingUpdated(object); }, notice::kGuideWaitingUpdate);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onGuideShowParticle(object); }, kShowParticle);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onGuideHideParticle(object); }, kHideParticle);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onGuideTrigger(object); }, notice::kUiGuideTrigger);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onIdleGuideStart(object); }, WorldMapLayer::kIdleGuideIdle);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onIdleGuideUpdate(object); }, kIdleGuideUpdate);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onIdleGuideClose(object); }, IdleGuideWindow::kClosed);
    centre.addObserver(
        this, [this](const engine::Notice&) { resumePendingGoTo(); }, UI_SWITCH_TO_VILLAGE_END_EVENT);
    // The two error notices end the wait on a refusal. The success side is left empty because
    // onIdleGuideUpdate reports the answer itself through answered().
    idleRequest.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    scheduleUpdate();
    return true;
}

MainScene* NewTutorialLayer::getMainScene() const { return ::mainScene(); }

bool NewTutorialLayer::isGuide() { return currentStep != nullptr; }

bool NewTutorialLayer::isInGuide() { return true; }

int NewTutorialLayer::currentId() const { return currentStep ? currentStep->getId() : 0; }

// ---- The frame.

void NewTutorialLayer::update(float dt) {
    if (currentStep) {
        setVisible(true);
        setTouchChainEnabled(true);
    }
    // Worked out again each frame, so swallowing stops by itself on the first frame after the
    // forced new-user step has been left.
    const bool forcedNewUser = currentStep && currentStep->isNewUser() && currentStep->isForce();
    setTouchBeganSwallowing(forcedNewUser);
    setTouchMovedSwallowing(forcedNewUser);
    switch (guideMode) {
        case GuideMode::NewUser:
            updateNewUser(dt);
            break;
        case GuideMode::Trigger:
            updateTrigger(dt);
            // forceFinishGuideStep follows the chain without touching guideMode, so a trigger
            // chain can reach a go-to step. This call keeps such a step running; for a trigger
            // step it does nothing.
            updateGoTo(dt);
            break;
        case GuideMode::GoTo:
            updateGoTo(dt);
            break;
        case GuideMode::None:
            break;
    }
}

void NewTutorialLayer::updateNewUser(float dt) {
    // The mode is dropped only when both the tutorial is over and no new-user step is left, so a
    // last step still on screen can finish.
    if (!NewTutorialConfig::isInNewUserTutorial() && (!currentStep || !currentStep->isNewUser())) {
        guideMode = GuideMode::None;
        return;
    }
    // A sync that reports true draws the step anew and skips the timers for this frame.
    if (TutorialUIManager::getInstance()->syncNewUserTutorial()) {
        showTutorial();
        return;
    }
    if (currentStep && currentStep->isNewUser()) updateTutorial(dt);
}

void NewTutorialLayer::updateTrigger(float dt) {
    if (currentStep && currentStep->isTrigger()) updateTutorial(dt);
}

void NewTutorialLayer::updateGoTo(float dt) {
    if (currentStep && currentStep->isGoTo()) updateTutorial(dt);
}

// Display nodes carry the id of the step they were shown for as their data index. Hidden nodes
// never count, whatever id they still hold.
bool NewTutorialLayer::showsOtherStep(engine::Node* node) const {
    return node != nullptr && node->isVisible() && node->getDataIndex() != currentId();
}

void NewTutorialLayer::updateTutorial(float dt) {
    if (!currentStep) return;
    engine::Node* mask = maskNode;
    engine::Node* hole = holeNode;
    struct Part {
        bool active;
        engine::Node* display;
        int work;  // 0 none, 1 camera, 2 waiting, 3 dialogue
    };
    // The flags are copied before the loop, so a part that ends or starts while the timers run
    // does not change which rows are visited. The row order is also the order in which the timers
    // run.
    const Part parts[] = {{cartoonRunning, mask, 0},
                          {cameraRunning, mask, 1},
                          {waiting, mask, 2},
                          {dialogueShowing, dialogueWidget, 3},
                          {limitShowing, hole, 0}};
    for (const Part& part : parts) {
        if (!part.active) continue;
        // A visible node with an older id means the step changed under it, so the whole step is
        // drawn again and no further timer runs this frame.
        if (showsOtherStep(part.display)) {
            showTutorial();
            return;
        }
        if (part.work == 1) updateCamera(dt);
        if (part.work == 2) updateWaiting(dt);
        if (part.work == 3) updateDialogue(dt);
        // A timer may have finished the last step of its chain.
        if (!currentStep) return;
    }
    // This is how a newly set step gets on screen: nothing of it is active yet. It also repeats
    // the drawing each frame for as long as no part becomes active.
    if (!isSteping()) showTutorial();
}

bool NewTutorialLayer::isSteping() {
    if (cartoonRunning || cameraRunning || waiting || dialogueShowing || limitShowing) return true;
    // A visible hole counts as active even when limitShowing is false.
    return holeNode != nullptr && holeNode->isVisible();
}

void NewTutorialLayer::showTutorial() {
    if (!currentStep) return;
    resetStatus();
    // The local share keeps the step alive and the same for all the checks below, even if one of
    // the calls replaces currentStep.
    const std::shared_ptr<NewTutorialConfig> step = currentStep;
    if (step->isCartoon()) showCartoon();
    if (step->isCamera()) showCamera();
    if (step->isDialogue()) showDialogue();
    if (step->isLimit()) showLimit();
    if (step->isLag()) showWaiting();
    // The one part drawn for every step without asking the step first.
    showShade();
    if (step->isTip()) showTip();
}

// ---- Finishing and jumping.

void NewTutorialLayer::endGuide() {
    resetStatus();
    currentStep.reset();
    guideMode = GuideMode::None;
}

void NewTutorialLayer::finishGuideStep(int id) {
    // Finishes the step only if it is the current one, so a late or repeated report of an old id
    // is ignored.
    if (currentStep && currentStep->getId() == id) updateGuideStep(id);
}

void NewTutorialLayer::finishGuideStep(const std::vector<int>& ids) {
    // Each finish moves currentStep on, so the order of the ids matters. With step 5 current and 6
    // after it, {5, 6} finishes both, while {6, 5} finishes only 5.
    for (int id : ids) finishGuideStep(id);
}

bool NewTutorialLayer::updateGuideStep(int id) {
    // Ids ahead of the current one are accepted. With step 5 current, 4 is refused, while 7
    // finishes step 7 and goes on to its next, passing over 5 and 6.
    if (!currentStep || id < currentStep->getId()) return false;
    forceFinishGuideStep(id);
    return true;
}

// Takes any id without comparing it to the current step; callers that need that check use
// finishGuideStep or updateGuideStep.
void NewTutorialLayer::forceFinishGuideStep(int id) {
    if (!currentStep) return;
    const std::shared_ptr<NewTutorialConfig> finished = NewTutorialConfig::getNewTutorialConfig(id);
    currentStep = finished;
    if (!finished) {
        // A step the table lacks: no guide until another starts.
        endGuide();
        return;
    }
    MainScene* scene = getMainScene();
    // A finished step with the command "city" brings the city back before its successor is drawn.
    // The flag is cleared in resumePendingGoTo when the switch ends.
    if (finished->getCommand() == "city" && scene != nullptr && scene->getSceneMode() != MainScene::City) {
        pendingCitySwitch = true;
        scene->switchToCityMode();
    }
    const std::shared_ptr<NewTutorialConfig> next = NewTutorialConfig::getNewTutorialConfig(finished->getNext());
    if (!next) {
        // Posted before endGuide, while the finished step is still the current one.
        if (finished->isNewUser())
            engine::NotificationCenter::getInstance().postNotification(notice::kGuideHasFinished);
        // There is no next id to save, so the server gets the finished id plus one: 41 after a
        // last step 40.
        if (finished->isNewUser() && finished->isMark()) UserManager::getInstance()->doUpdateGuideStep(id + 1);
        endGuide();
        logNewUserEvent("new_user_end");
        if (const auto& facebook = FacebookSDK::getInstance()) facebook->logCompletedTutorial();
        return;
    }
    currentStep = next;
    resetStatus();
    // The mark of the step being entered decides whether it is saved, not the mark of the one just
    // finished.
    if (next->isNewUser() && next->isMark()) UserManager::getInstance()->doUpdateGuideStep(next->getId());
    logNewUserEvent("new_user_" + std::to_string(next->getId()));
}

void NewTutorialLayer::forceGoToGuideStep(int id) {
    const std::shared_ptr<NewTutorialConfig> target = NewTutorialConfig::getNewTutorialConfig(id);
    if (!target) return;
    // A jump keeps the guide's kind.
    if (currentStep && currentStep->getType() != target->getType()) return;
    // The mode is left as it is. The type check above keeps it right when a step was already
    // running.
    currentStep = target;
    resetStatus();
    if (target->isNewUser() && target->isMark()) UserManager::getInstance()->doUpdateGuideStep(id);
    logNewUserEvent("new_user_" + std::to_string(id));
}

// ---- Waiting for an event.

void NewTutorialLayer::onWaitingUpdated(const engine::Notice& object) {
    const auto* arguments = object.map();
    // Without a "command" entry the notice cannot match any step and is dropped.
    if (!currentStep || arguments == nullptr || !valuemap_contains_key(*arguments, "command")) return;
    const std::string command = try_get_string_value(*arguments, "command", "");
    // A lag step that names a response waits for that command alone. The return below keeps its
    // cartoon name from ending it; a lag step without a response falls through to the cartoon
    // check.
    if (currentStep->isLag() && !currentStep->getResponse().empty()) {
        if (currentStep->getResponse() == command) forceFinishGuideStep(currentStep->getId());
        return;
    }
    if (currentStep->isCartoon() && currentStep->getCartoon() == command) forceFinishGuideStep(currentStep->getId());
}

// ---- Trigger guides.

void NewTutorialLayer::onGuideTrigger(const engine::Notice& object) {
    const auto* arguments = object.map();
    if (NewTutorialConfig::isInNewUserTutorial() || arguments == nullptr) return;
    const std::string name = try_get_string_value(*arguments, "id", "");
    LocalDataManager* local = LocalDataManager::getInstance();
    // A stored value other than 0 means this trigger was used before, so the notice is ignored.
    if (local == nullptr || local->getGuideTrigger(name) != 0) return;
    showTrigger(name);
    local->setGuideTrigger(name, 1);
}

void NewTutorialLayer::showTrigger(const std::string& name) {
    if (NewTutorialConfig::isInNewUserTutorial()) return;
    const std::shared_ptr<NewTutorialConfig> step = NewTutorialConfig::getNewTutorialConfigByTrigger(name);
    if (!step || !step->isTrigger()) return;
    // Replaces whatever step is current, so a trigger takes over from a running go-to guide or an
    // earlier trigger guide.
    currentStep = step;
    guideMode = GuideMode::Trigger;
    resetStatus();
}

// ---- Go-to guides.

void NewTutorialLayer::showTaskGuide(const std::shared_ptr<QuestDesc>& quest) {
    // An empty guide id means the quest has no guide to show.
    if (!quest || quest->getGuideX().empty()) return;
    if (currentStep && currentStep->isNewUser()) {
        // Waits, frame after frame, until the new-user step has gone.
        // The overlay is found again then, as the scene may be gone.
        const int id = quest->getId();
        // Only the quest id is captured. The callback looks up both the overlay and the quest
        // afresh, so neither has to outlive the wait, and it stops quietly if one of them is gone.
        engine::Director::getInstance().getScheduler().runOnGlThread([id] {
            MainScene* scene = mainScene();
            auto* overlay = scene != nullptr ? dynamic_cast<NewTutorialLayer*>(scene->getChildByTag(kTag)) : nullptr;
            if (overlay == nullptr) return;
            if (std::shared_ptr<QuestDesc> again = QuestDesc::getQuestDesc(id)) overlay->showTaskGuide(again);
        });
        return;
    }
    // The quest stores its first step as text, so "1200" looks up step 1200. A missing step or one
    // of another type starts nothing.
    const std::shared_ptr<NewTutorialConfig> step =
        NewTutorialConfig::getNewTutorialConfig(engine::Value(quest->getGuideX()).asInt());
    if (!step || !step->isGoTo()) return;
    // Stored before the switch, because resumePendingGoTo needs it to find the quest again.
    questId = quest->getId();
    MainScene* scene = getMainScene();
    if (scene != nullptr && scene->getSceneMode() != MainScene::City) {
        pendingCitySwitch = true;
        scene->switchToCityMode();
        // The step is not set yet. Once the switch has ended, resumePendingGoTo calls this method
        // again and it then passes the city check.
        return;
    }
    currentStep = step;
    guideMode = GuideMode::GoTo;
    resetStatus();
}

void NewTutorialLayer::resumePendingGoTo() {
    if (!pendingCitySwitch) return;
    // Cleared before showTaskGuide runs, since that call may set it again if the scene is still
    // not in city mode.
    pendingCitySwitch = false;
    const int id = questId;
    // A switch can also come from a step with the command "city". If no quest id is stored,
    // clearing the flag is all there is to do.
    if (id <= 0) return;
    questId = 0;
    if (std::shared_ptr<QuestDesc> quest = QuestDesc::getQuestDesc(id)) showTaskGuide(quest);
}

void NewTutorialLayer::finishGoTo() {
    // Does nothing for new-user and trigger steps, so callers need not check the kind of guide
    // first.
    if (!currentStep || !currentStep->isGoTo()) return;
    pendingCitySwitch = false;
    questId = 0;
    endGuide();
}

// ---- Idle guide.

bool NewTutorialLayer::isNewIdleGuide() {
    GlobalData* settings = GlobalData::getInstance();
    return settings != nullptr && settings->booleanFromKey("new_idle_guide");
}

bool NewTutorialLayer::idleGuideAllowed() { return !NewTutorialConfig::isInNewUserTutorial() && isNewIdleGuide(); }

bool NewTutorialLayer::idleGuideMayOpen() const {
    const LocalDataManager* local = LocalDataManager::getInstance();
    // idleGuide stands for the open window: it is set just before the window is made and reset by
    // its close notice.
    return currentStep == nullptr && idleGuide == nullptr && local != nullptr && local->isIdleGuideOn();
}

void NewTutorialLayer::onIdleGuideStart(const engine::Notice& object) {
    if (!idleGuideAllowed() || !idleGuideMayOpen()) return;
    const auto* arguments = object.map();
    // A notice without arguments asks with type 0.
    const int type = arguments != nullptr ? try_get_int_value(*arguments, "type", 0) : 0;
    // One request at a time, until its answer, its refusal or its time-out.
    idleRequest.start(nullptr, [type] {
        if (UserManager* user = UserManager::getInstance()) user->doGetIdleGuide(type);
    });
}

void NewTutorialLayer::onIdleGuideUpdate(const engine::Notice& /*object*/) {
    // Comes before the checks, so the wait ends even when the answer is not used and a later idle
    // notice can ask again.
    idleRequest.answered();
    // Checked again because a step may have started, or the player's switch may have changed,
    // between the request and its answer.
    if (!idleGuideAllowed() || !idleGuideMayOpen()) return;
    idleGuide = IdleGuideDesc::getCurrentIdleGuideDesc();
    if (idleGuide == nullptr) return;
    IdleGuideWindow* window = IdleGuideWindow::create();
    WindowController* windows = WindowController::getInstance();
    if (window == nullptr || windows == nullptr) {
        // No window gets shown here, so the mark must go; left set, it would make idleGuideMayOpen
        // refuse every later guide.
        idleGuide.reset();
        return;
    }
    // Filled before it is shown, because this call loads the layout and gives the window its size.
    window->updateIdleGuide(idleGuide);
    // Turns the guide's shade into an opacity: 0.6 becomes 153.
    window->setMaskOpacity(static_cast<float>(idleGuide->getShade() * 255));
    windows->showWindowInMiddle(window);
    // Set after showWindowInMiddle so that this placement holds. The window's centre ends up at
    // 60% of the height, at 576 on a visible height of 960.
    window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    window->setPosition(engine::Vec2(visibleSize.width * 0.5f, visibleSize.height * kWindowHeightFraction));
}

void NewTutorialLayer::onIdleGuideClose(const engine::Notice& /*object*/) {
    if (!idleGuideAllowed()) return;
    idleGuide.reset();
}
