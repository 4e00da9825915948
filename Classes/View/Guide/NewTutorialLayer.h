#pragma once
// The tutorial's overlay in the main scene (tag, local z-order and
// touch-chain priority 10001): the chain's guide node, offered every release
// first. Its pointer, masks and step handling come with the tutorial's own
// work; until then it takes no tap.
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

#include "View/TouchChainNodeLayer.h"

class IdleGuideDesc;

class NewTutorialLayer : public TouchChainNodeLayer {
public:
    static constexpr int kTag = 10001;
    static constexpr int64_t kIdleRequestTimeoutMs = 30 * 1000;

    static NewTutorialLayer* create();
    ~NewTutorialLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    bool isGuide() override { return true; }

    // The global setting "new_idle_guide".
    static bool isNewIdleGuide();

    void onIdleGuideStart(void* object);
    void onIdleGuideUpdate(void* object);
    void onIdleGuideClose(void* object);

    const std::shared_ptr<IdleGuideDesc>& getIdleGuide() const { return idleGuide; }
    bool isIdleGuideRequested() const { return idleRequestedAt != 0; }

protected:
    NewTutorialLayer();

    // Not in the new-user tutorial, and the feature is on.
    static bool idleGuideAllowed();
    // No step plays, no window is open, the player's switch is on.
    bool idleGuideMayOpen() const;

    std::shared_ptr<IdleGuideDesc> idleGuide;
    // When the outstanding "ig" was sent (client ms); 0 when none is.
    int64_t idleRequestedAt = 0;
};
