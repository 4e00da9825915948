#pragma once
// The training chooser the barracks lays over its list for one soldier kind:
// the kind's card, and either a count chooser (slider and typed number, ","
// separators read whole) with its cost, time, upkeep and gem price and the
// train ("st") and train-at-once ("sti") buttons, or, for a locked kind, what
// is still missing with a shortcut to the research. The dismiss button opens
// the dismiss screen for the kind.
//
// While a request waits the spinner turns and both buttons are greyed; the
// owner's refresh ends the wait, and so do a refusal, an error answer and the
// time-out, which give the buttons back. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Button;
class GradientLayer;
class Slider;
class Sprite;
class TextField;
class Touch;
class Widget;
}  // namespace engine

class BarrackData;
class IQueue;
class InputWidgetWrapper;

class TrainingSelectLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/army_build_new_1_1";
    static constexpr int kClickSound = 35074;
    static constexpr int64_t kImeToggleMs = 500;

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
    // Raised to 1, then bounded by the maximum (0 when that is 0).
    void updateSelectedNum(int count);
    void updateSliderChanged();
    void onSliderChanged();
    void onTextFieldEvent(int eventType);
    void onTextUpdated(const std::string& text);
    void onTextCompleted(const std::string& text);

    engine::Widget* getRootWidget() const { return rootWidget; }
    int getSelectedCount() const { return selectedCount; }
    int getMaxCount() const { return maxCount; }
    bool isWaiting() const { return requesting; }
    engine::Sprite* getRequestingSprite() const { return requestingSprite; }
    const std::shared_ptr<BarrackData>& getBarrackData() const { return barrackData; }

protected:
    TrainingSelectLayer() = default;

    // What differs between the soldier and the trap chooser.
    struct Texts {
        const char* instantLabel;
        const char* trainTitle;
        const char* buildingLevel;
        const char* speedupTitle;
        const char* speedupText;
        int queueKind;
        const char* boostTitle;
        int dismissType;
        bool upkeep;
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
    void initInputWidget(engine::TextField* field, std::function<void(const std::string&)> onUpdated,
                         std::function<void(const std::string&)> onCompleted);
    void removeInputWidget();
    // Sends one request under the spinner; a refusal at once leaves no wait.
    void sendWaiting(const std::function<void()>& send);
    void endWaiting();
    void playClick();

    engine::Widget* rootWidget = nullptr;
    engine::Button* trainButton = nullptr;
    engine::Button* instantButton = nullptr;
    engine::Button* dismissButton = nullptr;
    engine::GradientLayer* backdrop = nullptr;
    engine::Slider* countSlider = nullptr;
    engine::TextField* countTextField = nullptr;
    InputWidgetWrapper* inputWrapper = nullptr;
    bool imeOpen = false;
    int64_t lastImeToggleTime = 0;
    int selectedCount = 1;
    int maxCount = 0;
    bool sliderMoved = false;
    std::shared_ptr<BarrackData> barrackData;
    bool requesting = false;
    engine::Sprite* requestingSprite = nullptr;
    // The research the locked view's shortcut opens.
    int researchId_ = 0;
    int64_t requestTime_ = 0;
    bool sending_ = false;
    bool refused_ = false;
    uint64_t serial_ = 0;
};
