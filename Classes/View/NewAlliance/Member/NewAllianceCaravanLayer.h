#pragma once
// The caravan screen: the player sends resources from the own city to another
// alliance member's city with a trade march ("rh"). It shows the city's stock
// of the five caravan resources, the load list (NewAllianceCaravanListLayer),
// the trade hall's tax, the net load against the hall's capacity, the march
// time to the target and the trade march bonus, and a send button that asks
// for confirmation first.
//
// Waits: the target's profile ("gu") shows a turning spinner over a dim layer;
// the request shows a spinner on the send button. Each ends on its answer, on
// a refusal or at the wait's time-out, and the screen is ready again; a
// request that could not start (no idle march queue) ends at once. A started
// caravan closes the screen and follows the march on the world map.
//
// Opened by the main scene under tag 1150 (through WorldController::
// showResourceHelp, which checks alliance, trade hall and range) with the
// target's player id; made by create() (null when init fails). Without a trade
// hall the screen stays empty. GL thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class LordInfo;
class NewAllianceCaravanListLayer;
class NumTextInputWidget;
struct WorldPoint;
namespace engine {
class Button;
class ColorLayer;
class Sprite;
class Touch;
class Widget;
struct KeyboardInfo;
}  // namespace engine

class NewAllianceCaravanLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1150;
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kResourceLayout = "new/league_main_03_Resource_help07_1";
    static constexpr const char* kInfoLayout = "new/league_main_03_Resource_help06_1";
    static constexpr int kDimZOrder = 9998;
    static constexpr uint8_t kDimAlpha = 175;
    static constexpr int kListZOrder = 400;
    static constexpr int kInputZOrder = 500;
    static constexpr float kListBottomBand = 425;
    static constexpr float kInfoY = 150;
    static constexpr const char* kWillStart = "ui_alliance_resource_help_will_start";

    // Widgets of the two panels.
    struct Names {
        static constexpr const char* kStone = "Label_stone";    // the city's stone
        static constexpr const char* kWood = "Label_wood";
        static constexpr const char* kIron = "Label_iron";
        static constexpr const char* kFood = "Label_food";
        static constexpr const char* kSilver = "Label_silver";  // gold, shown as silver
        static constexpr const char* kTaxCaption = "Label_3";   // "143300"
        static constexpr const char* kTaxRate = "Label_19";     // "30%"
        static constexpr const char* kTax = "Label_13";         // the tax taken, negated
        static constexpr const char* kLoadCaption = "Label_4";  // "135156"
        static constexpr const char* kLoad = "Label_14";        // net load / capacity
        static constexpr const char* kTimeCaption = "Label_10"; // "135157"
        static constexpr const char* kTime = "Label_16";        // march time
        static constexpr const char* kBonus = "Label_17";       // trade march bonus
        static constexpr const char* kTitle = "Label_18";       // "135009"
        static constexpr const char* kSend = "Button_9";        // bright while a load is chosen
    };

    // Which wait the screen is in.
    enum class Stage {
        LoadingProfile,  // the target's profile is asked for
        Ready,           // the player chooses loads and may send
        Sending,         // "rh" is on its way
    };

    static NewAllianceCaravanLayer* create();
    ~NewAllianceCaravanLayer() override;

    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch) override;

    // Asks for the target's profile; ignored while a profile request waits.
    void updateLordInfo(std::string id);
    void updateLoadInfo();
    void updateResource();
    virtual int getCaravanLoad() const { return caravanLoad; }
    virtual int getCurrentLoad() const { return currentLoad; }
    virtual void setCurrentLoad(int load) { currentLoad = load < 0 ? 0 : load; }
    virtual float getTaxRate() const { return taxRate; }
    // The tax on a gross load: floor(load x rate) in single precision, never
    // negative nor above the load.
    static int taxOf(int load, float rate);
    void openTextInput(int maxValue, int value);
    void updateTargetLordInfo(const std::shared_ptr<LordInfo>& info);
    void onCompleteEdit(int value);

    void onLordInfoUpdated(const engine::Notice& object);
    void onResourceHelpWillStart(const engine::Notice& object);
    void onCaravanStarted(const engine::Notice& object);
    void onKeyboardWillShow(const engine::KeyboardInfo& info);
    void onKeyboardWillHide(const engine::KeyboardInfo& info);

    Stage getStage() const;
    const std::string& getLordId() const { return lordId; }
    bool isWaitingForProfile() const { return profileWait.isWaiting(); }
    bool isSending() const { return sendWait.isWaiting(); }
    int getMarchQueueId() const { return marchQueueId; }
    NewAllianceCaravanListLayer* getListLayer() const { return listLayer; }
    engine::Widget* getResourcePanel() const { return resourcePanel; }
    engine::Widget* getInfoPanel() const { return infoPanel; }
    engine::Button* getSendButton() const { return sendButton; }
    engine::Sprite* getProfileSpinner() const { return profileWait.getSpinner(); }
    engine::Sprite* getSendSpinner() const { return sendWait.getSpinner(); }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }
    NumTextInputWidget* getNumberInput() const { return numberInput; }

protected:
    NewAllianceCaravanLayer() = default;

private:
    // The target's profile, null until it is known.
    std::shared_ptr<LordInfo> targetProfile() const;
    // The march time from the own city to the target, in seconds; false
    // without the city or the profile.
    bool marchTime(int32_t* seconds) const;

    NewAllianceCaravanListLayer* listLayer = nullptr;
    engine::Widget* background = nullptr;
    engine::Widget* resourcePanel = nullptr;
    engine::Widget* infoPanel = nullptr;
    engine::Button* sendButton = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    NumTextInputWidget* numberInput = nullptr;
    std::string lordId;
    int caravanLoad = 0;
    int currentLoad = 0;
    float taxRate = 0;
    int64_t frameCounter = 0;
    int marchQueueId = 0;
    // The target's profile, under the turning frame in the screen's middle.
    RequestWait profileWait{RequestWait::Spinner::Centred};
    // The caravan's request, under a still frame at half scale on the send button.
    RequestWait sendWait{RequestWait::Spinner::Halved};
};
