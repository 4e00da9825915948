#pragma once
// The training chooser the barracks lays over its list for one soldier kind:
// the kind's card, and either a count chooser (slider and typed number, ","
// separators read whole) with its cost, time, upkeep and gem price and the
// train ("st") and train-at-once ("sti") buttons, or, for a locked kind, what
// is still missing with a shortcut to the research. The dismiss button opens
// the dismiss screen for the kind.
//
// While a request waits the spinner turns and both buttons are greyed; the
// owner's refresh ends the wait, and so do a refusal, its own error answer and the
// time-out, which give the buttons back. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "View/Building/Barrack/CountSelectLayer.h"
#include "View/Building/Barrack/TroopUnitPanel.h"
#include "View/RequestWait.h"

namespace engine {
class Button;
class GradientLayer;
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class BarrackData;
class IQueue;

class TrainingSelectLayer : public CountSelectLayer {
public:
    static constexpr const char* kLayout = troop_panel::kLayout;
    static constexpr int kClickSound = troop_panel::kClickSound;

    static TrainingSelectLayer* create();
    ~TrainingSelectLayer() override;

    bool init() override;
    void update(float seconds) override;
    bool onClick(engine::Touch* touch) override;
    int32_t getOnClickEffect() override;

    void setDataAndUpdate(std::shared_ptr<BarrackData> record);
    void refreshView();
    void refresh4Locked();
    void refresh4Unlock();

    engine::Widget* getRootWidget() const { return rootWidget; }
    bool isWaiting() const { return wait_.isWaiting(); }
    engine::Sprite* getRequestingSprite() const { return wait_.getSpinner(); }
    const std::shared_ptr<BarrackData>& getBarrackData() const { return barrackData; }

protected:
    TrainingSelectLayer() = default;

    // Counts start at 1 while the maximum allows one.
    int lowestCount() const override { return 1; }
    void refreshCount() override { refresh4Unlock(); }

    // What differs between the soldier and the trap chooser.
    struct Texts {
        const char* instantLabel = nullptr;
        const char* trainTitle = nullptr;
        const char* buildingLevel = nullptr;
        const char* speedupTitle = nullptr;
        const char* speedupText = nullptr;
        int queueKind = 0;
        const char* boostTitle = nullptr;
        int dismissType = 0;
        bool upkeep = false;
    };
    virtual bool hasRecord() const;
    virtual int unitId() const;
    virtual int ownedCount() const;
    virtual bool unitUnlocked() const;
    virtual int computeMaxCount() const;
    virtual std::shared_ptr<IQueue> idleQueue() const;
    virtual void sendTimed(int queueId, int count);
    virtual void sendInstant(int count);
    virtual const Texts& texts() const;

private:
    // Sends one request under the spinner; a refusal at once leaves no wait.
    void sendWaiting(const std::function<void()>& send);

    engine::Widget* rootWidget = nullptr;
    engine::Button* trainButton = nullptr;
    engine::Button* instantButton = nullptr;
    engine::Button* dismissButton = nullptr;
    engine::GradientLayer* backdrop = nullptr;
    std::shared_ptr<BarrackData> barrackData;
    // The request sent, until its answer, its own error answer or the time-out.
    RequestWait wait_{RequestWait::Spinner::Centred};
    uint64_t serial_ = 0;
};
