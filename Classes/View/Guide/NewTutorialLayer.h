#pragma once
// The tutorial's overlay in the main scene (tag, local z-order and
// touch-chain priority 10001) and the driver of every guide: the new-user
// tutorial (type-0 steps, resumed from the guide step the server saved),
// trigger guides (type 1, each trigger once) and go-to guides (type 2, from a
// quest of the task panel). It holds the current step, shows it the frame
// after it became current (cartoon, camera, dialogue, highlight, waiting,
// dimming, tip), runs its timers, walks the chain and saves marked new-user
// steps on the server ("ugsu"). A forced step lets through only the guided
// tap; a forced new-user step also swallows every press and drag.
//
// It runs the idle guide: an idle city or world map ("ui_idle_guide_idle")
// asks the server for a guide ("ig") unless one is asked for or open, the
// answer ("ui_idle_guide_update") opens IdleGuideWindow, and its close
// ("ui_idle_guide_close") allows the next. A request that is not answered
// within 30 s no longer blocks the next one.
//
// GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "View/RequestWait.h"
#include "View/TouchChainNodeLayer.h"
#include "base/Geometry.h"
#include "core/Notice.h"

class IdleGuideDesc;
class MainScene;
class NewTutorialConfig;
class QuestDesc;
class ShaderNodeMasking;
class ShaderNodeRectHole;

namespace engine {
class NineSliceSprite;
class ParticleSystem;
class SkeletonNode;
class Widget;
}  // namespace engine

class NewTutorialLayer : public TouchChainNodeLayer {
public:
    static constexpr int kTag = 10001;
    static constexpr const char* kDialogueLayout = "ui/new/guide_001_1.csb";
    static constexpr const char* kTipLayout = "ui/new/guide_002_1.csb";
    static constexpr const char* kArrowName = "guide_arrows_b";
    static constexpr const char* kFrameImage = "ui/guide_9patch.png";
    // A dialogue closes by a tap once it has been up this long.
    static constexpr float kDialogueMinSeconds = 1.0f;
    // Two accepted dialogue taps lie more than this apart.
    static constexpr int64_t kDialogueTapGapMs = 999;

    enum class GuideMode { None = 0, NewUser = 1, Trigger = 2, GoTo = 3 };

    static NewTutorialLayer* create();
    ~NewTutorialLayer() override;

    bool init() override;
    void update(float dt) override;
    bool isGuide() override;
    bool isInGuide() override;
    bool onGuideClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;
    // A part of the current step is active.
    virtual bool isSteping();

    // ---- Steps.
    void showTutorial();
    void resetStatus();
    void finishGuideStep(int id);
    void finishGuideStep(const std::vector<int>& ids);
    bool updateGuideStep(int id);
    void forceFinishGuideStep(int id);
    void forceGoToGuideStep(int id);
    void showTaskGuide(const std::shared_ptr<QuestDesc>& quest);
    void finishGoTo();
    void showTrigger(const std::string& name);
    // A go-to guide asked for outside the city starts once the city is back.
    void resumePendingGoTo();
    std::shared_ptr<NewTutorialConfig> getTutorialConfig() const { return currentStep; }
    int getQuestId() const { return questId; }
    MainScene* getMainScene() const;

    // ---- Notifications.
    void onWaitingUpdated(const engine::Notice& object);
    void onGuideTrigger(const engine::Notice& object);
    void onGuideShowParticle(const engine::Notice& object);
    void onGuideHideParticle(const engine::Notice& object);

    // ---- Presentation.
    void showCartoon();
    void showCamera();
    void updateCamera(float dt);
    void showDialogue();
    void updateDialogue(float dt);
    void showWaiting();
    void updateWaiting(float dt);
    void showShade();
    void showTip();
    void showArrow(float cx, float cy, float w, float h);

