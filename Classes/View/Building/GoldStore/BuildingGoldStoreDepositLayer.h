#pragma once
// One offer of the gold store, full screen, in one of three states: idle
// (the terms, an amount chosen by slider or typed, the deposit), processing
// (the running deposit's progress and its cancel after a confirmation) or
// finished (its collection). Each request waits on its button with a
// spinner and ends on its answer, its error or a time-out; a successful
// answer closes the screen. GL thread only.

#include <cstdint>
#include <functional>

#include "View/ScrollLayer.h"

struct DepositConfig;
class GoldStoreDepositData;
namespace engine {
class Button;
class Slider;
class TextField;
class Widget;
}  // namespace engine

class BuildingGoldStoreDepositLayer : public ScrollLayer {
public:
    enum State { kIdle = 0, kProcessing = 1, kFinished = 2 };

    static BuildingGoldStoreDepositLayer* create();

    ~BuildingGoldStoreDepositLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateDeposit(int buildingId, int configId, int offerIndex);
    bool onIdleClick(engine::Touch* touch);
    bool onProcessingClick(engine::Touch* touch);
    bool onFinishedClick(engine::Touch* touch);
    void updatePerSecond(float delta);
    void doClear();
    void doUpdateDeposit();
    void doUpdateIdle();
    void doUpdateInfo(const DepositConfig& offer, const GoldStoreDepositData* record);
    void doUpdateTime(const GoldStoreDepositData& record);
    void doUpdateProcessing();
    void doUpdateFinished();
    void onSliderPercentChanged();
    void onTextFieldEvent(int eventType);
    void onGoldStoreDepositFinished();
    void onGoldStoreDepositCancelConfirmed();

    int getState() const { return state; }
    engine::Widget* getInfoPanel() const { return infoPanel; }
    engine::Widget* getActionPanel() const { return actionPanel; }
    engine::Widget* getProgressPanel() const { return progressPanel; }
    engine::TextField* getAmountField() const { return amountField; }
    engine::Slider* getAmountSlider() const { return amountSlider; }

protected:
    BuildingGoldStoreDepositLayer() = default;

    // A panel read into the content node with its top at the content height.
    engine::Widget* addPanel(const char* layout);
    engine::Button* actionButton(const char* panel, const char* name) const;
    // A tap on the state's details button opens the detail popup.
    bool clickedDetails(const char* panel, const char* name, engine::Touch* touch);
    // The action panel of a running or a finished deposit.
    void addDepositActions(bool finished);
    // The paid-back figure of an amount.
    void showPayback(double amount);
    // The button's request spinner, ending on the answer, the error or 30 s.
    void sendWaiting(engine::Button* button, const char* answerName, const std::function<void()>& send);

    int buildingId = 0;
    int configId = 0;
    int descId = 0;
    int offerIndex = 0;
    engine::Widget* progressPanel = nullptr;
    engine::Widget* infoPanel = nullptr;
    engine::Widget* frame = nullptr;
    engine::Widget* actionPanel = nullptr;
    engine::TextField* amountField = nullptr;
    engine::Slider* amountSlider = nullptr;
    int state = kIdle;
};