    // ---- Highlights and taps.
    void showLimit();
    void showUILimit();
    void showCityLimit();
    void showWorldLimit();
    void showViewAreaLimit();
    void showRectHole(float w, float h, float cx, float cy);
    void showRectParticle(const engine::Rect& rect);
    void initRectParticle();
    bool onGoToClick(engine::Touch* touch);
    bool onTriggerClick(engine::Touch* touch);
    bool onDialogueClick(engine::Touch* touch);

    // ---- Idle guide.
    // The global setting "new_idle_guide".
    static bool isNewIdleGuide();
    void onIdleGuideStart(const engine::Notice& object);
    void onIdleGuideUpdate(const engine::Notice& object);
    void onIdleGuideClose(const engine::Notice& object);
    const std::shared_ptr<IdleGuideDesc>& getIdleGuide() const { return idleGuide; }
    bool isIdleGuideRequested() const { return idleRequest.isWaiting(); }

    // ---- Read by tests and the scene dump.
    GuideMode getGuideMode() const { return guideMode; }
    bool isCameraRunning() const { return cameraRunning; }
    bool isCartoonRunning() const { return cartoonRunning; }
    bool isDialogueShowing() const { return dialogueShowing; }
    bool isLimitShowing() const { return limitShowing; }
    bool isWaiting() const { return waiting; }
    bool isPendingCitySwitch() const { return pendingCitySwitch; }
    float getDialogueElapsed() const { return dialogueElapsed; }
    float getLagLeft() const { return lagLeft; }
    ShaderNodeMasking* getMaskNode() const { return maskNode; }
    ShaderNodeRectHole* getHoleNode() const { return holeNode; }
    engine::NineSliceSprite* getFrameSprite() const { return frameSprite; }
    engine::Widget* getDialogueWidget() const { return dialogueWidget; }
    engine::Widget* getTipWidget() const { return tipWidget; }
    engine::SkeletonNode* getArrowArmature() const { return arrowArmature; }
    const std::vector<engine::ParticleSystem*>& getEdgeParticles() const { return edgeParticles; }

protected:
    NewTutorialLayer();

    void initOverlayNodes();
    void updateNewUser(float dt);
    void updateTrigger(float dt);
    void updateGoTo(float dt);
    void updateTutorial(float dt);
    // The node is on show for another step than the current one.
    bool showsOtherStep(engine::Node* node) const;
    int currentId() const;
    // Clears the step and the mode.
    void endGuide();
    // Draws a found target: hole, frame and, but for view areas, the arrow.
    void highlightTarget(const engine::Vec2& pos, const engine::Size& size, int32_t align, int limitKind);

    // Not in the new-user tutorial, and the feature is on.
    static bool idleGuideAllowed();
    // No step plays, no window is open, the player's switch is on.
    bool idleGuideMayOpen() const;

    ShaderNodeMasking* maskNode = nullptr;
    ShaderNodeRectHole* holeNode = nullptr;
    engine::NineSliceSprite* frameSprite = nullptr;
    engine::Widget* dialogueWidget = nullptr;
    engine::Widget* tipWidget = nullptr;
    engine::SkeletonNode* arrowArmature = nullptr;
    std::vector<engine::ParticleSystem*> edgeParticles;

    bool cameraRunning = false;
    bool cartoonRunning = false;
    bool dialogueShowing = false;
    bool limitShowing = false;
    bool waiting = false;
    float lagTime = 0;
    float lagLeft = 0;
    float dialogueElapsed = 0;
    float cameraElapsed = 0;
    float cameraTime = 0;
    std::shared_ptr<NewTutorialConfig> currentStep;
    engine::Size frameSize;
    float frameScale = 1;
    int64_t lastDialogueClick = 0;
    GuideMode guideMode = GuideMode::None;
    bool pendingCitySwitch = false;
    int questId = 0;

    std::shared_ptr<IdleGuideDesc> idleGuide;
    // The outstanding "ig": one at a time.
    RequestWait idleRequest;
};
